/*
 * Builds prefab trees from JSON and hands out copies of them. Load looks in the prefab cache, then
 * goes through LoadSource (parsed files, cached separately) and BuildRoot; Instantiate copies what
 * Load returns. BuildNode creates an object and ApplyNode fills it, calling BuildNode again for
 * children. Problems and references gather in a Build along the way, and references are resolved
 * only once the tree they belong to is complete.
 */
#include "engine/assets/Template.h"

#include <memory>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Counts templates inside templates, not plain children: depth rises only when BuildNode follows a
// "template" key, so depths 0 to 16 are built and 17 is reported. This is what stops a template
// that names itself.
constexpr int kMaxNesting = 16;

using PrefabCache = std::unordered_map<std::string, std::unique_ptr<GameObject>>;
// Never destroyed at exit: prefabs hold registry slots that static teardown may already have freed.
PrefabCache& Cache() {
    static auto* cache = new PrefabCache();
    return *cache;
}

// Kept apart from the prefabs: a template used inside others is parsed once, although its objects
// are built anew for each use.
std::unordered_map<std::string, JsonNode>& Sources() {
    static auto* sources = new std::unordered_map<std::string, JsonNode>();
    return *sources;
}

// The returned pointer stays valid while other sources are added, because unordered_map does not
// move its elements. BuildNode relies on this when nested templates load during a walk over the
// outer one. Failures are not cached, so a later call tries the file again.
const JsonNode* LoadSource(const std::string& path) {
    auto& sources = Sources();
    if (auto it = sources.find(path); it != sources.end()) return &it->second;
    if (!Resources::IsSafePath(path)) {
        Log::Error("Template: refused path \"" + path + "\"");
        return nullptr;
    }
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Template: no template " + path);
        return nullptr;
    }
    // With exceptions off, bad JSON yields a discarded value, which is_object() rejects along with
    // lists and plain values.
    JsonNode node = JsonNode::parse(*text, nullptr, false);
    if (!node.is_object()) {
        Log::Error("Template: " + path + " is not a JSON object");
        return nullptr;
    }
    return &sources.emplace(path, std::move(node)).first->second;
}

void Report(template_detail::Build& build, const std::string& text) {
    build.errors.push_back(text);
}

bool ReadPlacement(const JsonNode& node, GameObject& go, template_detail::Build& build,
                   const std::string& where) {
    float v[3];
    if (auto it = node.find("position"); it != node.end()) {
        if (template_detail::ReadFloats(*it, v, 3))
            go.transform()->SetLocalPosition(Vector3(v[0], v[1], v[2]));
        else
            Report(build, where + ".position: not three numbers");
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        if (template_detail::ReadFloats(*it, v, 3))
            go.transform()->SetLocalEulerAngles(Vector3(v[0], v[1], v[2]));
        else
            Report(build, where + ".rotation: not three numbers");
    }
    if (auto it = node.find("scale"); it != node.end()) {
        if (template_detail::ReadFloats(*it, v, 3))
            go.transform()->SetLocalScale(Vector3(v[0], v[1], v[2]));
        else
            Report(build, where + ".scale: not three numbers");
    }
    return true;
}

// `overriding` is set for keys written beside "template": a component the copy already has is then
// updated instead of added a second time. A bad entry is reported and the rest still apply.
void ApplyComponents(const JsonNode& node, GameObject& go, template_detail::Build& build,
                     const std::string& where, bool overriding) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
        Report(build, where + ".components: not a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const JsonNode& c = (*it)[i];
        auto type = c.is_object() ? c.find("component") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            Report(build, where + ".components[" + std::to_string(i) + "]: no \"component\" type name");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        const auto* entry = ComponentRegistry::Find(typeName);
        if (!entry) {
            Report(build, where + ": unknown component type " + typeName);
            continue;
        }
        Component* component = overriding ? entry->find(go) : nullptr;
        if (!component) component = entry->add(go);
        if (!component) continue;
        // `apply` is null for types without FIELDS. A size of 1 is then just the "component" key;
        // more means values that nothing would read.
        if (entry->apply)
            entry->apply(*component, c, build, where + "." + typeName);
        else if (c.size() > 1)
            Report(build, where + "." + typeName + ": the type has no fields to set");
    }
}

GameObject* BuildNode(const JsonNode& node, GameObject* parent, template_detail::Build& build,
                      const std::string& where, int depth);

// Missing keys leave the object as it is, which lets the same code lay overrides over a copied
// template. `where` grows with the walk: for the first child of "json", messages name
// "json/0.position" or "json/0.Image.color".
void ApplyNode(const JsonNode& node, GameObject& go, template_detail::Build& build, const std::string& where,
               int depth, bool overriding) {
    if (auto it = node.find("name"); it != node.end() && it->is_string()) go.SetName(it->get<std::string>());
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go.SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer())
        go.SetLayer(it->get<int>());
    // Components first: a RectTransform replaces the transform before placement is set on it.
    ApplyComponents(node, go, build, where, overriding);
    ReadPlacement(node, go, build, where);
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Report(build, where + ".children: not a list");
        } else {
            for (size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], &go, build, where + "/" + std::to_string(i), depth);
        }
    }
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) go.SetActive(it->get<bool>());
}

GameObject* BuildNode(const JsonNode& node, GameObject* parent, template_detail::Build& build,
                      const std::string& where, int depth) {
    if (!node.is_object()) {
        Report(build, where + ": not an object");
        return nullptr;
    }
    if (depth > kMaxNesting) {
        Report(build, where + ": templates nested too deep (a template that contains itself?)");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    GameObject* go = GameObject::CreatePrefab(name, parent);

    if (auto ref = node.find("template"); ref != node.end()) {
        if (!ref->is_string()) {
            Report(build, where + ".template: not a path");
        } else if (const JsonNode* source = LoadSource(ref->get<std::string>())) {
            // The copy's own references resolve against its own root.
            template_detail::Build inner;
            inner.root = go;
            inner.source = ref->get<std::string>();
            ApplyNode(*source, *go, inner, inner.source, depth + 1, false);
            // Must run before `inner` goes out of scope, since the pending functions hold its
            // address. They can add errors, so the errors are moved out afterwards.
            for (auto& resolve : inner.pendingRefs) resolve();
            for (auto& e : inner.errors) build.errors.push_back(std::move(e));
        } else {
            Report(build, where + ": cannot load template " + ref->get<std::string>());
        }
        // The node's own keys come second so that they win over the template's. They use the outer
        // `build`, so their references resolve from the root of the file they are written in.
        ApplyNode(node, *go, build, where, depth, true);
        return go;
    }
    if (!build.root) build.root = go;
    ApplyNode(node, *go, build, where, depth, false);
    return go;
}

GameObject* BuildRoot(const JsonNode& node, std::string_view source) {
    template_detail::Build build;
    build.source = std::string(source);
    GameObject* root = BuildNode(node, nullptr, build, build.source, 0);
    // At depth 0 this means the JSON value was not an object. Lesser problems still give a root
    // and are logged as warnings below.
    if (!root) {
        for (auto& e : build.errors) Log::Error("Template: " + e);
        return nullptr;
    }
    // A root that uses "template" returns from BuildNode without setting this, and a plain child
    // may then have set it to itself, so it is set here before the references resolve.
    build.root = root;
    for (auto& resolve : build.pendingRefs) resolve();
    for (auto& e : build.errors) Log::Warning("Template: " + e);
    return root;
}
}  // namespace

GameObject* Template::FromJson(const JsonNode& node, std::string_view source) {
    return BuildRoot(node, source);
}

GameObject* Template::Load(std::string_view path) {
    std::string key(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    const JsonNode* source = LoadSource(key);
    if (!source) return nullptr;
    GameObject* root = BuildRoot(*source, key);
    if (!root) return nullptr;
    cache.emplace(key, std::unique_ptr<GameObject>(root));
    return root;
}

GameObject* Template::Instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
    GameObject* prefab = Load(path);
    if (!prefab) return nullptr;
    return GameObject::Instantiate(*prefab, parent, worldPositionStays);
}

// Deletes the cached prefabs, so pointers obtained from Load are dead afterwards. The parsed
// sources go too, so the next Load reads the file again.
void Template::ClearCache() {
    Cache().clear();
    Sources().clear();
}

}  // namespace engine
