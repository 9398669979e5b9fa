/*
 * Fills a monster's result row: its thumbnail, name, level, experience bars and status changes.
 * SetInfoType picks one of four layouts, and SetBattleInfoType picks the experience or the status
 * block within the battle one. InitBattleMonsterInfo comes first, as it writes the starting level
 * and hides the level-up parts; the level and experience setters can then be called repeatedly as
 * the values advance. Apart from the two bar fractions, what is shown lives in the view's parts,
 * and the text getters read it from there.
 */
#include "battle/scene/ResultMonsterListController.h"

#include "battle/scene/BattleResultInfo.h"
#include "battle/scene/BattleUIThumbnail.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using result_row::SetFill;
using result_row::SetShown;
using result_row::SetText;
using result_row::TextOrEmpty;

// Shows the root whose position in the table equals the enum value and hides the others;
// BattleInfo is 3 and shows "battleInfo".
void ResultMonsterListController::SetInfoType(eResultMonsterListInfoType type) {
    static constexpr std::array<const char*, 4> kRoots = {"questFeedInfo", "questRewardSelect",
                                                          "questRewardResult", "battleInfo"};
    if (!m_View) return;
    for (size_t i = 0; i < kRoots.size(); ++i)
        SetShown(m_View->Find(kRoots[i]), static_cast<int>(i) == static_cast<int>(type));
}

void ResultMonsterListController::SetBattleInfoType(eResultBattleInfoType type) {
    if (!m_View) return;
    SetShown(m_View->Find("battleExpInfo"), type == eResultBattleInfoType::Exp);
    SetShown(m_View->Find("battleStatusInfo"), type == eResultBattleInfoType::Status);
}

// Null when there is no view or it has no "monsterIcon" part.
engine::Transform* ResultMonsterListController::monsterIconRoot() const {
    engine::GameObject* o = m_View ? m_View->Find("monsterIcon") : nullptr;
    return o ? o->transform() : nullptr;
}

// Sets up the parts that stay fixed for the monster. The experience bars and status rows are not
// touched and need their own calls.
void ResultMonsterListController::InitBattleMonsterInfo(const BattleMonsterResultInfo& info) {
    if (!m_View) return;
    if (MonsterThumbnailController* thumb = BattleUIThumbnail::Make(monsterIconRoot()).Get()) {
        thumb->SetMonsterInfo(info.monsterMast.get(), 0, 0);
        // The row prints the level in its own text parts, so the thumbnail goes without one.
        thumb->SetLevelVisible(false);
        thumb->SetRarityVisible(false);
    }
    // A missing master record gives an empty name instead of a null access.
    SetText(m_View->TextOf("battleMonsterName"), info.monsterMast ? info.monsterMast->name : std::string());
    SetText(m_View->TextOf("battleBeforeLevel"),
            engine::Format(TextManager::GetText(AllText::CommonLevelFormat), info.beforeLevel));
    // Passing the same level twice makes the comparison find no change, which hides the level-up
    // parts until a real change is reported.
    SetBattleMonsterLevelInfo(info.beforeLevel, info.beforeLevel);
}

// Compares the levels and shows the level-up parts when they differ: 12 and 14 show them with 14
// as the new level, 12 and 12 hide them. beforeLevel is used only for the comparison; its text
// comes from InitBattleMonsterInfo.
void ResultMonsterListController::SetBattleMonsterLevelInfo(int beforeLevel, int nowLevel) {
    if (!m_View) return;
    const bool up = beforeLevel != nowLevel;
    SetShown(m_View->Find("battleLevelUpInfo"), up);
    SetShown(m_View->Find("battleLevelUpEffect"), up);
    // Without a change the old text stays in the hidden part, so GetAfterLevelText alone does not
    // tell whether a level was gained.
    if (up)
        SetText(m_View->TextOf("battleAfterLevel"),
                engine::Format(TextManager::GetText(AllText::CommonLevelFormat), nowLevel));
}

// Computes how far the current and the final experience reach into the current level. The
// experience values must be on one scale, with nowLevelExp and nextLevelExp as the level's bounds.
// With bounds 100 and 200, nowExp 150 and afterExp 260, the current bar is at 0.5 and the final
// one at 1.6, cut to 1. When the level changes, the caller has to pass the new bounds.
void ResultMonsterListController::SetBattleMonsterExpInfo(float nowExp, int beforeExp, int afterExp,
                                                          int nowLevelExp, int nextLevelExp) {
    // Also keeps the division below from having a zero span.
    if (nowLevelExp < nextLevelExp) {
        const float span = static_cast<float>(nextLevelExp - nowLevelExp);
        // Not clamped, unlike the final fraction, so nowExp has to lie within the level's bounds
        // for the bar to stay between 0 and 1.
        m_ExpFill = (nowExp - static_cast<float>(nowLevelExp)) / span;
        m_AfterExpFill = std::min(1.0f, static_cast<float>(afterExp - nowLevelExp) / span);
    } else {
        m_ExpFill = m_AfterExpFill = 1.0f;  // at the level cap
    }
    // The fractions are stored before this check, so GetExpFill and GetAfterExpFill work without a
    // view.
    if (!m_View) return;
    SetFill(m_View->ImageOf("battleExpBar"), m_ExpFill);
    SetFill(m_View->ImageOf("battleAfterExpBar"), m_AfterExpFill);
    // Shows the gain so far, not the final gain. The fraction is dropped first: nowExp 150.7 with
    // beforeExp 120 gives 30.
    SetText(m_View->TextOf("battleAddExp"),
            engine::Format(TextManager::GetText(AllText::BattleResultMonsterAddExpFormat),
                           static_cast<int>(nowExp) - beforeExp));
}

void ResultMonsterListController::SetBattleMonsterStatusInfoVisible(int index, bool visible) {
    // An index other than 0 or 1 is ignored.
    if (m_View && index >= 0 && index < statusInfoViewNum)
        SetShown(m_View->Find(engine::Format("status{0}", index)), visible);
}

// Writes one status row without showing it; SetBattleMonsterStatusInfoVisible does that.
void ResultMonsterListController::SetBattleMonsterStatusInfo(int index, const std::string& name, int before,
                                                             int after) {
    if (!m_View || index < 0 || index >= statusInfoViewNum) return;
    engine::GameObject* row = m_View->Find(engine::Format("status{0}", index));
    if (!row) return;
    // The part names repeat in each status row, so the search starts at the row and not at the
    // view, which could find the other row's text.
    auto text = [row](const char* n) {
        engine::GameObject* o = Util::FindChild(row, n);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    SetText(text("statusName"), name);
    SetText(text("beforeStatus"), std::to_string(before));
    SetText(text("afterStatus"), std::to_string(after));
}

std::string ResultMonsterListController::GetAddExpText() const {
    return m_View ? TextOrEmpty(m_View->TextOf("battleAddExp")) : std::string();
}
std::string ResultMonsterListController::GetAfterLevelText() const {
    return m_View ? TextOrEmpty(m_View->TextOf("battleAfterLevel")) : std::string();
}
bool ResultMonsterListController::IsLevelUpShown() const {
    engine::GameObject* o = m_View ? m_View->Find("battleLevelUpInfo") : nullptr;
    return o && o->activeSelf();
}
// No range check is needed, since an index without a matching part finds nothing and gives false.
bool ResultMonsterListController::IsStatusRowShown(int index) const {
    engine::GameObject* o = m_View ? m_View->Find(engine::Format("status{0}", index)) : nullptr;
    return o && o->activeSelf();
}
// Shared by the three status getters; a missing view, row, part or text component gives an empty
// string.
static std::string StatusText(const ResultRowView* v, int index, const char* name) {
    engine::GameObject* row = v ? v->Find(engine::Format("status{0}", index)) : nullptr;
    engine::GameObject* o = row ? Util::FindChild(row, name) : nullptr;
    return o ? TextOrEmpty(o->GetComponent<engine::Text>()) : std::string();
}
std::string ResultMonsterListController::GetStatusName(int index) const {
    return StatusText(m_View.Get(), index, "statusName");
}
std::string ResultMonsterListController::GetStatusBefore(int index) const {
    return StatusText(m_View.Get(), index, "beforeStatus");
}
std::string ResultMonsterListController::GetStatusAfter(int index) const {
    return StatusText(m_View.Get(), index, "afterStatus");
}
