/*
 * Shows the login bonus as two windows in turn: the list of days with today's stamp, then today's
 * reward beside the next one. Open builds the first window, and Update moves m_State along as
 * animations end and windows disappear. Closing is accepted just in the two waiting states,
 * through CloseTop. Both windows share m_Anim, whose reference going empty tells Update that the
 * closed window is gone. At the end the controller destroys its own object.
 */
#include "home/LoginBonusController.h"

#include <cstdio>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "home/HomeObjectIcon.h"
#include "home/LoginBonusDataManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIUtil.h"

namespace {

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* t = go->GetComponent<engine::Text>()) t->text = text;
}

std::string TwoDigits(int n) {
    char buf[12];  // room for any int
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string LoginBonusController::RewardText(const LoginBonusRewardMasterInfo* row) {
    if (!row) return std::string();
    auto object = ObjectDataFactory::Create(row->Type, row->ID, row->Num);
    if (!object) return std::string();
    // Name and amount are joined with nothing between them, and a part the object lacks counts as
    // empty. No row or no object gives an empty string.
    return object->objectName().value_or("") + object->objectNumWithUnit().value_or("");
}

// Opens a window on the stacker and returns the node its contents hang from: the setup's UIObject,
// or the window itself when it has no setup. Without a stacker or a window it returns null and
// leaves the back key alone.
engine::GameObject* LoginBonusController::PushWindow(const std::string& pref) {
    engine::GameObject* window = m_Stacker ? m_Stacker->Push(pref) : nullptr;
    if (!window) return nullptr;
    auto* setup = window->GetComponent<UISetupObject>();
    m_SetupWindow = setup;
    if (setup) setup->SetOnClick_Button([this](const std::string& value) { OnClick(value); });
    // Pushed once per opened window; CloseTop pops it together with the window, so the two stacks
    // stay level.
    BackBtnMgr::Push([this] { OnBack(); });
    // Replaces the previous window's animator. Update has to see that one gone before the next
    // window is pushed.
    m_Anim = window->GetComponentInChildren<engine::Animator>(true);
    return setup ? setup->UIObject() : window;
}

void LoginBonusController::Open() {
    // Has to come before the template is instantiated, so that the components it carries are
    // known.
    RegisterUIComponents();
    engine::GameObject* stacker = engine::Template::Instantiate(prefPopupStacker, transform());
    m_Stacker = stacker ? stacker->GetComponent<UIPopupWindowStacker>() : nullptr;
    BuildListWindow();
    m_State = eState::ListIn;
}

void LoginBonusController::BuildListWindow() {
    const auto& info = LoginBonusDataManager::Instance()->Info();
    engine::GameObject* ui = PushWindow(prefListWindow);
    // Tested after the push, so the window opens even when there is no bonus data; its panels are
    // then left unfilled.
    if (!info || !ui) return;
    const int sheet = info->SheetNo();
    const int today = info->SheetIdx();
    // Days count from 0 here but from 01 in the node names. With today at 2, loginbonus_get01 and
    // loginbonus_get02 are already stamped, loginbonus_get03 waits for its animation and later
    // stamps are hidden.
    for (int d = 0; d < LoginBonusInfo::SET_NUM; ++d) {
        const std::string nn = TwoDigits(d + 1);
        auto row = info->GetLoginBonusRewardInfo(sheet, d);
        const std::string list = "loginbonus_list" + nn;
        // A day the table lacks shows an empty panel.
        SetText(ui, list + "/Text_02", row ? row->Text : std::string());
        SetText(ui, list + "/Text_01", RewardText(row.get()));
        if (row)
            if (engine::GameObject* link = Child(ui, list + "/link_item"))
                HomeObjectIcon::Make(row->Type, row->ID, link->transform());
        engine::GameObject* stamp = Child(ui, "loginbonus_get" + nn);
        if (!stamp) continue;
        auto* anim = stamp->GetComponentInChildren<engine::Animator>(true);
        if (d == today) {
            // Kept for Update, which turns on the animator's own object and plays the stamp after
            // the wait. That is why the same object is hidden here and not its parent.
            m_AnimMark = anim;
            if (anim)
                anim->gameObject()->SetActive(false);
            else
                stamp->SetActive(false);
        } else if (d < today) {
            // Already stamped: the stamp stands still at its end.
            if (anim) {
                anim->Play("stamp", -1, 1.0f);
                // A step of zero applies the end pose without moving time on. It has to come
                // before the animator is disabled, or the pose would not be shown.
                anim->Advance(0.0f);
                anim->SetEnabled(false);
            }
        } else {
            stamp->SetActive(false);
        }
    }
}

void LoginBonusController::FillNextEntry(engine::GameObject* ui, const char* entry,
                                         const LoginBonusInfo& info, int count, const char* key) {
    // Looks the row up by login count, unlike the list window, which uses sheet and day. Without a
    // row the sentence is still written, with an empty reward, and no icon is made.
    auto row = info.GetLoginBonusRewardInfo(count);
    SetText(ui, std::string(entry) + "/Text_name",
            engine::Format(TextManager::GetText(key), RewardText(row.get())));
    if (row)
        if (engine::GameObject* link = Child(ui, std::string(entry) + "/link_item"))
            HomeObjectIcon::Make(row->Type, row->ID, link->transform());
}

void LoginBonusController::BuildNextWindow() {
    const auto& info = LoginBonusDataManager::Instance()->Info();
    engine::GameObject* ui = PushWindow(prefNextWindow);
    if (!info || !ui) return;
    // With a loginCount of 5, "result_get" shows the reward for 5 and "next" the one for 6.
    FillNextEntry(ui, "result_get", *info, info->loginCount, AllText::HomeLoginBonusToday);
    FillNextEntry(ui, "next", *info, info->loginCount + 1, AllText::HomeLoginBonusNext);
}

void LoginBonusController::CloseTop() {
    if (m_Stacker) m_Stacker->Pop();
    BackBtnMgr::Pop();
    // Depends on the callers having checked for a waiting state, since everything but ListWait is
    // taken as the second window. Leaving the waiting state at once also stops a second press from
    // popping again.
    m_State = m_State == eState::ListWait ? eState::ListOut : eState::NextOut;
}

void LoginBonusController::OnClick(const std::string& value) {
    // Presses during the opening, the stamp wait or the closing are dropped.
    if (m_State != eState::ListWait && m_State != eState::NextWait) return;
    if (value != "close") return;
    CloseTop();
}

void LoginBonusController::OnBack() {
    if (m_State != eState::ListWait && m_State != eState::NextWait) return;
    CloseTop();
    // The sound belongs to the back key; OnClick plays none itself.
    SEManager::Play("COMMON_OK", false);
}

void LoginBonusController::Update() {
    switch (m_State) {
        case eState::ListIn:
            // A window without an animator has nothing to wait for and moves on at once.
            if (!m_Anim || UIUtil::IsAnimationEnd(m_Anim.Get(), "monster_partyplateA_in")) {
                m_Cnt = 0.0f;
                m_StampSEPlayed = false;
                m_State = eState::ListWaitIn;
            }
            break;
        case eState::ListWaitIn:
            // The frame that carries m_Cnt past WAIT_SEC still leaves through the break, so the
            // stamp starts on the following update.
            if (m_Cnt <= WAIT_SEC) {
                m_Cnt += GlobalMgr::GetDeltaTime();
                // The flag keeps the sound to one play, though the condition on m_Cnt stays true
                // on later frames.
                if (!m_StampSEPlayed && m_Cnt > kStampSeSec) {
                    m_StampSEPlayed = true;
                    SEManager::Play("HOME_LOGINBONUS_STAMP", false);
                }
                break;
            }
            // No mark was stored if today's stamp has no animator; the state still advances so the
            // window can be closed.
            if (auto* mark = m_AnimMark.Get()) {
                mark->gameObject()->SetActive(true);
                mark->Play("stamp");
            }
            m_State = eState::ListWait;
            break;
        case eState::ListOut:
            // Waits for the popped list window's animator to go. Building the next window earlier
            // would overwrite m_Anim while the old window was still on screen.
            if (!m_Anim) {
                BuildNextWindow();
                m_State = eState::NextIn;
            }
            break;
        case eState::NextIn:
            if (!m_Anim || UIUtil::IsAnimationEnd(m_Anim.Get(), "window_in")) m_State = eState::NextWait;
            break;
        case eState::NextOut:
            if (!m_Anim) {
                engine::Object::Destroy(gameObject());
                // Leaves no state for Update to act on, so the destroy is requested once.
                m_State = eState::None;
            }
            break;
        default:
            break;
    }
}
