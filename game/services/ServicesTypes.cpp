/*
 * Enters the ads, consent, rating and video button components in the engine's registry by passing
 * it to each type's own Register. RatePopup and VideoWaitLook, for example, bind their own fields
 * and methods there, so this function only has to name the types.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/services/AdsController.h"
#include "game/services/AdsIcon.h"
#include "game/services/AdsOverlay.h"
#include "game/services/AdsStateChangedHandler.h"
#include "game/services/GDPRPopup.h"
#include "game/services/PrivacyNoticePopup.h"
#include "game/services/PrivacySync.h"
#include "game/services/RatePopup.h"
#include "game/services/VideoWaitLook.h"

namespace vr {

void RegisterServicesTypes(eng::Registry& registry) {
    // Analytics is registered with the shell, which reports through it.
    AdsController::Register(registry);
    AdsStateChangedHandler::Register(registry);
    AdsIcon::Register(registry);
    AdsOverlay::Register(registry);
    GDPRPopup::Register(registry);
    PrivacySync::Register(registry);
    PrivacyNoticePopup::Register(registry);
    RatePopup::Register(registry);
    VideoWaitLook::Register(registry);
}

} // namespace vr
