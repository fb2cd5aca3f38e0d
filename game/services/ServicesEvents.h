#pragma once
#include "game/shell/Events.h"

namespace vr {

/// The published privacy policy is newer than the one the player has seen.
struct OnPrivacyPolicyChangedEvent : SignalEvent<OnPrivacyPolicyChangedEvent> {};

} // namespace vr
