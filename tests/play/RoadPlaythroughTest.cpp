#include <gtest/gtest.h>

#include "battle/engine/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/PlayerDataManager.h"
#include "engine/core/ObjectQueries.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "support/QuestTalks.h"
#include "title/TitleTestSupport.h"

namespace {

using namespace title_points;
using MakeStep = CharaMakeSceneController::eStep;
using Scene = GlobalMgr::eSceneID;

// The whole game from a fresh device against the devserver, as a player goes: title, character
// making, the quests and the road between them through Home.
class RoadPlaythroughTest : public QuestRoadSteps<TitleFlowTest> {
protected:
    // Terms agreed and a character made with the first choice of each step.
    void MakeCharacter() {
        ASSERT_TRUE(WaitStep(TitleMainController::eStep::Default));
        TapAt(kStart);
        ASSERT_TRUE(WaitStep(TitleMainController::eStep::TermsOfService));
        Frames(12);
        TapAt(kAgree);
        ASSERT_TRUE(WaitScene(Scene::CharaMake, 30.0));
        ASSERT_TRUE(WaitStep(MakeStep::Init));
        TapAt(kFemale);
        ASSERT_TRUE(WaitStep(MakeStep::Gender));
        TapAt(kFemale);
        for (MakeStep next : {MakeStep::HairStyle, MakeStep::HairColor, MakeStep::Face, MakeStep::SkinColor,
                              MakeStep::EyeColor, MakeStep::Name}) {
            if (next != MakeStep::HairStyle) TapAt(kDecide);
            ASSERT_TRUE(WaitStep(next));
        }
        TapAt(kNameField);
        Type("ゆうしゃ");
        TapAt(kDecide);
        ASSERT_TRUE(WaitStep(MakeStep::Confirm));
        Frames(10);
        TapAt(kConfirmYes);
    }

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
        ASSERT_TRUE(RunUntil(
            [&] {
                AnswerQuestTalks(quest);
                BattleMain* battle = BattleMgr::GetBattleMain();
                if (battle && battle->IsDirectorRunning() &&
                    battle->GetActMode() == BattleMain::eMode::CommandConfirm)
                    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                        hud->OnButton(eBattleButton::Go);
                if (QuestBattle* host = engine::FindObjectOfType<QuestBattle>())
                    if (BattleResultController* screen = host->GetResultController())
                        if (!screen->isFinished) screen->OnSkipRequest();
                return quest->StateName() == "Goal" || quest->StateName() == "Retire";
            },
            300.0))
            << "stuck in " << quest->StateName();
        ASSERT_EQ(quest->StateName(), "Goal") << "the goal's battle was lost";
    }

    // The quest's result screens answered as a player reads them, every screen's button pressed
    // once its frames have run, through the finish request to Home.
    void FinishResult() {
        int frame = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (GlobalMgr::GetCurrentSceneID() == Scene::Home) return true;
                if (++frame % 20 != 0) return false;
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
            300.0));
    }

    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }
    static int Cleared(int questID) {
        auto q = Player()->GetQuestInfo(questID);
        return q ? q->clearCount : 0;
    }
};

TEST_F(RoadPlaythroughTest, AFreshDeviceMakesACharacterAndWalksTheFirstQuestToItsGoal) {
    MakeCharacter();
    PlayToGoal();
    EXPECT_EQ(Cleared(0), 0) << "nothing is cleared before the goal's battle";
    WinGoalBattle();
    FinishResult();
    EXPECT_EQ(Cleared(0), 1);
    PassToIdleHub();
}

}  // namespace
