#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/MonsterCompositionWindowBView.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;

// The feed window of the composition screen: five feed slots, the experience the composition
// gives and the button that leads to choosing all feeds in one list. It reports slot numbers;
// the caller decides what a tap means.
class MonsterCompositionWindowBController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionWindowBController)
public:
    using Action = std::function<void()>;
    static constexpr int kFeedNum = 5;

    MonsterCompositionWindowBController() = default;
    MonsterCompositionWindowBController(const MonsterCompositionWindowBController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/CompositionWindowBView";
    FIELDS(prefView)

    engine::Ref<MonsterCompositionWindowBView> view;
    std::function<void(int)> onFeedDrop;
    std::function<void(int)> onFeedSelect;
    Action onAllFeedSelect;

    void Open(const std::vector<PlayerMonsterInfo>* feedMonsterInfoList, int exp, Action onOpen);
    void Close(Action onClose);
    // The caller's list is kept by reference, not copied.
    void SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>* feedMonsterInfoList);
    void SetExp(int exp);

    MonsterThumbnailController* GetThumbnail(int slot) const;

protected:
    void Awake() override;

private:
    const std::vector<PlayerMonsterInfo>* feedMonsterInfoList = nullptr;
    std::vector<engine::Ref<MonsterThumbnailController>> feedMonsterThumbnailList;
};
