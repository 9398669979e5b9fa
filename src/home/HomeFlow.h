#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "frame/FSM.h"
#include "home/HomeMainController.h"

class HomeMenuFrame;
class UICommonMessageWindow;

// The base of the hub's feature flows. A flow holds one feature's screens, fields and states; the
// hub owns it, runs its states on the hub's own machines and outlives none of it.
class HomeFlow {
public:
    explicit HomeFlow(HomeMainController& home) : m_Home(home) {}
    HomeFlow(const HomeFlow&) = delete;
    HomeFlow& operator=(const HomeFlow&) = delete;

    // The message window every feature shares, or none.
    static UICommonMessageWindow* PersistentMessageWindow();

protected:
    HomeMainController& Home() const { return m_Home; }
    FSM& SubMachine() const { return m_Home.subStateMachine; }
    const FSM::StateFunc& NextState() const { return m_Home.nextState; }
    HomeMenuFrame& Frame() const { return *m_Home.m_MenuFrame; }
    template <auto Method>
    FSM::StateFunc State() const {
        return m_Home.template State<Method>();
    }
    template <auto Method>
    bool IsState() const {
        return m_Home.template IsState<Method>();
    }
    void ToIdle() const { m_Home.SetStateFunc(State<&HomeMainController::DefaultState>()); }
    // Parents of the screens: the far root holds the full menus, the near root the windows.
    engine::Transform* FarRoot() const;
    engine::Transform* NearRoot() const;

    // The state change under way waits until `closing` is gone.
    void AddCloseTask(engine::GameObject* closing) const;
    // The closing of a screen: forgotten at once (so it may open again), destroyed once its
    // closing has played, and the state change under way waits for that.
    template <class T>
    void CloseAndForget(engine::Ref<T>& field) const {
        T* screen = field.Get();
        if (!screen) return;
        engine::Ref<engine::GameObject> obj(screen->gameObject());
        field = nullptr;
        screen->Close([obj] {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        });
        AddCloseTask(obj.Get());
    }
    // The close request a menu is given: back to the idle hub, one back-key handler off.
    void MenuCloseRequest() const;

    // A callback of this flow that runs only while the hub, and so the flow, lives.
    template <class Flow, class F>
    auto IfAlive(Flow* flow, F body) const {
        return engine::IfAlive(&m_Home, [flow, body = std::move(body)](HomeMainController&, auto&&... args) {
            if constexpr (std::is_member_function_pointer_v<F>)
                return (flow->*body)(std::forward<decltype(args)>(args)...);
            else
                return body(*flow, std::forward<decltype(args)>(args)...);
        });
    }

private:
    HomeMainController& m_Home;
};
