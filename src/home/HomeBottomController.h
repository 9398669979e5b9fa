#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/ui/Selectable.h"
#include "home/HomeBottomView.h"
#include "ui/UIBehaviour.h"

// The five feature buttons at the bottom of the home screen. A button is usable only when its
// own flag and the bar's flag are both set; the farm button carries the count of ready farms.
class HomeBottomController : public UIBehaviour {
    ENGINE_COMPONENT(HomeBottomController)
public:
    HomeBottomController() = default;
    HomeBottomController(const HomeBottomController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Home/HomeBottomView";
    FIELDS(prefView)

    ButtonClickDelegate questButtonClickDelegate, monsterButtonClickDelegate, shopButtonClickDelegate,
        farmButtonClickDelegate, summonButtonClickDelegate;
    bool buttonEnabled = true;
    bool questButtonEnabled = true, monsterButtonEnabled = true, shopButtonEnabled = true,
         farmButtonEnabled = true, gachaButtonEnabled = true;

    HomeBottomView& view() { return m_View; }
    engine::GameObject* FarmArrivals() const { return m_FarmArrivals.Get(); }

    bool ButtonEnabled() const { return buttonEnabled; }
    void AllButtonEnabled(bool enabled);
    void SetQuestButtonEnabled(bool enabled);
    void SetMonsterButtonEnabled(bool enabled);
    void SetShopButtonEnabled(bool enabled);
    void SetFarmButtonEnabled(bool enabled);
    void SetSummonButtonEnabled(bool enabled);
    void UpdateButtonEnabled();
    void SetFarmButtonNum(int num);

protected:
    void Awake() override;

private:
    HomeBottomView m_View;
    engine::Ref<engine::GameObject> m_FarmArrivals;
    int m_FarmNum = -1;
};
