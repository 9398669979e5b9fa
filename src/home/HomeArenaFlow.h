#pragma once

#include <memory>

#include "home/HomeFlow.h"

class ArenaMenuController;
struct ArenaEventMasterInfo;

// The arena menu of the hub: the open event's state from the server first, then the menu, whose
// battle start leaves for the arena battle scene with the event as scene parameter. It also
// keeps the arena events open now and next, which the top bar's arena button follows.
class HomeArenaFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void ArenaMenuState(FSM::Case c);
    void ArenaMenuFadeInState(FSM::Case c);
    ArenaMenuController* GetArenaMenu() const { return m_Menu.Get(); }
    bool IsArenaMenuOpen() const { return static_cast<bool>(m_Menu); }
    void UpdateArenaEventInfo();
    // An arena event is open now or coming.
    bool HasArenaEvent() const { return openArenaEventMast || nextArenaEventMast; }

private:
    void EnterArenaMenu();
    void OpenArenaMenu();
    void CloseArenaMenu();
    void ArenaMenuCloseRequest();

    engine::Ref<ArenaMenuController> m_Menu;
    std::shared_ptr<const ArenaEventMasterInfo> openArenaEventMast, nextArenaEventMast;
    int openArenaEventState = 2;
    bool isCurrentEventDetailRequested = false;
};
