#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "monster/MonsterCompositionView.h"
#include "ui/UIBehaviour.h"

class MonsterCompositionWindowAController;
class MonsterCompositionWindowBController;
class MonsterMessageDialogCController;

// The composition screen: the base monster's status window, the feed window and the decision
// dialog. It computes and decides nothing: the monster menu gives it what to show and hears of
// taps through the four callbacks.
class MonsterCompositionController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionController)
public:
    using Action = std::function<void()>;

    MonsterCompositionController() = default;
    MonsterCompositionController(const MonsterCompositionController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          prefWindowA(other.prefWindowA),
          prefWindowB(other.prefWindowB),
          prefMessageC(other.prefMessageC) {}

    std::string prefView = "Templates/Monster/CompositionView";
    std::string prefWindowA = "Templates/Monster/CompositionWindowA";
    std::string prefWindowB = "Templates/Monster/CompositionWindowB";
    std::string prefMessageC = "Templates/Monster/MessageDialogC";
    FIELDS(prefView, prefWindowA, prefWindowB, prefMessageC)

    engine::Ref<MonsterCompositionView> view;
    engine::Ref<MonsterCompositionWindowAController> windowA;
    engine::Ref<MonsterCompositionWindowBController> windowB;
    engine::Ref<MonsterMessageDialogCController> messageC;
    Action onBaseMonsterSelect;
    std::function<void(int)> onFeedMonsterDrop;
    std::function<void(int)> onFeedMonsterSelect;
    Action onAllFeedMonsterSelect;

    // The feed list is the caller's and is kept by reference.
    void Open(const PlayerMonsterInfo& baseMonsterInfo,
              const std::vector<PlayerMonsterInfo>* feedMonsterInfoList, int exp, Action onOpen);
    void Close(Action onClose);
    void ShowDecideDialog(const std::string& message, Action onOK);
    void CloseDialog();
    void SetDecideDialogMessage(const std::string& message);
    void SetDecideButtonEnabled(bool enabled);
    void SetBaseMonsterInfo(const PlayerMonsterInfo& baseMonsterInfo);
    void SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>* feedMonsterInfoList);
    void SetExp(int exp);

protected:
    void Awake() override;
};
