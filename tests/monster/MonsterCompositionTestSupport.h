/*
 * Prepares the services, masters and canvas that the composition screen tests stand on, and gives
 * them helpers to build a screen, a monster and a picture check. SetUp loads the monster and item
 * masters that Monster relies on, and TearDown drops the monster list again.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommonServices.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "monster/MonsterCompositionComponents.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/PresentationTest.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

// The composition screens on the UI canvas with the demo game's monster and item masters, on the
// fixed clock, drawn offscreen at 270 x 480 for the golden pictures.
class MonsterCompositionTest : public PresentationTest {
protected:
    // The size is set before the base SetUp runs, so that it is already in place there. The
    // masters are asserted, since the tests would otherwise go on with fallback values.
    void SetUp() override {
        width = 270;
        height = 480;
        PresentationTest::SetUp();
        {
            LogCapture quiet;
            InstallCommonServices();
            RegisterMonsterCompositionComponents();
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        }
        BackBtnMgr::Initialize();
    }
    void TearDown() override {
        // The monster masters sit in a shared instance and would otherwise be carried over into
        // the next test.
        MonsterDataManager::Instance()->SetMonsterMasterInfoList(nullptr);
        PresentationTest::TearDown();
    }

    // Gives null when the template cannot be made or its root lacks the component, so callers
    // assert on the result first.
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }

    // A player's monster of the demo masters, with the rarity's skill slots.
    static PlayerMonsterInfo Monster(int monsterID, int level, int playerMonsterID = 1) {
        PlayerMonsterInfo m;
        m.playerMonsterID = playerMonsterID;
        m.monsterID = monsterID;
        // Follows the new monsterID, because the master read next has to be the one for that id.
        m.ResetMasterInfo();
        auto mast = m.monsterMaster();
        m.level = level;
        // Without a master, 30 and 5 stand in for the maximum level and cost, and the active skill
        // list is left as it was.
        m.maxLevel = mast ? mast->maxLevel : 30;
        m.cost = mast ? mast->cost : 5;
        m.maxHP = m.hp = 120;
        m.maxAP = m.ap = 40;
        m.atk = 30;
        m.def = 25;
        m.spd = 20;
        m.wis = 15;
        m.gut = 10;
        m.activeSkillSlotNum = 3;
        m.passiveSkillSlotNum = 1;
        if (mast) m.activeSkillIDList = mast->activeSkillIDList;
        // Six entries, each at level 1, one for each place in the skill lists.
        m.activeSkillLevelList = std::vector<int>(6, 1);
        return m;
    }

    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/monster/golden", name);
    }
};
