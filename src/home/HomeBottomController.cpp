/*
 * Builds the bottom bar from its template, routes the five buttons to delegates the owner sets,
 * and keeps their usable state in step with a set of flags. Each setter stores its flag and then
 * runs UpdateButtonEnabled, which writes the flags to the buttons. The farm badge is handled
 * apart, through the object that Awake finds under the farm button.
 */
#include "home/HomeBottomController.h"

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "home/HomeViewParts.h"
#include "ui/UIUtil.h"

using home_view::Part;

void HomeBottomController::Awake() {
    engine::GameObject* obj = engine::Template::Instantiate(prefView, transform());
    m_View = HomeBottomView::Bind(obj);
    // The lambda reads the delegate member at the moment of the click, so a delegate assigned
    // after Awake still takes effect.
    UIUtil::SetButtonClickListener(m_View.questButton.Get(),
                                   [this] { OnButtonClick(questButtonClickDelegate); });
    UIUtil::SetButtonClickListener(m_View.monsterButton.Get(),
                                   [this] { OnButtonClick(monsterButtonClickDelegate); });
    UIUtil::SetButtonClickListener(m_View.shopButton.Get(),
                                   [this] { OnButtonClick(shopButtonClickDelegate); });
    UIUtil::SetButtonClickListener(m_View.farmButton.Get(),
                                   [this] { OnButtonClick(farmButtonClickDelegate); });
    // The gacha button fires the summon delegate; the two names belong to the same button.
    UIUtil::SetButtonClickListener(m_View.gachaButton.Get(),
                                   [this] { OnButtonClick(summonButtonClickDelegate); });
    if (auto* farm = m_View.farmButton.Get())
        m_FarmArrivals = home_view::FindDeep(farm->gameObject(), "new_arrivals");
}

void HomeBottomController::AllButtonEnabled(bool enabled) {
    buttonEnabled = enabled;
    UpdateButtonEnabled();
}
void HomeBottomController::SetQuestButtonEnabled(bool enabled) {
    questButtonEnabled = enabled;
    UpdateButtonEnabled();
}
void HomeBottomController::SetMonsterButtonEnabled(bool enabled) {
    monsterButtonEnabled = enabled;
    UpdateButtonEnabled();
}
void HomeBottomController::SetShopButtonEnabled(bool enabled) {
    shopButtonEnabled = enabled;
    UpdateButtonEnabled();
}
void HomeBottomController::SetFarmButtonEnabled(bool enabled) {
    farmButtonEnabled = enabled;
    UpdateButtonEnabled();
}
void HomeBottomController::SetSummonButtonEnabled(bool enabled) {
    gachaButtonEnabled = enabled;
    UpdateButtonEnabled();
}

// Recomputes all five buttons from both levels of flags: with buttonEnabled false and
// shopButtonEnabled true the shop button is off, and it comes back by itself once the bar is
// enabled again. Code that writes a flag directly must call this afterwards.
void HomeBottomController::UpdateButtonEnabled() {
    auto set = [this](const engine::Ref<engine::Button>& b, bool own) {
        if (auto* button = b.Get()) button->interactable = buttonEnabled && own;
    };
    set(m_View.questButton, questButtonEnabled);
    set(m_View.monsterButton, monsterButtonEnabled);
    set(m_View.shopButton, shopButtonEnabled);
    set(m_View.farmButton, farmButtonEnabled);
    set(m_View.gachaButton, gachaButtonEnabled);
}

void HomeBottomController::SetFarmButtonNum(int num) {
    // Called every frame: write only on change.
    if (num == m_FarmNum) return;
    // The field starts at -1, so a first count of 0 still passes the test above and hides the
    // badge; the next 0 returns early.
    m_FarmNum = num;
    engine::GameObject* arrivals = m_FarmArrivals.Get();
    if (num == 0) {
        home_view::SetActive(arrivals, false);
        return;
    }
    home_view::SetActive(arrivals, true);
    if (auto* text = Part<engine::Text>(arrivals, "Text_no").Get()) text->text = std::to_string(num);
}
