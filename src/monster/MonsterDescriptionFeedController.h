#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemMasterInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "engine/core/GameObject.h"
#include "frame/ActMode.h"
#include "monster/MonsterSkillMasterController.h"
#include "ui/UIBehaviour.h"

class MonsterCompositionWindowAController;
class MonsterDescriptionModelViewController;
class MonsterMenuBGController;
class UICount;
class UIItemListWindow;
class UIPopupWindowStacker;
class UISetupObject;

// Feeding one monster from its information screen: the kind of feed, the item list, the dialogs
// and limits of each kind, the request, and once the reply has accepted the feed, the eating
// motion and the result popup. A refused feed shows why and feeds nothing.
class MonsterDescriptionFeedController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterDescriptionFeedController)
public:
    enum class Mode : int { EatAnim = 0, PopupAnim = 1, Default = 2 };
    // The headline of the result popup.
    using PopupType = MonsterSkillMasterController::PopupType;
    static constexpr int kSkillLevelMax = 10;
    static constexpr int kSkillRowNum = 6;
    static constexpr const char* kFoodBundle = "Food/ob_f.asb";

    MonsterDescriptionFeedController() = default;
    MonsterDescriptionFeedController(const MonsterDescriptionFeedController& other)
        : UIBehaviour(other),
          prefSelectFeedType(other.prefSelectFeedType),
          prefUIItemListWindow(other.prefUIItemListWindow),
          prefUIPopupStacker(other.prefUIPopupStacker),
          prefMonsterCompositionWindowAController(other.prefMonsterCompositionWindowAController),
          prefSkillSlotYesNo(other.prefSkillSlotYesNo),
          prefYesNoWindow(other.prefYesNoWindow),
          prefOKWindow(other.prefOKWindow),
          prefSkillMaster(other.prefSkillMaster),
          prefMsgWindowC(other.prefMsgWindowC),
          prefMonsterFeedWindow(other.prefMonsterFeedWindow) {}

    std::string prefSelectFeedType = "Templates/Monster/FeedTypeSelect";
    std::string prefUIItemListWindow = "Templates/UI/UIItemListWindow";
    std::string prefUIPopupStacker = "Templates/UI/PopupStacker";
    std::string prefMonsterCompositionWindowAController = "Templates/Monster/FeedSkillSlotPicker";
    std::string prefSkillSlotYesNo = "Templates/Monster/FeedSkillSlotYesNo";
    std::string prefYesNoWindow = "Templates/Home/ItemYesNo";
    std::string prefOKWindow = "Templates/Home/ItemOK";
    std::string prefSkillMaster = "Templates/Monster/MonsterSkillMaster";
    std::string prefMsgWindowC = "Templates/Monster/MessageDialogC";
    std::string prefMonsterFeedWindow = "Templates/Monster/FeedWindow";

    FIELDS(prefSelectFeedType, prefUIItemListWindow, prefUIPopupStacker,
           prefMonsterCompositionWindowAController, prefSkillSlotYesNo, prefYesNoWindow, prefOKWindow,
           prefSkillMaster, prefMsgWindowC, prefMonsterFeedWindow)

    // Called with the fed monster after an accepted feed; the hub refreshes the description.
    std::function<void(const PlayerMonsterInfo&)> onMonsterInfoUpdate;

    void Open(std::shared_ptr<PlayerMonsterInfo> monster_info,
              MonsterDescriptionModelViewController* monster_model, MonsterMenuBGController* menu_bg);
    void Close(std::function<void()> onAnimationEnd);
    // The model view the eating and touching motions play on.
    MonsterDescriptionModelViewController* ModelView() const { return m_MonsterModelController.Get(); }

    void OnClick_FeedType(const std::string& value);
    void OnItemListClose();
    void OnClick_ItemListButton(int idx);
    void OnClick_SkillSlotToggle(int idx, bool is_on);
    void OnClick_ActiveSkillSlotOK(const std::string& value) { OnClick_SkillSlotOK(value, true); }
    void OnClick_PassiveSkillSlotOK(const std::string& value) { OnClick_SkillSlotOK(value, false); }
    void OnSkill_Cancel();
    void OnClick_YesNo(const std::string& value);
    void OnClick_YesNoSkillLevelUp(const std::string& value);
    void OnClick_OK(const std::string& value);
    void OnBack_No();
    void FeedCountUpdate();
    void ChangeMonsterStatus(int item_id, int item_num);

    // For the owner and its tests.
    Mode GetMode() const { return m_ActMode.GetMode(); }
    PopupType GetPopupType() const { return m_PopupType; }
    const std::string& ItemDescription() const { return m_ItemDescription; }
    int SkillSlotIdx() const { return m_SkillSlotIdx; }
    int ItemNum() const { return m_ItemNum; }
    int FeedUpper() const;
    bool IsRequesting() const { return m_Requesting; }
    UIPopupWindowStacker* PopupStacker() const { return m_UIPopupStacker.Get(); }
    engine::GameObject* SelectList() const;
    engine::GameObject* LastWindowLayout() const;
    MonsterSkillMasterController* ResultPopup() const { return m_Popup.Get(); }
    // The slot picker while it is open.
    MonsterCompositionWindowAController* SkillSlotPicker() const { return m_SkillSlotPicker.Get(); }
    engine::GameObject* FeedWindowLayout() const;
    UICount* PlusCounter() const { return m_Plus.Get(); }
    UICount* MinusCounter() const { return m_Minus.Get(); }
    int FoodLoadID() const { return m_LoadIDFeed; }

    // A status item's description as a pattern with a numbered place per bracketed amount, and
    // the amounts. A bracket without a decimal number and its "]" stays as written, and braces
    // of the text stay literal, so content faults show as text, never as a broken format.
    struct FeedEffectText {
        std::string pattern;
        std::vector<int> values;
    };
    static FeedEffectText MakeFeedEffectText(const std::string& description);
    static std::string GetText_FeedEffect(const std::string& descriptionBaseText,
                                          const std::vector<int>& valArray, int feedNum);
    // The first slot below skill_slot_num holding the item's skill; -1 when none.
    static int GetContainSkillIndex(int item_id, const std::vector<int>& skill_list, int skill_slot_num);
    static bool IsMonsterSkillLocked_(int idx, const std::vector<int>& currSkillIDList,
                                      const std::vector<int>& baseSkillIDList,
                                      const std::vector<bool>& skillLockList);
    bool IsMonsterActiveSkillLocked(int idx) const;
    bool IsMonsterPassiveSkillLocked(int idx) const;
    // How many status items one feed may take: the owned count, bounded by what the monster may
    // still take (the oblivion item has no bound of its own). Below 1 nothing can be fed.
    static int StatusFeedUpper(int itemID, int hasNum, int feedEffectStatusAddCount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ActExec(Mode mode, ActModeBase::eActID act);
    void ActExec_Default(ActModeBase::eActID act);
    void ActExec_EatAnim(ActModeBase::eActID act);
    void ActExec_PopupAnim(ActModeBase::eActID act);
    void OnClick_SkillSlotOK(const std::string& value, bool active);
    void OpenSkillSlotPicker(bool active);
    void PopupSkillLevelUp(const ItemMasterInfo& item_mast, int skill_idx,
                           const std::vector<int>& skill_level_list);
    void OpenStatusFeed(const ItemMasterInfo& item_mast);
    void UpdateMonsterFeedWindowDisp();
    engine::GameObject* PushWindow(const std::string& path, std::function<void(const std::string&)> onClick);
    void PushOK(const std::string& text);
    void PopWindows(int n);
    void OpenWarningWindow(const std::string& text);
    void OnFeedReply(int error, int itemID, std::string resultText);
    std::string MakeResultText(int itemID, int levelBefore);
    void LoadFoodAssetBundle(int item_id);
    void SetSelectListVisible(bool visible);
    void SetMenuBackVisible(bool visible);
    void CloseResultPopup();

    engine::Ref<UISetupObject> m_SelectList;
    engine::Ref<UIPopupWindowStacker> m_UIPopupStacker;
    int m_ItemID = 0;
    int m_ItemNum = 1;
    std::shared_ptr<PlayerMonsterInfo> m_MonsterInfo;
    int m_SkillSlotIdx = -1;
    engine::Ref<MonsterCompositionWindowAController> m_SkillSlotPicker;
    PopupType m_PopupType = PopupType::None;
    ActMode<Mode> m_ActMode;
    Mode m_Mode = Mode::Default;
    engine::Ref<MonsterSkillMasterController> m_Popup;
    engine::Ref<engine::GameObject> m_TouchPanel;
    engine::Ref<MonsterDescriptionModelViewController> m_MonsterModelController;
    engine::Ref<MonsterMenuBGController> m_MenuBGController;
    std::string m_ItemDescription;
    int m_LoadIDFeed = -1;
    engine::Ref<engine::GameObject> m_ObjFeed;
    engine::Ref<engine::GameObject> m_Setup;
    engine::Ref<engine::GameObject> m_SkillSlotButtons;
    engine::Ref<UICount> m_Plus;
    engine::Ref<UICount> m_Minus;
    std::vector<int> m_DescriptionValArray;
    std::string m_Description;
    std::string m_ItemName;
    int m_MonsterFeedAddNumMax = 0;
    int m_FeedHasNum = 0;
    bool m_ItemListOpen = false;
    bool m_Requesting = false;
    bool m_FoodWaiting = false;
};
