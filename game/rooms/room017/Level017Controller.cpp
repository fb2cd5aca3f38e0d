#include "game/rooms/room017/Level017Controller.h"

#include "engine/data/Registry.h"
#include "game/rooms/room017/Level017Arrow.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level017Controller::Register(eng::Registry& r) {
    r.Add<Level017Controller>("Level017Controller")
        .Field("arrows", &Level017Controller::arrows)
        .Field("_onSolved", &Level017Controller::_onSolved)
        .Method("CheckCombination", &Level017Controller::CheckCombination);
}

void Level017Controller::CheckCombination() {
    // An arrow tapped while another turned ends its turn after the panel is solved: it finds it solved.
    if (_solved || arrows.empty()) return;
    bool all = std::all_of(arrows.begin(), arrows.end(),
                           [](const eng::Ref<Level017Arrow>& a) { return a && a->IsAtValidRotation(); });
    if (!all) return;
    _solved = true;
    for (auto& arrow : arrows)
        arrow->SetEnabled(false);
    if (auto* level = GetComponent<LevelController>()) level->OpenRoom();
    _onSolved.Invoke();
    SetEnabled(false);
}

} // namespace vr
