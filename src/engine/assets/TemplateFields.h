/*
 * Reads JSON into component members and repoints their references after a copy. ApplyFields walks
 * a component's listed fields and hands the values it finds to ReadValue, which picks a branch at
 * compile time from the member's type and calls itself for lists and records. References may point
 * at objects not built yet, so they wait as functions in Build::pendingRefs until the builder has
 * the root and runs them. RemapFields makes a similar walk over a copy, with a table from
 * originals to their copies.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Field values of template components: JSON values read into the members a component lists
// with FIELDS. Asset members (std::shared_ptr<X>) take a path, loaded through an overload
// `bool LoadAsset(std::string_view, std::shared_ptr<X>&)`; reference members (Ref<T>) take a
// "/" path from the template's root ("" is the root itself), resolved once the whole template
// is built, so they may point at objects that come later in the file.
namespace engine::template_detail {

// The build of one template: references are resolved when it is complete.
struct Build {
    GameObject* root = nullptr;
    std::string source;  // for messages
    // A queued reference holds the address of this Build and of the member it will fill, so
    // neither may move or die before it has run. Running them can add to `errors`, so read that
    // list last.
    std::vector<std::function<void()>> pendingRefs;
    std::vector<std::string> errors;
};

GameObject* ResolvePath(GameObject* root, std::string_view path);

// These traits let ReadValue and RemapValue choose by type. `Target` exists only where a trait is
// true, so name it only inside such a branch.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

bool ReadFloats(const JsonNode& node, float* out, size_t n);
bool ReadColor(const JsonNode& node, Color& out);

// A transform kind is matched by casting the object's transform, so asking for a derived kind on
// an object with a plain Transform gives null.
template <class T>
T* TargetOn(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return go;
    else if constexpr (std::is_base_of_v<Transform, T>)
        return dynamic_cast<T*>(go->transform());
    else
        return go->GetComponent<T>();
}

// False means the JSON kind does not fit, and ApplyFields words the error for it. The order of
// branches matters: bool comes before the integral test, which it would also pass.
template <class U>
bool ReadValue(const JsonNode& node, U& out, Build& build, const std::string& where) {
    if constexpr (std::is_same_v<U, bool>) {
        if (node.is_boolean()) return out = node.get<bool>(), true;
        if (node.is_number_integer()) return out = node.get<int64_t>() != 0, true;
        return false;
    } else if constexpr (std::is_enum_v<U>) {
        if (!node.is_number_integer()) return false;
        out = static_cast<U>(node.get<int64_t>());
        return true;
    } else if constexpr (std::is_integral_v<U>) {
        // A number written with a decimal point, even 2.0, is not an integer to the parser and is
        // refused.
        if (!node.is_number_integer()) return false;
        out = static_cast<U>(node.get<int64_t>());
        return true;
    } else if constexpr (std::is_floating_point_v<U>) {
        if (!node.is_number()) return false;
        out = node.get<U>();
        return true;
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (!node.is_string()) return false;
        out = node.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<U, Vector2>) {
        return ReadFloats(node, &out.x, 2);
    } else if constexpr (std::is_same_v<U, Vector3>) {
        float v[3];
        // Reading into a local array keeps `out` untouched when the list does not fit.
        if (!ReadFloats(node, v, 3)) return false;
        out = Vector3(v[0], v[1], v[2]);
        return true;
    } else if constexpr (std::is_same_v<U, Vector4>) {
        float v[4];
        if (!ReadFloats(node, v, 4)) return false;
        out = Vector4(v[0], v[1], v[2], v[3]);
        return true;
    } else if constexpr (std::is_same_v<U, Rect>) {
        float v[4];
        if (!ReadFloats(node, v, 4)) return false;
        out = Rect(v[0], v[1], v[2], v[3]);
        return true;
    } else if constexpr (std::is_same_v<U, Quaternion>) {
        float v[3];
        if (!ReadFloats(node, v, 3)) return false;
        out = Quaternion::Euler(v[0], v[1], v[2]);
        return true;
    } else if constexpr (std::is_same_v<U, Color>) {
        return ReadColor(node, out);
    } else if constexpr (IsSharedPtr<U>::value) {
        if (node.is_null()) return out.reset(), true;
        if constexpr (FieldRecord<typename IsSharedPtr<U>::Target>) {
            // Data written in place (a mesh in a bundle's model) rather than named by path.
            if (node.is_object()) {
                // Filled aside and assigned only on success, so bad data leaves the old pointer in
                // place.
                auto value = std::make_shared<typename IsSharedPtr<U>::Target>();
                if (!ReadValue(node, *value, build, where)) return false;
                out = std::move(value);
                return true;
            }
        }
        if (!node.is_string()) return false;
        // A failed load still returns true: the kind was right, and false would make ApplyFields
        // add a second, misleading "wrong kind" message.
        if (!LoadAsset(node.get<std::string>(), out))
            build.errors.push_back(where + ": cannot load " + node.get<std::string>());
        return true;
    } else if constexpr (IsRef<U>::value) {
        if (node.is_null()) return out = nullptr, true;
        if (!node.is_string()) return false;
        std::string path = node.get<std::string>();
        U* member = &out;
        Build* b = &build;
        // `path` and `where` are copied because the caller's strings may be gone when this runs;
        // the root is read through `b` only then. A path that leads to nothing suitable sets the
        // member to null besides recording the error.
        build.pendingRefs.push_back([member, path, b, where] {
            GameObject* go = ResolvePath(b->root, path);
            auto* target = TargetOn<typename IsRef<U>::Target>(go);
            if (!target) b->errors.push_back(where + ": nothing of the right kind at \"" + path + "\"");
            *member = target;
        });
        return true;
    } else if constexpr (IsVector<U>::value) {
        if (!node.is_array()) return false;
        // The list replaces what the member held. On a bad item the earlier ones stay: ["a", 5]
        // read as strings returns false and leaves "a" and an empty string.
        out.clear();
        out.reserve(node.size());  // reference members keep their address
        for (size_t i = 0; i < node.size(); ++i) {
            out.emplace_back();
            if (!ReadValue(node[i], out.back(), build, where + "[" + std::to_string(i) + "]")) return false;
        }
        return true;
    } else if constexpr (FieldRecord<U>) {
        if (!node.is_object()) return false;
        bool ok = true;
        out.VisitFields([&](const char* name, auto& member, const FieldOptions&) {
            if constexpr (!IsFieldSetter<std::decay_t<decltype(member)>>::value) {
                // Keys left out keep the member's present value. ReadValue stands before `&& ok`
                // so that one bad field does not keep later ones from being read.
                if (auto it = node.find(name); it != node.end())
                    ok = ReadValue(*it, member, build, where + "." + name) && ok;
            }
        });
        return ok;
    } else {
        static_assert(sizeof(U) == 0, "a template field of a type templates cannot read");
        return false;
    }
}

// Applies the keys of `values` to the members of `target`; keys that name no member and values
// that do not fit are reported through build.errors.
template <class T>
void ApplyFields(T& target, const JsonNode& values, Build& build, const std::string& where) {
    // Holds the names found in the JSON, including those whose value was refused, so that the
    // second pass does not report them again as unknown.
    std::vector<std::string_view> matched;
    target.VisitFields([&](const char* name, auto&& member, const FieldOptions&) {
        auto it = values.find(name);
        if (it == values.end()) return;
        matched.push_back(name);
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsFieldSetter<M>::value) {
            typename M::ValueType value{};
            if (ReadValue(*it, value, build, where + "." + name))
                member.Set(std::move(value));
            else
                build.errors.push_back(where + "." + name + ": value of the wrong kind");
        } else {
            if (!ReadValue(*it, member, build, where + "." + name))
                build.errors.push_back(where + "." + name + ": value of the wrong kind");
        }
    });
    for (auto& [key, value] : values.items()) {
        if (key == "component") continue;
        bool found = false;
        for (auto m : matched) found = found || m == key;
        if (!found) build.errors.push_back(where + ": no field \"" + key + "\"");
    }
}

// Moves reference members that point into an original's subtree to the copy.
using RemapTable = std::unordered_map<const Object*, Object*>;

// Reaches references inside lists and records. Other types, shared assets among them, match no
// branch and keep what they hold.
template <class U>
void RemapValue(U& value, const RemapTable& table) {
    if constexpr (IsRef<U>::value) {
        using T = typename IsRef<U>::Target;
        if (T* current = value.Get()) {
            auto it = table.find(static_cast<const Object*>(current));
            // A target missing from the table is kept. If only a door was copied, a reference to
            // the door moves to its copy, while one to a lamp elsewhere still names the same lamp.
            if (it != table.end()) value = dynamic_cast<T*>(it->second);
        }
    } else if constexpr (IsVector<U>::value) {
        for (auto& item : value) RemapValue(item, table);
    } else if constexpr (FieldRecord<U>) {
        value.VisitFields([&](const char*, auto&& member, const FieldOptions&) {
            if constexpr (!IsFieldSetter<std::decay_t<decltype(member)>>::value) RemapValue(member, table);
        });
    }
}

template <class T>
void RemapFields(T& target, const RemapTable& table) {
    // Setter fields are passed over, so references behind them are not remapped here.
    target.VisitFields([&](const char*, auto&& member, const FieldOptions&) {
        if constexpr (!IsFieldSetter<std::decay_t<decltype(member)>>::value) RemapValue(member, table);
    });
}

}  // namespace engine::template_detail
