#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

// The run-long services of a run: the data managers, the request facades, the settings read once
// and the state the screens keep beyond a scene. The run owns one registry (the game's main, the
// test and bench mains, the devserver's main) and makes it current; each library lists its own
// services in a table (rules/RulesServices.cpp, app/ServiceTable.cpp) that the run adds.
//
// Get<T>() gives the current registry's one object of T, made on first use; a type that no added
// table lists is refused: it is logged and the process ends, as a service that was never wired
// in is a fault of the build, not of a player's run. A service's own Instance() is a one-line
// forward to Get. State the registry does not own comes with a reset step. ResetAllForTesting
// puts the run back to its start: the objects go newest first, so a service made by another's
// constructor outlives it, then every reset step runs in table order.
//
// The game runs on one thread; the devserver's handlers run the game's rules on several, so a
// first use may come from any of them: it is made under the registry's lock, and a made object is
// read without it.
class ServiceRegistry {
public:
    ServiceRegistry();
    // Ends what it made, newest first. The current registry stops being current.
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    using Table = void (*)(ServiceRegistry&);

    // The registry of a whole run, with these tables, current from now on. It is never ended: its
    // services' destructors would otherwise run after the stores and loaders they refer to, at
    // the end of the process.
    static ServiceRegistry& StartRun(std::initializer_list<Table> tables);

    // Adds a library's table (once, however often it is added).
    void AddTable(Table table);
    // Makes this the registry that Get, Find, Provide and the resets reach.
    void MakeCurrent();
    static ServiceRegistry* Current() { return s_Current.load(std::memory_order_acquire); }

    // The table's entries. `Own` lists an object made on first use; `AddReset` a step that puts
    // state outside the registry back to the start of a run.
    template <class T>
    void Own(std::string name) {
        Listed& listed = Entry(KeyOf<T>());
        listed.name = std::move(name);
        listed.make = &New<T>;
        listed.destroy = &Delete<T, T>;
    }
    void AddReset(std::string name, void (*reset)());

    // The one object of T, made on first use. T's constructor may be private: T then names this
    // class its friend.
    template <class T>
    static T& Get() {
        ServiceRegistry& self = Run(typeid(T).name());
        const int key = Key<T>::value.load(std::memory_order_acquire);
        if (key >= 0 && key < self.m_Size)
            if (void* made = self.m_Slots[key].object.load(std::memory_order_acquire))
                return *static_cast<T*>(made);
        return *static_cast<T*>(self.MakeOrRefuse(key, typeid(T).name()));
    }
    // T if it has been made, else none; makes nothing.
    template <class T>
    static T* Find() {
        ServiceRegistry* self = Current();
        const int key = Key<T>::value.load(std::memory_order_acquire);
        if (!self || key < 0 || key >= self->m_Size) return nullptr;
        return static_cast<T*>(self->m_Slots[key].object.load(std::memory_order_acquire));
    }
    // Drops T alone; the next Get makes a new one.
    template <class T>
    static void Release() {
        if (ServiceRegistry* self = Current()) self->Drop(Key<T>::value.load(std::memory_order_acquire));
    }
    // Puts `substitute` in the place of T (a test's stand-in, of T or a class derived from it),
    // ending the T made so far. T must be listed; an unlisted T is refused with a log line and
    // the substitute goes. The registry owns the substitute like an object it made.
    template <class T, class S>
    static bool Provide(std::unique_ptr<S> substitute) {
        ServiceRegistry* self = Current();
        const int key = Key<T>::value.load(std::memory_order_acquire);
        T* object = substitute.get();
        if (!self || !self->IsListed(key)) {
            RefuseProvide(typeid(T).name());
            return false;
        }
        self->Place(key, object, &Delete<T, S>);
        substitute.release();
        return true;
    }

    static void ResetAllForTesting();

    // What the tables list and what has been made, by name (the registry's own checks).
    static std::vector<std::string> ListedNames();
    static std::vector<std::string> ResetStepNames();
    static std::vector<std::string> MadeNames();
    // Makes a listed object by its name; false for a name no table lists.
    static bool MakeByNameForTesting(const std::string& name);

private:
    // Every listed type has one number for the process, given the first time a table lists it;
    // each registry keeps its objects in a row of slots under those numbers.
    template <class T>
    struct Key {
        static inline std::atomic<int> value{-1};
    };
    static constexpr int kMaxServices = 256;

    struct Listed {
        std::string name;
        void* (*make)() = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    struct Slot {
        std::atomic<void*> object{nullptr};
        void (*destroy)(void*) = nullptr;
    };
    struct Step {
        std::string name;
        void (*reset)();
    };

    template <class T>
    static void* New() {
        return new T();
    }
    template <class T, class S>
    static void Delete(void* object) {
        delete static_cast<S*>(static_cast<T*>(object));
    }
    template <class T>
    static int KeyOf() {
        int key = Key<T>::value.load(std::memory_order_acquire);
        if (key < 0) key = NumberKey(&Key<T>::value);
        return key;
    }

    static int NumberKey(std::atomic<int>* key);
    static ServiceRegistry& Run(const char* type);
    [[noreturn]] static void Refuse(const char* type, const char* why);
    static void RefuseProvide(const char* type);
    Listed& Entry(int key);
    bool IsListed(int key) const;
    void* MakeOrRefuse(int key, const char* type);
    void Place(int key, void* object, void (*destroy)(void*));
    void Drop(int key);
    void EndAll();

    static inline std::atomic<ServiceRegistry*> s_Current{nullptr};

    // Recursive: a service's constructor or destructor may ask for another one.
    mutable std::recursive_mutex m_Mutex;
    std::unique_ptr<Slot[]> m_Slots;
    const int m_Size = kMaxServices;
    std::vector<Listed> m_Listed;  // by key
    std::vector<int> m_Made;       // keys, in the order they were made
    std::vector<Table> m_Tables;
    std::vector<Step> m_Steps;
};
