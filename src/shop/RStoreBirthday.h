#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BirthDayUI;
class UICommonMessageWindow;
struct BaseResponse;
struct BirthdayResponse;

// The gate before the real-money store: asks the game server whether the player's birth year and
// month are registered and, when they are not, takes them on the input form and registers them.
// The store manager starts a query or an input and polls the flags.
class RStoreBirthday : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(RStoreBirthday)
public:
    enum class EState : int {
        ENONE = 0,
        ESET = 1,
        ESET_DIALOG = 2,
        ESET_SEND = 3,
        ESET_CROUTINE = 4,
        ESET_SUCCESS = 5,
        ESET_ERROR = 6,
        EGET = 7,
        EGET_CROUTINE = 8,
    };

    std::string ui = "Templates/Payment/BirthDayUI";

    void StartGet();
    void StartSet();
    bool IsEnd() const { return m_IsEnd; }
    bool IsNonBirthday() const { return m_IsNonBirthday; }
    bool IsError() const { return m_IsError; }
    bool IsCancel() const { return m_IsCancel; }
    int GetYear() const { return m_Year; }
    int GetMonth() const { return m_Month; }
    EState State() const { return m_State; }
    BirthDayUI* Form() const;

protected:
    void Start() override;
    void Update() override;

private:
    void MakeForm();
    void DestroyForm();
    void OnGet(const BirthdayResponse& reply);
    void OnSet(const BaseResponse& reply);
    void Dialog(const std::string& text, bool small);
    UICommonMessageWindow* MsgWin() const;

    engine::Ref<engine::GameObject> ui_instance;
    engine::Ref<engine::GameObject> win_instance;
    EState m_State = EState::ENONE;
    bool m_IsEnd = false;
    bool m_IsNonBirthday = false;
    bool m_IsError = false;
    bool m_IsCancel = false;
    int m_Year = 0;
    int m_Month = 0;
    bool m_DialogEnd = false;
    // Grows with every start, so a reply to an earlier one is ignored.
    int m_Request = 0;
};
