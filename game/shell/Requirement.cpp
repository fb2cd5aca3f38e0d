/*
 * Locks a pack behind progress in another one, read live from that pack on each call. A missing
 * required pack is never satisfied.
 */
#include "game/shell/Requirement.h"

#include "engine/app/Engine.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/TextFormat.h"

namespace vr {

CompleteAnotherPackLevelsRequirement::CompleteAnotherPackLevelsRequirement(
    std::shared_ptr<LevelsPack> requiredPack, int requiredLevelIndex, std::string errorMessageTranslationKey)
    : _requiredPack(std::move(requiredPack)), _requiredLevelIndex(requiredLevelIndex),
      _errorMessageTranslationKey(std::move(errorMessageTranslationKey)) {}

bool CompleteAnotherPackLevelsRequirement::IsSatisfied() const {
    // Index 20 is met when the stored progress reaches 20, that is, after index 19 is completed;
    // the error message shows it counted from 1, as 21.
    return _requiredPack && _requiredPack->LastOpenedLevelIndex() >= _requiredLevelIndex;
}

std::string CompleteAnotherPackLevelsRequirement::ErrorMessage() const {
    std::string text = eng::Engine::Get().GetLocalization().Get(_errorMessageTranslationKey);
    return FormatText(text, {_requiredPack ? _requiredPack->TranslatedName() : std::string(),
                             std::to_string(_requiredLevelIndex + 1)});
}

} // namespace vr
