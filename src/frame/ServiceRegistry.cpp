#include "frame/ServiceRegistry.h"

#include <algorithm>
#include <utility>

#include "frame/RulesServices.h"

ServiceRegistry& ServiceRegistry::Self() {
    // Never destroyed, as the services were before: their destructors would otherwise run after
    // the stores and loaders they refer to at the end of the process.
    static ServiceRegistry* self = [] {
        auto* registry = new ServiceRegistry();
        registry->m_Tables.push_back(&RegisterRulesServices);
        RegisterRulesServices(*registry);
        return registry;
    }();
    return *self;
}

void ServiceRegistry::AddTable(void (*table)(ServiceRegistry&)) {
    ServiceRegistry& self = Self();
    std::lock_guard lock(self.m_Mutex);
    if (std::find(self.m_Tables.begin(), self.m_Tables.end(), table) != self.m_Tables.end()) return;
    self.m_Tables.push_back(table);
    table(self);
}

void ServiceRegistry::AddReset(std::string name, void (*reset)()) {
    m_Steps.push_back({std::move(name), reset});
}

std::string ServiceRegistry::NameOf(const void* key, const char* fallback) const {
    for (const Listed& l : m_Listed)
        if (l.key == key) return l.name;
    return fallback;
}

void ServiceRegistry::ReleaseKey(const void* key) {
    std::lock_guard lock(m_Mutex);
    auto it = std::find_if(m_Made.begin(), m_Made.end(), [key](const Made& m) { return m.key == key; });
    if (it == m_Made.end()) return;
    Made made = std::move(*it);
    m_Made.erase(it);
    made.destroy();
}

void ServiceRegistry::ResetAllForTesting() {
    ServiceRegistry& self = Self();
    std::lock_guard lock(self.m_Mutex);
    // A destructor that asks for another service makes it again; that one goes in a later round.
    for (int round = 0; round < 8 && !self.m_Made.empty(); ++round) {
        std::vector<Made> made;
        made.swap(self.m_Made);
        for (auto it = made.rbegin(); it != made.rend(); ++it) it->destroy();
    }
    for (const Step& step : self.m_Steps) step.reset();
}

std::vector<std::string> ServiceRegistry::ListedNames() {
    std::vector<std::string> names;
    for (const Listed& l : Self().m_Listed) names.push_back(l.name);
    return names;
}

std::vector<std::string> ServiceRegistry::ResetStepNames() {
    std::vector<std::string> names;
    for (const Step& s : Self().m_Steps) names.push_back(s.name);
    return names;
}

std::vector<std::string> ServiceRegistry::MadeNames() {
    std::lock_guard lock(Self().m_Mutex);
    std::vector<std::string> names;
    for (const Made& m : Self().m_Made) names.push_back(m.name);
    return names;
}

bool ServiceRegistry::MakeByNameForTesting(const std::string& name) {
    for (const Listed& l : Self().m_Listed)
        if (l.name == name) {
            l.make();
            return true;
        }
    return false;
}
