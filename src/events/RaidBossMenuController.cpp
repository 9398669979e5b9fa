/*
 * Runs the raid boss menu as a state machine: it fetches the encounters, lets the player pick a
 * boss, shows the sortie screen with its BP cost, then hands the pick and a supporter to the
 * delegate given to Open. Ranking, web and record pages branch off the boss list. Screens are
 * built in a state's Init case, some of them after a server answer, and taken down in its Exit
 * case. The encounter answer fetched at the start is shared by the later states, with
 * m_EncounterListIdx naming the chosen row. Server callbacks check m_RequestSerial and the current
 * state first, so late answers are dropped.
 */
#include "events/RaidBossMenuController.h"

#include "battle/scene/BattleUIBar.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "events/ArenaRankingTopController.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/NetworkMgr.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/SupporterMenuController.h"
#include "social/EventLogic.h"
#include "ui/BackBtnMgr.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using EncounterInfo = GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo;
using EntryInfo = GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo;

namespace {

std::string T(const char* key) {
    return TextManager::GetText(key);
}

// The result can be empty, so callers test it. It is asked for at each use and not kept, so that
// bp and the party are read as they stand at that moment.
std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// A screen object filling the menu.
engine::GameObject* MakeScreen(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta give the rect its parent's size, also
    // after the parent is resized.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
}

// Web views and the cost warning are hung on the UI canvas; without a canvas they go under the
// transform passed in, so they still have a parent.
engine::Transform* CanvasOr(engine::Transform* fallback) {
    engine::GameObject* canvas = UIController::GetUICanvas();
    return canvas ? canvas->transform() : fallback;
}

}  // namespace

// ---- boss row

// ---- boss list

// ---- sortie screen

// ---- menu

void RaidBossMenuController::Open(SortieDelegate on_sortie) {
    m_OnSortie = std::move(on_sortie);
    if (MonsterMenuBGController* header = menuBGController.Get()) {
        // The header button looks m_Back up when it is pressed. A state therefore changes what the
        // button does through SetBack and need not touch the header.
        header->SetInfo(eMonsterMenuBGIconType::Party, T("RaidBossMenu_Title"),
                        engine::IfAlive(this, [](RaidBossMenuController& s) {
                            if (s.m_Back) s.m_Back();
                        }));
        header->SetSortButtonCaption("");
        header->SetBackButtonVisible(true);
    }
    stateMachine.Init(State<&RaidBossMenuController::State_GetRaidBossInfo>());
}

void RaidBossMenuController::Close(Action onClose) {
    // Screens are destroyed in the states' Exit cases and not here, so this change of state has to
    // do that work. A server answer arriving afterwards fails its handler's state test and builds
    // nothing.
    stateMachine.ChangeStateImmediate(FSM::State_Default);
    ClearBack();
    CloseWebView();
    if (onClose) onClose();
}

void RaidBossMenuController::Update() {
    stateMachine.Update();
}

// Matches the name against a fixed list, and an unknown name gives false. A new state needs a line
// of its own here before it can be asked for.
bool RaidBossMenuController::IsIn(const char* state) const {
    const std::string s = state;
    auto* self = const_cast<RaidBossMenuController*>(this);
    if (s == "GetRaidBossInfo") return self->IsState<&RaidBossMenuController::State_GetRaidBossInfo>();
    if (s == "SelectRaidBoss") return self->IsState<&RaidBossMenuController::State_SelectRaidBoss>();
    if (s == "Sortie") return self->IsState<&RaidBossMenuController::State_Sortie>();
    if (s == "SelectSupporter") return self->IsState<&RaidBossMenuController::State_SelectSupporter>();
    if (s == "Ranking") return self->IsState<&RaidBossMenuController::State_Ranking>();
    if (s == "RankingWeb") return self->IsState<&RaidBossMenuController::State_RankingWeb>();
    if (s == "RankingRewardWeb") return self->IsState<&RaidBossMenuController::State_RankingRewardWeb>();
    if (s == "Record") return self->IsState<&RaidBossMenuController::State_Record>();
    return false;
}

// The caller gets no sign that a request was dropped, so work that belongs to the new state goes
// in its Init case and not after this call.
void RaidBossMenuController::ChangeState(FSM::StateFunc state) {
    if (stateMachine.Next()) return;  // one change at a time: a second press waits for nothing
    stateMachine.ChangeState(state);
}

// Keeps a single BackBtnMgr entry for the whole menu. Going from boss list to sortie to supporters
// calls this three times but pushes once; the later calls just swap m_Back, so the one Pop in
// ClearBack balances the stack.
void RaidBossMenuController::SetBack(Action onBack) {
    m_Back = std::move(onBack);
    if (!m_BackPushed) {
        BackBtnMgr::Push(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (s.m_Back) s.m_Back();
        }));
        m_BackPushed = true;
    }
}

// Emptying m_Back also silences the header's back button, which runs the same action. The flag
// keeps a second call from popping an entry that belongs to someone else.
void RaidBossMenuController::ClearBack() {
    m_Back = nullptr;
    if (m_BackPushed) {
        BackBtnMgr::Pop();
        m_BackPushed = false;
    }
}

// The pending change is tested before the sound, so a press that leads nowhere stays silent.
void RaidBossMenuController::Back(FSM::StateFunc to) {
    if (stateMachine.Next()) return;
    SoundManager::PlaySE("COMMON_CANCEL", false);
    stateMachine.ChangeState(to);
}

// May be called with nothing built, as when a state is left before its server answer has come;
// m_Controller is then empty and nothing is destroyed.
void RaidBossMenuController::DestroyScreen() {
    if (engine::GameObject* go = m_Controller.Get()) engine::Object::Destroy(go);
    m_Controller = nullptr;
}

void RaidBossMenuController::State_GetRaidBossInfo(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The state test alone can't tell two visits to the same state apart. If request 1 is still
    // open when the menu is closed and opened again, the new request gets 2, and the answer to 1
    // is dropped although the state matches.
    const int serial = ++m_RequestSerial;
    RaidBossTransactionManager::Instance().GetRaidBossBattleInfo(engine::IfAlive(
        this, [serial](RaidBossMenuController& s, const GetRaidBossBattleInfoTransaction::Response& r) {
            if (serial != s.m_RequestSerial || !s.IsState<&RaidBossMenuController::State_GetRaidBossInfo>())
                return;
            s.m_EncounterResponse = r;
            // An error answer carries no list: it shows as an empty one.
            if (!s.m_EncounterResponse.raidBossEncounterInfoList)
                s.m_EncounterResponse.raidBossEncounterInfoList.emplace();
            // Without event info there is no event master either, which is why the web states test
            // m_EventMast before they read a URL from it.
            s.m_EventMast =
                r.raidBossEventInfo ? EventLogic::GetEventMasterInfo(r.raidBossEventInfo->eventID) : nullptr;
            s.ChangeState(s.State<&RaidBossMenuController::State_SelectRaidBoss>());
        }));
}

void RaidBossMenuController::State_SelectRaidBoss(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The boss list is the root of the menu, so back changes no state here. It passes the wish
        // to close to the owner through requestClose.
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (!s.IsState<&RaidBossMenuController::State_SelectRaidBoss>() || s.stateMachine.Next()) return;
            SoundManager::PlaySE("COMMON_CANCEL", false);
            if (s.requestClose) s.requestClose();
        }));
        // Event info in the answer decides the header's second button: with it the button opens
        // the ranking, from which the record can be reached, and without it the record directly.
        const bool ranking = static_cast<bool>(m_EncounterResponse.raidBossEventInfo);
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            header->SetSortButtonCaption(
                T(ranking ? "RaidBossMenu_RankingButton" : "RaidBossMenu_RecordButton"));
            header->sortButtonDelegate = engine::IfAlive(this, [ranking](RaidBossMenuController& s) {
                if (!s.IsState<&RaidBossMenuController::State_SelectRaidBoss>()) return;
                s.ChangeState(ranking ? s.State<&RaidBossMenuController::State_Ranking>()
                                      : s.State<&RaidBossMenuController::State_Record>());
            });
        }
        // -1 means no boss is chosen, and the range test in State_Sortie turns it away.
        m_EncounterListIdx = -1;
        engine::GameObject* go = MakeScreen("RaidBossSelect", transform());
        m_Controller = go;
        go->AddComponent<RaidBossSelectController>()->Init(
            m_EncounterResponse, engine::IfAlive(this, &RaidBossMenuController::OnSelectRaidBoss));
    } else if (c == FSM::Case::Exit) {
        DestroyScreen();
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            // The header outlives this screen. Left as it was, its button would still show the
            // ranking or record caption on the sortie screen.
            header->SetSortButtonCaption("");
            header->sortButtonDelegate = nullptr;
        }
    }
}

void RaidBossMenuController::OnSelectRaidBoss(int idx) {
    // The pending change must be tested before the index is stored. If row 2 is pressed and then
    // row 5 before the change happens, ChangeState would drop the second request, but the index
    // would already say 5 and the wrong boss would open.
    if (!IsState<&RaidBossMenuController::State_SelectRaidBoss>() || stateMachine.Next()) return;
    m_EncounterListIdx = idx;
    ChangeState(State<&RaidBossMenuController::State_Sortie>());
}

void RaidBossMenuController::State_Sortie(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            // Back is ignored while the BP recovery object exists, so the sortie screen stays in
            // place until that flow reports its result.
            if (s.IsState<&RaidBossMenuController::State_Sortie>() && !s.m_BPRecoverController)
                s.Back(s.State<&RaidBossMenuController::State_SelectRaidBoss>());
        }));
        // The optional can be read without a test because State_GetRaidBossInfo puts an empty list
        // in it when the answer had none.
        const auto& list = *m_EncounterResponse.raidBossEncounterInfoList;
        if (m_EncounterListIdx < 0 || m_EncounterListIdx >= static_cast<int>(list.size())) return;
        // A copy, because the callback needs the encounter after this function has returned, and
        // m_EncounterResponse is overwritten by the next fetch.
        const EncounterInfo info = list[static_cast<size_t>(m_EncounterListIdx)];
        const int serial = ++m_RequestSerial;
        RaidBossTransactionManager::Instance().GetRaidBossBattleEntryInfo(
            info.encounterUserID, info.playerRaidBossID,
            engine::IfAlive(this, [serial, info](RaidBossMenuController& s,
                                                 const GetRaidBossBattleEntryInfoTransaction::Response& r) {
                if (serial != s.m_RequestSerial || !s.IsState<&RaidBossMenuController::State_Sortie>())
                    return;
                s.m_EntryResponse = r;
                auto player = Player();
                const int userID = player ? player->userID : 0;
                int battleCount = 0;
                std::vector<EntryInfo> entries = r.entryPlayerInfoList.value_or(std::vector<EntryInfo>{});
                // An answer without the player's own entry reads as no sortie yet.
                for (const auto& e : entries)
                    if (e.userID == userID) battleCount = e.battleCount;
                // Two prices are kept: m_BaseBPCost depends on the battle count alone, m_BPCost
                // also on the player and the party. OnSortie compares them to see whether the
                // party adds a surcharge, and ToSupporter checks the player's bp against the full
                // one.
                s.m_BaseBPCost = RaidBossLogic::CalcRaidBossBattleBaseBPCost(battleCount);
                s.m_BPCost = player ? RaidBossLogic::CalcRaidBossBattleBPCost(
                                          *player, player->GetPartyMonsterInfoList(-1), battleCount)
                                    : s.m_BaseBPCost;
                engine::GameObject* go = MakeScreen("RaidBossSortie", s.transform());
                s.m_Controller = go;
                go->AddComponent<RaidBossSortieController>()->Init(
                    userID, info, entries, s.m_BaseBPCost,
                    engine::IfAlive(&s, &RaidBossMenuController::OnSortie));
            }));
    } else if (c == FSM::Case::Exit) {
        DestroyScreen();
        // The recovery flow is a separate object beside the sortie screen, so DestroyScreen does
        // not reach it.
        if (BPRecoverController* bp = m_BPRecoverController.Get()) engine::Object::Destroy(bp->gameObject());
        m_BPRecoverController = nullptr;
    }
}

void RaidBossMenuController::OnSortie() {
    // Presses are refused once a change is pending or the recovery flow is up; otherwise a second
    // press could open another warning or a second flow over the first.
    if (!IsState<&RaidBossMenuController::State_Sortie>() || stateMachine.Next() || m_BPRecoverController)
        return;
    auto player = Player();
    if (!player) return;
    // No surcharge, no warning. With a base of 10 and a full cost of 10 the sortie goes straight
    // on; with a full cost of 13 the player is first told of the 3 extra BP.
    if (m_BaseBPCost >= m_BPCost) {
        ToSupporter();
        return;
    }
    // How far the party is over the limit: a party cost of 46 against a maxPartyCost of 40 gives
    // 6. The party is asked for with the same argument as in State_Sortie, so that this figure
    // fits the price worked out there.
    const int excess =
        RaidBossLogic::CalcPartyCost(player->GetPartyMonsterInfoList(-1)) - player->maxPartyCost;
    UICommonMessageWindow* win = UIFactory::Instance()->MakeCommonMessageWindow();
    // If no window can be made the warning is skipped, and the sortie is not held up by it.
    if (!win) {
        ToSupporter();
        return;
    }
    win->transform()->SetParent(CanvasOr(transform()), false);
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        engine::Format(T("HomeQuestCostOverWarningDialogMessageFormat"), excess, m_BPCost - m_BaseBPCost),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [ref](RaidBossMenuController& s) {
            if (UICommonMessageWindow* w = ref.Get()) {
                // This window was made for the one warning, so it is destroyed as well as closed,
                // unlike the window in ShowMessage.
                w->Close();
                engine::Object::Destroy(w->gameObject());
            }
            s.ToSupporter();
        }));
}

void RaidBossMenuController::ToSupporter() {
    // Tested again because the call may come from the warning's OK button, long after OnSortie
    // made its own tests.
    if (!IsState<&RaidBossMenuController::State_Sortie>()) return;
    auto player = Player();
    // Having exactly the price is enough: 10 bp against a cost of 10 goes on to the supporters, 9
    // opens the recovery flow.
    if (player && player->bp < m_BPCost) {
        engine::GameObject* go = engine::GameObject::Create("BPRecover", transform());
        auto* flow = go->AddComponent<BPRecoverController>();
        m_BPRecoverController = flow;
        flow->Show(menuBGController.Get(), homeTopController.Get(), homeBottonController.Get(), gameObject(),
                   engine::IfAlive(this, [](RaidBossMenuController& s, BPRecoverController::eResult) {
                       // The result is not looked at. The flow is cleared away and the player
                       // stays on the sortie screen; the next press reads bp afresh and decides
                       // again.
                       if (BPRecoverController* bp = s.m_BPRecoverController.Get())
                           engine::Object::Destroy(bp->gameObject());
                       s.m_BPRecoverController = nullptr;
                   }));
        return;
    }
    ChangeState(State<&RaidBossMenuController::State_SelectSupporter>());
}

void RaidBossMenuController::State_SelectSupporter(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (!s.IsState<&RaidBossMenuController::State_SelectSupporter>()) return;
            // Back belongs to the supporter menu, which answers through requestClose when it wants
            // to leave. Until the list has arrived m_Controller is empty and the press has no
            // effect.
            if (engine::GameObject* go = s.m_Controller.Get())
                if (auto* menu = go->GetComponent<SupporterMenuController>()) {
                    if (!menu->InfoView()) SoundManager::PlaySE("COMMON_CANCEL", false);
                    menu->Back();
                }
        }));
        auto player = Player();
        const int serial = ++m_RequestSerial;
        QuestTransactionManager::Instance().GetSupporterInfo(
            player ? player->worldID : 1, player ? static_cast<int>(player->difficulty) : 0,
            engine::IfAlive(this, [serial](RaidBossMenuController& s, const GetSupporterInfoResponse& r) {
                if (serial != s.m_RequestSerial ||
                    !s.IsState<&RaidBossMenuController::State_SelectSupporter>())
                    return;
                // A failed request leads back to the sortie screen once the message is confirmed,
                // whereas an empty but successful list counts as a sortie without supporter.
                if (r.Error != eNetworkError::Success) {
                    s.ShowMessage(T("HomeQuestSupportMonsterErrorBack"), 0,
                                  engine::IfAlive(&s, [](RaidBossMenuController& me) {
                                      me.ChangeState(me.State<&RaidBossMenuController::State_Sortie>());
                                  }));
                    return;
                }
                if (r.supporterPlayerInfoList.empty()) {
                    // The supporter is null here, so whoever receives m_OnSortie must accept that.
                    // The whole encounter answer goes along because the index means nothing
                    // without its list.
                    if (s.m_OnSortie) s.m_OnSortie(s.m_EncounterListIdx, nullptr, s.m_EncounterResponse);
                    return;
                }
                engine::GameObject* go =
                    engine::Template::Instantiate(s.prefSupporterController, s.transform());
                SupporterMenuController* menu = go ? go->GetComponent<SupporterMenuController>() : nullptr;
                if (!menu) return;
                s.m_Controller = go;
                menu->SetSupporterInfoList(
                    {r.supporterPlayerInfoList.begin(), r.supporterPlayerInfoList.end()});
                menu->onSelectDelegate =
                    engine::IfAlive(&s, [](RaidBossMenuController& me,
                                           const std::shared_ptr<PlayerQuestSupporterInfo>& supporter) {
                        // Choosing a supporter changes no state in this menu; what happens next is
                        // up to the receiver of m_OnSortie.
                        if (me.IsState<&RaidBossMenuController::State_SelectSupporter>() && me.m_OnSortie)
                            me.m_OnSortie(me.m_EncounterListIdx, supporter, me.m_EncounterResponse);
                    });
                menu->requestClose = engine::IfAlive(&s, [](RaidBossMenuController& me) {
                    if (me.IsState<&RaidBossMenuController::State_SelectSupporter>())
                        me.ChangeState(me.State<&RaidBossMenuController::State_Sortie>());
                });
                // Opened last, when the list and both delegates are in place.
                menu->Open();
            }));
    } else if (c == FSM::Case::Exit) {
        DestroyScreen();
    }
}

void RaidBossMenuController::State_Ranking(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (s.IsState<&RaidBossMenuController::State_Ranking>())
                s.Back(s.State<&RaidBossMenuController::State_SelectRaidBoss>());
        }));
        engine::GameObject* go = engine::Template::Instantiate(prefRankingController, transform());
        ArenaRankingTopController* panel = go ? go->GetComponent<ArenaRankingTopController>() : nullptr;
        if (!panel) return;
        m_Controller = go;
        const auto& info = m_EncounterResponse.raidBossEventInfo;
        panel->SetEventInfo(eEventType::RaidBoss, info ? info->ranking : 0, info ? info->eventPoint : 0);
        panel->SetButtonInfo(0, T("RaidBossRankingMenu_RankingButton"));
        panel->SetButtonInfo(1, T("RaidBossRankingMenu_RankingRewardButton"));
        panel->SetButtonInfo(2, T("RaidBossRankingMenu_RecordButton"));
        // The button numbers are the indices given to SetButtonInfo above; changing the order
        // there means changing the tests here.
        panel->SetButtonClickListener(engine::IfAlive(this, [](RaidBossMenuController& s, int button) {
            if (!s.IsState<&RaidBossMenuController::State_Ranking>()) return;
            if (button == 0) s.ChangeState(s.State<&RaidBossMenuController::State_RankingWeb>());
            if (button == 1) s.ChangeState(s.State<&RaidBossMenuController::State_RankingRewardWeb>());
            if (button == 2) s.ChangeState(s.State<&RaidBossMenuController::State_Record>());
        }));
        panel->Open(nullptr);
    } else if (c == FSM::Case::Exit) {
        DestroyScreen();
    }
}

void RaidBossMenuController::State_RankingWeb(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (s.IsState<&RaidBossMenuController::State_RankingWeb>())
                s.Back(s.State<&RaidBossMenuController::State_Ranking>());
        }));
        // The ranking page is asked for with the user's ID, 0 without a player; the reward page is
        // opened without a form.
        engine::HttpForm form;
        auto player = Player();
        form.AddField("UserID", std::to_string(player ? player->userID : 0));
        OpenWebView(m_EventMast ? m_EventMast->rankingURL : "", &form,
                    State<&RaidBossMenuController::State_Ranking>());
    } else if (c == FSM::Case::Exit) {
        CloseWebView();
    }
}

void RaidBossMenuController::State_RankingRewardWeb(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SetBack(engine::IfAlive(this, [](RaidBossMenuController& s) {
            if (s.IsState<&RaidBossMenuController::State_RankingRewardWeb>())
                s.Back(s.State<&RaidBossMenuController::State_Ranking>());
        }));
        OpenWebView(m_EventMast ? m_EventMast->rankingRewardURL : "", nullptr,
                    State<&RaidBossMenuController::State_Ranking>());
    } else if (c == FSM::Case::Exit) {
        CloseWebView();
    }
}

void RaidBossMenuController::OpenWebView(const std::string& url, const engine::HttpForm* form,
                                         FSM::StateFunc back) {
    // Any earlier view goes first, since m_WebView can hold just one and would lose track of the
    // old object.
    CloseWebView();
    WebViewController* view = UIFactory::Instance()->MakeWebView();
    if (!view) return;
    view->transform()->SetParent(CanvasOr(transform()), false);
    m_WebView = view;
    // Passed on twice, for the page's "close" message and as the view's last argument. Should both
    // fire for one closing, Back ignores the second because the change is already pending.
    auto goBack = engine::IfAlive(this, [back](RaidBossMenuController& s) { s.Back(back); });
    view->Open(
        NetworkMgr::ConvertFullURL(url),
        [goBack](const std::string& name, const std::map<std::string, std::string>&) {
            if (name == "close") goBack();
        },
        form, goBack);
}

// Called from Close, OpenWebView and the Exit cases of both web states, so having no view open is
// an ordinary case.
void RaidBossMenuController::CloseWebView() {
    if (WebViewController* view = m_WebView.Get()) engine::Object::Destroy(view->gameObject());
    m_WebView = nullptr;
}

void RaidBossMenuController::State_Record(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The record can be entered from the boss list or from the ranking. The origin is noted
        // here so that closing the record returns to it, for example from ranking to record and
        // back to ranking.
        m_BeforeRecord = stateMachine.Prev();
        // The record screen keeps its own header, back key and sound.
        ClearBack();
        engine::GameObject* go = engine::Template::Instantiate(prefRecordController, transform());
        EventRecordController* record = go ? go->GetComponent<EventRecordController>() : nullptr;
        recordUI = record;
        if (!record) return;
        record->Open(menuBGController.Get(), eEventType::RaidBoss,
                     engine::IfAlive(this, [](RaidBossMenuController& s) {
                         if (!s.IsState<&RaidBossMenuController::State_Record>()) return;
                         s.ChangeState(s.m_BeforeRecord
                                           ? s.m_BeforeRecord
                                           : s.State<&RaidBossMenuController::State_SelectRaidBoss>());
                     }));
    } else if (c == FSM::Case::Exit) {
        EventRecordController* record = recordUI.Get();
        // The member is emptied before Close runs, and the callback holds its own reference to the
        // object. A record screen opened later is thus not touched when the old one finishes
        // closing.
        recordUI = nullptr;
        if (!record) return;
        engine::Ref<engine::GameObject> obj(record->gameObject());
        record->Close([obj] {
            if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        });
        // The record screen was given the header in Open, so the menu's title and back action are
        // set again. The button does nothing until the next state calls SetBack, since ClearBack
        // emptied m_Back on entry.
        if (MonsterMenuBGController* header = menuBGController.Get())
            header->SetInfo(eMonsterMenuBGIconType::Party, T("RaidBossMenu_Title"),
                            engine::IfAlive(this, [](RaidBossMenuController& s) {
                                if (s.m_Back) s.m_Back();
                            }));
    }
}

void RaidBossMenuController::ShowMessage(const std::string& text, int, Action onOK) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        // Without a window the action runs at once; otherwise the caller's flow would stop here,
        // such as the return to the sortie screen after a failed supporter request.
        if (onOK) onOK();
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(text, UICommonMessageWindow::Size::LINE2, [ref, onOK = std::move(onOK)] {
        // Closed before the action runs, so that an action which shows another message does not
        // have its window closed again.
        if (UICommonMessageWindow* w = ref.Get()) w->Close();
        if (onOK) onOK();
    });
}
