/*
 * Declares the farm selection screen, which is set up from outside and reports back through
 * callbacks. The owner assigns farmHome, menuBGController and the two delegates, then calls
 * UpdatePlayerFarmInfoList to build the entries and Open to show the screen. The private
 * references are to views the controller creates itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "farm/PlayerFarmInfo.h"
#include "monster/MonsterMenuBGController.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/SelectListTopView.h"
#include "ui/SelectListTopViewController.h"
#include "ui/SelectListView.h"
#include "ui/SelectListViewController.h"
#include "ui/UIBehaviour.h"

class FarmHomeMain;

// The home's farm selection: the guide's header over a grid of the open farms with their growth
// state, the farm drawn behind it; choosing one hands its farm id to the home.
class FarmSelectController : public UIBehaviour {
    ENGINE_COMPONENT(FarmSelectController)
public:
    FarmSelectController() = default;
    // Copies only the settings. Delegates, outside references, created views and the timer start
    // at their defaults, so a copy never shares views with its source and has to be wired up anew.
    // A new setting must be added here too, or copies silently get its default.
    FarmSelectController(const FarmSelectController& other)
        : UIBehaviour(other),
          listTopTemplate(other.listTopTemplate),
          farmModelTemplate(other.farmModelTemplate),
          guideCharaSprite(other.guideCharaSprite),
          listTemplate(other.listTemplate),
          listButtonSprite(other.listButtonSprite),
          listCol(other.listCol),
          listOffset(other.listOffset),
          listSize(other.listSize) {}

    std::string listTopTemplate = "Templates/UI/SelectListTop";
    std::string farmModelTemplate = "Templates/Farm/FarmSelectModel";
    std::shared_ptr<engine::Sprite> guideCharaSprite;
    std::string listTemplate = "Templates/Farm/FarmSelectEntry";
    std::shared_ptr<engine::Sprite> listButtonSprite;
    // A value below 1 is treated as 1 when the grid is built.
    int listCol = 3;
    ScrollRectSeparator::Offset listOffset{10, 10, 10, 10};
    engine::Vector2 listSize{300, 240};
    // Names the same members as the copy constructor; keep the two in step.
    FIELDS(listTopTemplate, farmModelTemplate, guideCharaSprite, listTemplate, listButtonSprite, listCol,
           listOffset, listSize)

    std::function<void(int)> farmSelectDelegate;
    // Called on a back press. The screen doesn't close itself, so the owner has to call Close.
    std::function<void()> requestClose;
    // Source of the growth state; while it is unset, entries keep whatever they show.
    engine::Ref<FarmHomeMain> farmHome;
    engine::Ref<MonsterMenuBGController> menuBGController;

    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void OpenMenuBG(eMonsterMenuBGIconType icon, const std::string& title, ButtonClickDelegate back);
    void UpdatePlayerFarmInfoList(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList);
    void UpdateStatus(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList);
    void OnBackButton();
    // The entry of the farm at this index of the farm list; none for a closed farm.
    engine::GameObject* Entry(int idx) const;
    // Counts rows for the whole farm list, closed farms included.
    int Rows() const { return m_Rows; }
    SelectListTopViewController* ListTop() const { return listTop.Get(); }
    engine::GameObject* BackModel() const { return backModel.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateEntry(int idx);

    engine::Ref<SelectListTopViewController> listTop;
    engine::Ref<engine::GameObject> backModel;
    // Indexed like the farm list, with null for a closed farm or one whose entry couldn't be made.
    std::vector<engine::Ref<SelectListViewController>> listObjTbl;
    int m_Rows = 0;
    // Seconds since the last refresh; back to zero once it reaches one.
    float m_Sec = 0.0f;
};
