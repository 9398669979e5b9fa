#pragma once

#include <string>

#include "ui/UIBehaviour.h"

// Asks the player once to rate the game in the store, with the present promised for it; the
// answer goes to the server and a yes opens the store's review page.
class ReviewReqController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(ReviewReqController)
public:
    enum class eState : int { Wait = 0, End = 1, None = -1 };

    void Open(int type, int id, int num);
    bool isClose() const { return m_State == eState::End; }
    eState GetState() const { return m_State; }

    static std::string CreateTextPresent(int type, int id, int num);
    // The question as shown.
    static std::string QuestionText(int type, int id, int num);

private:
    void OpenWindow(int type, int id, int num);

    eState m_State = eState::None;
};
