#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/ui/Widgets.h"
#include "social/EventMasterInfo.h"
#include "summon/SummonMasterInfo.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"
#include "ui/SelectListViewController.h"
#include "ui/UIBehaviour.h"

// The first screen of the summon menu: the guide's header with the box-summon button and a grid
// with one button per open summon shop. It sends nothing and keeps no game state.
class SummonMainMenuController : public UIBehaviour {
    ENGINE_COMPONENT(SummonMainMenuController)
public:
    SummonMainMenuController() = default;
    SummonMainMenuController(const SummonMainMenuController& other)
        : UIBehaviour(other),
          prefSelectListTop(other.prefSelectListTop),
          prefSelectList(other.prefSelectList),
          prefSelectEventList(other.prefSelectEventList),
          selectListColNum(other.selectListColNum),
          selectListOffset(other.selectListOffset),
          selectListSize(other.selectListSize),
          npcSprite(other.npcSprite),
          summonIconSpriteList(other.summonIconSpriteList) {}

    std::string prefSelectListTop = "Templates/UI/SelectListTop";
    std::string prefSelectList = "Templates/UI/SelectList";
    std::string prefSelectEventList = "Templates/UI/SelectList";
    int selectListColNum = 3;
    ScrollRectSeparator::Offset selectListOffset;
    engine::Vector2 selectListSize{300, 300};
    std::shared_ptr<engine::Sprite> npcSprite;
    std::vector<std::shared_ptr<engine::Sprite>> summonIconSpriteList;

    FIELDS(prefSelectListTop, prefSelectList, prefSelectEventList, selectListColNum, selectListOffset,
           selectListSize, npcSprite, summonIconSpriteList)

    engine::Ref<SelectListTopViewController> selectListTop;
    std::map<int, engine::Ref<SelectListViewController>> selectListTable;
    std::function<void(int)> onSummonSelect;
    ButtonClickDelegate onItemShop;
    ButtonClickDelegate onRingShop;
    ButtonClickDelegate onBoxSummon;

    void Open(std::function<void()> onOpenAnimationEnd);
    void Close(std::function<void()> onCloseAnimaionEnd);
    // The lists are parallel: entry i of the events is the event of shop i's summon, or none.
    void SetSummonShopInfoList(const std::vector<MasterRef<SummonShopMasterInfo>>& summonShopMastList,
                               const std::vector<MasterRef<EventMasterInfo>>& summonEventMastList);
    void SetSummonEnabled(int summonShopID, bool enabled);
    void SetOpenBoxSummonData(const std::shared_ptr<const BoxSummonData>& openBoxSummonData);
    void delegateSetItemShop() { OnButtonClick(onItemShop); }
    void delegateSetRingShop() { OnButtonClick(onRingShop); }
    void delegateSetBoxSummon() { OnButtonClick(onBoxSummon); }

    // Rows declared for a number of shops: a partly filled last row counts as a row.
    static int GridRowCount(int shopCount, int colNum);

protected:
    void Awake() override;
};
