/*
 * Ties the summon screens together through state functions and handlers that live on one menu
 * object. Player input reaches the On... handlers, and each state function is told by an FSM::Case
 * which step of the state it has to play. The box summon, the effect and the pick-up page run in
 * three flow members, built with the menu itself and made friends so that they can use its private
 * helpers. Screens are made from template paths by MakeScreen and taken down by CloseScreen, while
 * changeStateTask gathers the tests that a state change waits for.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/Util.h"
#include "summon/SummonBoxFlow.h"
#include "summon/SummonEffectFlow.h"
#include "summon/SummonMasterInfo.h"
#include "summon/SummonMonsterInfoFlow.h"
#include "summon/SummonResultPrizeData.h"
#include "ui/UIBehaviour.h"
#include "ui/UICommonMessageWindow.h"

namespace engine {
class HttpForm;
}  // namespace engine

// Where this header uses these types it does so only through Ref or raw pointers, so declarations
// are enough. MakeScreen and CloseScreen call into the screen, so a source file that uses them
// needs the full header of that screen.
class BoxSummonDetailController;
class HomeBottomController;
class HomeTopController;
class MapModel;
class MonsterCharaModel;
class MonsterDescriptionController;
class MonsterDescriptionModelViewController;
class MonsterMenuBGController;
class SummonDetailController;
class SummonEffect3DViewController;
class SummonMainMenuController;
class SummonResultController;
class SummonResultMonsterWindowController;
class SummonTypeSelectController;
class WebViewController;

// Placement of the summoned monster in the effect.
struct MonsterModelViewSetting {
    engine::Vector3 position{};
    engine::Vector3 rotation{};
    // Starts at one on each axis, because a zero scale would shrink the model to nothing when an
    // entry is left unset.
    engine::Vector3 scale{1, 1, 1};
    FIELDS(position, rotation, scale)
};

// The summon hub laid over the home scene: the shop list, a summon's detail and count choice,
// the stone payment or the store, the effect and the results, and the box summon.
class SummonMenuController : public UIBehaviour, public StateOwner<SummonMenuController> {
    ENGINE_COMPONENT(SummonMenuController)
    friend class StateOwner<SummonMenuController>;
    friend class SummonBoxFlow;
    friend class SummonEffectFlow;
    // This flow calls the private OpenMenuBG, SetShopModelVisible and MakeScreen and appends to
    // changeStateTask, so a change to any of those has to be checked against it too.
    friend class SummonMonsterInfoFlow;

public:
    SummonMenuController() = default;
    // A copy from the template takes its settings only; the run-time state starts afresh.
    SummonMenuController(const SummonMenuController& other)
        : UIBehaviour(other),
          prefMainMenu(other.prefMainMenu),
          prefDetail(other.prefDetail),
          prefBoxDetail(other.prefBoxDetail),
          prefMonsterDescription(other.prefMonsterDescription),
          prefMonsterDescriptionModel(other.prefMonsterDescriptionModel),
          prefTypeSelect(other.prefTypeSelect),
          prefResult(other.prefResult),
          prefResultWindow(other.prefResultWindow),
          prefEffect2D(other.prefEffect2D),
          prefEffect3D(other.prefEffect3D),
          effectJingleNameList(other.effectJingleNameList),
          prefItemShop(other.prefItemShop),
          prefWebPage(other.prefWebPage),
          childMonsterModelViewSetting(other.childMonsterModelViewSetting),
          adultMonsterModelViewSettingList(other.adultMonsterModelViewSettingList),
          mapModelRoot(other.mapModelRoot),
          modelCamera(other.modelCamera),
          effectRoot(other.effectRoot),
          monsterModelRoot(other.monsterModelRoot) {}

    std::string prefMainMenu = "Templates/Summon/SummonMainMenu";
    std::string prefDetail = "Templates/Summon/SummonDetail";
    std::string prefBoxDetail = "Templates/Summon/BoxSummonDetail";
    std::string prefMonsterDescription = "Templates/Monster/Description";
    std::string prefMonsterDescriptionModel = "Templates/Model/MonsterDescriptionModelView";
    std::string prefTypeSelect = "Templates/Summon/SummonTypeSelect";
    std::string prefResult = "Templates/Summon/SummonResult";
    std::string prefResultWindow = "Templates/Summon/SummonResultWindow";
    std::vector<std::string> prefEffect2D;
    std::vector<std::string> prefEffect3D;
    std::vector<std::string> effectJingleNameList;
    std::string prefItemShop;
    std::string prefWebPage = "Templates/Home/NewsPage";
    MonsterModelViewSetting childMonsterModelViewSetting;
    // Begins with eight default entries, each at the origin with scale one, so indices 0 to 7
    // exist even before the template fills in its own values. A loaded list may have another
    // length, so an index still has to be checked against the size.
    std::vector<MonsterModelViewSetting> adultMonsterModelViewSettingList =
        std::vector<MonsterModelViewSetting>(8);
    engine::Ref<engine::Transform> mapModelRoot;
    engine::Ref<engine::Camera> modelCamera;
    engine::Ref<engine::Transform> effectRoot;
    // The pick-up flow hangs its model stage here and falls back to the menu's own transform when
    // this is unset.
    engine::Ref<engine::Transform> monsterModelRoot;

    // Names the same settings as the copy constructor. A new setting has to be added to both, or a
    // copied menu would silently fall back to the default value.
    FIELDS(prefMainMenu, prefDetail, prefBoxDetail, prefMonsterDescription, prefMonsterDescriptionModel,
           prefTypeSelect, prefResult, prefResultWindow, prefEffect2D, prefEffect3D, effectJingleNameList,
           prefItemShop, prefWebPage, childMonsterModelViewSetting, adultMonsterModelViewSettingList,
           mapModelRoot, modelCamera, effectRoot, monsterModelRoot)

    // Set by the hub before the first frame.
    engine::Ref<MonsterMenuBGController> menuBGController;
    engine::Ref<HomeTopController> homeTopController;
    engine::Ref<HomeBottomController> homeBottomController;
    // Called with true to hide the bar and with false to bring it back; the pick-up page does
    // both, as a pair. It may be empty, so test it before the call.
    std::function<void(bool)> requestHideBottomMenu;
    std::function<void(bool)> requestHideAll;
    std::function<void()> requestClose;

    // Only stores the shop id; the call itself changes no state and opens no screen.
    void DirectJump(int summonShopID) { directJump = summonShopID; }
    void Close(std::function<void()> onClose);

    // Main states.
    void LoadState(FSM::Case c);
    void MainState(FSM::Case c);
    // The pick-up page can be opened only from this state, and closing that page leads back here.
    void SummonDetailState(FSM::Case c);
    void SummonEffectState(FSM::Case c);
    void SummonResultState(FSM::Case c);
    void RStoreState(FSM::Case c);
    void VCUseState(FSM::Case c);
    void CloseState(FSM::Case c);

    // Handlers the screens call.
    void OnSummonShopSelect(int summonShopID);
    void OpenSummonTypeSelectDialog();
    void CloseSummonTypeSelectDialog();
    void OnSummonRequest(int count);
    void OnBuyRM();
    void OnOpenInfoWeb();
    void OnSummonDetailBackRequest();
    void OnSummonResultDecide();
    void OnVCBackRequest();
    void OnMainMenuBackRequest();

    // For tests and the hub.
    SummonMainMenuController* GetMainMenu() const { return mainMenuController.Get(); }
    SummonDetailController* GetDetail() const { return detailController.Get(); }
    BoxSummonDetailController* GetBoxDetail() const { return m_Box.GetDetail(); }
    SummonTypeSelectController* GetTypeSelect() const { return typeSelectController.Get(); }
    SummonResultController* GetResult() const { return resultController.Get(); }
    SummonResultMonsterWindowController* GetResultWindow() const {
        return resultMonsterWindowController.Get();
    }
    MonsterDescriptionController* GetMonsterDescription() const { return m_MonsterInfo.GetUI(); }
    WebViewController* GetWebView() const { return m_Box.GetWebView(); }
    // This and GetResultPrizeList hand out references to the menu's own fields, so the caller sees
    // later changes and must copy whatever has to outlive the menu.
    const MasterRef<SummonMasterInfo>& GetSummonMast() const { return summonMast; }
    const SummonResultPrizeList& GetResultPrizeList() const { return summonResultPrizeDataList; }
    eSummonEffectType GetEffectType() const { return m_Effect.GetEffectType(); }
    // Answers from the state machine itself, so there is no separate flag to keep in step: true
    // while the current function is the FSM's default one.
    bool IsChanging() const { return stateMachine.Curr() == FSM::StateFunc(&FSM::State_Default); }

    // The pick-up monster's page, played by its flow.
    void SummonMonsterDescriptionState(FSM::Case c) { m_MonsterInfo.State(c); }
    // The flow drops the request unless the menu is in the summon detail state, so a late tap does
    // nothing.
    void OnSummonPickUpMonsterDetailRequest(int monsterID) {
        m_MonsterInfo.OnPickUpMonsterDetailRequest(monsterID);
    }
    // Ignored outside the description state, for the same reason.
    void OnSummonMonsterDescriptionBackRequest() { m_MonsterInfo.OnBackRequest(); }
    // The box summon's states and handlers, played by its flow.
    void BoxSummonDetailState(FSM::Case c) { m_Box.DetailState(c); }
    void BoxSummonEffectState(FSM::Case c) { m_Box.EffectState(c); }
    void BoxSummonResultState(FSM::Case c) { m_Box.ResultState(c); }
    void OnBoxSummonSelect() { m_Box.OnSelect(); }
    void OnBoxSummonDetailBackRequest() { m_Box.OnDetailBackRequest(); }
    void OnBoxSummonRequest(bool multiple) { m_Box.OnRequest(multiple); }
    void OnBoxSummonResetPrizeRequest() { m_Box.OnResetPrizeRequest(); }
    void OnBoxSummonShowEventDetailRequest() { m_Box.OnShowEventDetailRequest(); }
    void OnBoxSummonShowPrizeRequest() { m_Box.OnShowPrizeRequest(); }
    // The effect kind of a summon's best monster: silver up to Rare, gold above.
    static eSummonEffectType EffectTypeOf(const MonsterMasterInfo& monster) {
        return SummonEffectFlow::EffectTypeOf(monster);
    }

    // The pick-up's week of a summon, -1 without pick-ups.
    static int WeekIndexOf(int summonID);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenMenuBG(const std::string& title, ButtonClickDelegate back);
    // The hub's bottom bar and the back key together.
    void SetBars(bool enabled);
    static UICommonMessageWindow* MsgWindow();
    void ShowOK(std::string_view key, UICommonMessageWindow::Size size, std::function<void()> after);
    // The pick-up flow hides the shop model when its page appears and shows it again on closing,
    // so the two calls must stay paired on every way out.
    void SetShopModelVisible(bool visible);
    bool IsMapModelLoaded() const;
    // A screen of the menu from its template, under the menu unless a parent is given.
    template <class T>
    T* MakeScreen(const std::string& path, engine::Transform* parent = nullptr) {
        // The result is null both when the template can't be instantiated and when the new object
        // carries no T, so callers test it before use.
        engine::GameObject* go = engine::Template::Instantiate(path, parent ? parent : transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Closes a screen and destroys it once closed; with registerTest the state change waits for it.
    template <class T>
    void CloseScreen(engine::Ref<T>& screen, bool registerTest) {
        T* s = screen.Get();
        // A screen that was never opened, or is already gone, needs no closing and adds no wait.
        if (!s) return;
        // Keeps hold of the object rather than the component, because the object is what gets
        // destroyed and what the wait below looks at.
        engine::Ref<engine::GameObject> obj(s->gameObject());
        // Queued before Close is called, since a screen may run its callback at once. The test
        // turns true when the object has been destroyed, not merely when its closing has begun.
        if (registerTest) changeStateTask.push_back([obj] { return !obj; });
        // The callback clears the field through this pointer, possibly much later. The field must
        // therefore be a member of the menu or of one of its flows, which live as long as the menu
        // that IfAlive checks. It is cleared whatever it then holds, so a new screen may go into
        // it only after the old one has closed.
        engine::Ref<T>* field = &screen;
        s->Close(engine::IfAlive(this, [obj, field](SummonMenuController&) {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
            *field = nullptr;
        }));
    }

    void OpenMainMenu();
    void OpenSummonDetail();
    void SummonStart();
    void OnSummonResponse(const SummonResponse& response);
    void OpenResultPrizeList(const std::string& title, ButtonClickDelegate decide);
    void EndResultDisplay();
    void OpenVCUse();

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    // Each entry is a test that returns true once its screen is gone. CloseScreen adds one on
    // request, and the pick-up flow adds its own when it closes its page.
    Util::TaskList changeStateTask;
    std::function<void()> onClose;
    // Stays at -1 until DirectJump stores a shop id.
    int directJump = -1;
    bool m_Started = false;
    bool m_Loaded = false;

    // These are null while their screen isn't open, so every use has to test them, and CloseScreen
    // empties the one it is given when the closing ends.
    engine::Ref<SummonMainMenuController> mainMenuController;
    engine::Ref<SummonDetailController> detailController;
    engine::Ref<SummonTypeSelectController> typeSelectController;
    engine::Ref<SummonResultController> resultController;
    engine::Ref<SummonResultMonsterWindowController> resultMonsterWindowController;
    engine::Ref<MapModel> mapModel;

    MasterRef<SummonMasterInfo> summonMast;
    int summonCount = 1;
    SummonResultPrizeList summonResultPrizeDataList;
    FSM::StateFunc m_VCUsePrevState;
    bool m_SummonMenuBackFlag = false;

    // The box summon, the effect and the pick-up page, each with its own fields.
    SummonBoxFlow m_Box{*this};
    SummonEffectFlow m_Effect{*this};
    // The flow holds a reference to its menu and can't be copied. The copy constructor leaves it
    // out, so this initializer runs there as well and binds the new flow to the new menu, not to
    // the template.
    SummonMonsterInfoFlow m_MonsterInfo{*this};
};
