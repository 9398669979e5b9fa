#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/SceneTable.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleBG.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/MonsterDataManager.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/io/HttpClient.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RowBands.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "support/DevServer.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/MessageTaps.h"
#include "support/UITap.h"
#include "ui/MonsterCharaModel.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/battle/scene/golden";
using eMode = BattleMain::eMode;

// What the turn computation starts from: the shown units, the commands, the items and the
// generator, taken in the frame before Go is seen.
struct TurnStartState {
    BattleMonsterInfoList units;
    std::array<int, 10> skill{}, target{}, request{}, requestTarget{};
    std::array<bool, 10> item{};
    std::vector<std::array<int, 3>> items;
    engine::Random::State random{};
};

// The battle test scene on the virtual clock against a devserver of its own, drawn offscreen at
// 540 x 960.
class BattleSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--seed", "7"}));
    }
    static void TearDownTestSuite() { s_Server.reset(); }

    void SetUp() override {
        ServiceRegistry::ResetAllForTesting();
        DataStoreManager::Instance()->DeleteAll();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, s_Server->BaseUrl(),
                                      s_Server->BaseUrl());
        NetworkSettings::OverrideCAFile(s_Server->CaFile().string());
        engine::Random::InitState(7);
        engine::Input::Reset();
        engine::ApplicationOptions options;
        options.fixedDt = true;
        options.headless = true;
        app = std::make_unique<engine::Application>(options);
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions present;
        present.backend = Backend();
        present.audio = false;
        ASSERT_TRUE(presentation->Open(present).IsOk());
        RegisterScenes(app->Scenes(), {});
        ASSERT_TRUE(app->Start("Battle"));
    }
    // Whether frames are drawn; a test about states alone may leave it out (it is the slow part
    // under the sanitizers).
    virtual engine::Graphics::eBackend Backend() const { return engine::Graphics::eBackend::Offscreen; }
    void TearDown() override {
        presentation.reset();
        app.reset();
        DataStoreManager::Instance()->DeleteAll();
        ServiceRegistry::ResetAllForTesting();
    }

    // Steps frames until `done` holds, for at most `seconds` of game time. Transfers to the
    // devserver end on the frame after they start (the fixed-step clock waits for them), so no
    // real time is needed between frames.
    bool RunUntil(const std::function<bool()>& done, double seconds = 120.0) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > seconds * 30.0) return false;
            app->Step();
        }
        return true;
    }
    static BattleMain* Main() { return BattleMgr::GetBattleMain(); }
    static bool InMode(eMode mode) {
        return Main() && Main()->IsDirectorRunning() && Main()->GetActMode() == mode;
    }

    static TurnStartState Take(const BattleMain& m) {
        TurnStartState s;
        s.units.Init(m.Rules().m_MonsterInfoBuf);
        s.skill = m.Rules().m_SelectedSkillIdxBuf;
        s.target = m.Rules().m_SelectedTargetIdxBuf;
        s.item = m.Rules().m_SelectedItemFlagBuf;
        s.request = m.Rules().m_RequestSkillIdxBuf;
        s.requestTarget = m.Rules().m_RequestTargetIdxBuf;
        for (const auto& it : m.Rules().m_ItemDataBuf)
            s.items.push_back({it.m_ItemNumOrig, it.m_ItemNum, it.m_SelectItemNum});
        s.random = engine::Random::GetState();
        return s;
    }
    // The engine's own resolution of the turn from that state.
    static std::vector<BattleActionInfo> Resolve(const TurnStartState& s) {
        BattleRules ref;
        ref.m_MonsterInfoBuf.Init(s.units);
        ref.m_SelectedSkillIdxBuf = s.skill;
        ref.m_SelectedTargetIdxBuf = s.target;
        ref.m_SelectedItemFlagBuf = s.item;
        ref.m_RequestSkillIdxBuf = s.request;
        ref.m_RequestTargetIdxBuf = s.requestTarget;
        for (size_t i = 0; i < s.items.size() && i < ref.m_ItemDataBuf.size(); ++i) {
            ref.m_ItemDataBuf[i].m_ItemNumOrig = s.items[i][0];
            ref.m_ItemDataBuf[i].m_ItemNum = s.items[i][1];
            ref.m_ItemDataBuf[i].m_SelectItemNum = s.items[i][2];
        }
        const engine::Random::State now = engine::Random::GetState();
        engine::Random::SetState(s.random);
        ref.CalcActionResult();
        engine::Random::SetState(now);
        return ref.m_ActionResultList;
    }
    // A tap on the HUD's button, seen by the director in the frame after the next one.
    static void Press(eBattleButton button) {
        if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(button);
    }
    static std::string Describe(const std::vector<BattleActionInfo>& list) {
        std::string s;
        for (const auto& a : list) s += a.ToString() + "\n";
        return s;
    }

    static inline std::unique_ptr<DevServer> s_Server;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;
};

// Each passive of a table, slot by slot: (slot, passive id, in force).
std::vector<std::tuple<int, int, bool>> JudgedPassives(const BattleMonsterInfoList& table) {
    std::vector<std::tuple<int, int, bool>> out;
    for (int s = 0; s < BattleMonsterInfoList::Length; ++s)
        if (const BattleMonsterInfo* u = table[s])
            for (const auto& p : u->m_PassiveSkillBuf)
                if (p) out.emplace_back(s, p->passiveSkillID(), p->enabled);
    return out;
}

// Whether a sound slot holds the voice of one of the units' motions.
bool AVoiceWasPlayed(const BattleMain& m) {
    auto voices = MonsterDataManager::Instance()->GetMonsterMotionSoundMasterInfoList();
    if (!voices) return false;
    for (int i = 0; i < 10; ++i) {
        const BattleMonsterMdl* mdl = m.GetMonsterMdl(i);
        if (!mdl) continue;
        for (const auto& v : *voices)
            if (v->monsterCategory == mdl->m_MonsterCategory &&
                v->monsterModelCategory == mdl->m_MdlID.monsterModelCategory &&
                v->monsterGeneration == mdl->m_MdlID.generation &&
                SEManager::Instance()->FindSlot(v->soundID) >= 0)
                return true;
    }
    return false;
}

class BattleSceneUndrawnTest : public BattleSceneTest {
protected:
    engine::Graphics::eBackend Backend() const override { return engine::Graphics::eBackend::None; }
};

TEST_F(BattleSceneUndrawnTest, PlaysATestBattleToItsEndWithTheEngineRecordsShownOneByOne) {
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }))
        << "the battle never asked for commands";
    BattleMain* m = Main();
    ASSERT_TRUE(m->m_TestModeFlag);
    EXPECT_GT(m->Rules().m_MonsterInfoBuf.GetPlayerNum(), 0);
    EXPECT_GT(m->Rules().m_MonsterInfoBuf.GetEnemyNum(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m->GetMonsterMdl(i) != nullptr, m->Rules().m_MonsterInfoBuf[i] != nullptr);
    // Every unit shows the downloaded model of its own model id, not the stand-in.
    for (int i = 0; i < 10; ++i)
        if (const BattleMonsterMdl* mdl = m->GetMonsterMdl(i)) {
            ASSERT_TRUE(mdl->m_MonsterCharaModel && mdl->m_MonsterCharaModel->IsLoaded()) << i;
            EXPECT_FALSE(mdl->m_StandIn) << i;
            std::string stem = AssetBundleMgr::GetFileName_Monster(mdl->m_MdlID);
            stem = stem.substr(stem.find_last_of('/') + 1);
            stem = stem.substr(0, stem.find('.'));
            ASSERT_FALSE(stem.empty()) << i;
            EXPECT_EQ(mdl->m_MonsterCharaModel->GetModel()->GetName().rfind(stem, 0), 0u) << i << " " << stem;
        }
    EXPECT_TRUE(BattleMgr::GetBattleBG()->m_MapModel) << "the stage is the downloaded one";

    int turns = 0;
    while (!BattleMgr::IsEnd() && turns < 60) {
        ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm) || BattleMgr::IsEnd(); }));
        if (BattleMgr::IsEnd()) break;
        m = Main();
        const TurnStartState start = Take(*m);
        const int turn = m->Rules().m_TurnNum;
        Press(eBattleButton::Go);
        ASSERT_TRUE(RunUntil([] { return InMode(eMode::PlayAction); }));
        ++turns;
        const auto expected = Resolve(start);
        ASSERT_EQ(Describe(m->Rules().m_ActionResultList), Describe(expected)) << "turn " << turn;
        // Played back record by record, the shown units end where the computation ended them.
        ASSERT_TRUE(RunUntil([m] { return m->GetActMode() == eMode::PlayAction && m->m_SubMode == 8; }));
        if (m->Rules().m_AlivePlayerNum > 0 && m->Rules().m_AliveEnemyNum > 0)
            for (int i = 0; i < 10; ++i)
                if (const BattleMonsterInfo* u = m->Rules().m_MonsterInfoBuf[i]) {
                    EXPECT_EQ(u->m_CurrentStatus.m_HP,
                              m->Rules().m_CalcMonsterInfoBuf[i]->m_CurrentStatus.m_HP)
                        << i;
                    EXPECT_EQ(u->m_CurrentStatus.m_AP,
                              m->Rules().m_CalcMonsterInfoBuf[i]->m_CurrentStatus.m_AP)
                        << i;
                }
        if (turns == 1) {
            EXPECT_TRUE(AVoiceWasPlayed(*m)) << "attacks and hits are voiced";
        }
        ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm) || InMode(eMode::Result); }));
        if (InMode(eMode::Result)) break;
    }
    ASSERT_TRUE(InMode(eMode::Result));
    m = Main();
    const bool win = m->Rules().m_AlivePlayerNum > 0;
    ASSERT_TRUE(RunUntil([] { return BattleMgr::IsEnd(); }));
    EXPECT_EQ(BattleMgr::IsWin(), win);
    const BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    EXPECT_EQ(info->m_TestBattleCount, 1);
    for (int i = 0; i < 5; ++i)
        if (const BattleMonsterInfo* u = m->Rules().m_MonsterInfoBuf[i]) {
            EXPECT_EQ(info->m_TestMonsterInfoBuf[static_cast<size_t>(i)].m_HP, u->m_CurrentStatus.m_HP);
            EXPECT_EQ(info->m_TestMonsterInfoBuf[static_cast<size_t>(i)].m_Level, u->m_Level);
        }
    // The scene loads again for the next battle.
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }));
    EXPECT_EQ(BattleMgr::GetBattleMgrInfo()->m_TestBattleCount, 1);
}

// The first test battle meets test party 1, whose enemies 1013 and 1033 carry battle-start passives.
TEST_F(BattleSceneTest, TheOpeningJudgesTheBattleStartPassivesAsTheHeadlessStartDoes) {
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::Start); })) << "the battle never began";
    BattleMain* m = Main();
    const auto onScreen = JudgedPassives(m->Rules().m_MonsterInfoBuf);

    // The same units, as they stood when the battle began, started without a screen.
    std::vector<std::unique_ptr<BattleMonsterInfo>> players, enemies;
    for (int s = 0; s < BattleRules::kUnitNum; ++s) {
        const BattleMonsterInfo* u = m->Rules().m_MonsterInfoBuf[s];
        (s < BattleRules::kSideNum ? players : enemies).push_back(u ? u->Copy() : nullptr);
    }
    HeadlessBattle headless;
    headless.Main().SetMonsterData(std::move(players), std::move(enemies));
    headless.Start();

    EXPECT_EQ(onScreen, JudgedPassives(headless.Main().m_MonsterInfoBuf));
    int inForce = 0;
    for (const auto& [slot, id, enabled] : onScreen)
        if (enabled) ++inForce;
    EXPECT_GE(inForce, 2) << "the battle-start passives are in force once the battle has begun";
}

// The HUD on the brightest stage with skip on and the skill-boost guide up, then a lost battle:
// the continue offer over the LOSE banner. Nothing the HUD asks for is missing on the way.
TEST_F(BattleSceneTest, SkipOnTheGuideOnABrightStageAndTheContinueOfferOverTheLoseBanner) {
    LogCapture log;
    BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    info->m_TestMapIdxBase = 0;  // the meadow under a light sky
    ASSERT_TRUE(RunUntil([] { return BattleMgr::GetInstance() != nullptr; }, 60.0));
    engine::Random::InitState(7);
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }, 60.0));
    for (const char* missing : {"no template", "nothing of the right kind", "cannot load"})
        EXPECT_FALSE(log.Contains(missing)) << missing;

    BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate();
    engine::Toggle* skip = hud->GetSkipToggle();
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(skip->graphic.Get(), nullptr) << "the toggle has its check";
    EXPECT_FALSE(skip->graphic->IsEnabled()) << "off shows no check";
    skip->SetIsOn(true);
    EXPECT_TRUE(skip->graphic->IsEnabled());
    BattleUICommandSelect::SetSkillBoostGuideVisible(true);
    for (int i = 0; i < 40; ++i) {
        app->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    EXPECT_TRUE(BattleMgr::GetInstance()->m_BattleSkipFlag);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "skip_on_guide_bright_stage"));

    // Every player unit falls before the turn is played: the battle is lost.
    BattleMain* m = Main();
    for (int i = 0; i < BattleRules::kSideNum; ++i)
        for (BattleMonsterInfoList* table : {&m->Rules().m_MonsterInfoBuf, &m->Rules().m_CalcMonsterInfoBuf})
            if (BattleMonsterInfo* u = (*table)[i]) u->AddHP(-u->m_CurrentStatus.m_HP);
    Press(eBattleButton::Go);
    auto window = [] { return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>(); };
    ASSERT_TRUE(RunUntil([&] { return window()->IsOpen(); }, 60.0)) << "no continue was offered";
    EXPECT_TRUE(InMode(eMode::Result));
    for (int i = 0; i < 30; ++i) app->Step();
    EXPECT_FALSE(log.Contains("no template")) << "the continue screen has its template";
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "lose_continue_offer"));
    // The dialog answers taps over the HUD: No ends the battle as lost.
    UITap taps(*presentation);
    EXPECT_TRUE(message_taps::TapNo(taps));
    ASSERT_TRUE(RunUntil([] { return BattleMgr::IsEnd(); }, 30.0));
    EXPECT_FALSE(BattleMgr::IsWin());
}

// Escape is the back key: it closes each panel of the command view as the HUD's back button does.
TEST_F(BattleSceneTest, EscapeClosesTheSkillListTheTargetWindowAndTheStatusSheet) {
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }, 60.0));
    BattleMain* m = Main();
    ASSERT_GE(m->Rules().m_MonsterInfoBuf.GetAliveEnemyNum(), 2)
        << "the target window opens for two enemies or more";
    auto hud = [] { return BattleUICommandSelect::Instantiate(); };
    using UIMode = BattleUICommandSelect::eUIMode;
    using Target = BattleUICommandSelect::eTargetSelectMode;
    // Slot 0's first skill aimed at one enemy opens the target window.
    int enemySkill = -1;
    for (int i = 0; i < 6 && enemySkill < 0; ++i)
        if (const BattleSkillInfo* s = m->Rules().m_MonsterInfoBuf[0]->GetSkillInfo(i);
            s && s->m_FirstEffectTargetType() == eActiveSkillTarget::Enemy &&
            s->m_Cost() <= m->Rules().m_MonsterInfoBuf[0]->m_CurrentStatus.m_AP)
            enemySkill = i;
    ASSERT_GE(enemySkill, 0);
    auto skillList = [] {
        return InMode(eMode::CommandSelect) && Main()->m_SubMode == 2 &&
               BattleUICommandSelect::Instantiate()->GetUIMode() == UIMode::Select &&
               BattleUICommandSelect::Instantiate()->GetTargetSelectMode() == Target::None;
    };
    struct Case {
        const char* panel;
        std::function<void()> open;
        std::function<bool()> opened;
        std::function<bool()> closed;
    };
    const Case cases[] = {
        {"skill list", [] { Press(eBattleButton::Command_0); }, skillList,
         [] { return InMode(eMode::CommandConfirm); }},
        {"target window",
         [&] {
             Press(eBattleButton::Command_0);
             ASSERT_TRUE(RunUntil(skillList));
             Press(static_cast<eBattleButton>(static_cast<int>(eBattleButton::Skill_0) + enemySkill));
         },
         [hud] { return hud()->GetTargetSelectMode() == Target::Enemy; }, skillList},
        {"status sheet", [] { Press(eBattleButton::Player_0); },
         [hud] { return InMode(eMode::MonsterInfo) && hud()->GetUIMode() == UIMode::MonsterInfo; },
         [] { return InMode(eMode::CommandConfirm); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); })) << c.panel;
        c.open();
        ASSERT_TRUE(RunUntil(c.opened)) << c.panel << " did not open";
        for (int i = 0; i < 3; ++i) app->Step();
        presentation->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        EXPECT_TRUE(RunUntil(c.closed, 10.0)) << "Escape left the " << c.panel << " open";
        if (InMode(eMode::CommandSelect)) {
            Press(eBattleButton::Close);
            ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }));
        }
    }
}

}  // namespace

namespace {

// In the command view every enemy stands in the open on the forest stage: inside the screen's
// width, below the enemy gauges and above the Go button, and the stage's scenery is drawn before
// the units (its one mesh would otherwise sort by the stage's middle, in front of the enemy row).
TEST_F(BattleSceneTest, EveryEnemyStandsInTheOpenInTheCommandView) {
    BattleMgr::GetBattleMgrInfo()->m_TestMapIdxBase = 1;  // the forest, thick with trees
    ASSERT_TRUE(RunUntil([] { return BattleMgr::GetInstance() != nullptr; }));
    engine::Random::InitState(7);
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }));
    for (int i = 0; i < 40; ++i) app->Step();
    BattleMain* m = Main();
    BattleCamera* camera = BattleMgr::GetBattleCamera();
    ASSERT_TRUE(m && camera);
    engine::Transform* go =
        Util::FindChild(BattleUICommandSelect::Instantiate()->transform(), "battle_command_go");
    ASSERT_NE(go, nullptr);
    engine::Vector3 corners[4];
    dynamic_cast<engine::RectTransform*>(go)->GetWorldCorners(corners);
    const float screenH = static_cast<float>(presentation->GetGraphics().Height());
    const float goTop = corners[1].y / screenH;  // viewport height of the Go button's top edge
    int enemies = 0;
    for (int slot = 5; slot < 10; ++slot) {
        BattleMonsterMdl* mdl = m->m_MonsterMdlBuf[static_cast<size_t>(slot)].get();
        if (!mdl || !mdl->IsVisible()) continue;
        ++enemies;
        SCOPED_TRACE("enemy slot " + std::to_string(slot));
        const engine::Vector3 feet = camera->WorldToViewportPoint(mdl->GetPos());
        const engine::Vector3 head = camera->WorldToViewportPoint(mdl->GetHPBarPos());
        EXPECT_GT(feet.y, goTop) << "the Go button stands over its feet";
        EXPECT_LT(head.y, 0.82f) << "its head is under the enemy gauges";
        EXPECT_GT(feet.x, 0.05f);
        EXPECT_LT(feet.x, 0.95f);
    }
    EXPECT_GE(enemies, 1);
    int scenery = 0;
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->GetName() == "props") {
            ++scenery;
            EXPECT_LT(r->sortingOrder, -1) << "the scenery is drawn after the shadows or the units";
        }
    EXPECT_EQ(scenery, 1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "command_view_forest"));
}

// The look of a battle: the command view, an attack, and the result, compared with the committed
// pictures.
TEST_F(BattleSceneTest, GoldenFrames) {
    // The first stage of the table, whatever was drawn before.
    BattleMgr::GetBattleMgrInfo()->m_TestMapIdxBase = 0;
    // The same draws from the battle's start on, however many the start-up took.
    ASSERT_TRUE(RunUntil([] { return BattleMgr::GetInstance() != nullptr; }));
    engine::Random::InitState(7);
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }));
    // A fixed number of frames; every picture the HUD asked for arrives (or fails) on the frame
    // after it was asked for.
    for (int i = 0; i < 40; ++i) app->Step();
    ASSERT_EQ(engine::HttpClient::Default().RunningCount(), 0u) << "a picture is still on its way";
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "command_select"));
    Press(eBattleButton::Go);
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::PlayAction); }));
    BattleMain* m = Main();
    // The first hit of the turn.
    ASSERT_TRUE(RunUntil([m] { return m->Staging().m_DemoMove_State == -1; }));
    for (int i = 0; i < 3; ++i) app->Step();
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "attack"));
    for (int turn = 0; turn < 60 && !InMode(eMode::Result); ++turn) {
        ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm) || InMode(eMode::Result); }));
        if (InMode(eMode::CommandConfirm)) {
            Press(eBattleButton::Go);
            ASSERT_TRUE(RunUntil([] { return !InMode(eMode::CommandConfirm); }));
        }
    }
    ASSERT_TRUE(InMode(eMode::Result));
    for (int i = 0; i < 40; ++i) app->Step();
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "result"));
}

}  // namespace

namespace {

// A running battle (stage meshes, models, HUD copies and fills) drawn again with its rows shared
// out among helper threads, even for the smallest draws, gives the one-thread picture.
TEST_F(BattleSceneTest, FramesOnSeveralThreadsMatchOneThread) {
    BattleMgr::GetBattleMgrInfo()->m_TestMapIdxBase = 0;
    ASSERT_TRUE(RunUntil([] { return InMode(eMode::CommandConfirm); }));
    Press(eBattleButton::Go);
    engine::Graphics& g = presentation->GetGraphics();
    for (int frame = 0; frame < 24; ++frame) {
        for (int i = 0; i < 3; ++i) app->Step();
        engine::RowBands::Configure(1, 0);
        presentation->Render().Render();
        std::vector<uint8_t> one, shared;
        int w = 0, h = 0;
        ASSERT_TRUE(g.ReadPixels(one, w, h));
        for (int threads : {2, 4}) {
            engine::RowBands::Configure(threads, 0);
            presentation->Render().Render();
            ASSERT_TRUE(g.ReadPixels(shared, w, h));
            EXPECT_TRUE(one == shared) << "frame " << frame << " on " << threads << " threads";
        }
    }
    engine::RowBands::ConfigureDefault();
}

}  // namespace
