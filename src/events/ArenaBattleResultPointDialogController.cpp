/*
 * Shows the points of a battle as five texts and plays the dialog's animations. Awake binds the
 * texts, and SetArenaPoint writes them, with RateText turning the two factors into percentages.
 * The figures are displayed as given: nothing here multiplies the base by the rates or adds up the
 * total, so the caller has to pass matching values.
 */
#include "events/ArenaBattleResultPointDialogController.h"

#include "events/ArenaBattleResultNextRewardDialogController.h"

#include "data/CommonLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIFactory.h"

using party_view::FindDeep;
using party_view::Part;
using party_view::SetActive;
using party_view::SetText;

void ArenaBattleResultPointDialogController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform());
    // Leaves m_View without texts or animator when the template gives no object.
    if (!go) return;
    m_View.animator = go->GetComponent<engine::Animator>();
    m_View.basePointText = Part<engine::Text>(go, "basePointText");
    m_View.chainBonusRateText = Part<engine::Text>(go, "chainBonusRateText");
    m_View.boostBonusRateText = Part<engine::Text>(go, "boostBonusRateText");
    m_View.pointText = Part<engine::Text>(go, "pointText");
    m_View.totalPointText = Part<engine::Text>(go, "totalPointText");
}

std::string ArenaBattleResultPointDialogController::RateText(float rate) {
    // Rounding is needed because factors such as 1.15 have no exact float: the product comes out
    // just under 15, and cutting off the fraction would show 14.
    const int n = CommonLogic::RoundToInt((rate - 1.0f) * 100.0f);
    // Only positive values need a sign added; a negative number brings its own minus, and zero
    // goes without.
    return engine::Format(n >= 1 ? "+{0}%" : "{0}%", n);
}

void ArenaBattleResultPointDialogController::SetArenaPoint(int baseArenaPoint, float chainBonusRate,
                                                           float boostBonusRate, int arenaPoint,
                                                           int totalArenaPoint) {
    SetText(m_View.basePointText, std::to_string(baseArenaPoint));
    SetText(m_View.chainBonusRateText, RateText(chainBonusRate));
    SetText(m_View.boostBonusRateText, RateText(boostBonusRate));
    // The points gained go through a text from TextManager, so their wording can change without
    // code; the base and the total are bare digits.
    SetText(m_View.pointText,
            engine::Format(TextManager::GetText(AllText::ArenaBattleResultPointTextFormat), arenaPoint));
    SetText(m_View.totalPointText, std::to_string(totalArenaPoint));
}

void ArenaBattleResultPointDialogController::Open(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.openAnimatorStateName, std::move(onAnimationEnd));
}

void ArenaBattleResultPointDialogController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeAnimatorStateName, std::move(onAnimationEnd));
}
