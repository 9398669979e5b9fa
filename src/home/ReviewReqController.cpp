/*
 * Puts a yes or no question in the shared message window, sends the answer to the server and opens
 * the review page on yes. Open sets Wait and passes the present to OpenWindow, which builds the
 * text with QuestionText and CreateTextPresent. The state becomes End when the server's reply
 * arrives, so a caller polling isClose waits for that reply and not just for the tap.
 */
#include "home/ReviewReqController.h"

#include "data/ItemLogic.h"
#include "data/MonsterDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeTransactionManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

// An item or monster id without a master row leaves the name empty but still shows the count.
// Types 2 and 3 take fixed names and ignore the id.
std::string ReviewReqController::CreateTextPresent(int type, int id, int num) {
    std::string name, count;
    switch (type) {
        case 0:
            if (auto item = ItemLogic::GetItemMasterInfo(id)) name = item->name;
            count = engine::Format(TextManager::GetText(AllText::CommonRMFormat), num);
            break;
        case 1:
            if (auto monster = MonsterDataManager::Instance()->GetMonsterMasterInfo(id)) name = monster->name;
            count = engine::Format(TextManager::GetText(AllText::CommonRMFormat), num);
            break;
        case 2:
            name = TextManager::GetText(AllText::ShopGoldName);
            count = engine::Format(TextManager::GetText(AllText::FarmExpansionG), num);
            break;
        case 3:
            name = TextManager::GetText(AllText::ShopStoneName);
            count = engine::Format(TextManager::GetText(AllText::CommonRMFormat), num);
            break;
        default:
            return "<color=#FF0000></color>";
    }
    // Built by appending: a literal in front of a temporary draws a false overlap warning.
    std::string line = "<color=#FF0000>";
    line += name;
    line += "を";
    line += count;
    line += "</color>";
    return line;
}

std::string ReviewReqController::QuestionText(int type, int id, int num) {
    std::string text = engine::Format(TextManager::GetText(AllText::AppReview_Base),
                                      TextManager::GetText(AllText::CommonTitle));
    // A negative type means that no present is promised, so the question stays without the second
    // line.
    if (type >= 0) {
        text += '\n';
        text += engine::Format(TextManager::GetText(AllText::AppReview_Present),
                               CreateTextPresent(type, id, num));
    }
    return text;
}

void ReviewReqController::Open(int type, int id, int num) {
    m_State = eState::Wait;
    OpenWindow(type, id, num);
}

void ReviewReqController::OpenWindow(int type, int id, int num) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    // Without a window there is nobody to answer, so the question ends at once; staying in Wait
    // would keep isClose false for good.
    if (!win) {
        m_State = eState::End;
        return;
    }
    go->transform()->SetAsLastSibling();
    // Any answer of the server ends the question; one that never comes is the request layer's to
    // report.
    auto done = engine::IfAlive(this, [](ReviewReqController& s, const auto&) { s.m_State = eState::End; });
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_NoYes(
        QuestionText(type, id, num), UICommonMessageWindow::Size::LINE8,
        [done, winRef](bool yes) {
            HomeTransactionManager::Instance().SetReviewReqDone(yes, done);
            // The window is looked up again through its reference because it may be gone by the
            // time the answer comes.
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
            if (yes) GlobalMgr::OpenReview();
        },
        TextManager::GetText(AllText::AppReview_Approve), TextManager::GetText(AllText::AppReview_Decline));
}
