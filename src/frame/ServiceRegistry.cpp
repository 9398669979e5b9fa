/*
 * Makes, hands out and ends the services behind the header's templates. Tables fill m_Listed with
 * make and destroy functions; a Get that finds its slot empty comes to MakeOrRefuse, which runs
 * the maker and has Place publish the object and note its key in m_Made. Drop ends one object, and
 * EndAll walks m_Made backwards. The recursive m_Mutex guards the lists, while Get and Find read
 * the slots without it.
 */
#include "frame/ServiceRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace {

std::mutex s_KeyMutex;
// Shared by all registries and never set back, so a type keeps its number when another registry
// becomes current.
int s_NextKey = 0;

}  // namespace

ServiceRegistry::ServiceRegistry() : m_Slots(std::make_unique<Slot[]>(kMaxServices)) {}

ServiceRegistry::~ServiceRegistry() {
    EndAll();
    ServiceRegistry* self = this;
    // Clears s_Current only if it still points here; a registry made current since then stays so.
    s_Current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

ServiceRegistry& ServiceRegistry::StartRun(std::initializer_list<Table> tables) {
    auto* run = new ServiceRegistry();
    for (Table table : tables) run->AddTable(table);
    // Comes after the tables, so that another thread's Get does not meet a half-filled list.
    run->MakeCurrent();
    return *run;
}

void ServiceRegistry::AddTable(Table table) {
    std::lock_guard lock(m_Mutex);
    if (std::find(m_Tables.begin(), m_Tables.end(), table) != m_Tables.end()) return;
    // Noted before it runs, so a table that adds itself again returns at the check above instead
    // of recursing.
    m_Tables.push_back(table);
    table(*this);
}

void ServiceRegistry::MakeCurrent() {
    s_Current.store(this, std::memory_order_release);
}

void ServiceRegistry::AddReset(std::string name, void (*reset)()) {
    std::lock_guard lock(m_Mutex);
    m_Steps.push_back({std::move(name), reset});
}

int ServiceRegistry::NumberKey(std::atomic<int>* key) {
    std::lock_guard lock(s_KeyMutex);
    int value = key->load(std::memory_order_acquire);
    // Two threads may both have read -1 before taking the lock; the second finds the number the
    // first one stored.
    if (value >= 0) return value;
    // Numbers run from 0 to 255, one for each slot, so a 257th type is refused.
    if (s_NextKey >= kMaxServices) Refuse("(a service)", "more services are listed than the registry holds");
    value = s_NextKey++;
    key->store(value, std::memory_order_release);
    return value;
}

ServiceRegistry& ServiceRegistry::Run(const char* type) {
    ServiceRegistry* self = Current();
    if (!self) Refuse(type, "no service registry is current: the run makes one before it asks for services");
    return *self;
}

void ServiceRegistry::Refuse(const char* type, const char* why) {
    // The process ends here: the line goes where a developer sees it, past any test's log capture.
    engine::Log::SetSink(nullptr);
    engine::Log::Error(std::string("service registry: refused ") + type + ": " + why);
    std::abort();
}

// Unlike Refuse this returns, so Provide can answer false and the process goes on.
void ServiceRegistry::RefuseProvide(const char* type) {
    engine::Log::Error(std::string("service registry: no substitute for ") + type +
                       ": no table of the current registry lists it");
}

ServiceRegistry::Listed& ServiceRegistry::Entry(int key) {
    std::lock_guard lock(m_Mutex);
    // Key 5 in an empty list grows it to six entries; 0 to 4 keep a null make and count as
    // unlisted. Growing moves the entries, so a returned reference holds only until the next
    // growth.
    if (static_cast<size_t>(key) >= m_Listed.size()) m_Listed.resize(key + 1);
    return m_Listed[key];
}

bool ServiceRegistry::IsListed(int key) const {
    std::lock_guard lock(m_Mutex);
    // The key is -1 for a type that no table has listed in this process.
    return key >= 0 && static_cast<size_t>(key) < m_Listed.size() && m_Listed[key].make;
}

void* ServiceRegistry::MakeOrRefuse(int key, const char* type) {
    std::lock_guard lock(m_Mutex);
    if (!IsListed(key)) Refuse(type, "no table of the current registry lists it");
    if (void* made = m_Slots[key].object.load(std::memory_order_acquire)) return made;  // made meanwhile
    void* object = m_Listed[key].make();
    // The constructor may have asked for this very service again; keep the first one made.
    if (void* made = m_Slots[key].object.load(std::memory_order_acquire)) {
        m_Listed[key].destroy(object);
        return made;
    }
    Place(key, object, m_Listed[key].destroy);
    return object;
}

void ServiceRegistry::Place(int key, void* object, void (*destroy)(void*)) {
    std::lock_guard lock(m_Mutex);
    // Takes the old object's key out of m_Made as well, so a substitute counts as newly made and
    // moves to the end of the order.
    Drop(key);
    m_Slots[key].destroy = destroy;
    // The release store pairs with the acquire load in Get: a thread that reads the pointer
    // without the lock sees the object fully built.
    m_Slots[key].object.store(object, std::memory_order_release);
    m_Made.push_back(key);
}

void ServiceRegistry::Drop(int key) {
    std::lock_guard lock(m_Mutex);
    if (key < 0 || key >= m_Size) return;
    auto it = std::find(m_Made.begin(), m_Made.end(), key);
    if (it == m_Made.end()) return;
    m_Made.erase(it);
    Slot& slot = m_Slots[key];
    // The slot is emptied before the destructor runs, so a Find from inside it gives none rather
    // than a half-destroyed object.
    void* object = slot.object.exchange(nullptr, std::memory_order_acq_rel);
    if (object) slot.destroy(object);
}

void ServiceRegistry::EndAll() {
    std::lock_guard lock(m_Mutex);
    // A destructor that asks for another service makes it again; that one goes in a later round.
    for (int round = 0; round < 8 && !m_Made.empty(); ++round) {
        std::vector<int> made;
        // Destructors may add to m_Made, so the loop walks a copy. With A made before B, B goes
        // first; if A's destructor then asks for B, the new B lands in m_Made and goes in round
        // two.
        made.swap(m_Made);
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            Slot& slot = m_Slots[*it];
            void* object = slot.object.exchange(nullptr, std::memory_order_acq_rel);
            if (object) slot.destroy(object);
        }
    }
}

// The listed entries and steps stay, so the next Get makes its service afresh without adding the
// tables again.
void ServiceRegistry::ResetAllForTesting() {
    ServiceRegistry* self = Current();
    if (!self) return;
    std::lock_guard lock(self->m_Mutex);
    self->EndAll();
    for (const Step& step : self->m_Steps) step.reset();
}

std::vector<std::string> ServiceRegistry::ListedNames() {
    std::vector<std::string> names;
    ServiceRegistry* self = Current();
    if (!self) return names;
    std::lock_guard lock(self->m_Mutex);
    for (const Listed& l : self->m_Listed)
        if (l.make) names.push_back(l.name);
    return names;
}

std::vector<std::string> ServiceRegistry::ResetStepNames() {
    std::vector<std::string> names;
    ServiceRegistry* self = Current();
    if (!self) return names;
    std::lock_guard lock(self->m_Mutex);
    for (const Step& s : self->m_Steps) names.push_back(s.name);
    return names;
}

// Names come in the order of making, while ListedNames follows the key numbers.
std::vector<std::string> ServiceRegistry::MadeNames() {
    std::vector<std::string> names;
    ServiceRegistry* self = Current();
    if (!self) return names;
    std::lock_guard lock(self->m_Mutex);
    for (int key : self->m_Made)
        names.push_back(static_cast<size_t>(key) < self->m_Listed.size() ? self->m_Listed[key].name : "?");
    return names;
}

bool ServiceRegistry::MakeByNameForTesting(const std::string& name) {
    ServiceRegistry* self = Current();
    if (!self) return false;
    std::lock_guard lock(self->m_Mutex);
    for (size_t key = 0; key < self->m_Listed.size(); ++key)
        if (self->m_Listed[key].make && self->m_Listed[key].name == name) {
            // An object already made is kept, and the answer is still true.
            self->MakeOrRefuse(static_cast<int>(key), name.c_str());
            return true;
        }
    return false;
}
