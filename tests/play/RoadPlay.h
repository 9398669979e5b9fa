#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/BattleRules.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/PlayerDataManager.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "home/HomeMapView.h"
#include "home/HomeMapViewController.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/screens/QuestUIMonsterDescription.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "support/MessageTaps.h"
#include "support/QuestTalks.h"
#include "title/TitleTestSupport.h"

// The whole game from a fresh device against the devserver, as a player goes: title, character
// making, the quests and the road between them through Home. The play-through tests and the
// long-session benchmark walk the same road.
class RoadPlay : public QuestRoadSteps<TitleFlowTest> {
protected:
    using Scene = GlobalMgr::eSceneID;

    // The quest scene up to the player's first turn, then one step onto the goal (the others
    // standing still, so no battle comes between), whose guard's battle opens.
    void PlayToGoal() {
        ASSERT_TRUE(WaitScene(Scene::Quest, 120.0));
        QuestMain* quest = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                quest = engine::FindObjectOfType<QuestMain>();
                AnswerQuestTalks(quest);
                return quest && quest->StateName() == "CalcPlayer";
            },
            120.0));
        QuestObjectEntity* goal = quest->MainInfo().questObj->Find("Goal");
        ASSERT_TRUE(goal) << "the quest has no goal";
        for (QuestObjectEntity* e : quest->MainInfo().questObj->Other()) e->AI().Init(nullptr);
        const auto target = WalkQuestPlayerOneStep(*quest, Taps().Input(), [this] { Frames(1); });
        ASSERT_TRUE(target);
        goal->Mover().SetPosition(target->x, target->y);
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerQuestTalks(quest);
                BattleMain* battle = BattleMgr::GetBattleMain();
                return quest->EventExec()->GetMode() == QuestEventExecutor::Mode::Battle && battle &&
                       battle->IsDirectorRunning() &&
                       battle->GetActMode() == BattleMain::eMode::CommandConfirm;
            },
            120.0))
            << "stuck in " << quest->StateName();
    }

    // The goal's battle fought with the party's own commands (Go at each turn, the battle's
    // result skipped), then the talk after it, until the quest shows its result.
    void WinGoalBattle() {
        QuestMain* quest = engine::FindObjectOfType<QuestMain>();
        ASSERT_TRUE(quest);
        int resultFrames = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerQuestTalks(quest);
                BattleMain* battle = BattleMgr::GetBattleMain();
                if (battle && battle->IsDirectorRunning() &&
                    battle->GetActMode() == BattleMain::eMode::CommandConfirm)
                    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                        hud->OnButton(eBattleButton::Go);
                // The battle's result is tapped through where a player taps it, on the screen.
                if (QuestBattle* host = engine::FindObjectOfType<QuestBattle>())
                    if (BattleResultController* screen = host->GetResultController();
                        screen && !screen->isFinished && ++resultFrames % 10 == 0)
                        Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
                return quest->StateName() == "Goal" || quest->StateName() == "Retire";
            },
            300.0))
            << "stuck in " << quest->StateName();
        ASSERT_EQ(quest->StateName(), "Goal") << "the goal's battle was lost";
    }

    // The quest's result screens answered as a player reads them, every screen's button pressed
    // once its frames have run, through the finish request to Home. A raid boss met on the way
    // (the first area's ぬし stirs one) is fought by the party's own commands, back to Home.
    void FinishResult() {
        int frame = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == Scene::Home) return true;
                if (GlobalMgr::GetCurrentSceneID() == Scene::RaidBossBattle) {
                    BattleMain* b = BattleMgr::GetBattleMain();
                    if (b && b->IsDirectorRunning() && b->GetActMode() == BattleMain::eMode::CommandConfirm)
                        if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                            hud->OnButton(eBattleButton::Go);
                    if (++frame % 15 == 0) {
                        if (MessageWindow() && MessageWindow()->IsOpen()) TapNo();
                        Taps().TapAt({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
                    }
                    return false;
                }
                if (++frame % 20 != 0) return false;
                if (QuestUIMonsterDescription* boss = engine::FindObjectOfType<QuestUIMonsterDescription>();
                    boss && !boss->IsEnd()) {
                    boss->OnClick("ok");
                    return false;
                }
                QuestUIResultMain* result = engine::FindObjectOfType<QuestUIResultMain>();
                if (QuestUIResult_Friend* offer = engine::FindObjectOfType<QuestUIResult_Friend>();
                    offer && !offer->IsEnd())
                    offer->OnClick("no");
                if (!result || result->IsEnd()) return false;
                if (QuestUIResult_FeedSelect* select = result->FeedSelect(); select && !select->IsEnd()) {
                    const std::string state = select->StateName();
                    if (state == "SelectFeed" || state == "ThrowFeed" || state == "ShowManure")
                        select->OnClick_Decide();
                    return false;
                }
                result->OnClick_OK("ok");
                return false;
            },
            1500.0));
    }

    // From the idle Home through the world map, the first area's marker, the quest list, the
    // first supporter and the confirmation into `questID`.
    void DepartFromHome(int questID, int areaID = 1) {
        ASSERT_TRUE(Taps().Tap(Hub()->topController->view().worldButton.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::WorldMapState>());
        ASSERT_TRUE(RunUntil([] { return Hub()->GetWorldMap() != nullptr; }));
        Frames(2);
        ASSERT_TRUE(Taps().Tap(Hub()->GetWorldMap()->View().worldViewList[0].button.Get()));
        ASSERT_TRUE(HubReaches<&HomeMainController::DefaultState>());
        Frames(2);
        const HomeMapView::AreaView* area = Hub()->mapViewController->GetAreaView(areaID);
        ASSERT_TRUE(area && area->selectButton);
        Menu* menu = OpenQuestMenuBy(area->selectButton.Get());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(ChooseQuest(menu, questID));
        ASSERT_TRUE(ChooseFirstSupporter(menu));
        ASSERT_TRUE(Taps().Tap(menu->Confirm()->View().decideButton.Get()));
        ASSERT_TRUE(RunUntil([&] { return menu->MessageWindow() != nullptr; }));
        Frames(3);
        ASSERT_TRUE(message_taps::TapYes(Taps(), menu->MessageWindow()));
    }

    // The guard worn down to a hit point, for a party that has fought one quest.
    static void WearDownTheEnemies() {
        BattleMain* battle = BattleMgr::GetBattleMain();
        for (int i = BattleRules::kSideNum; i < BattleRules::kUnitNum; ++i)
            for (BattleMonsterInfoList* table :
                 {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
                if (BattleMonsterInfo* u = (*table)[i]) u->AddHP(1 - u->m_CurrentStatus.m_HP);
    }

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    static int Cleared(int questID) {
        auto q = Player()->GetQuestInfo(questID);
        return q ? q->clearCount : 0;
    }
};
