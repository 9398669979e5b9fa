/*
 * Checks that both version numbers start at -1 and that values set once outlast a scene load that
 * brings in a second manager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "net/VersionInfoManager.h"
#include "support/EngineTest.h"

namespace {

class VersionInfoManagerTest : public EngineTest {};

TEST_F(VersionInfoManagerTest, NumbersStartUnsetAndSurviveADuplicate) {
    EXPECT_EQ(VersionInfoManager::GetVerMaster(), -1);
    EXPECT_EQ(VersionInfoManager::GetVerFileVer(), -1);
    VersionInfoManager::SetVerMaster(12);
    VersionInfoManager::SetVerFileVer(34);

    // The new scene puts its own manager on an object named "late"; the name checked at the end
    // shows that the first one survived.
    app->Scenes().Register("Next", [](engine::Scene&) {
        engine::GameObject::Create("late")->AddComponent<VersionInfoManager>();
    });
    app->Scenes().LoadScene("Next");
    Frames(2);
    EXPECT_EQ(engine::FindObjectsOfType<VersionInfoManager>().size(), 1u);
    EXPECT_EQ(VersionInfoManager::GetVerMaster(), 12);
    EXPECT_EQ(VersionInfoManager::GetVerFileVer(), 34);
    EXPECT_EQ(VersionInfoManager::Instance()->GetName(), "VersionInfoManager");
}

}  // namespace
