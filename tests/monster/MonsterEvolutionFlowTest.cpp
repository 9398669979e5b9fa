/*
 * Runs one evolution from end to end: choosing the form in the tree, confirming the conditions,
 * picking skills, sending the request and playing the scene. Each step's callback yields the value
 * the next one needs, from the chosen evolution id to the two skill lists sent with the request.
 * At the end the player is loaded again, so the final checks read the server's record and not the
 * local one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/render/Presentation.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterThumbnailController.h"
#include "support/GoldenFrame.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

using Select = MonsterEvolutionSkillSelectController;

// Monster 5 (カガリウルフ at its top level 30, 噛み砕き locked and 焔牙) evolves by evolution 1 into
// ホムラガロウ, headless against the suite's devserver; the player holds the materials and gold.
class MonsterEvolutionFlowTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Tweens are cleared here and again at the end, as they are kept globally and could run on
        // into another test.
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        ASSERT_TRUE(ReadFileVersionList());
        LoadPlayer();
        RegisterMonsterEvolutionComponents();
    }
    void TearDown() override {
        // The presentation was opened on the app, so it is released before the base class takes
        // its own parts down.
        presentation.reset();
        RequestTest::TearDown();
        engine::Tween::Clear();
    }
    // Tells the base class which presentation the taps go to.
    engine::Presentation* TapPresentation() override { return presentation.get(); }
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/monster/golden", name);
    }
    // Turns seconds into frames at 30 a second, and the added half rounds to the nearest: 3.2
    // seconds are 96 frames and 5 seconds are 150.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }

    std::unique_ptr<engine::Presentation> presentation;
};

// Tree, conditions, both skill choices, the request and the player; the record as the server
// keeps it once the game has loaded it anew.
TEST_F(MonsterEvolutionFlowTest, EvolvingWithASkillChoiceKeepsTheChosenSkillsInTheStoredRecord) {
    auto base = Player()->GetMonsterInfoByPlayerMonsterID(5);
    ASSERT_TRUE(base);

    auto* tree = Make<MonsterEvolutionMonsterSelectController>("Templates/Monster/EvolveTree");
    ASSERT_TRUE(tree);
    std::optional<int> chosen;
    tree->onSelect = [&](int id) { chosen = id; };
    tree->SetBaseMonsterID(base->monsterID);
    tree->Open(nullptr);
    Frames(20);
    EXPECT_TRUE(Golden("evolution_tree"));
    ASSERT_GE(tree->panelList.size(), 2u);
    EXPECT_FALSE(tree->panelList[0]->view->selectButton->interactable)
        << "the base's own form is not a choice";
    ASSERT_TRUE(TapOn(tree->panelList[1]->view->selectButton->gameObject()));
    Frames(2);
    // An empty optional fails this too and ends the test, so the later uses of *chosen have a
    // value.
    ASSERT_EQ(chosen, 1);
    tree->Close(nullptr);
    Frames(2);

    auto evolution = MonsterLogic::GetMonsterEvolutionMasterInfo(*chosen);
    ASSERT_TRUE(evolution);
    auto materials = MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(*chosen);
    auto* info = Make<MonsterEvolutionInfoController>("Templates/Monster/EvolveInfo");
    ASSERT_TRUE(info);
    bool decided = false;
    info->onDecide = [&] { decided = true; };
    // The player's holdings are passed along with the costs. The tap below leads to onDecide only
    // if the decide button can be used.
    info->SetEvolutionInfo(*Player(), *base, *evolution, materials);
    Frames(3);
    ASSERT_TRUE(TapOn(info->view->decideButton->gameObject()));
    Frames(2);
    ASSERT_TRUE(decided);
    engine::Object::Destroy(info->gameObject());

    // The evolved form as the hub prepares it: the base with the new master.
    PlayerMonsterInfo after;
    // Works on a copy, so that changing the id and master leaves the player's own record as the
    // base form.
    base->CopyTo(after);
    after.monsterID = evolution->afterMonsterID;
    after.monsterMaster(MonsterLogic::GetMonsterMasterInfo(evolution->afterMonsterID));
    std::vector<int> active, passive;
    auto* skills = engine::GameObject::Create("skills")->AddComponent<Select>();
    skills->SetMonsterInfo(*base, after);
    skills->onDecide = [&](const std::vector<int>& ids) { active = ids; };
    skills->Open(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect, nullptr);
    skills->SetTicked(Select::eWindow::Before, 1, true);  // 焔牙 from the base, before the locked 噛み砕き
    EXPECT_FALSE(skills->IsToggleEnabled(Select::eWindow::After, 1)) << "its twin in the evolved form";
    skills->Decide();
    // The ticked skill 201 comes before the locked 101, and the list is filled up to six places
    // with zeros.
    ASSERT_EQ(active, (std::vector<int>{201, 101, 0, 0, 0, 0}));
    skills->onDecide = [&](const std::vector<int>& ids) { passive = ids; };
    skills->Open(eMonsterEvolutionSkillSelectMode::PassiveSkillSelect, nullptr);
    // Nothing is ticked this time, so the result is what the selection holds by itself on opening.
    skills->Decide();
    ASSERT_EQ(passive, (std::vector<int>{21, 13, 0, 0, 0, 0}));

    // Copy and bonuses are taken before the request, while the record still describes the base
    // form. The scene later gets this copy together with the player's record.
    PlayerMonsterInfo before;
    base->CopyTo(before);
    const int bonusGold = MonsterLogic::CalcMonsterEvolveBonusGold(*base);
    const int bonusRing = MonsterLogic::CalcMonsterEvolveBonusRing(*base);
    auto reply = Wait<EvolveMonsterResponse>([&](auto cb) {
        MonsterTransactionManager::Instance().EvolveMonster(5, *chosen, active, passive, std::move(cb));
    });
    // A missing reply and a reply with an error are told apart, and either one ends the test
    // before the scene starts.
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Error, eNetworkError::Success);

    auto* player = Make<MonsterEvolvePlayer>("Templates/Monster/EvolvePlayer");
    ASSERT_TRUE(player);
    player->Open(before, *base, *evolution, bonusGold, bonusRing, materials, player->transform(), false,
                 *Player());
    Seconds(3.2f);  // the materials drawn in, the opening glow over the model
    EXPECT_TRUE(Golden("evolution_player"));
    Seconds(5.0f);
    // Taps the middle of the 270 x 480 screen until the scene reports its end, three times at
    // most, so a scene that hangs fails the check below instead of looping.
    for (int tap = 0; tap < 3 && !player->Exit; ++tap) {
        Taps().TapAt({135, 240});
        Frames(3);
    }
    EXPECT_TRUE(player->Exit);

    // A new start of the game reads the record back from the server.
    LoadPlayer();
    // Fetched again by id after the reload, since the pointer in base was taken from the data
    // loaded earlier.
    auto stored = Player()->GetMonsterInfoByPlayerMonsterID(5);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->monsterID, 2);
    EXPECT_EQ(stored->activeSkillIDList, (std::vector<int>{201, 101, 0, 0, 0, 0}));
    // Skill 201 now stands in the first place, so its level 2 must have moved along with it.
    EXPECT_EQ(stored->activeSkillLevelList[0], 2) << "焔牙 keeps its level";
    EXPECT_EQ(stored->passiveSkillIDList, (std::vector<int>{21, 13, 0, 0, 0, 0}));
    // The evolution has used up the whole stock of this material.
    EXPECT_EQ(PlayerLogic::GetObjectNum(*Player(), eObjectType::Item, 400002), 0);
}

}  // namespace
