/*
 * Turns JSON templates into trees of game objects, and can read them ahead on a worker thread.
 * Instantiate gets the parsed JSON from Resources and hands it to a Builder, which fills objects
 * node by node, pulls in nested templates, applies overrides and resolves object references last.
 * Errors are gathered instead of ending the build at the first one, and a single error discards
 * the whole tree. LoadAsync touches no scene: it walks the same JSON for asset names and holds
 * what it loads, so an Instantiate made while the load is still held finds those assets in the
 * cache.
 */
#include "engine/data/Template.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonData.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <unordered_set>

namespace eng {

std::string LoadErrors::Joined() const {
    std::string all;
    for (auto& m : messages)
        all += m + "\n";
    return all;
}

void TemplateLoader::RegisterLoader(Resources& resources) {
    resources.RegisterLoader<TemplateAsset>(
        [](const std::string& full, std::string& error) -> std::shared_ptr<TemplateAsset> {
            // Only the full path arrives here, so the asset's `path` stays empty; callers that
            // need a file name for messages pass the asset path along themselves.
            std::string text;
            if (!AssetFiles::ReadTextFile(full, text)) {
                error = "cannot open the file";
                return nullptr;
            }
            auto asset = std::make_shared<TemplateAsset>();
            if (!ParseJsonData(text, asset->root, error)) return nullptr;
            return asset;
        });
}

namespace {

/// Builds one tree; collects every error with its file, object path and field.
class Builder final : public FieldContext {
public:
    Builder(Scene& scene, Resources& res, LoadErrors& errors) : _scene(scene), _res(res), _errors(errors) {}

    // Runs one build: nodes first, then references, then the optional checks. The error list
    // belongs to the caller and is tested as a whole, so it must come in empty: a message left
    // from an earlier call would abort this tree too. With `keep` false the tree is aborted in any
    // case and only the messages matter.
    GameObject* Build(const Json& root, const std::string& file, Transform* parent, bool keep = true) {
        std::string name = root.is_object() && root.contains("name") && root["name"].is_string()
                               ? root["name"].get<std::string>()
                               : std::string("Template");
        GameObject* go = _scene.CreateUnbuilt(name);
        _includes.push_back(file);
        BuildNode(root, go, std::make_shared<Scope>(Scope{file, go}));
        // References wait until every node has been built, so one may name an object that comes
        // later in the file.
        ResolvePending();
        // The checks look at finished instances, so they are skipped when the build has already
        // failed.
        if (_errors.Empty() && !keep) RunChecks(*go, file);
        if (!_errors.Empty() || !keep) {
            _scene.AbortBuild(go);
            return nullptr;
        }
        _scene.FinishBuild(go, parent, false);
        return go;
    }

    void Error(std::string message) override { _errors.messages.push_back(Where() + message); }

    /// The checks types ask of their built instances (a template that is only validated, as the linter does).
    void RunChecks(const GameObject& go, const std::string& file) {
        for (const auto& c : go.Components()) {
            const TypeInfo* type = Registry::Instance().Find(std::type_index(typeid(*c)));
            if (!type || !type->check) continue;
            std::vector<std::string> found;
            type->check(*c, found);
            // `file` is the outermost template, even for objects that came from a nested one.
            for (const std::string& m : found)
                _errors.messages.push_back(file + ": object '" + go.Path() + "': " + type->name + ": " + m);
        }
        for (const Transform* child : go.GetTransform().Children())
            RunChecks(child->GetGameObject(), file);
    }

    // Queues a reference for ResolvePending. The scope and the text of Where() are captured now,
    // because both change as the build moves on to other nodes.
    void ResolveObject(std::string path, std::function<std::string(GameObject*)> resolver) override {
        _pending.push_back({_scope, std::move(path), std::move(resolver), Where()});
    }

    // A null result has already been recorded against the current object and field, so the caller
    // need not report it again.
    std::shared_ptr<void> LoadAsset(std::type_index kind, const std::string& path) override {
        std::string error;
        auto asset = _res.Load(kind, path, error);
        if (!asset) Error(error);
        return asset;
    }

    GameObject* Self() override { return _self; }

private:
    // One use of a template file: its name for messages and the object its reference paths start
    // from. The nodes of the file share it with the queued references, which outlive the BuildNode
    // call.
    struct Scope {
        std::string file;
        GameObject* root;
    };
    struct Pending {
        std::shared_ptr<Scope> scope;
        std::string path;
        // Takes the object that was found and returns an error text, empty on success.
        std::function<std::string(GameObject*)> resolver;
        std::string where;
    };

    // Builds the message prefix from the current position, such as "door.json: object 'Door':
    // SpriteRenderer.color: ". Component and field are left out while empty, so they must be
    // cleared once their part of the build is over.
    std::string Where() const {
        std::string w =
            (_scope ? _scope->file : std::string("?")) + ": object '" + (_self ? _self->Path() : "") + "'";
        if (!_component.empty()) w += ": " + _component + (_field.empty() ? "" : "." + _field);
        return w + ": ";
    }

    // Reports against `go`, since the last object built may have been one of its children. Only
    // `_self` is put back; component and field stay cleared because no component is being read at
    // this point.
    void NodeError(GameObject* go, const std::string& msg) {
        GameObject* keep = _self;
        _self = go;
        _component.clear();
        _field.clear();
        Error(msg);
        _self = keep;
    }

    // Fills an existing object from its JSON node. The order decides which value wins: the nested
    // template comes first, then this node's own keys, components and children, and the overrides
    // last. If the template sets scale 2 and this node sets scale 3, the object ends with 3.
    void BuildNode(const Json& node, GameObject* go, std::shared_ptr<Scope> scope) {
        auto savedScope = _scope;
        _scope = scope;
        _self = go;
        _component.clear();
        _field.clear();
        if (!node.is_object()) {
            Error(std::string("an object node must be a JSON object, got ") + detail::JsonTypeName(node));
            _scope = savedScope;
            return;
        }
        bool nested = node.contains("template");
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            bool known = k == "name" || k == "position" || k == "rotation" || k == "scale" || k == "layer" ||
                         k == "active" || k == "components" || k == "children" ||
                         (nested && (k == "template" || k == "overrides"));
            // An unknown key is recorded but does not stop the node, so one load reports it
            // together with the other errors.
            if (!known)
                Error("unknown key '" + k + "'" +
                      (k == "overrides" ? " (only nodes with a \"template\")" : ""));
        }
        if (nested) Include(node["template"], go);
        _scope = scope;
        _self = go;
        ApplyObjectKeys(node, go);
        if (node.contains("components")) BuildComponents(node["components"], go);
        if (node.contains("children")) {
            const Json& children = node["children"];
            if (!children.is_array()) {
                NodeError(go, "'children' must be an array");
            } else {
                for (const Json& c : children) {
                    std::string name = c.is_object() && c.contains("name") && c["name"].is_string()
                                           ? c["name"].get<std::string>()
                                           : std::string();
                    // A child may go without a name only when it includes a template; it is called
                    // "Object" until Include copies the template's name, if there is one.
                    if (name.empty() && !(c.is_object() && c.contains("template"))) {
                        NodeError(go, "a child without a \"name\"");
                        continue;
                    }
                    GameObject* child =
                        _scene.CreateObject(name.empty() ? "Object" : name, &go->GetTransform());
                    // The child shares this scope, so its references still start at the root of
                    // the file and not at the child.
                    BuildNode(c, child, scope);
                }
            }
        }
        if (nested && node.contains("overrides")) ApplyOverrides(node["overrides"], go);
        // The caller may belong to another template, so its file is put back for messages and
        // references.
        _scope = savedScope;
        _self = go;
    }

    // Builds the nested template straight into `go`, so the template's root and the including node
    // become one object with no extra level between them.
    void Include(const Json& pathJson, GameObject* go) {
        if (!pathJson.is_string()) {
            Error("'template' must be a template path");
            return;
        }
        std::string path = pathJson.get<std::string>();
        // The list holds only templates that are still open, so two siblings may include the same
        // file. With a.json including b.json including a.json, the list is [a.json, b.json] when
        // a.json comes up again, and the loop is caught. Paths are compared as written.
        for (auto& inc : _includes)
            if (inc == path) {
                Error("template '" + path + "' includes itself");
                return;
            }
        std::string error;
        auto asset = _res.Load<TemplateAsset>(path, &error);
        if (!asset) {
            Error(error);
            return;
        }
        _includes.push_back(path);
        // ApplyObjectKeys sets this name too, but for a template whose root includes another one
        // it does so only after that include. The including node's own "name" is applied later and
        // wins.
        if (asset->root.is_object() && asset->root.contains("name") && asset->root["name"].is_string())
            go->SetName(asset->root["name"].get<std::string>());
        // The new scope makes `go` the starting point for references written in the nested file.
        BuildNode(asset->root, go, std::make_shared<Scope>(Scope{path, go}));
        _includes.pop_back();
    }

    // Serves both nodes and overrides. Only keys that are present change anything, so values from
    // an included template survive unless they are named again.
    void ApplyObjectKeys(const Json& node, GameObject* go) {
        Transform& t = go->GetTransform();
        float v[3] = {0, 0, 0};
        if (node.contains("name")) {
            if (node["name"].is_string())
                go->SetName(node["name"].get<std::string>());
            else
                Error("'name' must be a string");
        }
        if (node.contains("position")) {
            // The present position is the starting value, so a z that ReadVec does not write keeps
            // what the object had.
            Vec3 p = t.LocalPosition();
            v[0] = p.x, v[1] = p.y, v[2] = p.z;
            if (detail::ReadVec(node["position"], v, 2, 3))
                t.SetLocalPosition({v[0], v[1], v[2]});
            else
                Error("'position' must be [x, y] or [x, y, z]");
        }
        if (node.contains("rotation")) {
            if (node["rotation"].is_number())
                t.SetLocalRotation(node["rotation"].get<float>());
            else
                Error("'rotation' must be a number of degrees");
        }
        if (node.contains("scale")) {
            const Json& s = node["scale"];
            // Scale starts from 1, not from the object's present value. A single number scales x
            // and y only: 2 gives (2, 2, 1).
            v[0] = v[1] = v[2] = 1;
            if (s.is_number())
                t.SetLocalScale({s.get<float>(), s.get<float>(), 1});
            else if (detail::ReadVec(s, v, 2, 3))
                t.SetLocalScale({v[0], v[1], v[2]});
            else
                Error("'scale' must be a number, [sx, sy] or [sx, sy, sz]");
        }
        if (node.contains("layer")) {
            const Json& l = node["layer"];
            // A value that is neither a name nor a whole number becomes -1 and ends in the same
            // error as an index outside 0 to 31, so 1.5 and 32 are both refused.
            int layer = l.is_string()           ? Layers::FromName(l.get<std::string>())
                        : l.is_number_integer() ? l.get<int>()
                                                : -1;
            if (layer < 0 || layer > 31)
                Error("unknown layer " + l.dump());
            else
                go->SetLayer(layer);
        }
        if (node.contains("active")) {
            if (node["active"].is_boolean())
                go->SetActive(node["active"].get<bool>());
            else
                Error("'active' must be true or false");
        }
    }

    // Hands each key to the reader of the matching field, with the builder as context so the
    // reader can report errors, load assets and queue references. `allowType` is true for
    // component entries, whose "type" has already chosen the component; in an override, "type" is
    // looked up like any other field.
    void ReadFields(const Json& fields, Component& comp, const TypeInfo& type, bool allowType) {
        _component = type.name;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type" && allowType) continue;
            _field = k;
            // Handled ahead of the field table because it applies to components of every type.
            if (k == "enabled") {
                if (it->is_boolean())
                    comp.SetEnabled(it->get<bool>());
                else
                    Error("expected true or false");
                continue;
            }
            const FieldInfo* f = type.FindField(k);
            if (!f) {
                // The message itself names the key, so the prefix leaves it out.
                _field.clear();
                Error("unknown field '" + k + "'");
                continue;
            }
            f->read(comp, *it, *this);
        }
        _field.clear();
        _component.clear();
    }

    void BuildComponents(const Json& list, GameObject* go) {
        if (!list.is_array()) {
            Error("'components' must be an array");
            return;
        }
        for (const Json& c : list) {
            _self = go;
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Error("a component needs a \"type\"");
                continue;
            }
            std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = Registry::Instance().Find(typeName);
            if (!type) {
                Error("unknown component type '" + typeName + "'");
                continue;
            }
            // A type without `create` cannot be made, and Transform is refused because the object
            // already has one.
            if (!type->create || typeName == "Transform") {
                Error("component type '" + typeName + "' cannot be added from data");
                continue;
            }
            Component* comp = go->AddComponent(*type);
            ReadFields(c, *comp, *type, true);
        }
    }

    // Changes objects that already exist, found by path from the including node, where "" or "."
    // is that node itself. An override never adds a component: naming one the object lacks is an
    // error.
    void ApplyOverrides(const Json& overrides, GameObject* root) {
        if (!overrides.is_object()) {
            Error("'overrides' must map object paths to changes");
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            // Until the target is found, errors are reported against the including node.
            _self = root;
            Transform* target = it.key().empty() || it.key() == "." ? &root->GetTransform()
                                                                    : root->GetTransform().Find(it.key());
            if (!target) {
                Error("override path '" + it.key() + "' does not exist in the included template");
                continue;
            }
            if (!it->is_object()) {
                Error("override '" + it.key() + "' must be an object");
                continue;
            }
            GameObject* go = &target->GetGameObject();
            _self = go;
            for (auto f = it->begin(); f != it->end(); ++f) {
                const std::string& k = f.key();
                // These keys are left for ApplyObjectKeys after the loop; any other key is taken
                // as a component type name.
                if (k == "active" || k == "layer" || k == "position" || k == "rotation" || k == "scale" ||
                    k == "name")
                    continue;
                const TypeInfo* type = Registry::Instance().Find(k);
                Component* comp = type ? go->GetComponentByTypeName(k) : nullptr;
                if (!type)
                    Error("unknown component type '" + k + "' in override");
                else if (!comp)
                    Error("no " + k + " to override");
                else if (!f->is_object())
                    Error("override of " + k + " must be an object of fields");
                else
                    ReadFields(*f, *comp, *comp->Type(), false);
            }
            ApplyObjectKeys(*it, go);
        }
    }

    // Looks up each queued path from the root of the file that wrote it and passes the object to
    // the resolver. Messages use the stored prefix, since the builder's own position has moved on
    // by now.
    void ResolvePending() {
        for (size_t i = 0; i < _pending.size(); ++i) {
            // Copying the entry and looping by index keep this pass valid if a resolver queues
            // another reference: the vector may grow, and the new entry is still handled.
            Pending p = _pending[i];
            Transform* t = p.path.empty() || p.path == "." ? &p.scope->root->GetTransform()
                                                           : p.scope->root->GetTransform().Find(p.path);
            // A leading slash is refused whatever Find returned, because paths are relative to
            // their file's root.
            if (!t || (p.path.size() > 0 && p.path[0] == '/')) {
                _errors.messages.push_back(p.where + "reference '" + p.path + "' does not resolve");
                continue;
            }
            std::string error = p.resolver(&t->GetGameObject());
            if (!error.empty()) _errors.messages.push_back(p.where + error);
        }
        _pending.clear();
    }

    Scene& _scene;
    Resources& _res;
    LoadErrors& _errors;
    std::vector<Pending> _pending;
    // Paths of the templates open at this moment, outermost first.
    std::vector<std::string> _includes;
    std::shared_ptr<Scope> _scope;
    // Together with `_component` and `_field`, the position that Where() turns into text.
    GameObject* _self = nullptr;
    std::string _component;
    std::string _field;
};

/// One asset a template names, to be loaded ahead.
struct TemplatePreload {
    std::type_index kind;
    std::string path;
    bool operator==(const TemplatePreload& o) const { return kind == o.kind && path == o.path; }
};

/// Collects every asset and nested template a template names, so worker threads can load them ahead. Nested
/// templates are loaded here (their contents name more assets); each is walked once (`seen`): a template that
/// includes itself, or one included from many places, costs one walk; the builder reports the loop.
void PreloadNode(const Json& node, Resources& res, std::vector<std::shared_ptr<void>>& keep,
                 std::unordered_set<const TemplateAsset*>& seen, std::vector<TemplatePreload>& wanted,
                 int depth) {
    // Child objects and nested templates both add to the depth. Nodes below level 32 are not
    // walked, and their assets load when the builder reaches them.
    if (!node.is_object() || depth > 32) return;
    auto want = [&](std::type_index kind, const Json& path) {
        if (!path.is_string()) return;
        TemplatePreload p{kind, path.get<std::string>()};
        // Listing a shared asset once keeps two workers from decoding it at the same time, which
        // Resources::Load would allow.
        if (std::find(wanted.begin(), wanted.end(), p) == wanted.end()) wanted.push_back(std::move(p));
    };
    auto preloadFields = [&](const Json& fields, const TypeInfo* type) {
        if (!type || !fields.is_object()) return;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = type->FindField(it.key());
            if (!f) continue;
            if (f->kind == FieldKind::Asset) {
                want(f->assetType, *it);
            } else if (f->kind == FieldKind::Array && f->elementKind == FieldKind::Asset && it->is_array()) {
                for (auto& e : *it)
                    want(f->assetType, e);
            }
        }
    };
    if (node.contains("template") && node["template"].is_string()) {
        std::string err;
        if (auto t = res.Load<TemplateAsset>(node["template"].get<std::string>(), &err);
            t && seen.insert(t.get()).second) {
            // Holding the template also keeps its address from being reused, which the pointers in
            // `seen` depend on.
            keep.push_back(t);
            PreloadNode(t->root, res, keep, seen, wanted, depth + 1);
        }
    }
    if (node.contains("components") && node["components"].is_array())
        for (auto& c : node["components"])
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                preloadFields(c, Registry::Instance().Find(c["type"].get<std::string>()));
    // An override can name assets found nowhere else, so its component entries are read too. An
    // entry such as "active": false is passed over because its value is no object.
    if (node.contains("overrides") && node["overrides"].is_object())
        for (auto& o : node["overrides"])
            if (o.is_object())
                for (auto it = o.begin(); it != o.end(); ++it)
                    preloadFields(*it, Registry::Instance().Find(it.key()));
    if (node.contains("children") && node["children"].is_array())
        for (auto& c : node["children"])
            PreloadNode(c, res, keep, seen, wanted, depth + 1);
}

/// Loads the assets a template names on the shared workers and this thread at once (pictures are decoded
/// as they load); errors are left for the builder to report with their object and field.
void PreloadAssets(Resources& res, const std::vector<TemplatePreload>& wanted,
                   std::vector<std::shared_ptr<void>>& keep) {
    // Each call writes only the slot of its own index, so the results need no lock.
    std::vector<std::shared_ptr<void>> loaded(wanted.size());
    WorkerPool::Shared().ForEach(wanted.size(), [&](size_t i) {
        std::string err;
        loaded[i] = res.Load(wanted[i].kind, wanted[i].path, err);
    });
    for (auto& a : loaded)
        if (a) keep.push_back(std::move(a));
}

} // namespace

GameObject* TemplateLoader::Instantiate(const std::string& path, Transform* parent, LoadErrors& errors) {
    std::string error;
    // This pointer must live until Build returns, since the builder reads the JSON by reference.
    auto asset = _resources.Load<TemplateAsset>(path, &error);
    if (!asset) {
        errors.messages.push_back(path + ": " + error);
        return nullptr;
    }
    Builder b(_scene, _resources, errors);
    return b.Build(asset->root, path, parent);
}

// `asset.path` becomes both the file name in messages and the first entry of the include list, so
// it must be the path by which other templates include this one for a loop to be noticed at its
// first repeat.
GameObject* TemplateLoader::Instantiate(const TemplateAsset& asset, Transform* parent, LoadErrors& errors) {
    Builder b(_scene, _resources, errors);
    return b.Build(asset.root, asset.path, parent);
}

GameObject* TemplateLoader::InstantiateJson(const std::string& json, const std::string& name,
                                            Transform* parent, LoadErrors& errors) {
    TemplateAsset asset{name, {}};
    std::string error;
    if (!ParseJsonData(json, asset.root, error)) {
        errors.messages.push_back(name + ": " + error);
        return nullptr;
    }
    return Instantiate(asset, parent, errors);
}

TemplateLoad::~TemplateLoad() {
    // Destroying a std::thread that is still joinable ends the program, and the worker writes into
    // this object, so the join has to come before the members go.
    Wait();
}

void TemplateLoad::Wait() {
    // After the first join the thread is no longer joinable, so later calls return at once.
    if (_worker.joinable()) _worker.join();
}

std::shared_ptr<TemplateLoad> TemplateLoader::LoadAsync(const std::string& path) {
    auto load = std::make_shared<TemplateLoad>();
    TemplateLoad* raw = load.get();
    Resources* res = &_resources;
    // The thread gets a plain pointer: a shared one could leave the worker as last owner, running
    // the destructor and joining itself. The destructor's join keeps `raw` valid, while the
    // Resources object must outlive the load.
    raw->_worker = std::thread([raw, res, path] {
        WorkerPool::LowerThreadPriority();
        std::string error;
        auto asset = res->Load<TemplateAsset>(path, &error);
        if (asset) {
            // A copy is made because the cached asset has no path, and Instantiate takes the file
            // name from the asset it is given.
            raw->_template = std::make_shared<TemplateAsset>(TemplateAsset{path, asset->root});
            // Holding the cached original as well stops UnloadUnused from dropping it while this
            // load exists.
            raw->_assets.push_back(asset);
            std::unordered_set<const TemplateAsset*> seen{asset.get()};
            std::vector<TemplatePreload> wanted;
            PreloadNode(asset->root, *res, raw->_assets, seen, wanted, 0);
            PreloadAssets(*res, wanted, raw->_assets);
        } else {
            raw->_errors.messages.push_back(path + ": " + error);
        }
        // Set last: a thread that sees IsDone() return true can then read the template and the
        // errors without a lock.
        raw->_done = true;
    });
    if (_finishAtOnce) load->Wait();
    return load;
}

LoadErrors TemplateLoader::Validate(const std::string& path) {
    LoadErrors errors;
    std::string error;
    auto asset = _resources.Load<TemplateAsset>(path, &error);
    if (!asset) {
        errors.messages.push_back(path + ": " + error);
        return errors;
    }
    // With `keep` false the build also runs the types' own checks, which Instantiate does not.
    Builder b(_scene, _resources, errors);
    b.Build(asset->root, path, nullptr, false);
    return errors;
}

} // namespace eng
