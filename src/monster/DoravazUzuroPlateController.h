#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "monster/DoravazUzuroPlateMemberController.h"
#include "monster/DoravazUzuroPlateView.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
class PlayerInfo;
struct PlayerQuestSupporterInfo;

// One party as a row of member slots with the party number and its cost against the limit.
class DoravazUzuroPlateController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroPlateController)
public:
    static constexpr engine::Color kCostOverColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kCostColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    DoravazUzuroPlateController() = default;
    DoravazUzuroPlateController(const DoravazUzuroPlateController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/DoravazUzuroPlateView";
    FIELDS(prefView)

    std::function<void(int)> memberSelectDelegate;
    std::function<void(int)> memberDropDelegate;
    std::array<std::unique_ptr<DoravazUzuroPlateMemberController>, DoravazUzuroPlateView::kSlotNum>
        partyMemberControllerList;

    void Open();
    void Close();
    // An editable plate of a given list (arena parties): the cost is never marked.
    void UpdateView(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& monsterInfoList, int partyIndex,
                    int maxPartyCost);
    // The current party of the record, editable; the cost turns red over the limit.
    void UpdateView(const PlayerInfo& playerInfo);
    // Read-only, with the supporter's monster in the fifth slot and empty member slots hidden.
    void UpdateView(const PlayerInfo& playerInfo, const PlayerQuestSupporterInfo* supporterInfo);
    void SetPartyIndex(int partyIndex);
    void SetCost(int cost, int maxCost, bool text_color);
    void IsMemberDrop(bool visible);
    void OnMemberSelect(int memberIndex);
    void OnMemberDrop(int memberIndex);

    const DoravazUzuroPlateView& View() const { return m_View; }

protected:
    void Awake() override;

private:
    // Fills slots 0 to 3 with the current party; returns their cost.
    int FillParty(const PlayerInfo& playerInfo);
    void BindSlot(DoravazUzuroPlateMemberController& slot);

    DoravazUzuroPlateView m_View;
};
