#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

class LoginBonusInfo;
struct LoginBonusRewardMasterInfo;

// Shows the login bonus sheet with today's stamp, then the window naming today's and tomorrow's
// reward; removes its own object when both are closed.
class LoginBonusController : public UIBehaviour {
    ENGINE_COMPONENT(LoginBonusController)
public:
    enum class eState : int {
        ListIn = 0,
        ListWaitIn = 1,
        ListWaitMark = 2,
        ListWait = 3,
        ListOut = 4,
        NextIn = 5,
        NextWait = 6,
        NextOut = 7,
        None = -1,
    };
    static constexpr float WAIT_SEC = 1.0f;
    static constexpr float kStampSeSec = 0.8f;

    LoginBonusController() = default;
    LoginBonusController(const LoginBonusController& other)
        : UIBehaviour(other),
          prefListWindow(other.prefListWindow),
          prefNextWindow(other.prefNextWindow),
          prefPopupStacker(other.prefPopupStacker) {}

    std::string prefListWindow = "Templates/Home/LoginBonusListWindow";
    std::string prefNextWindow = "Templates/Home/LoginBonusNextWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    FIELDS(prefListWindow, prefNextWindow, prefPopupStacker)

    void Open();
    bool isClose() const { return m_State == eState::None; }
    eState GetState() const { return m_State; }
    // The layout of the window shown now, or none.
    engine::GameObject* CurrentWindowUI() const {
        UISetupObject* setup = m_SetupWindow.Get();
        return setup ? setup->UIObject() : nullptr;
    }

    void OnClick(const std::string& value);
    void OnBack();

    // "name" followed by "count with unit" of a reward; empty for a missing row.
    static std::string RewardText(const LoginBonusRewardMasterInfo* row);

protected:
    void Update() override;

private:
    void BuildListWindow();
    void BuildNextWindow();
    void FillNextEntry(engine::GameObject* ui, const char* entry, const LoginBonusInfo& info, int count,
                       const char* key);
    void CloseTop();
    engine::GameObject* PushWindow(const std::string& pref);

    eState m_State = eState::None;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<engine::Animator> m_Anim;
    engine::Ref<engine::Animator> m_AnimMark;
    float m_Cnt = 0.0f;
    bool m_StampSEPlayed = false;
};
