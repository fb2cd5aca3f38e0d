#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <string>

namespace eng {
class Registry;
class Text;
} // namespace eng

namespace vr {

/// One artefact of the achievements dialog: four part icons, drawn normally when picked and as a
/// silhouette when missing, and a description with the artefact's name, its place and the parts found.
class AchievementController : public eng::Component {
public:
    static constexpr int PARTS_COUNT = 4;

    static void Register(eng::Registry& r);

    /// Rebuilds the entry from the stored parts (the dialog's opening calls it).
    void Sync();

    /// Store keys of the artefact: the parts collected and whether part `part` (0 to 3) was picked.
    static std::string PartsCollectedKey(const std::string& name);
    static std::string PartPickedKey(const std::string& name, int part);

    std::string achievementName;
    eng::Ref<eng::Image> achIcon00;
    eng::Ref<eng::Image> achIcon01;
    eng::Ref<eng::Image> achIcon02;
    eng::Ref<eng::Image> achIcon03;
    eng::Ref<eng::Text> achDescription;
    eng::Image::Material maskMaterial = eng::Image::Material::Silhouette;
    eng::Image::Material defaultMaterial = eng::Image::Material::None;

private:
    eng::Image* Icon(int part) const;
};

} // namespace vr
