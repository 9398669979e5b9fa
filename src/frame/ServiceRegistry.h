#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

// The application's run-long services: the data managers, the request facades and the process-wide
// state of the scene owners. Each library lists its own once: the rules' table
// (frame/RulesServices.cpp) is there from the start, a run that shows screens adds the screens'
// table (app/ServiceTable.cpp) before anything is asked for.
//
// Objects are made on first use through Get<T>() and owned here in the order they were made; a
// service's own Instance() is a thin forward to it. State the registry does not own (the statics
// of component owners, settings read once) comes with a reset step. ResetAllForTesting puts the
// process back to the start of a run: the objects go newest first, so a service made by another's
// constructor outlives it, then every reset step runs in table order.
//
// The game runs on one thread; the devserver's handlers run the game's rules on several, so a
// first use may come from any of them and is made under the registry's lock.
class ServiceRegistry {
public:
    // The one object of T, made on first use. T's constructor may be private: T then names this
    // class its friend.
    template <class T>
    static T& Get() {
        if (T* made = Slot<T>::object.load(std::memory_order_acquire)) return *made;
        return Make<T>();
    }
    // T if it has been made, else none; makes nothing.
    template <class T>
    static T* Find() {
        return Slot<T>::object.load(std::memory_order_acquire);
    }
    // Drops T alone; the next Get makes a new one.
    template <class T>
    static void Release() {
        Self().ReleaseKey(&Slot<T>::object);
    }

    static void ResetAllForTesting();

    // Adds a library's table (once, however often it is added).
    static void AddTable(void (*table)(ServiceRegistry&));

    // The table's entries. `Own` lists an object made on first use; `AddReset` a step that puts
    // state outside the registry back to the start of a run.
    template <class T>
    void Own(std::string name) {
        m_Listed.push_back({std::move(name), &Slot<T>::object, [] { Get<T>(); }});
    }
    void AddReset(std::string name, void (*reset)());

    // What the table lists and what has been made, by name (the registry's own checks).
    static std::vector<std::string> ListedNames();
    static std::vector<std::string> ResetStepNames();
    static std::vector<std::string> MadeNames();
    // Makes a listed object by its name; false for a name the table does not list.
    static bool MakeByNameForTesting(const std::string& name);

private:
    template <class T>
    struct Slot {
        static inline std::atomic<T*> object{nullptr};
    };
    struct Listed {
        std::string name;
        const void* key;
        void (*make)();
    };
    struct Made {
        std::string name;
        const void* key;
        std::function<void()> destroy;  // clears the slot, then deletes the object
    };
    struct Step {
        std::string name;
        void (*reset)();
    };

    ServiceRegistry() = default;
    static ServiceRegistry& Self();

    template <class T>
    static T& Make() {
        ServiceRegistry& self = Self();
        std::lock_guard lock(self.m_Mutex);
        if (T* made = Slot<T>::object.load(std::memory_order_acquire)) return *made;  // made meanwhile
        T* object = new T();
        self.m_Made.push_back({self.NameOf(&Slot<T>::object, typeid(T).name()), &Slot<T>::object, [object] {
                                   Slot<T>::object.store(nullptr, std::memory_order_release);
                                   delete object;
                               }});
        Slot<T>::object.store(object, std::memory_order_release);
        return *object;
    }

    std::string NameOf(const void* key, const char* fallback) const;
    void ReleaseKey(const void* key);

    // Recursive: a service's constructor or destructor may ask for another one.
    std::recursive_mutex m_Mutex;
    std::vector<void (*)(ServiceRegistry&)> m_Tables;
    std::vector<Listed> m_Listed;
    std::vector<Step> m_Steps;
    std::vector<Made> m_Made;
};
