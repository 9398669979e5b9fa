/*
 * Keeps a table of component types that is searched by name or by dynamic type, and uses it to
 * repair references in cloned objects. Add also installs RemapClone as the clone hook of
 * GameObject; the hook pairs the original's objects and components with their copies, then lets
 * registered types redirect their references through those pairs. The first lookup brings in the
 * engine's own types. The functions at the end resolve object paths and read numbers and colours
 * from JSON.
 */
#include "engine/assets/ComponentRegistry.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool& BuiltinsDone() {
    static bool done = false;
    return done;
}
void EnsureBuiltins() {
    if (BuiltinsDone()) return;
    BuiltinsDone() = true;
    RegisterEngineComponents();
}

void CollectPairs(const GameObject& original, GameObject& clone, template_detail::RemapTable& table) {
    table[&original] = &clone;
    // Components that could not be copied are missing from the clone: pair by type in order.
    size_t j = 0;
    const auto& a = original.Components();
    const auto& b = clone.Components();
    // Original [A, B, C] and clone [A, C]: A pairs with A, B is skipped while j waits on C, then C
    // pairs with C.
    for (size_t i = 0; i < a.size() && j < b.size(); ++i) {
        if (typeid(*a[i]) != typeid(*b[j])) continue;
        table[a[i].get()] = b[j].get();
        ++j;
    }
    for (size_t i = 0; i < original.Children().size() && i < clone.Children().size(); ++i)
        CollectPairs(*original.Children()[i], *clone.Children()[i], table);
}

void RemapTree(GameObject& go, const template_detail::RemapTable& table) {
    for (auto& c : go.Components())
        if (const auto* entry = ComponentRegistry::FindFor(*c); entry && entry->remap)
            entry->remap(*c, table);
    for (auto& child : go.Children()) RemapTree(*child, table);
}

// A copy's references into its original's subtree point into the copy instead.
void RemapClone(const GameObject& original, GameObject& clone) {
    template_detail::RemapTable table;
    // The table has to be complete before remapping starts, because a component near the root may
    // refer to an object deeper in the tree.
    CollectPairs(original, clone, table);
    RemapTree(clone, table);
}
}  // namespace

std::vector<ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Entries are replaced in place by name. A new name can make the vector reallocate, so pointers
// from Find or FindFor must not be kept across an Add.
void ComponentRegistry::Add(Entry entry) {
    GameObject::SetCloneHook(&RemapClone);
    for (auto& e : Entries()) {
        if (e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    }
    Entries().push_back(std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    EnsureBuiltins();
    for (auto& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

// Compares the exact dynamic type: a class derived from a registered one needs its own entry.
const ComponentRegistry::Entry* ComponentRegistry::FindFor(const Component& component) {
    EnsureBuiltins();
    std::type_index type = typeid(component);
    for (auto& e : Entries())
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace engine

namespace engine::template_detail {

GameObject* ResolvePath(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

bool ReadFloats(const JsonNode& node, float* out, size_t n) {
    if (!node.is_array() || node.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!node[i].is_number()) return false;
        out[i] = node[i].get<float>();
    }
    return true;
}

// Leaves out untouched on false. Three numbers give alpha 1, six hex digits alpha 255.
bool ReadColor(const JsonNode& node, Color& out) {
    if (node.is_array() && (node.size() == 3 || node.size() == 4)) {
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < node.size(); ++i) {
            if (!node[i].is_number()) return false;
            v[i] = node[i].get<float>();
        }
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    // "#rrggbb" or "#rrggbbaa"
    if (!node.is_string()) return false;
    std::string s = node.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    // For "#ff8000", i = 0 reads "ff" as 255, i = 2 reads "80" as 128 and i = 4 reads "00" as 0; k
    // starts at 1, which steps over the '#'. At i = 6 the seven characters are used up and the
    // loop ends.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned value = 0;
        for (size_t k = 1; k <= 2; ++k) {
            char ch = s[i + k];
            value <<= 4;
            if (ch >= '0' && ch <= '9')
                value |= static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                value |= static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                value |= static_cast<unsigned>(ch - 'A' + 10);
            else
                return false;
        }
        bytes[i / 2] = static_cast<uint8_t>(value);
    }
    out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace engine::template_detail
