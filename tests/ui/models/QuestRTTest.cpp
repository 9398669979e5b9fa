/*
 * Drives a QuestRT through its life: creation beside a quest camera, the requests for its camera,
 * path and background files, the state change once it is built, motion switches and unloading. The
 * tests build it through a shared fixture and read the load ids straight after Init, before any
 * frame has run. Scene objects and animators are checked after the state reaches 1, since the
 * build takes several frames. Path selection is also tested without a scene, by calling
 * ChoosePaths directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "frame/Util.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestFader.h"
#include "title/PlayerAvatarModel.h"
#include "ui/MonsterCharaModel.h"
#include "ui/QuestRT.h"
#include "ui/models/ModelNetTest.h"

namespace {

using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;
using MapType = AssetBundleMgr::eMapType;

// Holds the quest camera that Make passes to Init, so SetUp has to run before a test calls Make.
class QuestRTTest : public ModelNetTest {
protected:
    void SetUp() override {
        ModelNetTest::SetUp();
        auto* go = engine::GameObject::Create("QuestCamera");
        questCamera = go->AddComponent<engine::Camera>();
        // The camera takes the lower 0.6 of the screen, which leaves a strip of 1 - 0.6 = 0.4 from
        // y = 0.6 upwards for the QuestRT's own camera.
        questCamera->rect = engine::Rect(0, 0, 1, 0.6f);
    }
    // Returns null when the template cannot be instantiated or carries no QuestRT. Otherwise Init
    // has already run, so the load ids can be read at once, while the state still has to be waited
    // for with Running.
    QuestRT* Make(int motif, Cat cat, Gen gen, int number, MapType type) {
        RegisterModelComponents();
        engine::GameObject* go = engine::Template::Instantiate("Templates/Model/QuestRT");
        QuestRT* rt = go ? go->GetComponent<QuestRT>() : nullptr;
        if (rt) rt->Init(questCamera, motif, MonsterModelIDMasterInfo(cat, gen, number).serialNumber, type);
        return rt;
    }
    bool Running(QuestRT* rt) {
        // State 1 means built; it is still 0 while the files are coming in. The lambda reads the
        // state anew at each check.
        return RunUntil([rt] { return rt->GetState() == 1; });
    }
    // Cuts a request's address down to what follows "/res/", so the expectations do not depend on
    // the host: ".../res/android/Map/fm01.asb" gives "android/Map/fm01.asb". An id without a load
    // object gives "-", and an address without the marker comes back whole.
    static std::string PathOf(int loadId) {
        const FileLoadObj* obj = FileLoadMgr::GetLoadObj(loadId);
        if (!obj) return "-";
        const std::string& url = obj->GetUrl();
        const size_t at = url.find("/res/");
        // 5 is the length of "/res/".
        return at == std::string::npos ? url : url.substr(at + 5);
    }
    engine::Camera* questCamera = nullptr;
};

}  // namespace

// An adult wolf on the quest field: the grown buddy's camera and path, no path of the avatar's
// own, which rides on the buddy's seat; the paths are asked for below "android/" with one separator.
TEST_F(QuestRTTest, AGrownWolfCarriesTheAvatar) {
    QuestRT* rt = Make(0, Cat::Wolf, Gen::Adult, 1, MapType::Quest);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(PathOf(rt->GetLoadID_Anim_Cam()), "android/Motion/rt_cam_fm_ad.asb");
    EXPECT_EQ(PathOf(rt->GetLoadID_Anim_Path_Ms()), "android/Motion/rt_path_ad.asb");
    EXPECT_EQ(rt->GetLoadID_Anim_Path_Pl(), -1);
    EXPECT_EQ(PathOf(rt->GetLoadID_BG()), "android/Map/fm01.asb");
    EXPECT_EQ(FileLoadMgr::GetLoadObj(rt->GetLoadID_Anim_Cam())->GetUrl().find("//", 8), std::string::npos);

    // Above the quest camera's part of the screen, covered until everything is in.
    ASSERT_NE(rt->CameraRT(), nullptr);
    EXPECT_FLOAT_EQ(rt->CameraRT()->rect.y, 0.6f);
    EXPECT_FLOAT_EQ(rt->CameraRT()->rect.height, 0.4f);
    ASSERT_NE(rt->GetFader(), nullptr);
    Frames(1);
    // One frame is not enough to finish the build, so the fader can be seen here still fully
    // opaque.
    ASSERT_EQ(rt->GetState(), 0);
    EXPECT_FLOAT_EQ(rt->GetFader()->GetAlpha(), 1.0f);
    ASSERT_TRUE(Running(rt));

    engine::GameObject* seat = Util::FindChild(rt->GetMonster()->GetModel(), "AT_null");
    ASSERT_NE(seat, nullptr);
    engine::Transform* playerHolder = rt->GetPlayer()->transform()->parent();
    ASSERT_NE(playerHolder, nullptr);
    EXPECT_EQ(playerHolder->gameObject()->GetName(), "Player");
    // The avatar's holder hangs below the buddy's model, so it moves with the buddy and needs no
    // path file.
    EXPECT_EQ(playerHolder->parent(), seat->transform());
    EXPECT_EQ(rt->GetMonster()->transform()->parent()->gameObject()->GetName(), "Monster");
    EXPECT_EQ(rt->CameraRT()->transform()->parent()->parent()->gameObject()->GetName(), "Camera");
    EXPECT_TRUE(rt->GetMonster()->IsVisible());
    EXPECT_EQ(rt->GetPrevMotion(), QuestRT::Motion::Idle);
}

// A child bird walks beside the avatar, which has a path of its own.
TEST_F(QuestRTTest, AChildBuddyWalksBesideTheAvatar) {
    QuestRT* rt = Make(1, Cat::Bird, Gen::Child, 1, MapType::Quest);
    EXPECT_EQ(PathOf(rt->GetLoadID_Anim_Cam()), "android/Motion/rt_cam_fm_ch.asb");
    EXPECT_EQ(PathOf(rt->GetLoadID_Anim_Path_Ms()), "android/Motion/rt_path_ch.asb");
    EXPECT_EQ(PathOf(rt->GetLoadID_Anim_Path_Pl()), "android/Motion/rt_path_pl.asb");
    EXPECT_EQ(PathOf(rt->GetLoadID_BG()), "android/Map/fm02.asb");
    ASSERT_TRUE(Running(rt));
    // Here the avatar's holder sits directly under the QuestRT instead of on a seat, so its own
    // path can move it.
    EXPECT_EQ(rt->GetPlayer()->transform()->parent()->parent(), rt->transform());
    ASSERT_NE(rt->GetPlayerAnimator(), nullptr);
    EXPECT_NE(rt->GetPlayerAnimator()->runtimeAnimatorController, nullptr);
    EXPECT_TRUE(rt->GetMonster()->IsVisible());

    rt->SetMotion(QuestRT::Motion::Move, false);
    Frames(30);
    // Both travel along their paths; the buddy runs.
    EXPECT_GT(rt->GetMonster()->transform()->parent()->localPosition().z, 0.5f);
    EXPECT_GT(rt->GetPlayer()->transform()->parent()->localPosition().z, 0.5f);
    EXPECT_EQ(rt->GetMonster()->GetCurrentMotionState(), MonsterCharaModel::MotionState::Move);
}

// The farm shows only the avatar; village and town use their motif's camera.
TEST_F(QuestRTTest, TheFarmHidesTheBuddy) {
    QuestRT* farm = Make(0, Cat::Wolf, Gen::Adult, 0, MapType::Farm);
    EXPECT_EQ(PathOf(farm->GetLoadID_Anim_Cam()), "android/Motion/rt_cam_fa01.asb");
    EXPECT_EQ(PathOf(farm->GetLoadID_Anim_Path_Pl()), "android/Motion/rt_path_pl_fa.asb");
    EXPECT_EQ(PathOf(farm->GetLoadID_BG()), "android/Map/fa01.asb");
    ASSERT_TRUE(Running(farm));
    EXPECT_FALSE(farm->GetMonster()->IsVisible());

    const MonsterModelIDMasterInfo wolf(Cat::Wolf, Gen::Adult, 1);
    auto motif = QuestDataManager::Instance()->GetQuestMotifMasterInfo(eQuestMotifID::Sand);
    // ChoosePaths is static and returns names without the "android/" prefix that the requests
    // carry. The wolf is the same in both calls, so the map type decides the result.
    EXPECT_EQ(QuestRT::ChoosePaths(MapType::Village, wolf, motif.get()).camera, "Motion/rt_cam_vm04.asb");
    EXPECT_EQ(QuestRT::ChoosePaths(MapType::Town, wolf, motif.get()).player, "Motion/rt_path_pl_tm.asb");
    // Being adult does not settle the choice: the dragon gets the "fl" camera where the adult wolf
    // got "ad", and the giant leaves the avatar a path of its own where the wolf had none.
    EXPECT_EQ(QuestRT::ChoosePaths(MapType::Quest, MonsterModelIDMasterInfo(Cat::Dragon, Gen::Adult, 1),
                                   motif.get())
                  .camera,
              "Motion/rt_cam_fm_fl.asb");
    EXPECT_EQ(QuestRT::ChoosePaths(MapType::Quest,
                                   MonsterModelIDMasterInfo(Cat::DemiHuman_Giant, Gen::Adult, 1), motif.get())
                  .player,
              "Motion/rt_path_pl.asb");
}

// The camera cycles through its variants in order, each switch under a short fade; a travelling
// shot that has run out falls back to an idle view.
TEST_F(QuestRTTest, MotionSwitchesCycleTheCameraVariants) {
    QuestRT* rt = Make(0, Cat::Horse, Gen::Adult, 1, MapType::Quest);
    rt->SetMotion(QuestRT::Motion::Move, false);  // before the build: nothing
    EXPECT_EQ(rt->GetMoveIdx(), 0);
    ASSERT_TRUE(Running(rt));
    engine::Animator* cam = rt->GetCameraAnimator();
    ASSERT_NE(cam, nullptr);
    // The build has already shown idle view 0, so the index stands at 1: it names the variant to
    // be used next, not the one on screen.
    EXPECT_EQ(cam->GetInteger("Random"), 0);
    EXPECT_EQ(rt->GetIdleIdx(), 1);

    rt->SetMotion(QuestRT::Motion::Idle, false);  // already idle
    EXPECT_EQ(rt->GetIdleIdx(), 1);
    // With true as the second argument the switch happens even though the motion is already Idle,
    // so view 1 is shown and the index moves on to 2.
    rt->SetMotion(QuestRT::Motion::Idle, true);
    EXPECT_EQ(cam->GetInteger("Random"), 1);
    EXPECT_TRUE(rt->GetFader()->IsRunning());

    std::vector<int> moves, idles;
    // Alternating the motions makes each call a real change without forcing it. SetMotion writes
    // "Random" at once, so no frames are needed between the calls.
    for (int i = 0; i < 7; ++i) {
        rt->SetMotion(QuestRT::Motion::Move, false);
        moves.push_back(cam->GetInteger("Random"));
        rt->SetMotion(QuestRT::Motion::Idle, false);
        idles.push_back(cam->GetInteger("Random"));
    }
    // Six travelling shots, so the seventh switch wraps to 0.
    EXPECT_EQ(moves, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    // Three idle views, starting at 2 because 0 and 1 were used above. Each motion keeps its own
    // index, so the moves in between do not disturb the order.
    EXPECT_EQ(idles, (std::vector<int>{2, 0, 1, 2, 0, 1, 2}));

    // The eighth move follows the wrapped 0, hence variant 1. The animator needs frames to enter
    // the state, unlike the parameter read above.
    rt->SetMotion(QuestRT::Motion::Move, false);
    Frames(2);
    EXPECT_EQ(cam->GetCurrentStateName(), "Move_1");
    EXPECT_EQ(rt->GetPrevMotion(), QuestRT::Motion::Move);
    // These 125 frames outlast the shot, and the return to Idle comes without a SetMotion call
    // from the test.
    Frames(4 * 30 + 5);
    EXPECT_EQ(rt->GetPrevMotion(), QuestRT::Motion::Idle);
    Frames(2);
    // The last idle view in the loop was 2, so the fallback takes the next in the cycle, 0.
    EXPECT_EQ(cam->GetCurrentStateName(), "Idle_0");

    rt->Unload();
    // The buddy object can still be reached after Unload; its model is gone and the load id is
    // back to -1, the value for no request.
    EXPECT_FALSE(rt->GetMonster()->IsLoaded());
    EXPECT_EQ(rt->GetLoadID_Anim_Cam(), -1);
}
