#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/DoravazUzuroPlateMemberView.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
struct PlayerMonsterInfo;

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
