#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/IfAlive.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"

class MonsterMenuController;

// What every flow of the monster menu shares: the menu that owns it (the flow lives exactly as
// long as the menu), and the menu's machines seen from the flow. A flow's states are its own
// member functions, run by the menu's machines; `State<&Flow::S>()` binds one of them to this
// flow, and a state of the menu or of another flow to its owner.
//
// `Hub` is a parameter only so that the bodies below see the menu's full type where they are used.
template <class Flow, class Hub = MonsterMenuController>
class MonsterMenuFlow {
public:
    using ButtonClickDelegate = std::function<void()>;

    explicit MonsterMenuFlow(Hub& menu) : m_Menu(menu) {}
    MonsterMenuFlow(const MonsterMenuFlow&) = delete;
    MonsterMenuFlow& operator=(const MonsterMenuFlow&) = delete;

    template <auto Method>
    FSM::StateFunc State() const {
        return m_Menu.template State<Method>();
    }
    template <auto Method>
    bool IsState() const {
        return m_Menu.IsState(State<Method>());
    }
    bool IsSubState(const FSM::StateFunc& s) const { return m_Menu.IsSubState(s); }
    template <auto Method>
    bool IsSubState() const {
        return m_Menu.IsSubState(State<Method>());
    }

    // A callback that runs only while the menu lives: a member function of the flow, or a
    // callable taking the flow first.
    template <class F>
    auto IfAlive(F body) {
        Flow* flow = static_cast<Flow*>(this);
        return engine::IfAlive(&m_Menu, [flow, body](Hub&, auto&&... args) {
            if constexpr (std::is_member_function_pointer_v<F>)
                return (flow->*body)(std::forward<decltype(args)>(args)...);
            else
                return body(*flow, std::forward<decltype(args)>(args)...);
        });
    }

protected:
    // Closes the screen held in `field` and holds the menu's state change under way until it is
    // gone; the screen's object is destroyed once its close calls back. No screen, no wait.
    template <class T>
    void CloseAndWait(engine::Ref<T> Flow::*field) {
        Flow* flow = static_cast<Flow*>(this);
        T* screen = (flow->*field).Get();
        if (!screen) return;
        engine::Ref<Hub> menu(&m_Menu);
        m_Menu.changeStateTask.push_back([menu, flow, field] { return !menu || !(flow->*field); });
        screen->Close(std::function<void()>(IfAlive([field](Flow& s) {
            if (T* t = (s.*field).Get()) engine::Object::Destroy(t->gameObject());
            s.*field = nullptr;
        })));
    }

    Hub& m_Menu;
};
