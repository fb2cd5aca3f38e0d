#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vr {

class LevelsPack;

/// A condition for playing the rooms of a pack (a data asset, written inside the pack's file).
class Requirement {
public:
    virtual ~Requirement() = default;
    /// The translated text shown when the requirement is not met.
    virtual std::string ErrorMessage() const = 0;
    virtual bool IsSatisfied() const = 0;
};

/// Met once another pack's progress has reached a given room.
class CompleteAnotherPackLevelsRequirement : public Requirement {
public:
    CompleteAnotherPackLevelsRequirement(std::shared_ptr<LevelsPack> requiredPack, int requiredLevelIndex,
                                         std::string errorMessageTranslationKey);
    std::string ErrorMessage() const override;
    bool IsSatisfied() const override;
    const std::shared_ptr<LevelsPack>& RequiredPack() const { return _requiredPack; }
    int RequiredLevelIndex() const { return _requiredLevelIndex; }

private:
    std::shared_ptr<LevelsPack> _requiredPack;
    int _requiredLevelIndex = 0;
    std::string _errorMessageTranslationKey;
};

} // namespace vr
