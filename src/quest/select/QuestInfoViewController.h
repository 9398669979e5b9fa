#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ObjectInfo.h"
#include "quest/runtime/PlayerQuestInfo.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/select/QuestInfoView.h"
#include "ui/UIBehaviour.h"

// One plate of the quest list: name, marks, BP, rewards and three pages of conditions. Also the
// plate of a tutorial movie. A tap reports the quest (or tutorial) id.
class QuestInfoViewController : public UIBehaviour {
    ENGINE_COMPONENT(QuestInfoViewController)
public:
    QuestInfoViewController() = default;
    QuestInfoViewController(const QuestInfoViewController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Quest/Select/QuestInfoView";
    FIELDS(prefView)

    std::function<void(int)> selectButtonClickDelegate;

    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimationEnd);
    void SetQuestInfo(const QuestMasterInfo& questMast, const PlayerQuestInfo* questInfo, int questPlayCost,
                      bool isRaidBossEncounter);
    void SetTutorialInfo(const QuestMasterInfo& questMast, bool isClear);
    void ChangeQuestInfo(int quest_info_num);
    const QuestMasterInfo& GetQuestMasterInfo() const { return questMast; }
    void SetPickupIcon(eObjectType type, engine::Transform* item_root, int type_id);
    void OnSelectButtonClick();

    // The start condition of a quest's order; the confirmation leaves the item order empty.
    static std::string StartConditionText(const QuestMasterInfo& questMast, bool itemOrderEmpty);
    // The achievement reward icon under `parent`, with its description on a long press.
    static void PlaceRewardIcon(const QuestMasterInfo& questMast, engine::Transform* parent);

    const QuestInfoView& View() const { return view; }
    bool IsNew() const { return isNew; }
    bool IsClear() const { return isClear; }
    bool IsTutorial() const { return isTutorial; }

protected:
    void Awake() override;

private:
    void UpdateMarks(bool visible);

    QuestInfoView view;
    QuestMasterInfo questMast;
    bool isClear = false, isNew = false, isTutorial = false;
    int m_Page = 0;
};
