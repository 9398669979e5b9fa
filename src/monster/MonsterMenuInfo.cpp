// The information menu of the monster menu: the list, then one monster's description with lock,
// feeding, skill rearrangement and stepping through the list.
#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {
// Gives an owned std::string, so a caption can stand beside std::string() in a conditional and be
// captured by a callback.
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// ---- description helpers

void MonsterMenuController::OpenDescription(const PlayerMonsterInfo& monsterInfo, ButtonClickDelegate feed,
                                            ButtonClickDelegate lock, ButtonClickDelegate prev,
                                            ButtonClickDelegate next, ButtonClickDelegate skillRearrange) {
    // A description that is already open is kept and refilled. This is how a step to another
    // monster changes the contents without closing the screen.
    if (!descriptionController) {
        engine::GameObject* go = engine::Template::Instantiate(monsterDescriptionPrefab, FarRoot());
        descriptionController = go ? go->GetComponent<MonsterDescriptionController>() : nullptr;
    }
    MonsterDescriptionController* d = descriptionController.Get();
    if (!d) return;
    // An empty delegate counts as false, so passing nullptr switches its button off.
    // LoadModelAndOpenDescription passes five of them and gets a screen without active buttons.
    // The tests have to come before the moves below, because a moved-from std::function has no
    // dependable state.
    d->SetFeedButtonEnabled(static_cast<bool>(feed));
    d->SetLockButtonEnabled(static_cast<bool>(lock));
    d->SetPrevMonsterButtonEnabled(static_cast<bool>(prev));
    d->SetNextMonsterButtonEnabled(static_cast<bool>(next));
    d->SetSkillRearrangeButtonEnabled(static_cast<bool>(skillRearrange));
    d->feedButtonDelegate = std::move(feed);
    d->lockButtonDelegate = std::move(lock);
    d->prevMonsterButtonDelegate = std::move(prev);
    d->nextMonsterButtonDelegate = std::move(next);
    d->skillRearrangeButtonDelegate = std::move(skillRearrange);
    d->Open(monsterInfo, nullptr);
}

// Closes the description and makes the state change under way wait for it. The wait ends when the
// close callback has cleared descriptionController, or when the menu itself is gone.
void MonsterMenuController::CloseDescription() {
    MonsterDescriptionController* d = descriptionController.Get();
    if (!d) return;
    engine::Ref<MonsterMenuController> self(this);
    // Queued before Close, so that it is in place even if the close calls back at once; the
    // condition is then simply true at its first check.
    changeStateTask.push_back([self] { return !self || !self->descriptionController; });
    d->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        // The object must last until its close has finished, so it is destroyed here and not right
        // after the call to Close.
        if (MonsterDescriptionController* c = s.descriptionController.Get())
            engine::Object::Destroy(c->gameObject());
        s.descriptionController = nullptr;
    }));
}

// The caption names what a press will do, not the present state: a favorite monster shows the
// unlock text.
void MonsterMenuController::UpdateMonsterLockButtonCaption(const PlayerMonsterInfo& monsterInfo) {
    if (MonsterDescriptionController* d = descriptionController.Get())
        d->SetLockButtonCaption(monsterInfo.isFavorite ? T(AllText::HomeMonsterDescriptionUnlockButton)
                                                       : T(AllText::HomeMonsterDescriptionLockButton));
}

// Finds the target in tmpPlayerInfo's list and returns the ID of the monster offset places away,
// wrapping at both ends. With no list, or a target that is not in it, the present target is
// returned, so a step stays where it is.
int MonsterMenuController::CalcDescriptionPlayerMonsterIDWithOffset(int offset) const {
    if (!tmpPlayerInfo || tmpPlayerInfo->monsterList.empty()) return targetPlayerMonsterID;
    const auto& list = tmpPlayerInfo->monsterList;
    // Signed, because with size_t the -1 of a backward step would become a huge number before the
    // modulo.
    const int n = static_cast<int>(list.size());
    auto it = std::find_if(list.begin(), list.end(), [this](const std::shared_ptr<PlayerMonsterInfo>& m) {
        return m && m->playerMonsterID == targetPlayerMonsterID;
    });
    if (it == list.end()) return targetPlayerMonsterID;
    const int i = static_cast<int>(it - list.begin());
    // ((x % n) + n) % n keeps any offset in range.
    const int at = ((offset + i) % n + n) % n;
    // With five monsters and the first as target, offset -1 gives (-1 % 5 + 5) % 5 = 4, the last
    // one; offset +1 from the last gives 5 % 5 = 0, the first. An empty slot keeps the target.
    return list[at] ? list[at]->playerMonsterID : targetPlayerMonsterID;
}

// ---- the description model

void MonsterMenuController::LoadMonsterDescriptionModel(const MonsterModelIDMasterInfo& modelIDMast,
                                                        MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                                                        eHomeMapModelType mapModelType,
                                                        std::function<void()> onModelLoad) {
    // One view serves every model: it is created on first use and then given new model info.
    // monsterEffectRoot points into that view, so the two have to be set and cleared together.
    if (!descriptionModelController) {
        descriptionModelController =
            Create<MonsterDescriptionModelViewController>(descriptionModelPrefab, modelRoot.Get());
        if (MonsterDescriptionModelViewController* view = descriptionModelController.Get())
            monsterEffectRoot = view->EffectRoot;
    }
    MonsterDescriptionModelViewController* view = descriptionModelController.Get();
    // This path takes no share. ReleaseMonsterDescriptionModel also does nothing without a view,
    // so the count stays balanced for the caller.
    if (!view) {
        // Nothing to wait for: the screens open without a model.
        if (onModelLoad) onModelLoad();
        return;
    }
    view->SetModelInfo(modelIDMast, std::move(viewMast), mapModelType, std::move(onModelLoad));
    view->LoadModel();
    // Each load adds one share, even when the view is reused, and the caller has to give it back.
    // If the load calls back at once, a release in the callback comes before this line and the
    // count may touch 0 briefly; that does no harm, since the count is acted on only in
    // OnStateMachineUpdated.
    RetainMonsterDescriptionModel();
}

void MonsterMenuController::RetainMonsterDescriptionModel() {
    if (descriptionModelController) ++monsterDescriptionModelRetainCount;
}

// Only lowers the count. The view stays until OnStateMachineUpdated looks at it, so a state that
// releases its share on leaving and a next one that loads before that check can go on using the
// same view.
void MonsterMenuController::ReleaseMonsterDescriptionModel() {
    if (descriptionModelController) --monsterDescriptionModelRetainCount;
}

// A share alone is not enough: the view must also report a model. A view whose shares are all
// returned counts as absent although it has yet to be destroyed.
bool MonsterMenuController::IsMonsterDescriptionModelExist() const {
    const MonsterDescriptionModelViewController* view = descriptionModelController.Get();
    return view && view->IsModelExist() && monsterDescriptionModelRetainCount > 0;
}

// Drops the view whatever shares are still held. A holder that releases later changes nothing,
// because the release is skipped without a view.
void MonsterMenuController::UnloadMonsterDescriptionModel() {
    if (MonsterDescriptionModelViewController* view = descriptionModelController.Get())
        engine::Object::Destroy(view->gameObject());
    descriptionModelController = nullptr;
    monsterEffectRoot = nullptr;
    monsterDescriptionModelRetainCount = 0;
}

void MonsterMenuController::OnStateMachineUpdated() {
    // The one place here where a count below 1 leads to unloading, after the states have had their
    // chance to take a new share.
    if (monsterDescriptionModelRetainCount < 1 && descriptionModelController) UnloadMonsterDescriptionModel();
}

// Returns false when the monster has no master data. Then no load starts, no share is taken and
// onModelLoad is never called, so the caller has to open its screen itself.
bool MonsterMenuController::LoadMonsterModelOf(const PlayerMonsterInfo& monster,
                                               MasterRef<MonsterDescriptionViewMasterInfo> viewMast,
                                               eHomeMapModelType mapModelType,
                                               std::function<void()> onModelLoad) {
    const auto master = monster.monsterMaster();
    if (!master) return false;
    LoadMonsterDescriptionModel(BattleTestParamLoader::DecodeModelName(master->modelName),
                                std::move(viewMast), mapModelType, std::move(onModelLoad));
    return true;
}

namespace {
// Looks up the view data by the category and generation decoded from the model name. It is null
// without master data, the same condition on which LoadMonsterModelOf refuses to load.
MasterRef<MonsterDescriptionViewMasterInfo> DescriptionViewOf(const PlayerMonsterInfo& monster) {
    const auto master = monster.monsterMaster();
    if (!master) return nullptr;
    const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
    return MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(id.monsterModelCategory,
                                                                               id.generation);
}
}  // namespace

// Shows a monster's description for viewing only, with the caller's title and back handler. False
// means the monster was not found; true means the screen is open or waiting for its model, and it
// stays unopened if the state changes first. The model share taken by the load is left for the
// caller to release.
bool MonsterMenuController::LoadModelAndOpenDescription(int playerMonsterID, const std::string& title,
                                                        ButtonClickDelegate back) {
    auto monster = tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(playerMonsterID) : nullptr;
    if (!monster) return false;
    // Captures by value, since the load may finish long after this function has returned; the
    // shared pointer keeps the monster's record alive until then.
    auto open = [monster, title, back](MonsterMenuController& s) {
        s.RequestFullScreen(true);
        s.OpenMenuBG(eMonsterMenuBGIconType::Party, title, back, nullptr);
        // The header and the back stack get the same handler, so whichever is used, that handler
        // has to pop this entry.
        s.PushBack(back);
        s.OpenDescription(*monster, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    // Only the state that asked opens the screen, however late the model comes.
    const FSM::StateFunc state = stateMachine.Curr();
    auto onLoad = engine::IfAlive(this, [open, state](MonsterMenuController& s) {
        if (s.IsState(state)) open(s);
    });
    // No load was started, so the callback will not come and the screen is opened here without a
    // new model.
    if (!LoadMonsterModelOf(*monster, DescriptionViewOf(*monster), eHomeMapModelType::MonsterDescription,
                            onLoad))
        open(*this);
    return true;
}

// ---- monster select

void MonsterMenuController::DescribeMonsterSelectState(FSM::Case c) {
    // The address of m_BackBtnDescriptionFlag goes along with the back handler. Going back clears
    // the flag and pops the entry, while choosing a monster leaves both, so the list's handler
    // remains on the stack beneath the description's.
    if (c == FSM::Case::Init) {
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
            engine::IfAlive(this, &MonsterMenuController::OnDescribeMonsterSelectBackRequest),
            &m_BackBtnDescriptionFlag,
            engine::IfAlive(this, [](MonsterMenuController& s, int id) { s.OnDescribeMonsterSelect(id); }),
            true, false);
        MarkListPanels(false);
    } else if (c == FSM::Case::Exit) {
        CloseMonsterList();
    }
}

void MonsterMenuController::OnDescribeMonsterSelectBackRequest() {
    // A press can arrive when the menu has already moved on. Without this test it would pop
    // another screen's back handler.
    if (!IsState<&MonsterMenuController::DescribeMonsterSelectState>()) return;
    m_BackBtnDescriptionFlag = false;
    BackBtnMgr::Pop();
    Cancel();
    SetStateFunc(State<&MonsterMenuController::MainState>());
}

void MonsterMenuController::OnDescribeMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::DescribeMonsterSelectState>()) return;
    // Set before the state change, because the load sub state reads the target to decide what to
    // show.
    targetPlayerMonsterID = playerMonsterID;
    SetStateFunc(State<&MonsterMenuController::MonsterDescriptionState>());
}

// ---- description

void MonsterMenuController::MonsterDescriptionState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Each entry starts with the load, which goes on to the default sub state by itself
            // once the description is open.
            subStateMachine.ChangeStateImmediate(
                State<&MonsterMenuController::MonsterDescriptionLoadState>());
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // The sub state goes first, so that an open feeding or rearrangement screen gets its
            // Exit while the description still stands.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseDescription();
            // Gives back the one share the load sub state left with this state; the view itself
            // goes at a later check of the count.
            ReleaseMonsterDescriptionModel();
            break;
    }
}

namespace {
// Guards the handlers below: a request counts only while the description is the main state and the
// expected sub state is current. A second tap during a load, a dialog or a request is thereby
// dropped.
bool InDescriptionSub(MonsterMenuController& s, FSM::StateFunc sub) {
    return s.IsState<&MonsterMenuController::MonsterDescriptionState>() && s.IsSubState(sub);
}
}  // namespace

// A step to another monster keeps the one share the state holds: the share of the model shown
// before is given back once the new one stands.
void MonsterMenuController::MonsterDescriptionLoadState(FSM::Case c) {
    // There is nothing to do per update; the load callback moves the machine on. Until it comes,
    // the handlers that ask for the default sub state ignore their buttons.
    if (c != FSM::Case::Init) return;
    auto monster =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    if (!monster) {
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionDefaultState>());
        return;
    }
    // Read before the load, which takes a share of its own. On first entry it is false and the
    // count goes from 0 to 1. On a step it is true, the load makes 2 of 1, and the release in the
    // callback brings it back to 1.
    const bool held = IsMonsterDescriptionModelExist();
    auto onLoad = engine::IfAlive(this, [held](MonsterMenuController& s) {
        // The model may arrive after the player has left; opening the description then would put
        // it over another screen.
        if (!InDescriptionSub(s, s.State<&MonsterMenuController::MonsterDescriptionLoadState>())) return;
        if (held) s.ReleaseMonsterDescriptionModel();
        s.OpenLoadedDescription();
    });
    // A refused load took no share, so there is none to give back, whatever held says.
    if (!LoadMonsterModelOf(*monster, DescriptionViewOf(*monster), eHomeMapModelType::MonsterDescription,
                            onLoad))
        OpenLoadedDescription();
}

void MonsterMenuController::OpenLoadedDescription() {
    // Reached from the load callback, or directly when no load was started. It looks the monster
    // up again by the target ID, fills the description and ends in the default sub state, where
    // the buttons begin to answer.
    auto monster =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    if (!monster) return;
    RequestFullScreen(true);
    // The screen stores these delegates, so each is wrapped to do nothing once the menu is gone.
    OpenDescription(*monster, engine::IfAlive(this, &MonsterMenuController::OnDescriptionFeedRequest),
                    engine::IfAlive(this, &MonsterMenuController::OnDescriptionLockRequest),
                    engine::IfAlive(this, &MonsterMenuController::OnDescriptionPrevMonsterRequest),
                    engine::IfAlive(this, &MonsterMenuController::OnDescriptionNextMonsterRequest),
                    engine::IfAlive(this, &MonsterMenuController::OnDescriptionSkillRearrangeRequest));
    // Has to follow OpenDescription, as it needs the controller. A step can lead from a locked
    // monster to an unlocked one, so the caption is set each time.
    UpdateMonsterLockButtonCaption(*monster);
    if (MonsterDescriptionController* d = descriptionController.Get())
        d->SetSkillRearrangeButtonCaption(T(AllText::HomeMonsterDescriptionSkillRearrangeButton));
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionDefaultState>());
}

void MonsterMenuController::MonsterDescriptionDefaultState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // Runs again on every return from lock, feeding or rearrangement. The latter two replace the
    // header's handlers with their own, so the description's must be put back here.
    OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
               engine::IfAlive(this, &MonsterMenuController::OnDescriptionBackRequest),
               engine::IfAlive(this, &MonsterMenuController::OnDescriptionEvolutionInfoRequest));
    if (MonsterDescriptionController* d = descriptionController.Get()) {
        // OpenDescriptionFeed turns these five buttons off and relies on this to turn them on
        // again.
        d->SetFeedButtonEnabled(true);
        d->SetLockButtonEnabled(true);
        d->SetPrevMonsterButtonEnabled(true);
        d->SetNextMonsterButtonEnabled(true);
        d->SetSkillRearrangeButtonEnabled(true);
    }
    // This sub state is entered many times in one visit, but its handler may be pushed only once.
    // After opening, locking and stepping there is still a single entry, which matches the single
    // Pop in OnDescriptionBackRequest.
    if (!m_BackBtnDescriptionDefaultFlag) {
        PushBack(engine::IfAlive(this, &MonsterMenuController::OnDescriptionBackRequest));
        m_BackBtnDescriptionDefaultFlag = true;
    }
    // The header's sort button is the evolution button; an empty caption hides it.
    auto monster =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    // Evolvable means that at least one evolution starts from this monster's ID; whether the
    // player can afford it plays no part.
    const bool evolvable =
        monster &&
        !MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID).empty();
    if (MonsterMenuBGController* header = menuBGController.Get())
        header->SetSortButtonCaption(evolvable ? T(AllText::HomeMonsterDescriptionSortButton)
                                               : std::string());
}

void MonsterMenuController::OnDescriptionBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>())) return;
    // Cleared along with the Pop below, so that the next visit pushes its handler again.
    m_BackBtnDescriptionDefaultFlag = false;
    SetStateFunc(State<&MonsterMenuController::DescribeMonsterSelectState>());
    BackBtnMgr::Pop();
    Cancel();
}

void MonsterMenuController::OnDescriptionPrevMonsterRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>())) return;
    // The new target must be in place before the load sub state starts. The main state does not
    // change, so the description stays open and is refilled.
    targetPlayerMonsterID = CalcDescriptionPlayerMonsterIDWithOffset(-1);
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionLoadState>());
}

void MonsterMenuController::OnDescriptionNextMonsterRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>())) return;
    // The same path in the other direction: from the last monster it comes round to the first.
    targetPlayerMonsterID = CalcDescriptionPlayerMonsterIDWithOffset(+1);
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionLoadState>());
}

void MonsterMenuController::OnDescriptionFeedRequest() {
    // Feeding, lock and rearrangement start from the default sub state only, so two of them cannot
    // overlap.
    if (InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>()))
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionFeedState>());
}

void MonsterMenuController::OnDescriptionLockRequest() {
    if (InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>()))
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionLockState>());
}

void MonsterMenuController::OnDescriptionSkillRearrangeRequest() {
    if (InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionDefaultState>()))
        subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuController::MonsterDescriptionSkillRearrangeState>());
}

// ---- lock

void MonsterMenuController::MonsterDescriptionLockState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    auto monster =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    // Without a dialog no answer would ever come, and the buttons work only in the default sub
    // state, so it has to go back there at once.
    if (!monster || !win) {
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionDefaultState>());
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    // Kept so that the answer callback can find the window and close it.
    commonWindow = win;
    const char* key = monster->isFavorite ? AllText::HomeMonsterDescriptionUnlockConfirmDialogMessageFormat
                                          : AllText::HomeMonsterDescriptionLockConfirmDialogMessageFormat;
    const MonsterMasterInfo* mast = monster->monsterMaster().get();
    // The question follows the present lock state. A monster without master data is asked about
    // with an empty name.
    win->Open_NoYes(engine::Format(T(key), mast ? mast->name : std::string()),
                    UICommonMessageWindow::Size::LINE2,
                    engine::IfAlive(this, [](MonsterMenuController& s, bool isYes) {
                        // On yes, the lock sub state stays until the response, which blocks
                        // further taps; on no, it returns to the default at once.
                        if (isYes) {
                            MonsterTransactionManager::Instance().ToggleMonsterLock(
                                s.targetPlayerMonsterID,
                                engine::IfAlive(&s, [](MonsterMenuController& h, const BaseResponse& r) {
                                    // The response can come after the player has left the
                                    // description, where changing the sub state would disturb
                                    // whatever runs then.
                                    if (!h.IsState<&MonsterMenuController::MonsterDescriptionState>()) return;
                                    if (r.Error == eNetworkError::Success && h.tmpPlayerInfo) {
                                        if (auto m = h.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(
                                                h.targetPlayerMonsterID)) {
                                            // The menu's screens read tmpPlayerInfo, so the flag
                                            // is flipped there by hand, and only on success. The
                                            // target is still the monster asked about, since steps
                                            // are refused during the lock sub state.
                                            m->isFavorite = !m->isFavorite;
                                            h.UpdateMonsterLockButtonCaption(*m);
                                        }
                                    }
                                    // Done on failure as well, or the description would stay
                                    // without working buttons.
                                    h.subStateMachine.ChangeStateImmediate(
                                        h.State<&MonsterMenuController::MonsterDescriptionDefaultState>());
                                }));
                        } else {
                            s.subStateMachine.ChangeStateImmediate(
                                s.State<&MonsterMenuController::MonsterDescriptionDefaultState>());
                            s.Cancel();
                        }
                        // Runs for both answers and does not wait for the response; after a yes
                        // the window is gone while the request may still be pending.
                        if (UICommonMessageWindow* w = s.commonWindow.Get()) {
                            w->Close();
                            engine::Object::Destroy(w->gameObject());
                        }
                        s.commonWindow = nullptr;
                    }));
}

// ---- feeding

void MonsterMenuController::OpenDescriptionFeed(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo) {
    OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
               engine::IfAlive(this, &MonsterMenuController::OnDescriptionFeedBackRequest), nullptr);
    // Lies on top of the description's own entry, so one back press leaves feeding and the next
    // leaves the description.
    PushBack(engine::IfAlive(this, &MonsterMenuController::OnDescriptionFeedBackRequest));
    if (MonsterDescriptionController* d = descriptionController.Get()) {
        d->SetFeedButtonEnabled(false);
        d->SetLockButtonEnabled(false);
        d->SetPrevMonsterButtonEnabled(false);
        d->SetNextMonsterButtonEnabled(false);
        d->SetSkillRearrangeButtonEnabled(false);
    }
    engine::GameObject* go = engine::Template::Instantiate(descriptionFeedPrefab, NearRoot());
    MonsterDescriptionFeedController* feed =
        go ? go->GetComponent<MonsterDescriptionFeedController>() : nullptr;
    descriptionFeedController = feed;
    // By now the header and the back handler are set, so the player can still get back when the
    // screen could not be made.
    if (!feed || !monsterInfo) return;
    // Feeding changes the monster while the description is visible behind it, so each update is
    // passed on to keep its figures current.
    feed->onMonsterInfoUpdate =
        engine::IfAlive(this, [](MonsterMenuController& s, const PlayerMonsterInfo& m) {
            if (MonsterDescriptionController* d = s.descriptionController.Get()) d->SetMonsterInfo(m);
        });
    // The feeding screen plays its eating and touching motions on the model shown.
    feed->Open(monsterInfo, descriptionModelController.Get(), menuBGController.Get());
}

void MonsterMenuController::CloseDescriptionFeed() {
    MonsterDescriptionFeedController* feed = descriptionFeedController.Get();
    // The field is emptied before the close ends, so the menu counts the screen as gone at once.
    // Unlike CloseDescription, this queues no wait for the state change.
    descriptionFeedController = nullptr;
    if (!feed) return;
    // The callback holds only this Ref and nothing of the menu, so it can finish even if the menu
    // is gone, and it skips an object already destroyed.
    engine::Ref<engine::GameObject> go(feed->gameObject());
    feed->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuController::MonsterDescriptionFeedState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Feeding works on the player's main data, whereas the rest of the description reads
        // tmpPlayerInfo.
        const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
        OpenDescriptionFeed(player ? player->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID)
                                   : nullptr);
    } else if (c == FSM::Case::Exit) {
        // Refreshes the temporary data after feeding, before the default sub state looks the
        // monster up again.
        UpdateTemporaryData();
        CloseDescriptionFeed();
    }
}

void MonsterMenuController::OnDescriptionFeedBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionFeedState>())) return;
    // Removes the entry pushed by OpenDescriptionFeed; the description's entry is on top again.
    BackBtnMgr::Pop();
    Cancel();
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionDefaultState>());
}

// ---- skill rearrangement

void MonsterMenuController::OpenMonsterSkillRearrange(const PlayerMonsterInfo& monsterInfo) {
    OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
               engine::IfAlive(this, &MonsterMenuController::OnDescriptionSkillRearrangeBackRequest),
               nullptr);
    engine::GameObject* go = engine::Template::Instantiate(skillRearrangePrefab, NearRoot());
    MonsterSkillRearrangeController* screen =
        go ? go->GetComponent<MonsterSkillRearrangeController>() : nullptr;
    skillRearrangeController = screen;
    if (screen) {
        // The screen hands over its own kind of list, which is copied into the std::vector<int>
        // the request takes.
        screen->Init(monsterInfo, engine::IfAlive(this, [](MonsterMenuController& s, const auto& list) {
                         s.OnDescriptionSkillRearrangeDecide(std::vector<int>(list.begin(), list.end()));
                     }));
        screen->Open(nullptr);
    }
    // Pushed even when the screen could not be made, since both the back request and the response
    // pop one entry.
    PushBack(engine::IfAlive(this, &MonsterMenuController::OnDescriptionSkillRearrangeBackRequest));
}

void MonsterMenuController::CloseMonsterSkillRearrange() {
    MonsterSkillRearrangeController* screen = skillRearrangeController.Get();
    // Closes in the same way as the feeding screen: the field is emptied first, and the object
    // goes when the close calls back.
    skillRearrangeController = nullptr;
    if (!screen) return;
    engine::Ref<engine::GameObject> go(screen->gameObject());
    screen->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuController::MonsterDescriptionSkillRearrangeState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        auto monster =
            tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
        if (monster) OpenMonsterSkillRearrange(*monster);
    } else if (c == FSM::Case::Exit) {
        // Also reached on the change to the request sub state, so the screen closes as soon as an
        // order is decided, before the response is in.
        CloseMonsterSkillRearrange();
    }
}

// Empty because being the current sub state is its whole effect: while the request runs, the
// guards refuse back, a second decision and the description's buttons. The response callback leads
// out of it.
void MonsterMenuController::MonsterDescriptionSkillRearrangeRequestState(FSM::Case) {}

void MonsterMenuController::OnDescriptionSkillRearrangeBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionSkillRearrangeState>()))
        return;
    BackBtnMgr::Pop();
    Cancel();
    subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::MonsterDescriptionDefaultState>());
}

void MonsterMenuController::OnDescriptionSkillRearrangeDecide(const std::vector<int>& list) {
    if (!InDescriptionSub(*this, State<&MonsterMenuController::MonsterDescriptionSkillRearrangeState>()))
        return;
    // Changed before the request is sent. If the response came at once, a change made afterwards
    // would overwrite its return to the default sub state.
    subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuController::MonsterDescriptionSkillRearrangeRequestState>());
    MonsterTransactionManager::Instance().RearrangeMonsterActiveSkill(
        targetPlayerMonsterID, list,
        engine::IfAlive(this, [list](MonsterMenuController& s, const BaseResponse& r) {
            // If the description has been left, nothing is applied or popped, as the top of the
            // stack may belong to another screen.
            if (!s.IsState<&MonsterMenuController::MonsterDescriptionState>()) return;
            if (r.Error == eNetworkError::Success && s.tmpPlayerInfo) {
                if (auto m = s.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(s.targetPlayerMonsterID)) {
                    // The decided order is applied to the menu's own data only on success, then
                    // the open description is given the changed monster. After a failure both keep
                    // the old order.
                    PlayerLogic::RearrangeMonsterActiveSkill(*m, list);
                    if (MonsterDescriptionController* d = s.descriptionController.Get())
                        d->SetMonsterInfo(*m);
                }
            }
            // Needed on success and failure alike: the entry pushed with the rearrangement screen
            // is still there, because the back request is refused while the request runs.
            BackBtnMgr::Pop();
            s.subStateMachine.ChangeStateImmediate(
                s.State<&MonsterMenuController::MonsterDescriptionDefaultState>());
        }));
}
