#pragma once
#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class Scene;
class Resources;

/// A parsed template file: a tree of objects written in JSON.
///
/// A node: {"name", "position": [x, y(, z)], "rotation": deg, "scale": s | [sx, sy], "layer": "Level",
/// "active": bool, "components": [{"type": "SpriteRenderer", "enabled": bool, <field>: <value>, ...}],
/// "children": [node, ...]}. A node may instead include another template: {"template": "path.json", plus any
/// of name/position/rotation/scale/layer/active, "components" and "children" added to its root, and
/// "overrides": {"Child/Path": {"active": false, "SpriteRenderer": {"color": "#ff0000"}}}}.
/// Object references are paths from the root of the file they are written in ("" is that root).
struct TemplateAsset {
    std::string path;
    nlohmann::json root;
};

/// The errors of one load, each naming the file, the object path and the field.
struct LoadErrors {
    std::vector<std::string> messages;
    bool Empty() const { return messages.empty(); }
    std::string Joined() const;
};

/// An asynchronous template load: the files and every asset they name are read on a worker thread.
class TemplateLoad {
public:
    ~TemplateLoad();
    bool IsDone() const { return _done.load(); }
    /// Blocks until the worker has finished.
    void Wait();
    /// The parsed template, or null (with `Errors()`) when it failed; only once done.
    std::shared_ptr<TemplateAsset> Template() const { return _template; }
    const LoadErrors& Errors() const { return _errors; }

private:
    friend class TemplateLoader;
    std::shared_ptr<TemplateAsset> _template;
    std::vector<std::shared_ptr<void>> _assets; // keeps preloaded assets cached until instantiation
    LoadErrors _errors;
    std::atomic<bool> _done{false};
    std::thread _worker;
};

/// Reads templates and builds object trees from them, strictly: any error leaves nothing in the scene.
class TemplateLoader {
public:
    TemplateLoader(Scene& scene, Resources& resources) : _scene(scene), _resources(resources) {}

    /// Registers the template asset kind with the resources.
    static void RegisterLoader(Resources& resources);

    /// Builds the tree of a template under `parent` (null: a scene root); null with `errors` on failure.
    GameObject* Instantiate(const std::string& path, Transform* parent, LoadErrors& errors);
    GameObject* Instantiate(const TemplateAsset& asset, Transform* parent, LoadErrors& errors);
    /// Builds from a JSON text (tests and tools); `name` stands for the file in messages.
    GameObject* InstantiateJson(const std::string& json, const std::string& name, Transform* parent,
                                LoadErrors& errors);
    /// Starts reading a template and its assets on a worker thread.
    std::shared_ptr<TemplateLoad> LoadAsync(const std::string& path);
    /// With the manual clock, a load that finishes within the frame it was started in makes a scripted run
    /// take the same frames on any machine (the worker still does the reading).
    void SetFinishLoadsAtOnce(bool atOnce) { _finishAtOnce = atOnce; }
    /// Checks a template without leaving anything in the scene; returns its errors.
    LoadErrors Validate(const std::string& path);

private:
    Scene& _scene;
    Resources& _resources;
    bool _finishAtOnce = false;
};

} // namespace eng
