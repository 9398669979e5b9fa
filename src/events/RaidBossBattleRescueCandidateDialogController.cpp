/*
 * Builds a yes/no dialog from templates and fills it with a row for each candidate name. Init
 * creates the window, gives it the two answer callbacks and adds the rows; Open and Close then
 * just forward to that window. Init has to come first, because without a window Open and Close
 * merely run their callback.
 */
#include "events/RaidBossBattleRescueCandidateDialogController.h"

#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleTimeOverController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossSortieFriendListView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

template <class TView>
TView* MakeView(const std::string& pref, engine::Transform* parent) {
    // An empty path creates nothing. Null also stands for a failed copy or one without a TView, so
    // callers need a single check.
    if (pref.empty()) return nullptr;
    engine::GameObject* copy = engine::Template::Instantiate(pref, parent, false);
    return copy ? copy->GetComponent<TView>() : nullptr;
}

}  // namespace

void RaidBossBattleRescueCandidateDialogController::Init(const std::vector<std::string>& candidateNameList,
                                                         std::function<void()> onYes,
                                                         std::function<void()> onNo) {
    engine::GameObject* win = engine::Template::Instantiate(prefWindow, transform(), false);
    WindowBController* w = win ? Util::AddComponentOnce<WindowBController>(win) : nullptr;
    m_Window = w;
    // Without a window the answer callbacks are dropped and no rows are made; m_Window stays
    // empty, which Open and Close handle.
    if (!w) return;
    w->SetTitleVisible(true);
    w->SetTitle(TextManager::GetText("RaidBossBattleRescueCandidate_Title"));
    w->SetTextVisible(false);
    w->SetYesButtonVisible(true);
    w->SetYesButtonCaption(TextManager::GetText("RaidBossBattleRescueCandidate_YesButton"));
    w->SetNoButtonVisible(true);
    w->SetNoButtonCaption(TextManager::GetText("RaidBossBattleRescueCandidate_NoButton"));
    w->SetOKButtonVisible(false);
    w->onYes = std::move(onYes);
    w->onNo = std::move(onNo);
    engine::ScrollRect* scroll = w->scrollRect();
    // Rows go under the scroll area's content where there is one, otherwise directly under the
    // window.
    engine::Transform* list = scroll && scroll->content ? scroll->content->transform() : w->transform();
    for (const std::string& name : candidateNameList) {
        auto* row = MakeView<RaidBossSortieFriendListView>(prefRow, list);
        // A row that can't be made is left out, so m_Rows may be shorter than the name list and
        // their indexes may differ.
        if (!row) continue;
        if (row->nameText) row->nameText->text = name;
        // Only names are known here, so the row's lines, battle count and damage are hidden. Each
        // text is tested before gameObject() is called on it.
        for (engine::GameObject* hidden :
             {row->lineImage_0.Get(), row->lineImage_1.Get(),
              row->battleCountText ? row->battleCountText->gameObject() : nullptr,
              row->totalDamageText ? row->totalDamageText->gameObject() : nullptr})
            if (hidden) hidden->SetActive(false);
        m_Rows.push_back(row);
    }
}

void RaidBossBattleRescueCandidateDialogController::Open(std::function<void()> onAnimationEnd) {
    if (WindowBController* w = m_Window.Get())
        w->Open(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

void RaidBossBattleRescueCandidateDialogController::Close(std::function<void()> onAnimationEnd) {
    if (WindowBController* w = m_Window.Get())
        w->Close(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}
