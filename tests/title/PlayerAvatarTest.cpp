/*
 * Checks how a player's chosen parts and colours become a look, how that look becomes a jointed
 * model, and how the view object carrying the model moves. The look tests fill master lists on the
 * PlayerDataManager instance and read back plain numbers. The model tests put bundles on a local
 * server, list them, and pump frames until the load that Load started has finished. A value of -1
 * in a look means the slot is empty, and the tests rely on it throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "frame/ServiceRegistry.h"
#include "net/FileNetTest.h"
#include "net/FileVerMgr.h"
#include "support/MakeList.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerAvatarPart.h"
#include "title/PlayerViewController.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace {

using Motion = PlayerAvatarModel::Motion;
using MapType = AssetBundleMgr::eMapType;

// The masters hang on a shared instance, so the fixture fills them before each test and resets the
// services afterwards.
class PlayerAvatarLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* pdm = PlayerDataManager::Instance();
        // The last number of a row is what ends up in the look, and it differs from the ID in
        // front, so handing the ID through unchanged would fail: hair style 1 must give head 4,
        // tops 17 must give upper 2.
        pdm->SetPlayerAvatarPartMasterInfoList(MakeList<PlayerAvatarPartMasterInfo>({
            {1, ePart::Head, eGender::Male, "short", 4},
            {17, ePart::Upper, eGender::Male, "shirt", 2},
            {19, ePart::Lower, eGender::Male, "trousers", 3},
            {43, ePart::OnePiece, eGender::Female, "dress", 5},
        }));
        pdm->SetPlayerAvatarHairColorMasterInfoList(
            MakeList<PlayerAvatarHairColorMasterInfo>({{1, "black", 51, 0, 255, 255}}));
        // With no list at all for eyes and skin, both colours must fall back to white.
        pdm->SetPlayerAvatarEyeColorMasterInfoList(nullptr);
        pdm->SetPlayerAvatarSkinColorMasterInfoList(nullptr);
    }
    void TearDown() override { ServiceRegistry::ResetAllForTesting(); }
};

TEST_F(PlayerAvatarLookTest, PartsAndColoursComeFromTheMasters) {
    struct Case {
        int hairStyle, tops, bottoms;
        int head, upper, lower, onepiece;
    };
    // A missing garment resets the pair, not just its own half: in the third row tops 17 alone
    // would give upper 2, but bottoms 99 has no master, so both become 1. The last row does the
    // same from the tops side, where bottoms 19 would have given 3.
    const Case cases[] = {
        {1, 17, 19, 4, 2, 3, -1},   // upper and lower
        {1, 43, 19, 4, -1, -1, 5},  // a one-piece replaces both
        {1, 17, 99, 4, 1, 1, -1},   // no bottoms master: the default garments
        {99, 99, 19, 1, 1, 1, -1},  // no hair style, no tops
    };
    for (const Case& c : cases) {
        PlayerInfo info;
        info.hairStyle = c.hairStyle;
        info.tops = c.tops;
        info.bottoms = c.bottoms;
        // The hair, shirt and trousers rows are male, yet their numbers are still expected for
        // this female player: the lookup goes by ID, and the look's gender comes from the player.
        info.gender = eGender::Female;
        info.face = 3;
        PlayerAvatarInfo look = PlayerDataManager::Instance()->CreatePlayerAvatarInfoWithPlayerInfo(info);
        EXPECT_EQ(look.head, c.head) << c.tops;
        EXPECT_EQ(look.upper, c.upper) << c.tops;
        EXPECT_EQ(look.lower, c.lower) << c.tops;
        EXPECT_EQ(look.onepiece, c.onepiece) << c.tops;
        EXPECT_EQ(look.hat, -1);
        EXPECT_EQ(look.helmet, -1);
        EXPECT_EQ(look.gender, eGender::Female);
        EXPECT_EQ(look.face, 3);
        // Byte channels are divided by 255, so 51, 0, 255, 255 becomes 0.2, 0, 1, 1.
        EXPECT_EQ(look.colHair, engine::Color(0.2f, 0.0f, 1.0f, 1.0f));
        EXPECT_EQ(look.colSkin, engine::Color::white);  // no master
        EXPECT_EQ(look.colEye, engine::Color::white);
    }
}

TEST(PlayerAvatarModelRules, MotionSetsByMapAndRiddenModel) {
    using Cat = eMonsterModelCategory;
    using Gen = eMonsterModelGeneration;
    struct Case {
        MapType map;
        std::optional<MonsterModelIDMasterInfo> model;
        const char* path;
        bool mount;
    };
    // The farm map wins over any mount: an adult dragon there still gives the farm set and no
    // riding. On a quest a child model is not ridden, while an adult demi-human counts as a mount
    // but keeps the on-foot motion set, so the path alone does not tell whether the player rides.
    const Case cases[] = {
        {MapType::Farm, MonsterModelIDMasterInfo(Cat::Dragon, Gen::Adult, 1), "Motion/pl_ac_farm.asb", false},
        {MapType::Home, std::nullopt, "Motion/pl_ac_quest.asb", false},
        {MapType::Quest, std::nullopt, "Motion/pl_ac_quest.asb", false},
        {MapType::Quest, MonsterModelIDMasterInfo(Cat::Wolf, Gen::Child, 1), "Motion/pl_ac_quest.asb", false},
        {MapType::Quest, MonsterModelIDMasterInfo(Cat::Wolf, Gen::Adult, 1), "Motion/plwo_ac_quest.asb",
         true},
        {MapType::Quest, MonsterModelIDMasterInfo(Cat::Serpent, Gen::Adult, 1), "Motion/pldr_ac_quest.asb",
         true},
        {MapType::Quest, MonsterModelIDMasterInfo(Cat::Dragon, Gen::Adult, 1), "Motion/plwv_ac_quest.asb",
         true},
        {MapType::Quest, MonsterModelIDMasterInfo(Cat::DemiHuman_Male, Gen::Adult, 1),
         "Motion/pl_ac_quest.asb", true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so the call has to write the flag in both
        // outcomes to pass.
        bool mount = !c.mount;
        EXPECT_EQ(PlayerAvatarModel::MotionBundlePath(c.model ? &*c.model : nullptr, c.map, mount), c.path);
        EXPECT_EQ(mount, c.mount) << c.path;
    }
    EXPECT_EQ(PlayerAvatarModel::GetMotionName(-1), "");
    EXPECT_EQ(PlayerAvatarModel::GetStateHash(3), 0);
    // Angles are brought back by one full turn: -190 + 360 = 170 and 200 - 360 = -160.
    EXPECT_EQ(PlayerViewController::LoopAngle(-190.0f), 170.0f);
    EXPECT_EQ(PlayerViewController::LoopAngle(200.0f), -160.0f);
}

// The avatar assembled from part bundles the devserver serves.
class PlayerAvatarModelTest : public FileNetTest {
protected:
    void SetUp() override {
        FileNetTest::SetUp();
        nlohmann::json list = nlohmann::json::object();
        // Each bundle holds one JSON asset named after the file's stem, and the same stem is its
        // key in the version list. A failed assertion leaves only this lambda, so that bundle is
        // neither put nor listed.
        auto part = [&](const std::string& file, int type, int gender, int dataID) {
            engine::AssetBundleWriter bundle;
            const std::string name = std::filesystem::path(file).stem().string();
            bundle.Add(name, engine::AssetBundle::eKind::Json,
                       nlohmann::json{
                           {"part", type}, {"gender", gender}, {"dataID", dataID}, {"color", {90, 120, 200}}}
                           .dump());
            engine::Result<std::string> bytes = bundle.Finish();
            ASSERT_TRUE(bytes.IsOk());
            PutFile("android/" + file, *bytes);
            list[std::filesystem::path(file).stem().string()] = 1;
        };
        // These are the only parts served, so a look that has to finish loading must stay within
        // helmet 7, hat 1, head 2, upper 1, lower 1 and one-piece 3.
        part("Player/pl_hl_f0007.asb", 5, 1, 7);
        part("Player/pl_ht_0001.asb", 4, 1, 1);
        part("Player/pl_hd_f0002.asb", 3, 1, 2);
        part("Player/pl_up_f0001.asb", 0, 1, 1);
        part("Player/pl_dw_f0001.asb", 1, 1, 1);
        part("Player/pl_op_f0003.asb", 2, 1, 3);
        part("Motion/pl_ac_quest.asb", -1, 0, 0);
        // Read last, once every bundle has its entry.
        ReadList(list);
    }

    PlayerAvatarModel* MakeAvatar() {
        engine::GameObject* go = engine::GameObject::Create("Avatar");
        return go->AddComponent<PlayerAvatarModel>();
    }

    // Only the slots that compete with each other vary; face 9, head 2, upper 1 and lower 1 are
    // fixed. Set takes the hat before the helmet, the reverse of this helper. The first colour,
    // red, is the skin.
    static PlayerAvatarInfo Look(int helmet, int hat, int onepiece) {
        PlayerAvatarInfo info;
        info.Set(eGender::Female, 9, hat, helmet, 2, 1, 1, onepiece, engine::Color(1, 0, 0, 1),
                 engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1));
        return info;
    }

    // Reads the first material only. Without a renderer or material it gives clear, which matches
    // none of the expected colours; the part itself must not be null.
    static engine::Color PartColor(engine::GameObject* part, const char* name) {
        auto* r = part->GetComponent<PlayerAvatarPartRenderer>();
        return r && !r->materials.empty() ? r->materials[0]->GetColor(name) : engine::Color::clear;
    }
};

TEST_F(PlayerAvatarModelTest, AHelmetReplacesHatAndHeadAndAOnePieceCarriesTheBody) {
    PlayerAvatarModel* avatar = MakeAvatar();
    avatar->Load(Look(7, 2, 3), nullptr, MapType::Quest);
    // The slots are cleared inside Load, before any bundle arrives. Hat 2 has no bundle on the
    // server, so this look can name it only because the helmet drops it.
    EXPECT_EQ(avatar->GetLoadInfo().hat, -1);
    EXPECT_EQ(avatar->GetLoadInfo().head, -1);
    EXPECT_GE(avatar->GetLoadInfo().helmet, 0);
    EXPECT_EQ(avatar->GetLoadInfo().upper, -1);
    EXPECT_EQ(avatar->GetLoadInfo().lower, -1);
    EXPECT_EQ(avatar->GetFacePath(), "Model/Player/face_f/face_f0007");  // face 9 clamps to the eighth
    // Set before the parts exist: kept for the assembly.
    avatar->SetHairColor({255, 255, 0, 255});
    ASSERT_TRUE(RunUntil([&] { return avatar->IsLoaded(); }));

    const auto& model = avatar->GetModel();
    ASSERT_TRUE(model.helmet && model.onepiece);
    EXPECT_FALSE(model.head);
    EXPECT_EQ(model.helmet.Get()->transform()->parent(),
              model.onepiece.Get()->transform()->Find("Reference/koshi/mune/atama"));
    EXPECT_EQ(avatar->GetAnimator()->gameObject(), model.onepiece.Get());
    // Yellow is the hair colour set during loading, and it wins over the one in the look.
    EXPECT_EQ(PartColor(model.helmet.Get(), "_col"), engine::Color(1, 1, 0, 1));
    EXPECT_EQ(PartColor(model.onepiece.Get(), "_skincol"), engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(avatar->GetShadow());

    // ChangeMotion sets the animator's flags at once, but the current motion ID is read only after
    // the controller has been advanced.
    avatar->ChangeMotion(Motion::Run);
    EXPECT_TRUE(avatar->GetAnimator()->GetBool("IsRun"));
    EXPECT_FALSE(avatar->GetAnimator()->GetBool("IsWalk"));
    // No presentation runs the animation step here: advance the controller by hand.
    avatar->GetAnimator()->Advance(0.1f);
    avatar->GetAnimator()->Advance(0.1f);
    EXPECT_EQ(avatar->GetCurrentMotionID(), Motion::Run);
    avatar->ChangeMotion(Motion::Idle);
    avatar->GetAnimator()->Advance(0.1f);
    avatar->GetAnimator()->Advance(0.1f);
    EXPECT_EQ(avatar->GetCurrentMotionID(), Motion::Idle);
    EXPECT_FALSE(avatar->GetAnimator()->GetBool("IsRun"));
}

TEST_F(PlayerAvatarModelTest, UpperAndLowerShareOneSkeletonWithTheHeadOnIt) {
    PlayerAvatarModel* avatar = MakeAvatar();
    avatar->Load(Look(-1, 1, -1), nullptr, MapType::Quest);
    ASSERT_TRUE(RunUntil([&] { return avatar->IsLoaded(); }));
    const auto& model = avatar->GetModel();
    ASSERT_TRUE(model.hat && model.head && model.upper && model.lower);
    // The lower garment supplies the skeleton: head and hat hang from its node, and the animator
    // sits on it.
    engine::Transform* atama = model.lower.Get()->transform()->Find("Reference/koshi/mune/atama");
    ASSERT_TRUE(atama);
    EXPECT_EQ(model.head.Get()->transform()->parent(), atama);
    EXPECT_EQ(model.hat.Get()->transform()->parent(), atama);
    EXPECT_EQ(avatar->GetAnimator()->gameObject(), model.lower.Get());
    // The face texture sits on the head's face material.
    auto* r = model.head.Get()->GetComponent<PlayerAvatarPartRenderer>();
    EXPECT_TRUE(r->materials[0]->GetTexture("_Sampler"));

    // Colours set later go straight to the parts; unloading empties every slot.
    avatar->SetEyeColor({0, 0, 255, 255});
    EXPECT_EQ(PartColor(model.head.Get(), "_eyecol"), engine::Color(0, 0, 1, 1));
    avatar->Unload();
    EXPECT_FALSE(avatar->IsLoaded());
    EXPECT_FALSE(avatar->GetModel().head);
    EXPECT_EQ(avatar->GetCurrentMotionID(), Motion::None);
}

TEST_F(PlayerAvatarModelTest, ViewRunsToItsTargetAndFollowsTheFrame) {
    engine::GameObject* go = engine::GameObject::Create("PlayerView");
    auto* view = go->AddComponent<PlayerViewController>();
    PlayerAvatarInfo look = Look(-1, -1, -1);
    view->UpdateAvatar(look);
    Frames(1);
    // The look given before start is not replaced by the default one.
    EXPECT_EQ(view->GetModel()->GetLoadInfo().gender, eGender::Female);
    ASSERT_TRUE(RunUntil([&] { return view->GetModel()->IsLoaded(); }));

    view->RunToPosition({2, 0, 0});
    view->IsMove = true;
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2.0f);  // the first step lands on the target
    view->RunToPosition({4, 0, 0});
    Frames(1);
    // A frame covers a fifth of the remaining way: 2 + (4 - 2) * 0.2 = 2.4.
    EXPECT_NEAR(go->transform()->position().x, 2.4f, 1e-4f);
    view->OffsetToPosition({0, 1, 0});
    Frames(1);
    // The offset shifts the figure by 1 while the target stays at y 0, so the same frame pulls
    // back a fifth: 1 - 0.2 = 0.8.
    EXPECT_NEAR(go->transform()->position().y, 1.0f - 0.2f, 1e-4f);
}

}  // namespace

// Each hair style of a gender is its own outline, so no two choices look alike.
TEST(PlayerAvatarPartLook, EveryHairStyleOfAGenderHasItsOwnOutline) {
    for (int gender : {0, 1}) {
        // Kept per gender, so a style may look the same for both genders.
        std::vector<std::vector<float>> outlines;
        for (int dataID = 0; dataID < 8; ++dataID) {
            const std::string descriptor =
                nlohmann::json{{"part", 3}, {"gender", gender}, {"dataID", dataID}}.dump();
            engine::GameObject* head = PlayerAvatarPart::Build(descriptor, nullptr);
            ASSERT_NE(head, nullptr);
            // Four numbers per hair-coloured piece, in piece order. They are copied out, since the
            // head is destroyed before the comparison.
            std::vector<float> outline;
            for (const auto& p : head->GetComponent<PlayerAvatarPartRenderer>()->pieces)
                if (p.colorName == "_col")
                    outline.insert(outline.end(), {p.center.x, p.center.y, p.size.x, p.size.y});
            engine::Object::DestroyImmediate(head);
            for (size_t other = 0; other < outlines.size(); ++other)
                EXPECT_NE(outline, outlines[other])
                    << "gender " << gender << ": " << dataID << " and " << other;
            outlines.push_back(outline);
        }
    }
}
