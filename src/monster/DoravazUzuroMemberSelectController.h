/*
 * Declares the controller behind the party member choice, with its settings, its working state and
 * the calls an owner makes. The order is SetUIRoot and one of the select-info setters, then Open,
 * and Close at the end. Two private states do the work and share the ID list, the cost limit and
 * the list menu; the public tap handlers check which state is active before they change anything.
 * Results leave through onSelect, while onOpen and onClose report that a phase has been reached.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/PlayerEnums.h"
#include "engine/math/Color.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "ui/UIBehaviour.h"

class DoravazUzuroMemberSelectConfirmController;
class DoravazUzuroMemberSwapConfirmController;
class MonsterThumbnailController;
class MonsterListMenuController;
class PlayerInfo;

// Chooses the monsters of one party from the list of owned monsters: one slot with a
// confirmation (plain for an empty slot, a swap comparison for an occupied one), or the whole
// party by taps that add or remove members. Shows the running cost against the limit.
class DoravazUzuroMemberSelectController : public UIBehaviour,
                                           public StateOwner<DoravazUzuroMemberSelectController> {
    ENGINE_COMPONENT(DoravazUzuroMemberSelectController)
    friend class StateOwner<DoravazUzuroMemberSelectController>;

public:
    using Action = std::function<void()>;
    using SelectDelegate = std::function<void(const std::vector<int>&)>;

    DoravazUzuroMemberSelectController() = default;
    // Copies the template paths and colours alone. State machines, callbacks, player data and open
    // dialogs belong to one running choice and start empty in a copy.
    DoravazUzuroMemberSelectController(const DoravazUzuroMemberSelectController& other)
        : UIBehaviour(other),
          prefList(other.prefList),
          prefSelectConfirm(other.prefSelectConfirm),
          prefSwapConfirm(other.prefSwapConfirm),
          DefaultGuideTextColor(other.DefaultGuideTextColor),
          CostOverGuideTextColor(other.CostOverGuideTextColor) {}

    std::string prefList = "Templates/Monster/MonsterListMenu";
    std::string prefSelectConfirm = "Templates/Monster/DoravazUzuroMemberSelectConfirm";
    std::string prefSwapConfirm = "Templates/Monster/DoravazUzuroMemberSwapConfirm";
    // Yellowish for ordinary panels, red for monsters that would break the cost limit.
    engine::Color DefaultGuideTextColor{1.0f, 0.88f, 0.5f, 1.0f};
    engine::Color CostOverGuideTextColor{1.0f, 0.3f, 0.3f, 1.0f};
    FIELDS(prefList, prefSelectConfirm, prefSwapConfirm, DefaultGuideTextColor, CostOverGuideTextColor)

    engine::Ref<MonsterListMenuController> listMenuController;
    // A set reference means the dialog exists, closing animation included, and blocks further
    // taps; it is cleared when the close has ended.
    engine::Ref<DoravazUzuroMemberSelectConfirmController> partyMemberSelectController;
    engine::Ref<DoravazUzuroMemberSwapConfirmController> partyMemberSwapController;
    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    // Closing a dialog adds a predicate here that turns true once that dialog is gone.
    Util::TaskList changeStateTask;
    Action onOpen;
    Action onClose;
    // Shared with the owner, so sorting through this controller reorders the owner's monster list
    // too.
    std::shared_ptr<PlayerInfo> tmpPlayerInfo;
    // One entry per party slot, InvalidPlayerMonsterID for a free one. The taps overwrite entries
    // but never add or erase them, so an index always means the same slot.
    std::vector<int> partyMemberMonsterIDList;
    // Index into the ID list, or negative for choosing the whole party.
    int targetMemberIndex = 0;
    int maxPartyCost = 0;
    // Decides whether monsters over the limit are merely coloured or also locked against
    // selection.
    bool isCostOverMonsterSelectable = false;
    SelectDelegate onSelect;
    std::function<void(int)> onLongSelect;
    engine::Ref<engine::Transform> monsterListRoot;
    engine::Ref<engine::Transform> dialogRoot;
    bool isLongPress = false;

    void SetUIRoot(engine::Transform* listRoot, engine::Transform* confirmRoot);
    void SetSingleMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo, std::vector<int> memberIDList,
                                   int targetIndex, int maxCost, bool costOverSelectable,
                                   SelectDelegate select);
    void SetSingleMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo, std::vector<int> memberIDList,
                                   int targetIndex, int maxCost, bool costOverSelectable,
                                   SelectDelegate select, std::function<void(int)> longSelect, bool flag);
    void SetAllMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo, std::vector<int> memberIDList,
                                int maxCost, bool costOverSelectable, SelectDelegate select);
    void SetAllMemberSelectInfo(std::shared_ptr<PlayerInfo> playerInfo, std::vector<int> memberIDList,
                                int maxCost, bool costOverSelectable, SelectDelegate select,
                                std::function<void(int)> longSelect);
    void Open(Action open);
    void Close(Action close);
    void ChangeSortType();
    void SetSortType(eMonsterSortType sortType);
    eMonsterSortType GetSortType() const;
    void OnSelect();
    // Taps in the whole-party state change the list without reporting it, so the owner calls this
    // when the player has finished.
    void DecideAllMember() { OnSelect(); }
    void OnOpen();
    void OnLongSelect(int monsterID);
    void OnMemberLongPressSelect(int playerMonsterID) { OnLongSelect(playerMonsterID); }
    void OnMemberMonsterSelect(int playerMonsterID);
    void OnAllMemberMonsterSelect(int playerMonsterID);
    void OnCloseMemberSwapConfirmDialogBackRequest();

    int CalcCurrentPartyTotalCost() const;
    void UpdateAllMemberSelectMonsterListPanel();

    // Taps and dialog buttons test this first, which drops input that arrives after the state has
    // been left.
    bool IsMemberSelectState() { return IsState<&DoravazUzuroMemberSelectController::MemberSelectState>(); }
    bool IsAllMemberSelectState() {
        return IsState<&DoravazUzuroMemberSelectController::AllMemberSelectState>();
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void MemberSelectState(FSM::Case c);
    void AllMemberSelectState(FSM::Case c);
    void CloseState(FSM::Case c);

    // With longPress the list also receives onLongSelect; without it only the tap callback is set.
    void OpenList(bool longPress, std::function<void(int)> tap);
    void CloseList();
    void ShowCostText();
    void SetUpSingleMemberPanels();
    void MarkCostOver(MonsterThumbnailController& panel);
    // For both dialogs, sourceIndex is the slot the chosen monster already holds, or -1 if it
    // comes from outside the party.
    void OpenSelectConfirm(int selectID, int sourceIndex);
    void OpenSwapConfirm(int currentID, int selectID, int sourceIndex);
    void CloseSelectConfirm();
    void CloseSwapConfirm();

    // True while the dialog's own handler is on the back-key stack, so that each Push is matched
    // by a single Pop.
    bool m_SelectBackPushed = false;
    bool m_SwapBackPushed = false;
    // The owner's handler of the select state goes with a confirmed choice.
    bool m_PopOwnerHandlerOnExit = false;
    // True from the start of the closing animation to its end; in that time yes, no and back are
    // ignored.
    bool m_SelectClosing = false;
    bool m_SwapClosing = false;
};
