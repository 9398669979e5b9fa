/*
 * Runs the farm menu's buttons, timer bar and arrows. Clicks are only stored, as a button index
 * and a farm step, for the owner to read and reset when it is ready. UpdateButton and UpdateTimer
 * go the other way and set the menu from the farm's state at the current time. Parts that the
 * layout lacks are skipped.
 */
#include "farm/FarmUIMainMenu.h"

#include <charconv>

#include "data/PlayerInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/FarmLogic.h"
#include "frame/GlobalMgr.h"
#include "ui/UIUtil.h"

namespace {

template <class T>
T* At(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

FarmUIMainMenu::FarmUIMainMenu(engine::GameObject* menu) : m_UISetup(menu) {
    for (int i = 0; i < BUTTON_NUM; ++i) {
        // The layout counts from 1 and the code from 0, so index 0 is btn_01 and index 5 is
        // btn_06.
        m_Button[i] = At<engine::Button>(menu, "btn_0" + std::to_string(i + 1) + "/btn");
        // The listeners hold a plain pointer to this menu, so it must stay at its address for as
        // long as its buttons can be clicked.
        UIUtil::SetButtonClickListener(m_Button[i].Get(), [this, i] { OnClick(std::to_string(i)); });
    }
    m_Bar = At<engine::RectTransform>(menu, "bar/bar_time");
    // The full width is read once, before UpdateTimer starts to overwrite it; read later, it would
    // be the width of a partly filled bar.
    if (engine::RectTransform* bar = m_Bar.Get()) m_BarWidth = bar->sizeDelta.x;
    m_BarText = At<engine::Text>(menu, "bar/Text");
    m_BtnL = At<engine::Button>(menu, "btn_l/btn");
    m_BtnR = At<engine::Button>(menu, "btn_r/btn");
    UIUtil::SetButtonClickListener(m_BtnL.Get(), [this] { m_ChgAdd = -1; });
    UIUtil::SetButtonClickListener(m_BtnR.Get(), [this] { m_ChgAdd = 1; });
    // The arrows start hidden by their parent objects, and UpdateArraw shows them once there is
    // more than one farm.
    for (engine::Button* arrow : {m_BtnL.Get(), m_BtnR.Get()})
        if (arrow) arrow->transform()->parent()->gameObject()->SetActive(false);
}

void FarmUIMainMenu::OnClick(const std::string& value) {
    int parsed = -1;
    auto [ptr, err] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole string must be a number: "3" gives 3, while "3x" stops early and gives -1, the
    // same as no choice.
    m_Idx = (err == std::errc() && ptr == value.data() + value.size()) ? parsed : -1;
}

void FarmUIMainMenu::UpdateArraw(const PlayerInfo& player) {
    // This only ever shows the arrows; it does not hide them again if the list gets shorter.
    if (player.farmList.size() <= 1) return;
    for (engine::Button* arrow : {m_BtnL.Get(), m_BtnR.Get()})
        if (arrow) arrow->transform()->parent()->gameObject()->SetActive(true);
}

void FarmUIMainMenu::SetArrows(bool enable) {
    for (engine::Button* arrow : {m_BtnL.Get(), m_BtnR.Get()})
        if (arrow) arrow->interactable = enable;
}

// Sets all the buttons alike, whatever the farm's state, so UpdateButton has to run afterwards to
// bring back the choice that fits the farm.
void FarmUIMainMenu::SetButtonEnable(bool enable) {
    for (auto& button : m_Button)
        if (engine::Button* b = button.Get()) b->interactable = enable;
}

void FarmUIMainMenu::UpdateButton(const PlayerFarmInfo& farm) {
    auto set = [this](int idx, bool enable) {
        if (engine::Button* b = m_Button[idx].Get()) b->interactable = enable;
    };
    // An empty field and a planted one allow different actions. Button 2 also needs a farm below
    // its largest size, and button 1 a ripe crop.
    if (farm.plantList.empty()) {
        set(0, true);
        set(1, false);
        set(2, farm.size != FarmLogic::kMaxSize);
        set(3, true);
        set(4, false);
    } else {
        // Ripeness decides two buttons in opposite ways: it turns button 1 on and rules button 4
        // out. Button 4 also needs vermin whose time has come, the exact moment included, and a
        // plant in bad condition.
        const bool ripe = SearchCondition(farm);
        set(0, false);
        set(1, ripe);
        set(2, false);
        set(3, false);
        set(4, farm.hasVermin && !ripe && (GlobalMgr::GetNow() - farm.verminAppearTime).Ticks() >= 0 &&
                   farm.plantCondition == eFarmPlantCondition::Bad);
    }
    set(5, true);
}

float FarmUIMainMenu::UpdateTimer(const PlayerFarmInfo& farm) {
    // The bar's parent also holds the time text, so switching it off hides both.
    engine::GameObject* barRoot = m_Bar ? m_Bar->transform()->parent()->gameObject() : nullptr;
    auto growth = FarmLogic::Growth(farm, GlobalMgr::GetNow());
    if (!growth) {
        if (barRoot) barRoot->SetActive(false);
        return 0.0f;
    }
    if (barRoot) barRoot->SetActive(true);
    // The width is always taken from the stored full width: 200 at a progress of 0.25 gives 50.
    if (engine::RectTransform* bar = m_Bar.Get()) bar->sizeDelta.x = growth->progress * m_BarWidth;
    if (engine::Text* text = m_BarText.Get()) text->text = FarmLogic::TimerText(growth->remaining);
    return growth->progress;
}

bool FarmUIMainMenu::SearchCondition(const PlayerFarmInfo& farm) {
    auto growth = FarmLogic::Growth(farm, GlobalMgr::GetNow());
    // A farm with no growth to report counts as not ripe.
    return growth && growth->ripe;
}

std::string FarmUIMainMenu::TimerText() const {
    const engine::Text* text = m_BarText.Get();
    return text ? text->text : std::string();
}
