/*
 * Fills the reward icon, name and gold amount of a result row by looking up named parts in its
 * view. Each setter does nothing when the row has no view, and a part missing from the template is
 * skipped too, so callers need no checks of their own.
 */
#include "battle/scene/ResultGoldController.h"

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

void ResultGoldController::SetRewardIconVisible(bool visible) {
    if (m_View) SetShown(m_View->Find("rewardIcon"), visible);
}
void ResultGoldController::SetRewardName(const std::string& name) {
    if (m_View) SetText(m_View->TextOf("rewardName"), name);
}
void ResultGoldController::SetRewardGold(int gold) {
    if (m_View) SetText(m_View->TextOf("rewardGold"), std::to_string(gold));
}
