/*
 * Runs event scripts through the quest's event executor, with real map objects, camera and fader
 * but a faked battle and recorded sounds. Build loads the script, generates the map and wires the
 * executor; Start then hands it a label as an object's event, and the test steps frames and reads
 * the mode, flags, cells, sounds or log. Sound effects double as markers that show which commands
 * were reached and in what order. Player data and masters live behind singletons, so table tests
 * tear down and set up again between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/engine/BattleDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "events/RaidBossMasterInfo.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestEventExecutor.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/screens/QuestUIEventRaidBossEncounter.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"
#include "support/LogCapture.h"
#include "support/UITap.h"

namespace {

using Mode = QuestEventExecutor::Mode;
using LabelSpecs = std::vector<std::pair<std::string, std::string>>;
// The player's current quest. The battle and treasure rows below carry the same id, and a failed
// battle_event prints it in its log line.
constexpr int kQuestID = 101;

// Labels written compactly: {"A", "flag:F,true se_play:X"}; a command is its type, then after ":"
// its parameters separated by ",".
std::string EventXml(const LabelSpecs& labels, const std::string& extra) {
    // Flags F and G are declared for all these scripts, and `extra` carries the trigger list.
    // `flag:F,true` becomes a cmd of type flag with the parameters F and true. Nothing is escaped,
    // and since spaces split commands and commas split parameters, neither can appear inside a
    // parameter.
    std::string xml = "<event><flags>F G</flags>" + extra + "<labels>";
    for (const auto& [name, cmds] : labels) {
        xml += "<label name=\"" + name + "\">";
        std::stringstream words(cmds);
        std::string word;
        while (words >> word) {
            // Without a colon this is npos, so substr below takes the whole word and the command
            // gets no parameters, as with `exit`.
            const std::size_t colon = word.find(':');
            xml += "<cmd type=\"" + word.substr(0, colon) + "\">";
            if (colon != std::string::npos) {
                std::stringstream prm(word.substr(colon + 1));
                std::string p;
                while (std::getline(prm, p, ',')) xml += "<p>" + p + "</p>";
            }
            xml += "</cmd>";
        }
        xml += "</label>";
    }
    return xml + "</labels></event>";
}

// A battle that ends when the test says so.
struct FakeBattle {
    // The test writes end and win, the host writes the rest. Party and reward start at -1, which
    // no case expects, so an unset value cannot pass for the reward 0 of a battle without one.
    bool started = false, end = false, win = false;
    int party = -1, reward = -1;
};

// The executor receives a host from the factory as a unique_ptr and may drop it when it likes. The
// record is shared, so the test can still steer and read the battle without holding the host.
class Host : public QuestEventExecutor::BattleHost {
public:
    explicit Host(std::shared_ptr<FakeBattle> b) : m_B(std::move(b)) {}
    void StartBattle(int party, int reward, int) override {
        m_B->started = true;
        m_B->party = party;
        m_B->reward = reward;
    }
    bool IsEnd() const override { return m_B->end; }
    bool IsWin() const override { return m_B->win; }
    bool IsFinishWithSkillBoost() const override { return false; }

private:
    std::shared_ptr<FakeBattle> m_B;
};

// Builds a master list in the form the data managers take, a shared vector of shared rows. The
// rows are copied, so changing the originals afterwards has no effect on the list.
template <class T>
MasterList<T> List(std::vector<T> rows) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (T& r : rows) list->push_back(std::make_shared<T>(r));
    return list;
}

// Owns the script, speech and map by value while `info` holds raw pointers to them, so they must
// stay in place as long as the executor runs. The component pointers belong to engine objects and
// are replaced at each Build.
class QuestEventExecutorTest : public QuestObjectTest {
protected:
    void SetUp() override {
        QuestObjectTest::SetUp();
        auto player = std::make_shared<PlayerInfo>();
        player->name = "Hero";
        player->questID = kQuestID;
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        QuestTemporaryPlayerInfo::Init();
        // Table tests set up again for each case.
        script = QuestEventScript();
        speech = QuestEventSpeechData();
        sounds.clear();
        // A new record instead of a reset one: a host left from the case before would still share
        // the old record and cannot disturb this one.
        battle = std::make_shared<FakeBattle>();
    }

    // A 10 x 10 map with the player at (1, 1) and `objects`.
    void Build(const LabelSpecs& labels, const std::string& extra = "",
               std::vector<questfixture::Obj> objects = {}) {
        // The order matters: the script and the map have to be filled before the generator and the
        // executor are given them. The player goes first in the object list, ahead of the objects
        // a test adds.
        ASSERT_TRUE(script.LoadXml(EventXml(labels, extra), "test.esx"));
        objects.insert(objects.begin(), {"Player", 0, 1, 1, {}});
        map = questfixture::MakeMap(std::vector<std::string>(10, ".........."), objects);
        gen = engine::GameObject::Create("Objects")->AddComponent<QuestObjectGenerator>();
        ASSERT_TRUE(gen->Create(map, nullptr));
        cam = engine::GameObject::Create("Camera")->AddComponent<QuestCamera>();
        cam->Init({1.0f, 0.0f, 1.0f}, 1.0f);
        engine::GameObject* faderObject = engine::GameObject::Create("Fader");
        faderObject->AddComponent<engine::Image>();
        fader = faderObject->AddComponent<QuestFader>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        // All of `info` is filled before Init receives it. The three canvas slots share one
        // object, since no test here looks at layering.
        info.questObj = gen;
        info.mapData = &map;
        info.eventScript = &script;
        info.eventSpeech = &speech;
        info.questCam = cam;
        info.questFader = fader;
        info.canvasFull = info.canvasTop = info.canvasBottom = canvas;
        exec = engine::GameObject::Create("Executor")->AddComponent<QuestEventExecutor>();
        // Sounds are kept as "op:key". Only bgm_stop adds its seconds, printed with six decimals,
        // so a fade of 2 reads "bgm_stop:2.000000".
        exec->SetSoundSink([this](const std::string& op, const std::string& key, float sec) {
            sounds.push_back(op + ":" + key + (op == "bgm_stop" ? std::to_string(sec) : ""));
        });
        exec->SetBattleHostFactory([this](engine::Transform*) { return std::make_unique<Host>(battle); });
        exec->Init(info);
    }

    // Runs `label` as the event of an object named `owner`.
    QuestObjectEvent* Start(const std::string& label, const std::string& owner = "Spot") {
        // If the map has an object of that name its own event is used; otherwise a bare object is
        // made, as for the default "Spot". Commands such as battle_symbol and item depend on the
        // owner's name, so their tests pass a name that matches a master row.
        QuestObjectEntity* e = gen->Find(owner);
        QuestObjectEvent* ev =
            e ? &e->Event() : engine::GameObject::Create(owner)->AddComponent<QuestObjectEvent>();
        ev->Init(label);
        ev->Prepare();
        exec->BeginEvent(ev);
        return ev;
    }
    // Frames until the event is over or the executor is in a final mode; the frames taken.
    int RunToEnd(int limit = 600) {
        // Reaching the limit is no failure here: a stuck event shows up only in what the caller
        // checks afterwards.
        int n = 0;
        while (n < limit && !exec->IsEndEvent() && !exec->IsGoal() && !exec->IsRetire()) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Keeps the effects, drops music entries and joins the keys in order of play: "bgm:M",
    // "se:S1", "se:HIT" gives "S1 HIT".
    std::string SE() const {
        std::string out;
        for (const std::string& s : sounds)
            if (s.rfind("se:", 0) == 0) out += (out.empty() ? "" : " ") + s.substr(3);
        return out;
    }
    QuestVector2Int PlayerCell() const { return gen->Player()->Mover().Position(); }

    QuestEventScript script;
    QuestEventSpeechData speech;
    TiledMapData map;
    QuestObjectGenerator* gen = nullptr;
    QuestCamera* cam = nullptr;
    QuestFader* fader = nullptr;
    QuestMainInfo info;
    QuestEventExecutor* exec = nullptr;
    std::vector<std::string> sounds;
    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
};

}  // namespace

TEST_F(QuestEventExecutorTest, ImmediateCommandsTakeOneFrameEach) {
    Build({{"A", "flag:F,true se_play:S1 flag:G,TRUE"}});
    Start("A");
    Frames(1);
    EXPECT_TRUE(script.GetFlag("F"));
    EXPECT_EQ(SE(), "");
    Frames(1);
    EXPECT_EQ(SE(), "S1");
    EXPECT_FALSE(script.GetFlag("G"));
    Frames(1);
    EXPECT_TRUE(script.GetFlag("G")) << "booleans in any letter case";
    EXPECT_FALSE(exec->IsEndEvent());
    // The end of the label takes a frame of its own: three commands, over in the fourth frame. The
    // mode stays ExecEvent afterwards, so IsEndEvent is what tells that an event is over.
    Frames(1);
    EXPECT_TRUE(exec->IsEndEvent());
    EXPECT_EQ(exec->GetMode(), Mode::ExecEvent);
}

TEST_F(QuestEventExecutorTest, SpeechOpensInTheFrameItRuns) {
    ASSERT_TRUE(
        speech.LoadXml("<speech><talk id=\"1\" order=\"0\"><chara>a</chara><text>hi user_name</text></talk>"
                       "</speech>"));
    Build({{"A", "speech:1"}});
    Start("A");
    // One frame must both enter the mode and begin showing the talk background; a start delayed to
    // the next frame would leave the alpha at 0.
    Frames(1);
    EXPECT_EQ(exec->GetMode(), Mode::Speech);
    EXPECT_GT(exec->TalkWindowManager()->BGAlpha(), 0.0f);
}

TEST_F(QuestEventExecutorTest, JumpsCallLabelsAndReturn) {
    struct Case {
        const char* what;
        LabelSpecs labels;
        std::vector<float> random;
        std::string se;  // sound effects in the order played
    };
    // The marks trace the path: `l` sounds in the called label, `after` once control is back in A,
    // and `never` must stay silent.
    const Case cases[] = {
        {"if on an unset flag does nothing",
         {{"A", "if:F,true,L se_play:after"}, {"L", "se_play:l"}},
         {},
         "after"},
        {"if on a set flag runs the label, then goes on",
         {{"A", "flag:F,true if:F,true,L se_play:after"}, {"L", "se_play:l"}},
         {},
         "l after"},
        {"if compares with false too",
         {{"A", "if:F,false,L se_play:after"}, {"L", "se_play:l"}},
         {},
         "l after"},
        {"exit in a called label ends the whole event",
         {{"A", "if:F,false,L se_play:after"}, {"L", "se_play:l exit se_play:never"}},
         {},
         "l"},
        {"a jump to a missing label goes on", {{"A", "if:F,false,Nowhere se_play:after"}}, {}, "after"},
        {"an unknown command is skipped", {{"A", "dance:1 se_play:after"}}, {}, "after"},
        {"random picks a label",
         {{"A", "random:L,Missing se_play:after"}, {"L", "se_play:l"}},
         {0.1f},
         "l after"},
        {"random picks the missing label",
         {{"A", "random:L,Missing se_play:after"}, {"L", "se_play:l"}},
         {0.9f},
         "after"},
        {"random without labels", {{"A", "random se_play:after"}}, {}, "after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp and will run TearDown at the end, so a case
        // first ends the previous round and then opens its own. This keeps the calls paired.
        TearDown();
        SetUp();
        LogCapture log;
        Build(c.labels);
        // Scripted after Build, so that nothing drawn while building can use the value up. With
        // two labels 0.1 takes the first and 0.9 the second.
        engine::Random::SetScript(c.random);
        Start("A");
        RunToEnd();
        EXPECT_EQ(SE(), c.se);
        engine::Random::ClearScript();
        // The log is checked for one case alone, found by the word "unknown" in its description;
        // rewording that text would silently drop the check.
        if (std::string(c.what).find("unknown") != std::string::npos) {
            EXPECT_TRUE(log.Contains("Command Error : dance"));
        }
    }
}

TEST_F(QuestEventExecutorTest, WarpRowsCountFromTheTopAndFadeOnlyAfterTheFirst) {
    // Script rows count down from the top while cells count up from the bottom. On this map of 10
    // rows, row 0 is y = 9 and row 2 is y = 10 - 1 - 2 = 7.
    Build({{"A", "warp:3,0"}, {"B", "warp:5,2"}});
    Start("A");
    Frames(1);
    // The first warp of a scene has nothing to fade with.
    EXPECT_EQ(PlayerCell(), (QuestVector2Int{3, 9}));
    EXPECT_FALSE(fader->IsRunning());
    RunToEnd();
    EXPECT_FLOAT_EQ(exec->FadeSec(), QuestEventExecutor::FADE_SEC);

    Start("B");
    Frames(1);
    EXPECT_EQ(PlayerCell(), (QuestVector2Int{3, 9})) << "moves once the view is covered";
    EXPECT_TRUE(fader->IsRunning());
    // Sampled in every frame of the warp, because the cover has to reach full black in a frame
    // that is really shown; a look at the end alone would find the view clear again.
    float darkest = 0.0f;
    int frames = 0;
    while (!exec->IsEndEvent() && frames < 200) {
        Frames(1);
        ++frames;
        darkest = std::max(darkest, fader->GetAlpha());
    }
    EXPECT_EQ(PlayerCell(), (QuestVector2Int{5, 7}));
    EXPECT_FLOAT_EQ(darkest, 1.0f);
    EXPECT_GT(frames, 10);
}

TEST_F(QuestEventExecutorTest, WarpTargetTakesTheObjectsCellAndItsOwnFadeTime) {
    // The object's cell is taken as it stands, without the row flip of `warp`: Npc at (6, 2)
    // brings the player to (6, 2), not (6, 7).
    Build({{"A", "warp_target:Nobody se_play:after warp_target:Npc,0.5"}}, "", {{"Npc", 3, 6, 2, {}}});
    Start("A");
    // Frame 1 spends itself on the warp to nobody and frame 2 plays the sound; the warp to Npc
    // comes in the third.
    Frames(2);
    EXPECT_EQ(SE(), "after") << "an absent object is no warp";
    EXPECT_EQ(PlayerCell(), (QuestVector2Int{1, 1}));
    Frames(1);
    EXPECT_FLOAT_EQ(exec->FadeSec(), 0.5f);
    RunToEnd();
    EXPECT_EQ(PlayerCell(), (QuestVector2Int{6, 2}));
}

TEST_F(QuestEventExecutorTest, FlashColourTimeAndSound) {
    struct Case {
        const char* cmd;
        engine::Color colour;
        float sec;
        std::string se;
    };
    const engine::Color white{1, 1, 1, 1};
    // The script's word for blue is `brue`; `blue` is not recognised and flashes white. A time
    // that is missing, zero or negative becomes 0.25 s, and the third parameter names a sound
    // effect.
    const Case cases[] = {
        {"flash:red,1.5", {1, 0, 0, 1}, 1.5f, ""},
        {"flash:brue", {0, 0, 1, 1}, 0.25f, ""},
        {"flash:blue", white, 0.25f, ""},
        {"flash:green,0,HIT", {0, 1, 0, 1}, 0.25f, "HIT"},
        {"flash:black,-2", {0, 0, 0, 1}, 0.25f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        TearDown();
        SetUp();
        Build({{"A", c.cmd}});
        Start("A");
        Frames(1);
        EXPECT_EQ(exec->GetMode(), Mode::Flash);
        EXPECT_EQ(exec->FadeColor(), c.colour);
        EXPECT_EQ(fader->GetColor().r, c.colour.r);
        EXPECT_FLOAT_EQ(exec->FadeSec(), c.sec);
        EXPECT_EQ(SE(), c.se);
        RunToEnd();
        // The fader is shared with the warps, so a colour left behind would tint the next fade.
        // Red is the one channel read, so the reset shows in the red and white cases; the others
        // had 0 there already.
        EXPECT_EQ(fader->GetColor().r, 0.0f) << "black again after the flash";
    }
}

TEST_F(QuestEventExecutorTest, RecoverAllRefillsThePartyKeepsTheSkillBoostAndFlashesCyan) {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    auto hurt = std::make_shared<PlayerMonsterInfo>();
    hurt->playerMonsterID = 1;
    hurt->maxHP = 120;
    hurt->hp = 7;
    hurt->maxAP = 40;
    hurt->ap = 0;
    // Neither 0 nor a likely full value, so both a reset and a refill of the boost would be
    // noticed.
    hurt->skillBoostPoint = 3;
    player->monsterList.push_back(hurt);
    auto party = std::make_shared<PlayerPartyInfo>();
    // The monster is in the owned list and in slot 0 of the current party; the zero ids are empty
    // slots.
    party->playerMonsterIDList = {1, 0, 0, 0};
    player->partyList.push_back(party);
    player->partyIndex = 0;

    Build({{"A", "recover_all"}});
    Start("A");
    Frames(2);
    EXPECT_EQ(exec->GetMode(), Mode::Flash);
    EXPECT_EQ(exec->FadeColor(), (engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(SE(), "BATTLE_HIT_RECOVERY");
    EXPECT_EQ(hurt->hp, 120);
    EXPECT_EQ(hurt->ap, 40);
    EXPECT_EQ(hurt->skillBoostPoint, 3);
    RunToEnd();
}

TEST_F(QuestEventExecutorTest, SecondFlashUsesTheDefaultTimeAgain) {
    // The second flash gives no time. It must fall back to 0.25 s and not inherit the 1.5 s of the
    // first.
    Build({{"A", "flash:red,1.5 flash:white"}});
    Start("A");
    Frames(1);
    EXPECT_FLOAT_EQ(exec->FadeSec(), 1.5f);
    while (exec->GetMode() == Mode::Flash) Frames(1);
    // The loop stops in the first frame outside Flash; the next command needs one more frame to
    // run.
    Frames(1);
    EXPECT_EQ(exec->GetMode(), Mode::Flash);
    EXPECT_FLOAT_EQ(exec->FadeSec(), 0.25f);
}

TEST_F(QuestEventExecutorTest, BgmStopFadeTimes) {
    Build({{"A", "bgm_stop bgm_stop:0 bgm_stop:2 bgm_stop:x bgm_play:M"}});
    Start("A");
    RunToEnd();
    // A missing, zero or unreadable time reaches the sound side as -1; only the 2 passes through.
    // Comparing the whole list also proves the order and that nothing else was played.
    EXPECT_EQ(sounds, (std::vector<std::string>{"bgm_stop:-1.000000", "bgm_stop:-1.000000",
                                                "bgm_stop:2.000000", "bgm_stop:-1.000000", "bgm:M"}));
}

TEST_F(QuestEventExecutorTest, ShakeCirclesTheRestingPointAndReturnsExactly) {
    Build({{"A", "shake:0.3"}});
    // The transform sits at position plus offset, so this sum is the point the shake must circle.
    // It is taken before the event starts to move the camera.
    const engine::Vector3 rest = cam->GetPosition() + cam->GetOffset();
    Start("A");
    std::vector<engine::Vector3> seen;
    int frames = 0;
    do {
        Frames(1);
        ++frames;
        if (exec->GetMode() == Mode::Shake) seen.push_back(cam->transform()->position() - rest);
    } while (exec->GetMode() == Mode::Shake && frames < 100);
    // 0.3 s at 1/30 s a frame is 9 frames; one more or less is allowed for where the start and end
    // fall.
    EXPECT_GE(seen.size(), 8u);
    EXPECT_LE(seen.size(), 10u);
    ASSERT_GE(seen.size(), 4u);
    const float s = QuestEventExecutor::SHAKE_SCALE;
    // One quarter turn a frame at a radius of SHAKE_SCALE: up the map, left, down, right, all in
    // the ground plane.
    const engine::Vector3 ring[] = {{0, 0, s}, {-s, 0, 0}, {0, 0, -s}, {s, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(seen[i].x, ring[i].x, 1e-5f) << i;
        EXPECT_NEAR(seen[i].z, ring[i].z, 1e-5f) << i;
    }
    const engine::Vector3 after = cam->transform()->position();
    // Compared exactly, not nearly: a small remainder would add up over repeated shakes and let
    // the camera drift.
    EXPECT_EQ(after.x, rest.x);
    EXPECT_EQ(after.y, rest.y);
    EXPECT_EQ(after.z, rest.z);
}

TEST_F(QuestEventExecutorTest, GoalAndRetireAreFinal) {
    for (const char* cmds : {"goal se_play:never", "retire se_play:never"}) {
        SCOPED_TRACE(cmds);
        TearDown();
        SetUp();
        Build({{"A", cmds}});
        Start("A");
        // RunToEnd would stop as soon as the goal or retreat is reported. Fixed frames give a
        // wrongly continued script time to play `never`.
        Frames(30);
        EXPECT_TRUE(std::string(cmds).rfind("goal", 0) == 0 ? exec->IsGoal() : exec->IsRetire());
        EXPECT_EQ(SE(), "");
    }
}

TEST_F(QuestEventExecutorTest, TurnTriggerFiresOnceAfterItsTurn) {
    Build({{"L", "se_play:l"}}, "<triggers><trigger type=\"turn\"><p>3</p><p>L</p></trigger></triggers>");
    // Turn 3 is not yet enough for a trigger set to 3; turn 4 is. Once fired it is taken out of
    // the script's list, which is why turn 5 finds nothing.
    EXPECT_FALSE(exec->BeginTriggerEvent(3));
    EXPECT_TRUE(exec->BeginTriggerEvent(4));
    RunToEnd();
    EXPECT_EQ(SE(), "l");
    EXPECT_FALSE(exec->BeginTriggerEvent(5));
    EXPECT_TRUE(script.GetTriggers()->trigger.empty());
}

TEST_F(QuestEventExecutorTest, ContactTriggerNeedsBothObjectsOnOneCell) {
    LogCapture log;
    Build({{"L", "se_play:l"}},
          "<triggers><trigger type=\"contact\"><p>Ghost</p><p>Npc</p><p>L</p></trigger>"
          "<trigger type=\"contact\"><p>Npc</p><p>Guard</p><p>L</p></trigger></triggers>",
          {{"Npc", 3, 4, 4, {}}, {"Guard", 3, 5, 4, {}}});
    EXPECT_FALSE(exec->BeginTriggerEvent(1));
    // Asked a second time so that a repeated report about Ghost would be counted below. Npc at (4,
    // 4) and Guard at (5, 4) are neighbours, which is still no contact.
    EXPECT_FALSE(exec->BeginTriggerEvent(2));
    const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("Ghost") != std::string::npos;
    });
    EXPECT_EQ(errors, 1) << "an absent object is reported once";
    // Putting Guard on Npc's cell satisfies the second trigger, though the first one still names
    // an object that does not exist.
    gen->Find("Guard")->Mover().SetPosition(4, 4);
    EXPECT_TRUE(exec->BeginTriggerEvent(3));
    RunToEnd();
    EXPECT_EQ(SE(), "l");
}

TEST_F(QuestEventExecutorTest, KillRemovesTheEventsObjectButNotInATriggerEvent) {
    Build({{"Bye", "kill se_play:after"}},
          "<triggers><trigger type=\"intro\"><p>Bye</p></trigger></triggers>", {{"Npc", 3, 4, 4, {}}});
    ASSERT_TRUE(exec->BeginTriggerEvent(1));
    // Counted before any frame runs, to compare with the list after kill. An intro trigger is tied
    // to no map object, so kill has nothing to remove and the script simply goes on.
    const std::size_t others = gen->Other().size();
    RunToEnd();
    EXPECT_EQ(gen->Other().size(), others);
    EXPECT_EQ(SE(), "after");

    QuestObjectEntity* npc = gen->Find("Npc");
    Start("Bye", "Npc");
    RunToEnd();
    // The object leaves the list of others and is switched off but not destroyed, so the pointer
    // taken before the event can still be used.
    EXPECT_EQ(std::count(gen->Other().begin(), gen->Other().end(), npc), 0);
    EXPECT_FALSE(npc->gameObject()->activeSelf());
    EXPECT_EQ(gen->Find("Npc"), npc) << "it stays in the full list";
    // The first `after` came from the trigger event; the second shows that the script keeps
    // running after its own object has been killed.
    EXPECT_EQ(SE(), "after after");
}

TEST_F(QuestEventExecutorTest, ChoiceAnswerBecomesTheFlag) {
    ASSERT_TRUE(
        speech.LoadXml("<speech><talk id=\"2\" order=\"0\"><text>go?</text></talk>"
                       "<talk id=\"2\" order=\"1\"><text>yes</text></talk>"
                       "<talk id=\"2\" order=\"2\"><text>no</text></talk></speech>"));
    // Talk 2 supplies the question at order 0 and the two answer texts at orders 1 and 2. The
    // answer is stored in flag F before the next command runs, so the `if` can branch on it.
    Build({{"A", "choice:2,F if:F,true,Y"}, {"Y", "se_play:yes"}});
    Start("A");
    Frames(30);
    EXPECT_EQ(exec->GetMode(), Mode::Choice);
    ASSERT_FALSE(exec->TalkWindowManager()->Windows().empty());
    EXPECT_EQ(exec->TalkWindowManager()->Windows().back().yes, "yes");
    exec->TalkWindowManager()->OnClickYesNo(true);
    RunToEnd();
    EXPECT_TRUE(script.GetFlag("F"));
    EXPECT_EQ(SE(), "yes");
}

TEST_F(QuestEventExecutorTest, SpeechAdvancesOnTaps) {
    ASSERT_TRUE(
        speech.LoadXml("<speech><talk id=\"1\" order=\"0\"><text>one user_name</text></talk>"
                       "<talk id=\"1\" order=\"1\"><text/></talk>"
                       "<talk id=\"1\" order=\"2\"><text>two</text></talk></speech>"));
    Build({{"A", "speech:1"}});
    Start("A");
    UITap taps(*app);
    // The frames after the tap belong to it: they let the input be handled and the next talk
    // begin. `two` is complete after these two frames and one more.
    auto tap = [&] {
        taps.TapAt({10, 10});
        Frames(2);
    };
    Frames(30);
    QuestUIEventTalkWindowManager* talk = exec->TalkWindowManager();
    // user_name is replaced by the player's name from SetUp, and 30 frames are ample for its 8
    // characters.
    EXPECT_EQ(talk->CurrentText(), "one Hero");
    tap();
    Frames(1);  // one character a frame
    EXPECT_EQ(talk->CurrentText(), "two") << "a talk without text is passed over";
    EXPECT_EQ(exec->GetMode(), Mode::Speech);
    tap();
    EXPECT_NE(exec->GetMode(), Mode::Speech);
    RunToEnd();
    EXPECT_TRUE(exec->IsEndEvent());
    EXPECT_TRUE(talk->Windows().empty()) << "closed after the talks";
}

namespace {

// How much battle data a case gets. RewardWithoutMaster has reward entries that point at id 900
// while no reward row with that id is installed.
enum class Masters { None, Battle, BattleAndReward, RewardWithoutMaster };

// Adds data in layers and returns early: first the battle rows, then the drawn reward entries,
// last the reward row 900. The order of the enum values is not the order of the layers. Call it
// after SetUp, whose Init of the temporary player info comes before these entries.
void InstallBattleMasters(Masters m) {
    if (m == Masters::None) return;
    QuestDataManager* q = QuestDataManager::Instance();
    // Each kind leads to its own party, so a mixed-up lookup shows: symbol battle 5 to party 70,
    // event battle 8 to 80, random battle 3 to 30.
    q->SetQuestSymbolBattleMasterInfoList(List<QuestSymbolBattleMasterInfo>({{5, kQuestID, "Enemy01", 70}}));
    q->SetQuestEventBattleMasterInfoList(List<QuestEventBattleMasterInfo>({{8, kQuestID, "boss", 80}}));
    QuestRandomBattleMasterInfo random;
    random.questRandomBattleID = 3;
    random.questID = kQuestID;
    random.enemyPartyID = 30;
    q->SetQuestRandomBattleMasterInfoList(List<QuestRandomBattleMasterInfo>({random}));
    if (m == Masters::Battle) return;
    using T = eQuestRandomRewardConditionType;
    // Symbol and event rewards are keyed by the battle's id. The random one is keyed by 2, the
    // last parameter of `battle_random:BGM_B,3,2`, and not by its battle id 3.
    for (auto [type, param] : {std::pair{T::SymbolBattle, 5}, {T::EventBattle, 8}, {T::RandomBattle, 2}}) {
        auto entry = std::make_shared<PlayerQuestRandomRewardInfo>();
        entry->conditionParam = param;
        entry->rewardID = 900;
        QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfoList(type).push_back(entry);
    }
    if (m == Masters::RewardWithoutMaster) return;
    EnemyPartyRewardMasterInfo reward;
    reward.enemyPartyRewardID = 900;
    BattleDataManager::Instance()->SetEnemyPartyRewardMasterInfoList(
        List<EnemyPartyRewardMasterInfo>({reward}));
}

}  // namespace

TEST_F(QuestEventExecutorTest, BattleCommandsFindTheirPartyAndReward) {
    struct Case {
        const char* cmd;
        Masters masters;
        bool starts;
        int party, reward;
        std::string log;  // expected in the log
    };
    // `battle` states its party itself. The others look it up: battle_symbol by the name of the
    // event's object, battle_event by its tag, battle_random by an id. A missing battle row skips
    // the command, whereas a missing reward row is logged and the battle starts with reward 0.
    const Case cases[] = {
        {"battle:BGM_B,7", Masters::None, true, 7, 0, ""},
        {"battle_symbol:BGM_B", Masters::Battle, true, 70, 0, ""},
        {"battle_symbol:BGM_B", Masters::BattleAndReward, true, 70, 900, ""},
        {"battle_symbol:BGM_B", Masters::RewardWithoutMaster, true, 70, 0, "reward without master"},
        {"battle_symbol:BGM_B", Masters::None, false, 0, 0, "battle_symbol : Error!"},
        {"battle_event:BGM_B,boss", Masters::BattleAndReward, true, 80, 900, ""},
        {"battle_event:BGM_B,nope", Masters::Battle, false, 0, 0,
         "battle_event : Error! Tag:nope playerQuestID:101"},
        {"battle_random:BGM_B,3,2", Masters::BattleAndReward, true, 30, 900, ""},
        {"battle_random:BGM_B,4,2", Masters::Battle, false, 0, 0, "battle_random : Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " masters " + std::to_string(static_cast<int>(c.masters)));
        TearDown();
        SetUp();
        InstallBattleMasters(c.masters);
        LogCapture log;
        Build({{"A", std::string(c.cmd) + " se_play:after"}}, "", {{"Enemy01", 1, 5, 5, {}}});
        Start("A", "Enemy01");
        // Long enough either to start the battle or to skip the command and play the sound after
        // it.
        Frames(3);
        EXPECT_EQ(battle->started, c.starts);
        if (!c.starts) {
            EXPECT_EQ(SE(), "after") << "skipped";
            EXPECT_TRUE(log.Contains(c.log));
            continue;
        }
        EXPECT_EQ(battle->party, c.party);
        EXPECT_EQ(battle->reward, c.reward);
        if (!c.log.empty()) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        const FinishQuestRequest& fin = QuestTemporaryPlayerInfo::GetFinishQuestRequest();
        // The fake battle is still running here, so the reward list, like the finish request, is
        // filled when the battle starts and not when it is won.
        EXPECT_EQ(QuestTemporaryPlayerInfo::GetResultRewardInfo().size(), c.reward ? 1u : 0u);
        if (std::string(c.cmd).rfind("battle_symbol", 0) == 0) {
            ASSERT_TRUE(fin.symbolBattleInfoList);
            EXPECT_EQ(fin.symbolBattleInfoList->at(0).symbolBattleID, 5);
        }
        if (std::string(c.cmd).rfind("battle_random", 0) == 0) {
            EXPECT_EQ(fin.randomBattleCount, 1);
        }
        // `after` is absent because the script waits for the battle to end.
        EXPECT_EQ(SE(), "QUEST_ENCOUNT");
    }
}

TEST_F(QuestEventExecutorTest, WonBattleGoesOnAndLostBattleRetires) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        TearDown();
        SetUp();
        Build({{"A", "bgm_play:QUEST battle:BGM_B,7 se_play:after"}});
        Start("A");
        Frames(5);
        ASSERT_TRUE(battle->started);
        EXPECT_EQ(exec->GetMode(), Mode::Battle);
        // Both values change between two frames, so the executor sees the end and the outcome
        // together. A win resumes at the next command; a loss ends in Retire and leaves the rest
        // of the label unplayed.
        battle->end = true;
        battle->win = win;
        RunToEnd();
        if (win) {
            EXPECT_TRUE(exec->IsEndEvent());
            EXPECT_EQ(SE(), "QUEST_ENCOUNT after");
        } else {
            EXPECT_TRUE(exec->IsRetire());
            EXPECT_EQ(SE(), "QUEST_ENCOUNT");
        }
    }
}

TEST_F(QuestEventExecutorTest, TreasureWithAndWithoutReward) {
    struct Case {
        const char* what;
        bool treasure, entry, master;
        std::string se;
        std::size_t recorded;
        std::string log;
    };
    // Three links lead to a reward: the name Box to treasure 12, 12 to the entry with reward 40,
    // and 40 to its reward row. Without the entry the box is merely empty and has its own sound;
    // without either master the command logs an error and stays silent.
    const Case cases[] = {
        {"reward", true, true, true, "QUEST_TREASURE_GET", 1, ""},
        {"nothing inside", true, false, false, "QUEST_TREASURE_BLANK", 0, ""},
        {"no treasure master", false, false, false, "", 0, "item : Error!"},
        {"reward without its master", true, true, false, "", 0, "reward without master"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        QuestDataManager* q = QuestDataManager::Instance();
        if (c.treasure) {
            QuestTreasureMasterInfo t;
            t.questTreasureID = 12;
            t.questID = kQuestID;
            t.symbolName = "Box";
            q->SetQuestTreasureMasterInfoList(List<QuestTreasureMasterInfo>({t}));
        }
        if (c.entry) {
            auto entry = std::make_shared<PlayerQuestRandomRewardInfo>();
            entry->conditionParam = 12;
            entry->rewardID = 40;
            QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfoList(
                eQuestRandomRewardConditionType::Treasure)
                .push_back(entry);
        }
        if (c.master) {
            QuestTreasureRewardMasterInfo r;
            r.questTreasureRewardID = 40;
            r.subCategory = 1;
            q->SetQuestTreasureRewardMasterInfoList(List<QuestTreasureRewardMasterInfo>({r}));
        }
        LogCapture log;
        Build({{"A", "item"}}, "", {{"Box", 4, 2, 2, {}}});
        Start("A", "Box");
        RunToEnd();
        EXPECT_EQ(SE(), c.se);
        const FinishQuestRequest& fin = QuestTemporaryPlayerInfo::GetFinishQuestRequest();
        // The list may still be null when no treasure was recorded, which counts as 0. An empty
        // box is not recorded either.
        EXPECT_EQ(fin.treasureIDList ? fin.treasureIDList->size() : 0u, c.recorded);
        EXPECT_EQ(QuestTemporaryPlayerInfo::GetResultRewardInfo().size(), c.recorded);
        if (!c.log.empty()) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
}

TEST_F(QuestEventExecutorTest, RaidBossEncounterEndsTheEventUnlessTheBossIsMissing) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "no boss master");
        TearDown();
        SetUp();
        if (boss) {
            auto monster = std::make_shared<RaidBossMonsterMasterInfo>();
            monster->name = "Dragon";
            QuestTemporaryPlayerInfo::LBRaidBossMonsterMasterInfo() = monster;
        }
        Build({{"A", "raidboss se_play:after"}});
        Start("A");
        // The mode is entered even without a boss; the error is found there and the script then
        // goes on with `after`.
        Frames(1);
        EXPECT_EQ(exec->GetMode(), Mode::RaidBoss);
        // Longer than the banner's four seconds and its closing second, 150 frames at 1/30 s.
        Frames(200);
        EXPECT_EQ(exec->IsEncounterRaidBoss(), boss);
        EXPECT_EQ(QuestTemporaryPlayerInfo::GetFinishQuestRequest().isEncounterRaidBoss, boss);
        EXPECT_EQ(SE(), boss ? "" : "after");
        EXPECT_EQ(exec->gameObject()->GetComponentInChildren<QuestUIEventRaidBossEncounter>(true), nullptr)
            << "the banner goes when the mode is left";
    }
}
