/*
 * Fills a ranking panel and passes its button presses to the owner by index. Awake creates the
 * view and wires the buttons, after which the owner sets the ranking, the points and the captions.
 * Captions belong after Awake: before it the button list is empty and SetButtonInfo drops them,
 * and Awake itself blanks each one.
 */
#include "events/ArenaRankingTopController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

void ArenaRankingTopController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform()))
        m_View = ArenaRankingTopView::Bind(go);
    for (size_t i = 0; i < m_View.buttonInfoList.size(); ++i) {
        const int index = static_cast<int>(i);
        UIUtil::SetButtonClickListener(m_View.buttonInfoList[i].button.Get(),
                                       engine::IfAlive(this, [index](ArenaRankingTopController& s) {
                                           // onButton is read at the press, so the owner may set
                                           // or replace it after Awake; with none set the press
                                           // does nothing.
                                           if (s.onButton) s.onButton(index);
                                       }));
        // An empty caption also hides the button, so each one stays hidden until the owner names
        // it.
        SetButtonInfo(index, "");
    }
}

void ArenaRankingTopController::SetEventInfo(eEventType eventType, int ranking, int point) {
    // Rankings start at 1: a ranking of 1 is shown as "1", while 0 or a negative value is shown as
    // "--".
    SetText(m_View.rankingText, engine::Format(TextManager::GetText(AllText::CommonRankingFormat),
                                               ranking >= 1 ? std::to_string(ranking) : std::string("--")));
    // Other event types leave the caption as it was.
    if (eventType == eEventType::RaidBoss)
        SetText(m_View.pointCaptionText, TextManager::GetText(AllText::RaidBossRankingMenu_Point));
    else if (eventType == eEventType::Arena)
        SetText(m_View.pointCaptionText, TextManager::GetText(AllText::ArenaRankingTopPoint));
    SetText(m_View.pointText, std::to_string(point));
}

void ArenaRankingTopController::SetButtonInfo(int buttonIndex, const std::string& caption) {
    // With four bound buttons, 0 to 3 pass and -1 or 4 is ignored; with no view bound, every index
    // is ignored.
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(m_View.buttonInfoList.size())) return;
    ArenaRankingTopView::ButtonInfo& info = m_View.buttonInfoList[static_cast<size_t>(buttonIndex)];
    SetActive(info.button, !caption.empty());
    SetText(info.buttonText, caption);
}

void ArenaRankingTopController::Open(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.openStateName, std::move(onAnimationEnd));
}

void ArenaRankingTopController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeStateName, std::move(onAnimationEnd));
}
