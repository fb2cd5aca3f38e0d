/*
 * Gathers content problems as text, carrying on after each one so that a single run reports them
 * together. Pack lists are read before the templates because they decide which templates count as
 * rooms and so need a level controller and an exit. Each template is validated by the engine, then
 * Collect flattens it and its includes into one list of written components, which the translation
 * and room checks read. Without VR_HAS_GAME no pack is read, so no template gets the room checks.
 */
#include "app/Linter.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#ifdef VR_HAS_GAME
#include "game/shell/LevelsPack.h"
#endif

namespace vr {

/// Every `.json` under `folder` of the asset roots, as asset paths.
static std::vector<std::string> AssetsUnder(const eng::Resources& res, const char* folder) {
    std::vector<std::string> found = res.Files().List(folder, true);
    std::erase_if(found, [](const std::string& path) { return !path.ends_with(".json"); });
    return found;
}

std::vector<std::string> Linter::Templates() const {
    std::vector<std::string> all = AssetsUnder(_engine.GetResources(), "scenes");
    std::vector<std::string> rooms = AssetsUnder(_engine.GetResources(), "rooms");
    all.insert(all.end(), rooms.begin(), rooms.end());
    // A room's animator controllers and clips sit beside its template; the templates that use them check
    // them.
    std::erase_if(all, [](const std::string& path) {
        // These names also end in `.json` and so pass the first filter: `rooms/a/door.anim.json`
        // is dropped here, `rooms/a/a.json` stays.
        return path.ends_with(".controller.json") || path.ends_with(".anim.json");
    });
    return all;
}

namespace {

/// One component as written in a template (or an override of one), with the file it is written in.
struct WrittenComponent {
    const eng::TypeInfo* type;
    // Points into the template's own JSON, so that asset must stay loaded for as long as the list
    // is used.
    const eng::Json* fields;
    std::string file;
};

/// Walks a template and the templates it includes, collecting every component written in them. Each included
/// template is walked once (`seen`): one that includes itself, or one included from many places, costs one
/// walk.
void Collect(const eng::Json& node, const std::string& file, eng::Resources& res,
             std::vector<WrittenComponent>& out, std::set<const eng::TemplateAsset*>& seen, int depth) {
    // Depth starts at 0 and grows with includes and with child nesting alike, so nodes at level 32
    // are the last ones read.
    if (!node.is_object() || depth > 32) return;
    auto& registry = eng::Registry::Instance();
    if (node.contains("template") && node["template"].is_string()) {
        std::string path = node["template"].get<std::string>();
        // An include that does not load is passed over without a message here. The included path
        // is handed on as the file, so a problem names the template it is written in rather than
        // the one including it.
        if (auto t = res.Load<eng::TemplateAsset>(path); t && seen.insert(t.get()).second)
            Collect(t->root, path, res, out, seen, depth + 1);
    }
    if (node.contains("components") && node["components"].is_array())
        for (const eng::Json& c : node["components"])
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                if (const eng::TypeInfo* t = registry.Find(c["type"].get<std::string>()))
                    out.push_back({t, &c, file});
    // Each override is an object whose keys may name component types; a key the registry does not
    // know is skipped. The fields found are attributed to the file holding the override, since
    // that is where the text has to be corrected.
    if (node.contains("overrides") && node["overrides"].is_object())
        for (const eng::Json& o : node["overrides"])
            if (o.is_object())
                for (auto it = o.begin(); it != o.end(); ++it)
                    if (const eng::TypeInfo* t = registry.Find(it.key()))
                        out.push_back({t, &it.value(), file});
    if (node.contains("children") && node["children"].is_array())
        for (const eng::Json& c : node["children"])
            Collect(c, file, res, out, seen, depth + 1);
}

// Goes by IsA rather than by comparing names, and one match with one of the names is enough.
bool HasTypeA(const std::vector<WrittenComponent>& comps, std::initializer_list<const char*> names) {
    for (const WrittenComponent& c : comps)
        for (const char* n : names)
            if (c.type->IsA(n)) return true;
    return false;
}

} // namespace

std::vector<std::string> Linter::Run() {
    std::vector<std::string> problems;
    // Warnings are emptied here and the count is overwritten further down, so both accessors
    // describe the latest run only.
    _warnings.clear();
    eng::Resources& res = _engine.GetResources();
    eng::Localization& loc = _engine.GetLocalization();
    const std::vector<std::string>& languages = eng::Localization::Languages();
    for (const std::string& lang : languages)
        for (const std::string& p : loc.Problems(lang))
            problems.push_back("i18n: " + p);

    // Rooms the packs list, checked like every other template, plus what a room must have.
    std::set<std::string> rooms;
#ifdef VR_HAS_GAME
    for (const std::string& packPath : AssetsUnder(res, "packs")) {
        std::string error;
        auto pack = res.Load<LevelsPack>(packPath, &error);
        if (!pack) {
            problems.push_back(packPath + ": " + error);
            continue;
        }
        // A pack without a name key is accepted; a key that is set must have a text in every
        // language.
        for (const std::string& lang : languages)
            if (!pack->NameTranslationKey().empty() && !loc.Has(pack->NameTranslationKey(), lang))
                problems.push_back(fmt::format("{}: the pack's name key '{}' has no {} text", packPath,
                                               pack->NameTranslationKey(), lang));
        for (size_t i = 0; i < pack->Levels().size(); ++i) {
            const std::string& room = pack->Levels()[i];
            // Only a room that resolves joins the set. One that does not becomes a warning and is
            // kept out of the template checks; its number in the message counts from 1, so index 0
            // reads as room 1.
            if (!res.Resolve(room).empty())
                rooms.insert(room);
            else
                _warnings.push_back(
                    fmt::format("{}: room {} is '{}', which does not exist yet", packPath, i + 1, room));
        }
    }
#endif
    // The set merges rooms listed by packs with templates found in the folders, so a path present
    // in both is checked and counted once: 3 listed rooms among 5 templates give 5.
    std::set<std::string> all(rooms.begin(), rooms.end());
    for (const std::string& t : Templates())
        all.insert(t);
    _checked = all.size();

    for (const std::string& path : all) {
        eng::LoadErrors errors = _engine.Templates().Validate(path);
        // Kept before the load below, so a template that cannot be loaded still reports what
        // validation found.
        problems.insert(problems.end(), errors.messages.begin(), errors.messages.end());
        auto asset = res.Load<eng::TemplateAsset>(path);
        if (!asset) continue;
        std::vector<WrittenComponent> comps;
        // Seeded with the template itself, so an include leading back to it is not walked again.
        std::set<const eng::TemplateAsset*> seen{asset.get()};
        Collect(asset->root, path, res, comps, seen, 0);
        for (const WrittenComponent& c : comps) {
            for (auto it = c.fields->begin(); it != c.fields->end(); ++it) {
                const eng::FieldInfo* f = c.type->FindField(it.key());
                // Only non-empty strings in fields registered as translation keys are looked up;
                // unknown fields are left alone here.
                if (!f || !f->translationKey || !it->is_string() || it->get<std::string>().empty()) continue;
                for (const std::string& lang : languages)
                    if (!loc.Has(it->get<std::string>(), lang))
                        problems.push_back(fmt::format("{}: {}.{}: translation key '{}' has no {} text",
                                                       c.file, c.type->name, it.key(), it->get<std::string>(),
                                                       lang));
            }
        }
        // Asked only of rooms a pack lists, not of everything under rooms/. The controller or the
        // exit may come from an included template, because the list covers those too.
        if (rooms.count(path)) {
            if (!HasTypeA(comps, {"LevelController"}))
                problems.push_back(path + ": the room has no LevelController");
            if (!HasTypeA(comps, {"Elevator", "ClassicPortal", "MagicHole", "SubmarineHole", "LastLevel"}))
                problems.push_back(path + ": the room has no exit (an Elevator or another portal)");
        }
    }

    // Both languages know the same keys.
    for (size_t i = 0; i < languages.size(); ++i)
        for (const std::string& key : loc.Keys(languages[i]))
            for (size_t j = 0; j < languages.size(); ++j)
                if (j != i && !loc.Has(key, languages[j]))
                    problems.push_back(fmt::format("i18n: '{}' has a {} text but no {} text", key,
                                                   languages[i], languages[j]));
    // The last loop reports a key from the side that has it, so a key with a text in one of two
    // languages gives one message there. If a template uses that key, the component check above
    // has reported it as well.
    return problems;
}

} // namespace vr
