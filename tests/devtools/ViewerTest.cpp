/*
 * Opens the viewer scenes from the asset viewer's button list and works them by taps, typing and
 * keys, as a developer would. ViewerTest turns grid cells and choices into screen points and feeds
 * them in as queued input, one step a frame. Loads finish in later frames, so a test starts one,
 * runs frames until the viewer reports it done, and only then reads objects or compares a picture
 * with its golden image. A few plain tests check the naming and id tables without opening a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/AvatarViewer.h"
#include "devtools/BattleViewDebug.h"
#include "devtools/DebugSceneTest.h"
#include "devtools/DebugScenes.h"
#include "devtools/MapViewer.h"
#include "devtools/MonsterViewer.h"
#include "devtools/QuestRTViewer.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "support/GoldenFrame.h"
#include "title/PlayerAvatarPart.h"

namespace {

// Built from the source directory given at compile time, so the golden images are found from any
// working directory.
const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/devtools/golden";

using MonsState = MonsterCharaModel::MotionState;

// The viewers' scenes, opened by tapping their buttons on the asset viewer scene.
class ViewerTest : public DebugSceneTest {
protected:
    // The button's row is found by counting through kViewerScenes: the third name sits two rows
    // below kFirstActionRow. An unknown name ends one row past the last. Success is judged by the
    // Viewer type turning up, not by the scene's name, and null comes back if it does not, so
    // callers must check the result.
    template <class Viewer>
    Viewer* Open(const std::string& scene) {
        if (!Enter(GlobalMgr::eSceneID::AssetBundleViewer)) return nullptr;
        Frames(2);
        int row = DebugSceneLinks::kFirstActionRow;
        for (const char* name : kViewerScenes) {
            if (scene == name) break;
            ++row;
        }
        TapGrid(DebugSceneLinks::kActionCol, row);
        if (!RunUntil([] { return engine::FindObjectOfType<Viewer>() != nullptr; }, 30.0)) return nullptr;
        Frames(2);
        return engine::FindObjectOfType<Viewer>();
    }
    // A tap on option `index` of a choice laid out like DebugSceneGUI::Choice.
    void TapChoice(int col, int row, int span, int columns, int index) {
        // Aims at the middle of the option's rectangle, so a small change of layout still hits it.
        const engine::Rect r = DebugSceneGUI::ChoiceRect(col, row, span, columns, index);
        TapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A tap at a point counted from the top left, as the grid is.
    void TapAt(float x, float y) {
        Frames(1);
        // The grid counts y down from the top while the input counts it up from the bottom: on a
        // screen 960 high, y = 100 becomes 860.
        const engine::Vector2 p(x, static_cast<float>(engine::Screen::height()) - y);
        // Press and release go into separate frames, so the controls see the pointer held for one
        // frame before it lifts.
        presentation->Input().Queue([p] { engine::Input::PointerDown(0, p); });
        Frames(1);
        presentation->Input().Queue([p] { engine::Input::PointerUp(0, p); });
        Frames(1);
    }
};

}  // namespace

TEST(MonsterViewerMotions, IdsMapToStatesAndSubStates) {
    struct Case {
        int id, state, subState;
    };
    // Ids run on through the sub-states of one state and then into the next: 5 is still sub-state
    // 5 of state 0, and 6 opens state 1. Id 22 is the last one; 23 and -1 lie outside and fall
    // back to state 0, sub-state 0.
    const Case cases[] = {{0, 0, 0},  {5, 0, 5},  {6, 1, 0},  {10, 2, 2}, {11, 3, 0},
                          {14, 4, 2}, {16, 5, 1}, {22, 6, 2}, {23, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        // No case expects -1, so an output left unwritten fails.
        int state = -1, subState = -1;
        MonsterViewer::ConvIdToState(c.id, state, subState);
        EXPECT_EQ(state, c.state) << c.id;
        EXPECT_EQ(subState, c.subState) << c.id;
    }
}

// A wolf loaded by its model number, then its motions stepped with the arrows; each change
// passes through Idle first.
TEST_F(ViewerTest, MonsterViewerLoadsAModelAndPlaysItsMotions) {
    using V = MonsterViewer;
    V* viewer = Open<V>("MonsterViewer");
    ASSERT_NE(viewer, nullptr);
    TapGrid(0, V::kTabRow);  // Ctrl
    EXPECT_EQ(viewer->GetDispState(), V::eDisp::Load) << "no Ctrl page before a model exists";
    // One below 0 is -1, which becomes 1 and not 0: the model number counts from 1.
    TapGrid(1, V::kModelNoRow);  // "-" at 0
    EXPECT_EQ(viewer->GetModelNo(), 1) << "a negative number becomes 1";
    TypeInto(2, V::kModelNoRow, "-7");
    EXPECT_EQ(viewer->GetModelNo(), 1);
    TypeInto(2, V::kModelNoRow, "2");
    EXPECT_EQ(viewer->GetModelNo(), 2);
    // Steps from 2 down to 1, the model that is then loaded; hence the serial number 1 below.
    TapGrid(1, V::kModelNoRow);
    TapGrid(0, V::kLoadRow);
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetModel() && viewer->GetModel()->IsLoaded(); }, 20.0));
    EXPECT_EQ(viewer->GetInfo().serialNumber, 1);
    Frames(4);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "monster_viewer_load"));

    // The same tap was ignored at the start of the test; now a model exists and the page opens.
    TapGrid(0, V::kTabRow);
    ASSERT_EQ(viewer->GetDispState(), V::eDisp::Ctrl);
    MonsterCharaModel* model = viewer->GetModel();
    // The states the model plays over the next frames.
    auto played = [this, model](int frames) {
        std::vector<MonsState> states;
        // Runs frame by frame and notes a state only when it differs from the one before: Idle,
        // Idle, Touch, Touch gives {Idle, Touch}.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (states.empty() || states.back() != model->GetCurrentMotionState())
                states.push_back(model->GetCurrentMotionState());
        }
        return states;
    };
    // Stepping back from 0 wraps to the last id, 22, which the id table splits into state 6,
    // sub-state 2.
    TapGrid(0, V::kMotionRow);  // "<" from 0
    EXPECT_EQ(viewer->GetMotionId(), 22);
    EXPECT_EQ(viewer->GetMotionState(), 6);
    EXPECT_EQ(viewer->GetMotionSubState(), 2);
    EXPECT_EQ(played(6), (std::vector<MonsState>{MonsState::Idle, MonsState::Touch}));
    TapGrid(1, V::kMotionRow);  // ">" from 22
    EXPECT_EQ(viewer->GetMotionId(), 0);
    for (int i = 0; i < 12; ++i) TapGrid(1, V::kMotionRow);
    EXPECT_EQ(viewer->GetMotionId(), 12);
    // The twelve quick steps may leave other motions in the list, so only its last two entries are
    // checked: Idle, then Attack.
    const std::vector<MonsState> attack = played(30);
    ASSERT_GE(attack.size(), 2u);
    EXPECT_EQ(attack[attack.size() - 2], MonsState::Idle);
    EXPECT_EQ(attack.back(), MonsState::Attack);

    // The angle slider pressed at three quarters turns the camera to about 90 degrees, on its
    // circle around the model and facing it.
    const engine::Rect slider = DebugSceneGUI::Cell(2, V::kRotRow);
    // One and a half cell widths from the left edge falls in the middle of the next cell. The
    // loose tolerance covers where the handle lands, and the position checks use the angle really
    // reached instead of 90.
    TapAt(slider.x + slider.width * 1.5f, slider.y + slider.height / 2);
    EXPECT_NEAR(viewer->GetRotY(), 90.0f, 8.0f);
    const engine::Vector3 p = viewer->MainCam->transform()->localPosition();
    // The camera stands a quarter turn ahead of the slider's angle on a circle of radius 5. At
    // exactly 90 degrees a is 180 degrees, which puts it at x = -5, z = 0.
    const float a = (viewer->GetRotY() + 90.0f) * 3.14159265f / 180.0f;
    EXPECT_NEAR(p.x, 5.0f * std::cos(a), 1e-3f);
    EXPECT_NEAR(p.z, 5.0f * std::sin(a), 1e-3f);
    EXPECT_NEAR(p.y, 1.6f, 1e-3f) << "the height stays";
    Frames(2);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "monster_viewer_attack"));

    // Off hides the controls; the next tap anywhere brings the page back.
    TapGrid(1, V::kTabRow);
    EXPECT_EQ(viewer->GetDispState(), V::eDisp::Off);
    // The cell is arbitrary: with the controls hidden, the tap serves only to bring the page back.
    TapGrid(2, 3);
    EXPECT_EQ(viewer->GetDispState(), V::eDisp::Ctrl);
}

TEST(MapViewerPaths, CameraAnimationByMapType) {
    using T = AssetBundleMgr::eMapType;
    using M = MapViewer::eMonsType;
    struct Case {
        T type;
        int mapID;
        M mons;
        const char* path;
    };
    // A quest's path depends on the monster type and carries no map number, as map 3 shows.
    // Village and town paths carry the number in two digits, 7 as "07", and no monster type. The
    // other types have no camera animation and give an empty path.
    const Case cases[] = {
        {T::Quest, 1, M::Adult, "Motion/rt_cam_fm_ad.asb"},
        {T::Quest, 3, M::Fly, "Motion/rt_cam_fm_fl.asb"},
        {T::Village, 7, M::Adult, "Motion/rt_cam_vm07.asb"},
        {T::Town, 12, M::Child, "Motion/rt_cam_tm12.asb"},
        {T::Battle, 1, M::Adult, ""},
        {T::Farm, 1, M::Adult, ""},
        {T::Home, 1, M::Adult, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapViewer::CameraAnimationPath(c.type, c.mapID, c.mons), c.path)
            << static_cast<int>(c.type) << " " << c.mapID;
}

// The default quest stage with its render-texture camera, then a battle stage without one, then
// the camera animation's choices.
TEST_F(ViewerTest, MapViewerLoadsAStageAndDrivesItsCamera) {
    using V = MapViewer;
    using Slot = V::eObjType;
    V* viewer = Open<V>("MapViewer");
    ASSERT_NE(viewer, nullptr);
    // The lowest map id is 1, so both the step down and the typed -5 end there.
    TapGrid(1, V::kMapIDRow);  // "-" at 1
    EXPECT_EQ(viewer->GetMapID(), 1);
    TypeInto(2, V::kMapIDRow, "-5");
    EXPECT_EQ(viewer->GetMapID(), 1);

    TapGrid(0, V::kLoadRow);
    // The state must have left Wait first, or the wait below would be satisfied before the load
    // had begun.
    EXPECT_NE(viewer->GetState(), V::eState::Wait);
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetState() == V::eState::Wait; }, 20.0));
    for (Slot slot : {Slot::Model, Slot::Light, Slot::RenderSetting, Slot::RT})
        EXPECT_NE(viewer->GetObj(slot), nullptr) << V::SlotName(slot);
    ASSERT_NE(viewer->GetAnimCamera(), nullptr);
    // A mask of 0 makes the main camera draw no layer: the stage is seen through the
    // render-texture camera.
    EXPECT_EQ(viewer->MainCam->cullingMask, 0);
    Frames(4);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "map_viewer_quest"));

    // Ctrl: type Move, id 5; back to Idle clamps the id to 2 and tells the camera.
    TapGrid(0, V::kTabRow);
    ASSERT_EQ(viewer->GetDispState(), V::eDisp::Ctrl);
    TapChoice(1, V::kCamTypeRow, 2, 2, 1);
    EXPECT_EQ(viewer->GetCamType(), V::eCamType::Move);
    TapChoice(1, V::kCamAnimRow, 3, V::CAM_ANIM_NUM_MOVE, 5);
    EXPECT_EQ(viewer->GetCamAnimId(), 5);
    // The chosen id reaches the animator as its integer "Random".
    EXPECT_EQ(viewer->GetAnimCamera()->GetInteger("Random"), 5);
    TapChoice(1, V::kCamTypeRow, 2, 2, 0);
    // Id 5 exists for Move but not for Idle, whose last id is 2. The switch of type alone must
    // correct both the viewer and the animator, with no further tap on an id.
    EXPECT_EQ(viewer->GetCamAnimId(), 2);
    EXPECT_EQ(viewer->GetAnimCamera()->GetInteger("Random"), 2);

    // A battle stage: its three bundles only, shown by the main camera on layer 0.
    TapGrid(0, V::kTabRow);
    ASSERT_EQ(viewer->GetDispState(), V::eDisp::Load);
    TapChoice(1, V::kMapTypeRow, 3, 3, 1);
    TapGrid(0, V::kLoadRow);
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetState() == V::eState::Wait; }, 20.0));
    // The id of -1 stands for a slot with nothing to load. The quest stage's camera objects must
    // be gone too, or they would outlive their stage.
    EXPECT_EQ(viewer->GetLoadID(Slot::RT), -1);
    EXPECT_EQ(viewer->GetObj(Slot::RT), nullptr);
    EXPECT_EQ(viewer->GetAnimCamera(), nullptr);
    EXPECT_NE(viewer->GetObj(Slot::Model), nullptr);
    // The mask is a set of bits, one for each layer, so 1 means layer 0 alone.
    EXPECT_EQ(viewer->MainCam->cullingMask, 1);
}

// Typed names are file names of the packed maps' folder: anything else is refused with a reason
// and never opened. A packed map is drawn and followed by the camera; EXIT removes it.
TEST_F(ViewerTest, QuestMapViewerDrawsAPackedMapAndRefusesPaths) {
    using V = QuestMapViewer;
    V* viewer = Open<V>("QuestMapViewer");
    ASSERT_NE(viewer, nullptr);
    struct Case {
        const char* typed;
        const char* error;
    };
    // The first four are turned down for the name itself: a path, a folder in front, the parent
    // folder without any slash, and nothing at all. "nosuch" is a proper name, so it gets as far
    // as the look-up and fails there with another message.
    const Case refused[] = {{"../../Config/Settings", "not a file name: ../../Config/Settings"},
                            {"Tmx/farm01", "not a file name: Tmx/farm01"},
                            {"..", "not a file name: .."},
                            {"", "no file name"},
                            {"nosuch", "no map nosuch"}};
    for (const Case& c : refused) {
        TypeInto(0, V::kNameRow, c.typed);
        if (!*c.typed) {
            // Typing nothing leaves the selected text: wipe it.
            TapGrid(0, V::kNameRow);
            presentation->Input().Queue([] { engine::Input::KeyDown(engine::eKeyCode::Backspace); });
            Frames(1);
            presentation->Input().Queue([] { engine::Input::KeyUp(engine::eKeyCode::Backspace); });
            Frames(1);
        }
        TapGrid(0, V::kLoadRow);
        // A refusal must leave the viewer in state 0 with no renderer, ready for the next name.
        EXPECT_EQ(viewer->GetState(), 0) << c.typed;
        EXPECT_EQ(viewer->GetError(), c.error);
        EXPECT_EQ(viewer->GetRenderer(), nullptr);
    }

    TypeInto(0, V::kNameRow, "farm01");
    TapGrid(0, V::kLoadRow);
    // State 1 is reached by the tap itself, while the textures come in over later frames and are
    // waited for separately.
    ASSERT_EQ(viewer->GetState(), 1) << viewer->GetError();
    ASSERT_NE(viewer->GetRenderer(), nullptr);
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetRenderer()->IsLoadTexture(); }, 20.0));
    engine::Transform* cam = viewer->objQuestCamera->transform();
    // The position is cut down to a whole cell: 31.7 counts as 31 and -0.4 as 0. The height is
    // kept as it was.
    cam->SetPosition({31.7f, cam->position().y, -0.4f});
    Frames(2);
    EXPECT_EQ(viewer->GetRenderer()->GetCenter(), TiledMapRenderer::WindowOrigin(31, 0));
    cam->SetPosition({8.0f, cam->position().y, 8.0f});
    Frames(4);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "quest_map_viewer"));

    TapGrid(0, V::kTitleRow);  // EXIT
    // The state changes with the tap, but the renderer is removed only as the frame ends, so one
    // more frame has to run before it is looked for.
    EXPECT_EQ(viewer->GetState(), 0);
    Frames(1);
    EXPECT_EQ(viewer->GetRenderer(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<TiledMapRenderer>(), nullptr);
}

// The render-texture view for a chosen monster and map; a model number out of range reaches the
// view clamped, and a model that cannot be downloaded does not leave the settings hidden.
TEST_F(ViewerTest, QuestRTViewerLoadsTheViewForTheChosenMonster) {
    using V = QuestRTViewer;
    constexpr int kRow = V::kFirstRow;
    V* viewer = Open<V>("QuestRTViewer");
    ASSERT_NE(viewer, nullptr);
    // Picks one of the five section tabs; the enum's value doubles as the option's index.
    auto section = [this](V::eOnGui s) {
        TapChoice(0, V::kSectionRow, DebugGUI::Col, 5, static_cast<int>(s));
    };

    section(V::eOnGui::RT);
    // With nothing loaded yet, the Move button must neither create a view nor touch a missing one.
    TapGrid(2, kRow + 1);  // Move without a view
    EXPECT_EQ(viewer->GetQuestRT(), nullptr);

    section(V::eOnGui::Monster);
    ASSERT_EQ(viewer->GetOnGui(), V::eOnGui::Monster);
    TapChoice(1, kRow + 1, 3, 9, 5);  // 竜
    TapChoice(1, kRow + 2, 2, 2, 1);  // child
    TapGrid(1, kRow + 3);             // "-" at 0
    EXPECT_EQ(viewer->GetModelNo(), 1);
    TypeInto(2, kRow + 3, "-7");
    EXPECT_EQ(viewer->GetModelNo(), 1);
    // The viewer keeps the number as typed; only the monster info built for the load is clamped.
    TypeInto(2, kRow + 3, "12000");
    EXPECT_EQ(viewer->GetModelNo(), 12000);
    section(V::eOnGui::Map);
    // Unlike the model number, the map id may be 0, so a step down from 0 stays at 0.
    TapGrid(1, kRow + 1);  // "-" at 0
    EXPECT_EQ(viewer->GetMapID(), 0);
    TapGrid(3, kRow + 1);
    EXPECT_EQ(viewer->GetMapID(), 1);
    TapGrid(0, V::kLoadRow);
    // The kind counts hundred thousands, the child flag ten thousands and the model number the
    // rest: 500000 + 10000 + 9999 = 519999. Without the clamp, 12000 would spill into the child
    // digit and give 522000.
    EXPECT_EQ(viewer->GetMonsterInfo().serialNumber, 5 * 100000 + 1 * 10000 + 9999);
    // The load must come back to Wait even though it fails, because the second half of the test
    // goes on in the same viewer.
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetState() == V::eState::Wait; }, 20.0))
        << "a model that is not on the server still ends the load";

    section(V::eOnGui::Monster);
    TapChoice(1, kRow + 1, 3, 9, 0);  // 狼
    TapChoice(1, kRow + 2, 2, 2, 0);  // adult
    TypeInto(2, kRow + 3, "1");
    TapGrid(0, V::kLoadRow);
    ASSERT_TRUE(RunUntil([viewer] { return viewer->GetState() == V::eState::Wait; }, 20.0));
    ASSERT_NE(viewer->GetQuestRT(), nullptr);
    EXPECT_TRUE(viewer->GetQuestRT()->IsLoaded());
    // Kind 0, adult and model 1 add up to 0 + 0 + 1.
    EXPECT_EQ(viewer->GetMonsterInfo().serialNumber, 1);
    section(V::eOnGui::RT);
    TapGrid(2, kRow + 1);  // Move
    EXPECT_EQ(viewer->GetQuestRT()->GetPrevMotion(), QuestRT::Motion::Move);

    // Off hides the settings until the next tap, which brings back the RT section.
    section(V::eOnGui::Off);
    EXPECT_EQ(viewer->GetOnGui(), V::eOnGui::Off);
    TapGrid(1, 3);
    EXPECT_EQ(viewer->GetOnGui(), V::eOnGui::RT);
}

TEST(AvatarViewerNames, HeadObjectAndFaceTexture) {
    // The arguments are sex, helmet and head. A helmet above 0 replaces the head, so the name
    // takes "hl" and the helmet's number; with 0 or -1 it takes "hd" and the head's number. Sex 0
    // gives "m" and 1 gives "f", and numbers are padded to four digits.
    EXPECT_EQ(AvatarViewer::HeadObjectName(0, 2, 5), "pl_hl_m0002");
    EXPECT_EQ(AvatarViewer::HeadObjectName(0, -1, 5), "pl_hd_m0005");
    EXPECT_EQ(AvatarViewer::HeadObjectName(0, 0, 5), "pl_hd_m0005") << "helmet 0 is no helmet here";
    EXPECT_EQ(AvatarViewer::HeadObjectName(1, -1, 3), "pl_hd_f0003");
    EXPECT_EQ(AvatarViewer::FaceTexturePath(1, 2), "Model/Player/face_f/face_f0002");
    EXPECT_EQ(AvatarViewer::FaceTexturePath(0, 7), "Model/Player/face_m/face_m0007");
}

// Part ids kept within their bounds, an avatar loaded with its face at the chosen expression,
// and each colour applied only when its own sliders move.
TEST_F(ViewerTest, AvatarViewerBuildsAnAvatarAndTintsIt) {
    using V = AvatarViewer;
    using P = V::ePart;
    V* viewer = Open<V>("AvatarViewer");
    ASSERT_NE(viewer, nullptr);
    // The parts follow the enum's order from kFirstPartRow, except Tex, which has a row of its
    // own.
    auto row = [](P p) { return p == P::Tex ? V::kTexRow : V::kFirstPartRow + static_cast<int>(p); };
    // For the hat, -1 means none and is also the lower bound.
    TapGrid(1, row(P::Hat));  // "<<" at -1
    EXPECT_EQ(viewer->GetPartsID(P::Hat), -1);
    // Nine taps are more than the seven steps available, so the id has to stop at the bound.
    for (int i = 0; i < 9; ++i) TapGrid(2, row(P::Tex));
    EXPECT_EQ(viewer->GetPartsID(P::Tex), 7) << "Tex stops at 7";
    for (int i = 0; i < 9; ++i) TapGrid(2, row(P::Upper));
    EXPECT_EQ(viewer->GetPartsID(P::Upper), 9) << "no upper bound";
    for (int i = 0; i < 9; ++i) TapGrid(1, row(P::Upper));
    EXPECT_EQ(viewer->GetPartsID(P::Upper), 0);
    // Brings Tex from 7 down to 2; the next line raises Head from 0 to 3, which the loaded info
    // must repeat.
    for (int i = 0; i < 5; ++i) TapGrid(1, row(P::Tex));
    for (int i = 0; i < 3; ++i) TapGrid(2, row(P::Head));
    TapChoice(1, V::kExpressionUpRow, 3, 4, 2);      // Sad
    TapChoice(1, V::kExpressionBottomRow, 3, 4, 3);  // Happy
    TapGrid(0, V::kLoadRow);
    // Wait is also the state before a load, so the model is asked for as well.
    ASSERT_TRUE(
        RunUntil([viewer] { return viewer->GetState() == V::eState::Wait && viewer->GetModel(); }, 20.0));
    ASSERT_TRUE(viewer->GetModel()->IsLoaded());
    EXPECT_EQ(viewer->GetInfo().head, 3);
    EXPECT_EQ(viewer->GetInfo().hat, -1);
    // The pattern is anchored at both ends, so only an object named exactly "pl_hd" matches.
    engine::GameObject* head = V::SearchChild(viewer->GetModel()->gameObject(), "^pl_hd$");
    ASSERT_NE(head, nullptr);
    auto* renderer = head->GetComponent<PlayerAvatarPartRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Without this flag the loop would pass on a head that has no "me" material at all.
    bool eyes = false;
    for (const auto& m : renderer->materials) {
        if (!m || m->name.find("me") == std::string::npos) continue;
        eyes = true;
        EXPECT_NE(m->GetTexture("_Sampler"), nullptr);
        // The expression is chosen by shifting the texture: Sad sits at offset (0, 0.5).
        EXPECT_FLOAT_EQ(m->mainTextureOffset.x, 0.0f);
        EXPECT_FLOAT_EQ(m->mainTextureOffset.y, 0.5f) << "Sad";
    }
    EXPECT_TRUE(eyes);
    // A lone bracket is not a valid regular expression; the search must answer null instead of
    // throwing.
    EXPECT_EQ(V::SearchChild(viewer->GetModel()->gameObject(), "("), nullptr)
        << "a bad pattern finds nothing";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(viewer->AppliedCount(c), 1) << "once by the load";

    TapGrid(1, V::kTabRow);  // Ctrl
    ASSERT_EQ(viewer->GetDispState(), V::eDisp::Ctrl);
    Frames(2);
    // Drawing the page's sliders must not count as moving them.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(viewer->AppliedCount(c), 1) << "nothing moved, nothing applied";
    const engine::Rect g = DebugSceneGUI::Cell(1, V::kSkinRow + 2);
    TapAt(g.x + g.width, g.y + g.height / 2);  // skin G
    // Index 1 is the skin colour: its count goes from 1 to 2 while the other two stay at 1.
    EXPECT_EQ(viewer->AppliedCount(1), 2);
    EXPECT_EQ(viewer->AppliedCount(0), 1);
    EXPECT_EQ(viewer->AppliedCount(2), 1);
}

// The fixed avatar, hat 0 included, is assembled; Space steps its motion: Run, Walk, Idle.
TEST_F(ViewerTest, TestAvatarModelStepsItsMotionWithSpace) {
    auto* test = Open<TestAvatarModel>("TestAvatarModel");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->GetModel(), nullptr);
    // Here hat 0 is a real part, unlike helmet 0 in the head names; -1 means none.
    EXPECT_EQ(test->GetInfo().hat, 0);
    EXPECT_EQ(test->GetInfo().helmet, -1);
    PlayerAvatarModel* avatar = test->GetModel();
    ASSERT_TRUE(RunUntil([avatar] { return avatar->IsLoaded(); }, 20.0));
    EXPECT_TRUE(avatar->GetModel().hat);
    // The motion starts at 0, so the third press shows the wrap from 2 back to 0.
    for (int expected : {1, 2, 0}) {
        presentation->Input().Queue([] { engine::Input::KeyDown(engine::eKeyCode::Space); });
        Frames(1);
        // The key is released in a frame of its own, so the next round counts as a new press.
        presentation->Input().Queue([] { engine::Input::KeyUp(engine::eKeyCode::Space); });
        Frames(1);
        EXPECT_EQ(test->GetMotionID(), expected);
    }
}

// The battle view overlay over the demo stages and monsters, every button tapped on its cell.
TEST_F(ViewerTest, BattleViewDebugSwitchesStagesAddsMonstersAndFliesTheCamera) {
    // Switches the debug display on for the overlay and off again in the destructor, which runs
    // even when a failed assertion leaves the test early.
    struct DebugDisp {
        DebugDisp() { GlobalMgr::SetDebugDisp(true); }
        ~DebugDisp() { GlobalMgr::SetDebugDisp(false); }
    } disp;
    auto* view = Open<BattleViewDebug>("BattleViewDebug");
    ASSERT_NE(view, nullptr);
    auto* loader = engine::FindObjectOfType<BattleViewDebugLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(RunUntil([loader] { return loader->IsDone(); }, 30.0));
    ASSERT_EQ(view->backgroundList.size(), 3u);
    for (const auto& set : view->backgroundList) {
        ASSERT_TRUE(set.model && set.light && set.renderSetting);
    }
    // The test indexes into both lists further down, so their sizes are made sure of first.
    ASSERT_GE(view->childMonsterList.size(), 8u);
    ASSERT_GE(view->adultMonsterList.size(), 8u);
    engine::Transform* bg = view->bgRoot.Get();
    engine::Transform* monsters = view->monsterRoot.Get();
    EXPECT_EQ(bg->childCount(), 0) << "no stage before a press";

    // Entry j of the overlay sits in cell j + 4.
    auto press = [this](int entry) { TapGrid(entry % DebugGUI::Col, 1 + entry / DebugGUI::Col); };
    TapGrid(0, 0);  // Open
    ASSERT_TRUE(view->open);
    // The clones under the stage root, by name, in their order.
    auto shown = [this, bg] {
        Frames(1);  // the replaced stage is gone at the end of the frame
        std::vector<std::string> names;
        for (int i = 0; i < bg->childCount(); ++i) names.push_back(bg->GetChild(i)->gameObject()->GetName());
        return names;
    };
    // The names expected for one stage, in the order its parts are added: model, light, render
    // settings.
    auto clones = [view](int index) {
        const auto& set = view->backgroundList[static_cast<size_t>(index)];
        return std::vector<std::string>{set.model->GetName() + "(Clone)", set.light->GetName() + "(Clone)",
                                        set.renderSetting->GetName() + "(Clone)"};
    };
    // The index wraps both ways: 0 steps back to 2, the last of three stages, and the next press
    // returns it to 0. Comparing the whole list also proves that the stage before was removed.
    press(4);  // Prev BG from 0
    EXPECT_EQ(view->bgIndex, 2);
    EXPECT_EQ(shown(), clones(2));
    press(5);  // Next BG from 2
    EXPECT_EQ(view->bgIndex, 0);
    EXPECT_EQ(shown(), clones(0));

    // Entry 8 adds the first child monster. Pressed twice it gives two separate clones, since
    // monsters pile up where stages replace each other.
    press(8);  // Ch WO
    press(8);
    ASSERT_EQ(monsters->childCount(), 2);
    const BattleViewDebug::MonsterEntry& wolf = view->childMonsterList[0];
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* model = monsters->GetChild(i)->gameObject();
        EXPECT_EQ(model->GetName(), wolf.model->GetName() + "(Clone)");
        // Each clone is turned half round about the y axis and about no other.
        const engine::Vector3 euler = model->transform()->localRotation().EulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 180.0f, 1e-3f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
        auto* animator = model->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->runtimeAnimatorController, wolf.animator);
        // Two null controllers would pass the comparison above, so this one must exist.
        EXPECT_NE(wolf.animator, nullptr);
    }
    // "SelM3" flies the camera round to the right and leaves it at the flight's end.
    engine::Animator* camera = view->cameraAnimator.Get();
    // The grid has four columns, so entry 25 sits at column 25 % 4 = 1 and row 1 + 25 / 4 = 7.
    press(25);
    ASSERT_TRUE(RunUntil([camera] {
        const engine::AnimatorStateInfo info = camera->GetCurrentAnimatorStateInfo(0);
        // Both conditions are needed: the time alone could belong to the clip played before, and
        // the name alone is true from the flight's first frame.
        return info.IsName("BattleSelectCameraAnimation_2") && info.normalizedTime >= 1.0f;
    }));
    Frames(2);
    const engine::Vector3 p = camera->transform()->localPosition();
    EXPECT_NEAR(p.x, 4.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, -9.0f, 1e-3f);
    // 336 degrees is the same turn as -24, read back in the range from 0 to 360.
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 336.0f, 1e-2f);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_view_debug"));

    // Entry 19 adds the adult at index 3. It must come last among the children of the root, behind
    // the two wolves.
    press(19);  // Ad BF
    ASSERT_EQ(monsters->childCount(), 3);
    EXPECT_EQ(monsters->GetChild(2)->gameObject()->GetName(),
              view->adultMonsterList[3].model->GetName() + "(Clone)");
    EXPECT_EQ(monsters->GetChild(0)->gameObject()->GetName(), wolf.model->GetName() + "(Clone)")
        << "added monsters stay";
}
