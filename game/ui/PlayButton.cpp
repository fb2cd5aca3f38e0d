/*
 * Turns a tap into a level request: the pack gives the index of its last opened level, and the
 * event carries the pack, that index and the level's path.
 */
#include "game/ui/PlayButton.h"

#include "engine/data/Registry.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/TapSound.h"

namespace vr {

void PlayButton::Register(eng::Registry& r) {
    r.Add<PlayButton>("PlayButton")
        .Field("_levelsPack", &PlayButton::_levelsPack)
        .Method("Play", &PlayButton::Play);
}

void PlayButton::Play() {
    PlayTapSound();
    if (!_levelsPack) return;
    int index = _levelsPack->LastOpenedLevelIndex();
    OnLevelRequestedEvent::Trigger(_levelsPack.get(), index, _levelsPack->GetLevelPathByIndex(index));
}

} // namespace vr
