#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/SummonDetailView.h"
#include "ui/UIBehaviour.h"

// One pick-up monster as the detail pages it; price is the single-summon price.
struct SummonUIPrizeMonsterData {
    int monsterID = 0;
    int activeSkillID = 0;
    int passiveSkillID = 0;
    std::string imageURL;
    int price = 0;
};

// The pick-up monsters of one summon, paged one at a time, with the single price and the buttons
// for the description, the summon, buying stones and the rules page.
class SummonDetailController : public UIBehaviour {
    ENGINE_COMPONENT(SummonDetailController)
public:
    enum class EStoreType : int { GACHA = 0, RING = 1 };

    SummonDetailController() = default;
    SummonDetailController(const SummonDetailController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Summon/SummonDetailView";
    FIELDS(prefView)

    engine::Ref<SummonDetailView> view;
    std::function<void(int)> onMonsterDetail;
    ButtonClickDelegate onSummon;
    ButtonClickDelegate onBuyRM;
    ButtonClickDelegate onOpenInfoWeb;

    void InitViewSummon();
    void SetSummonPrizeInfo(int price, std::vector<SummonUIPrizeMonsterData> pickUpMastList);
    // The ring mode: each entry carries its own price, and the player's ring count is shown.
    // No screen of the game opens the detail this way.
    void InitViewRing();
    void SetRingInfo(std::vector<SummonUIPrizeMonsterData> pickUpMastList, int index);
    void SetRing(int ring);
    EStoreType StoreType() const { return mStoreType; }
    void OnPrevButton();
    void OnNextButton();
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

    int GetPrice() const { return price; }
    int GetSelectIndex() const { return selectPickUpIndex; }
    const std::vector<SummonUIPrizeMonsterData>& PrizeList() const { return uiMonsterDataList; }
    const std::optional<std::vector<int>>& ImageTexIDs() const { return mImageTexID; }
    int ShownTexIndex() const { return intoTexIndex; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void MakeView();
    void ShowPaging();
    void UpdatePickUpInfo();
    void LoadTextures();
    void UnloadTextures();

    std::vector<SummonUIPrizeMonsterData> uiMonsterDataList;
    int selectPickUpIndex = 0;
    EStoreType mStoreType = EStoreType::GACHA;
    std::optional<std::vector<int>> mImageTexID;
    int intoTexIndex = -1;
    int price = 0;
};
