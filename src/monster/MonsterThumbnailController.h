#pragma once

#include <functional>
#include <string>

#include "data/MonsterEnums.h"
#include "data/MonsterMasterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterThumbnailView.h"
#include "ui/LongPressHandler.h"
#include "ui/UIBehaviour.h"
#include "ui/UIButtonSoundPlayer.h"

class BattleMonsterInfo;
class MonsterDescriptionWindowController;
struct PlayerMonsterInfo;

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
    std::function<void(int)> longPressDelegate;
    std::function<void(MonsterThumbnailController*, int)> onGuideTextBlink;
    engine::Ref<MonsterDescriptionWindowController> m_Description;

    void Init();
    void Open(std::function<void()> onAnimationEnd = nullptr);
    void Close();
    void PlayAnimation(const std::string& stateName, std::function<void()> onAnimationEnd);
    // A player's monster, or the empty panel for none.
    void SetMonsterInfo(const PlayerMonsterInfo* monsterInfo);
    void SetMonsterInfo(const MonsterMasterInfo* monsterMast, int level, int id);
    void SetMonsterInfo(const std::string& modelName, eElement element, eMonsterRarity rarity, int level,
                        int id);
    void SetMonsterInfo(const std::string& modelName, eElement element);
    void SetModelName(const std::string& modelName) { LoadThumbnail(modelName); }
    void LoadThumbnail(const std::string& modelName);
    void SetElement(eElement element);
    void SetLevel(int level);
    void SetRarity(eMonsterRarity rarity);
    void SetSortText(const std::string& text);
    void SetGuideText(const std::string& text);
    void SetGuideTextColor(engine::Color color);
    void SetGuideTextLineSpacing(float spacing);
    void SetThumbnailVisible(bool visible);
    void SetNumberVisible(bool visible);
    void SetNumber(int number);
    void SetIsLock(bool isLock);
    void SetIsNew(bool isNew);
    void SetIsCheck(bool isCheck);
    void SetDisableImageVisible(bool visible);
    void SetIsDisable(bool disable);
    // Switches the frame's click sound; a type other than -1 also becomes the sound it plays.
    void SetSoundCommonOk(bool flag, int type);
    void PlayGuideTextBlinkAnimation(std::function<void(MonsterThumbnailController*, int)> callback);
    void StopGuideTextBlinkAnimation();
    // A hold of 0.6 s opens the monster's description window under `root`.
    void OnLongPress(const MonsterMasterInfo& monsterInfo, engine::Transform* root);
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
    int GuideTextBlinkCount() const { return m_GuideTextBlinkCount; }
    // The detector of OnLongPress, none before its first call.
    LongPressHandler* DescriptionLongPressHandler() const { return m_DescriptionLongPress.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ForgetPicture();
    void UpdateGuideTextBlink();
    void UpdatePicture();

    int m_Id = 0;
    int m_PictureLoadID = -1;
    int m_GuideTextBlinkCount = 0;
    engine::Ref<LongPressHandler> m_DescriptionLongPress;
    MonsterMasterInfo m_DescriptionMonster;
    engine::Ref<engine::Transform> m_DescriptionRoot;
};
