#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
struct PlayerMonsterInfo;

// The parts of one member slot of the plate.
struct DoravazUzuroPlateMemberView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> costText, hpText, apText;
    engine::Ref<engine::Transform> monsterPanelRoot;
    engine::Ref<engine::GameObject> dropButtonRoot;
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::Text> dropButtonText;
    // Other screens lay out slots of this kind in their templates and use some of the parts.
    FIELDS(root, costText, hpText, apText, monsterPanelRoot, dropButtonRoot, dropButton, dropButtonText)

    static DoravazUzuroPlateMemberView Bind(engine::GameObject* root);
};

// One slot: a thumbnail with the member's cost, HP and AP and a drop button. An empty slot stays
// tappable, so the owner can choose a member for it.
class DoravazUzuroPlateMemberController {
public:
    std::function<void(int)> selectDelegate;
    std::function<void(int)> dropDelegate;
    int memberIndex = 0;
    engine::Ref<MonsterThumbnailController> monsterPanelController;

    void InitView(const DoravazUzuroPlateMemberView& memberView);
    void Init();
    void SetMonsterInfo(int index, const PlayerMonsterInfo* monster);
    void SetCost(int cost);
    void SetHP(int hp, int maxHP);
    void SetAP(int ap, int maxAP);
    void SetCostText(const std::string& text);
    void SetHPText(const std::string& text);
    void SetAPText(const std::string& text);
    void SetDropButtonVisible(bool visible);
    void SetDropButtonInteractable(bool interactable);
    void SetVisible(bool visible);
    void OnSelect(int playerMonsterID);
    void OnDrop();

    const DoravazUzuroPlateMemberView& View() const { return m_View; }

private:
    DoravazUzuroPlateMemberView m_View;
};
