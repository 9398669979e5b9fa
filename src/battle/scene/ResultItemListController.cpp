/*
 * Shows an item reward in a result row by writing to parts that the view finds by name. Texts and
 * visibility are set separately, so giving a text does not reveal a hidden part. No state is kept
 * here: the getters read back what the text parts currently hold. Without a view the setters do
 * nothing and the getters return an empty string or null.
 */
#include "battle/scene/ResultItemListController.h"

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

// Shows one background and hides the other three, so it can be called again to switch. Manure is 2
// and picks "bgManure"; a value outside 0 to 3 would hide all four.
void ResultItemListController::SetBGType(eResultItemListBGType type) {
    // The order must match the values of eResultItemListBGType, since the index is compared with
    // the enum value.
    static constexpr std::array<const char*, 4> kBGs = {"bgQuest", "bgSupport", "bgManure", "bgRareManure"};
    if (!m_View) return;
    for (size_t i = 0; i < kBGs.size(); ++i)
        SetShown(m_View->Find(kBGs[i]), static_cast<int>(i) == static_cast<int>(type));
}
void ResultItemListController::SetItemName(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("itemName"), text);
}
void ResultItemListController::SetItemCategoryName(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("itemCategory"), text);
}
void ResultItemListController::SetItemNumText(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("itemNum"), text);
}
void ResultItemListController::SetItemGetMessage(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("itemGetMessage"), text);
}
void ResultItemListController::SetTitle(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("titleText"), text);
}
// The base and the text are separate parts, so both have to be switched together.
void ResultItemListController::SetTitleVisible(bool visible) {
    if (!m_View) return;
    SetShown(m_View->Find("titleBase"), visible);
    SetShown(m_View->Find("titleText"), visible);
}
void ResultItemListController::SetHousakuMessage(const std::string& text) {
    if (m_View) SetText(m_View->TextOf("housakuText"), text);
}
void ResultItemListController::SetHousakuMessageVisible(bool visible) {
    if (m_View) SetShown(m_View->Find("housakuText"), visible);
}
// Level 3 drives "gpsVeryNear" and level 2 "gpsNear"; other levels change nothing. One call leaves
// the other mark as it was, so going from 3 to 2 takes a hide for 3 as well as a show for 2.
void ResultItemListController::SetGpsVisible(int gps_level, bool visible) {
    if (!m_View) return;
    if (gps_level == 3) SetShown(m_View->Find("gpsVeryNear"), visible);
    if (gps_level == 2) SetShown(m_View->Find("gpsNear"), visible);
}
engine::Transform* ResultItemListController::itemIconRoot() const {
    engine::GameObject* o = m_View ? m_View->Find("itemIcon") : nullptr;
    return o ? o->transform() : nullptr;
}
std::string ResultItemListController::GetItemName() const {
    return m_View ? TextOrEmpty(m_View->TextOf("itemName")) : std::string();
}
std::string ResultItemListController::GetItemNumText() const {
    return m_View ? TextOrEmpty(m_View->TextOf("itemNum")) : std::string();
}
