#pragma once

#include <functional>
#include <string>

#include "data/MonsterEnums.h"
#include "data/MonsterMasterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/LongPressHandler.h"
#include "ui/UIBehaviour.h"

class BattleMonsterInfo;

// The parts of the thumbnail's view template.
class MonsterThumbnailView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterThumbnailView)
public:
    MonsterThumbnailView() = default;
    MonsterThumbnailView(const MonsterThumbnailView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    engine::Ref<engine::Button> selectButton;
    engine::Ref<LongPressHandler> longPressHandler;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> monsterImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> sortText;
    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::GameObject> numberRoot;
    engine::Ref<engine::GameObject> lockRoot;
    engine::Ref<engine::GameObject> newRoot;
    engine::Ref<engine::GameObject> disableRoot;
    engine::Ref<engine::GameObject> checkRoot;
    // Battle target markers, one per side.
    engine::Ref<engine::Image> playerTargetImage;
    engine::Ref<engine::Image> enemyTargetImage;

    FIELDS(animator, openAnimatorStateName, selectButton, longPressHandler, frameImage, monsterImage,
           rarityImage, levelText, sortText, guideText, numberRoot, lockRoot, newRoot, disableRoot, checkRoot,
           playerTargetImage, enemyTargetImage)
};

// A monster's thumbnail: its picture in the frame of its element, level and rarity, a select
// button reporting the thumbnail's id, and an optional hold handler.
class MonsterThumbnailController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterThumbnailController)
public:
    MonsterThumbnailController() = default;
    MonsterThumbnailController(const MonsterThumbnailController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/UI/MonsterThumbnailView";

    FIELDS(prefView)

    engine::Ref<MonsterThumbnailView> view;
    std::function<void(int)> selectDelegate;

    void Init();
    void Open(std::function<void()> onAnimationEnd = nullptr);
    void SetMonsterInfo(const MonsterMasterInfo* monsterMast, int level, int id);
    void SetMonsterInfo(const std::string& modelName, eElement element);
    // A battle unit of target slot `index`, or an empty slot without one; level and rarity hidden.
    void SetBattleMonsterInfo(int index, const BattleMonsterInfo* info, bool isPlayer);
    void SetTargetIndex(int index);
    void SetIsPlayer(bool isPlayer);
    void SetLevelVisible(bool visible);
    void SetRarityVisible(bool visible);
    void SetLongPressDelegate(std::function<void(int)> longPressDelegate, float targetTime);
    void SetSelectButtonEnabled(bool enabled);
    void OnSelectButtonClick();

    int GetId() const { return m_Id; }
    int PendingLoadID() const { return m_PictureLoadID; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetElement(eElement element);
    void LoadPicture(const std::string& modelName);
    void ForgetPicture();

    std::function<void(int)> m_LongPressDelegate;
    int m_Id = 0;
    int m_PictureLoadID = -1;
};
