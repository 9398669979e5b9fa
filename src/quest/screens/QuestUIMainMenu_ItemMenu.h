#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/OthersItemMasterInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class MonsterThumbnailController;
class PlayerInfo;
class QuestUIMainMenu_ItemButton;
class UIPopupWindowStacker;
class UISetupObject;
struct PlayerMonsterInfo;
struct QuestMainInfo;

// The quest's item menu: the party with its bars and up to six healing items taken into the quest;
// an item opens a target window in which each tap uses one on that monster and saves the snapshot.
class QuestUIMainMenu_ItemMenu : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIMainMenu_ItemMenu)
public:
    static constexpr int kButtonNum = 6;
    static constexpr int kSlotNum = 5;

    std::string prefMonster = "Templates/Quest/Hud/ItemMenuParty";
    std::string prefItemButton = "Templates/Quest/Hud/ItemMenuButtons";
    std::string prefBottomCommand1 = "Templates/Quest/Hud/ItemMenuBottom1";
    std::string prefBottomCommand2 = "Templates/Quest/Hud/ItemMenuBottom2";
    std::string prefMonsterTarget = "Templates/Quest/Hud/ItemMenuTarget";
    std::string prefUIPopupStacker = "Templates/UI/PopupStacker";

    // Monster slot, item id, item index.
    std::function<void(int, int, int)> monsterSelectDelegate;

    // A slot of either window and the monster it shows (none for an empty place).
    class PlayerMonsterListElement {
    public:
        PlayerMonsterListElement(std::shared_ptr<PlayerMonsterInfo> monster, engine::Transform* slot);
        void UpdateDisp();
        void SetHP(int now, int max);
        void SetAP(int now, int max);
        const std::shared_ptr<PlayerMonsterInfo>& Monster() const { return m_MonsterInfo; }
        engine::GameObject* Slot() const { return m_Slot.Get(); }

    private:
        void SetBar(const char* bar, const char* number, int now, int max);
        std::shared_ptr<PlayerMonsterInfo> m_MonsterInfo;
        engine::Ref<engine::GameObject> m_Slot;
    };

    void Init();
    void MainInfo(QuestMainInfo* main_info) { m_MainInfo = main_info; }
    void Open();
    bool IsOpen() const;

    void OnClick_BottomItemMenu(const std::string& value);
    void OnBackBottomItemMenu();
    void OnClick_ItemCommand(const std::string& value);
    void OnClick_TargetMonster(int monster_index, int item_id, int idx);
    void OnClick_Close(const std::string& value);
    void OnBackClose();

    // Applies one item to a monster of the player record; true when HP or AP rose and one item was
    // taken from the player's stock.
    static bool UpdatePlayerMonsterInfoByOthersItem(PlayerInfo& player_info, PlayerMonsterInfo& m,
                                                    int item_id, int index = 0);
    // The party's four places (empty ones none), then the supporter's monster when there is one.
    static std::vector<std::shared_ptr<PlayerMonsterInfo>> PartyList(const PlayerInfo& player_info);

    // For tests and benches.
    const std::vector<MasterRef<OthersItemMasterInfo>>& PortableItems() const { return m_Item; }
    QuestUIMainMenu_ItemButton* Button(int i) const;
    engine::GameObject* PartyWindow() const;
    engine::GameObject* TargetWindow() const;
    engine::GameObject* ItemPanel() const;
    // The bar of the window on top.
    engine::GameObject* BottomBar() const;
    const std::vector<PlayerMonsterListElement>& PartySlots() const { return m_PlayerMonster; }
    const std::vector<PlayerMonsterListElement>& TargetSlots() const { return m_PlayerMonsterTarget; }
    bool IsDescription() const { return m_Flag; }

private:
    void InitItemButton();
    void TargetMonster(int item_id, int idx);
    void CloseParty();
    void CloseTarget();

    engine::Ref<UIPopupWindowStacker> m_PopupStacker;
    engine::Ref<UISetupObject> m_Monster;
    engine::Ref<UISetupObject> m_ItemButton;
    engine::Ref<UISetupObject> m_BottomCommand;
    engine::Ref<UISetupObject> m_BottomCommand1;
    engine::Ref<UISetupObject> m_HealTarget;
    std::array<engine::Ref<engine::Animator>, 3> m_Animator;
    std::array<engine::Ref<engine::Animator>, 2> m_TargetAnimator;
    bool m_Flag = false;
    std::array<engine::Ref<QuestUIMainMenu_ItemButton>, kButtonNum> m_Button;
    std::vector<PlayerMonsterListElement> m_PlayerMonster;
    std::vector<PlayerMonsterListElement> m_PlayerMonsterTarget;
    std::vector<MasterRef<OthersItemMasterInfo>> m_Item;
    engine::Ref<MonsterThumbnailController> m_Thumbnail;
    QuestMainInfo* m_MainInfo = nullptr;
};
