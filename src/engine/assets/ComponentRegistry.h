#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/core/GameObject.h"

namespace engine {

// Component types that templates can name, with the members they read (their FIELDS). The
// engine's own types are registered on first use; the game registers its components with
// Register<T>() before loading templates that name them.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        // Adds the component to `go` (a Transform kind replaces the transform) and returns it.
        Component* (*add)(GameObject& go) = nullptr;
        // The existing component of this type on `go`, if any.
        Component* (*find)(GameObject& go) = nullptr;
        void (*apply)(Component& c, const JsonNode& values, template_detail::Build& build,
                      const std::string& where) = nullptr;
        void (*remap)(Component& c, const template_detail::RemapTable& table) = nullptr;
    };

    template <class T>
    static void Register(const char* name = T::StaticTypeName()) {
        Entry e;
        e.name = name;
        e.type = typeid(T);
        e.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        e.find = [](GameObject& go) -> Component* { return template_detail::TargetOn<T>(&go); };
        if constexpr (FieldRecord<T>) {
            e.apply = [](Component& c, const JsonNode& values, template_detail::Build& build,
                         const std::string& where) {
                template_detail::ApplyFields(static_cast<T&>(c), values, build, where);
            };
            e.remap = [](Component& c, const template_detail::RemapTable& table) {
                template_detail::RemapFields(static_cast<T&>(c), table);
            };
        }
        Add(std::move(e));
    }

    static const Entry* Find(std::string_view name);
    static const Entry* FindFor(const Component& component);

private:
    static void Add(Entry entry);
    static std::vector<Entry>& Entries();
};

// Registers the engine's own component types (called once, on first lookup).
void RegisterEngineComponents();

}  // namespace engine
