/*
 * Checks the text scripts that replay input: first the parser, then the replay against a probe the
 * test controls, then the whole path into real UI widgets. A script line gives a frame and a
 * command; Apply(f) runs once a frame after Input::BeginFrame() and turns due events into pointer,
 * key and text input. Waits and named targets ask an InputScriptProbe about the game. A failed
 * wait or a missing target stops the script with an error that names its line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/PresentationTest.h"

using namespace engine;

// The good script also covers a comment, a blank line, a CR before the line end, and typed text
// that contains a space. The refused lines lack a frame or an argument, or hold an unknown word, a
// drag of 0 moves, a negative frame or no text to type.
TEST(InputScriptTest, ParsesCommandsAndRefusesBadLines) {
    InputScript script;
    engine::Result<> parsed = script.Parse(
        "# a comment\n\n5 tap 540 960\n7 drag 0 0 100 0 4\r\n9 key escape\n10 type こんにちは "
        "世界\n12 quit\n");
    ASSERT_TRUE(parsed) << parsed.Error();
    // tap: down and up; drag: down, four moves, up; key: down and up.
    EXPECT_EQ(script.Events().size(), 2u + 6u + 2u + 1u + 1u);
    EXPECT_EQ(script.Events().back().kind, InputScript::eKind::Quit);
    const char* bad[] = {"tap 1 2",         "3 tap 1",          "3 tap a b",  "3 fly 1 2",
                         "3 key nosuchkey", "3 drag 1 2 3 4 0", "-1 tap 1 2", "3 type"};
    for (const char* line : bad) {
        engine::Result<> refused = script.Parse(line);
        EXPECT_FALSE(refused) << line;
        EXPECT_NE(refused.Error().find("line 1"), std::string::npos) << refused.Error();
    }
}

// An "every" beat belongs to the wait directly above it: with no wait, or with a tap in between,
// it is refused, as are a period of 0 and the beats quit and kill. The bad line may be the first,
// second or third, so just the start of the message is checked.
TEST(InputScriptTest, RefusesBadStateDrivenLines) {
    InputScript script;
    const char* bad[] = {
        "3 wait scene 900",
        "3 wait nothing X 9",
        "3 wait scene Quest 0",
        "3 wait state quest 9",
        "3 wait shown A 9 extra",
        "every 5 tap 1 2",
        "3 wait gone A 9\n0 tap 1 2\nevery 5 tap 1 2",
        "3 wait gone A 9\nevery 0 tap 1 2",
        "3 wait gone A 9\nevery 5 quit",
        "3 wait gone A 9\nevery 5 kill",
        "3 drag A B 0",
        "3 tap A B",
    };
    for (const char* text : bad) {
        engine::Result<> refused = script.Parse(text);
        EXPECT_FALSE(refused) << text;
        EXPECT_NE(refused.Error().find("input script line"), std::string::npos) << refused.Error();
    }
    EXPECT_TRUE(
        script.Parse("1 wait state quest CalcPlayer 30\nevery 5 tap Player\nevery 7 drag A B 3\n0 tap A"));
}

namespace {
// A game of named objects at fixed screen points and a condition the test turns on.
struct FakeProbe : InputScriptProbe {
    bool met = false;
    std::vector<std::pair<std::string, Vector2>> shown;
    engine::Result<bool> Holds(std::string_view what, const std::vector<std::string>& args) override {
        using Answer = engine::Result<bool>;
        // A failure means the question cannot be answered and ends the script; Ok(false) means not
        // yet and keeps it waiting.
        if (what == "state" && args[0] != "quest") return Answer::Fail("no state machine");
        return Answer::Ok(met);
    }
    std::optional<Vector2> Locate(std::string_view name) override {
        for (auto& [n, p] : shown)
            if (n == name) return p;
        return std::nullopt;
    }
};

// The frames at which the pointer went down, and where, over `frames` frames from frame 1.
struct Replayed {
    std::vector<std::pair<int64_t, Vector2>> downs;
    // Stays 0 if the script does not end, since frames are counted from 1.
    int64_t quitAt = 0;
};
Replayed Replay(InputScript& script, int64_t frames, const std::function<void(int64_t)>& before = nullptr) {
    Input::Reset();
    Replayed run;
    for (int64_t f = 1; f <= frames; ++f) {
        if (before) before(f);
        Input::BeginFrame();
        const bool quit = script.Apply(f);
        if (Input::GetMouseButtonDown(0))
            run.downs.push_back({f, Vector2(Input::mousePosition().x, Input::mousePosition().y)});
        if (quit) {
            run.quitAt = f;
            break;
        }
    }
    return run;
}
}  // namespace

// Frames after a wait count from the frame it was met; while it lasts, its beats tap what is
// shown and leave out what is not.
TEST(InputScriptTest, AWaitHoldsTheScriptUntilTheGameIsReady) {
    FakeProbe game;
    InputScript script;
    // The wait starts at frame 2 and is met at 11. The line "3 tap" then falls on 11 + 3 = 14 and
    // "5 quit" on 11 + 5 = 16, both counted from 11 and not from one another. Missing is not
    // shown, so its beats leave no press and do not fail the script.
    ASSERT_TRUE(
        script.Parse("2 wait state quest CalcPlayer 100\n"
                     "every 4 tap Talk\n"
                     "every 4 tap Missing\n"
                     "3 tap Button\n"
                     "5 quit\n"));
    script.SetProbe(&game);
    game.shown = {{"Talk", {10, 20}}, {"Button", {30, 40}}};
    const Replayed run = Replay(script, 40, [&](int64_t f) { game.met = f >= 11; });
    // Beats at 2, 6 and 10 (met at 11), then the button 3 frames later, and the quit 5 after.
    ASSERT_EQ(run.downs.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run.downs[i].first, 2 + 4 * i);
        EXPECT_EQ(run.downs[i].second, Vector2(10, 20));
    }
    EXPECT_EQ(run.downs[3].first, 14);
    EXPECT_EQ(run.downs[3].second, Vector2(30, 40));
    EXPECT_EQ(run.quitAt, 16);
    EXPECT_FALSE(script.Failed());
}

// A wait begun at frame 1 with a limit of 10 fails at frame 11, and one with a limit of 5 at frame
// 6. A tap on something not shown fails on its own frame, 4, and a probe error ends the wait at
// once, at 2. Apply() returns true on failure too, which is how quitAt gets these frames.
TEST(InputScriptTest, AFailedWaitOrAMissingObjectEndsTheScriptSayingWhy) {
    struct Case {
        const char* script;
        const char* error;
        int64_t endsAt;
    };
    const Case cases[] = {
        {"1 wait scene Quest 10\n0 quit", "line 1: wait scene Quest: not met within 10 frames", 11},
        {"1 wait shown Gone 5", "line 1: wait shown Gone: not met within 5 frames", 6},
        {"1 tap 5 5\n4 tap Gone", "line 2: tap Gone: not shown", 4},
        {"\n2 wait state battle Go 5", "line 2: wait state battle Go: no state machine", 2},
    };
    for (const Case& c : cases) {
        FakeProbe game;
        InputScript script;
        ASSERT_TRUE(script.Parse(c.script)) << c.script;
        script.SetProbe(&game);
        const Replayed run = Replay(script, 30);
        EXPECT_TRUE(script.Failed()) << c.script;
        EXPECT_EQ(script.Error(), std::string("input script ") + c.error);
        EXPECT_EQ(run.quitAt, c.endsAt) << c.script;
    }
}

// A named drag presses on one object, moves evenly to the other and lifts there.
TEST(InputScriptTest, ANamedDragGoesFromObjectToObject) {
    FakeProbe game;
    game.shown = {{"Player", {100, 100}}, {"Chest", {200, 300}}};
    InputScript script;
    ASSERT_TRUE(script.Parse("2 drag Player Chest 2"));
    script.SetProbe(&game);
    Input::Reset();
    std::vector<Vector2> seen;
    // Frame 2 presses at (100, 100), frame 3 is half way at (150, 200), frame 4 arrives at (200,
    // 300) and frame 5 lifts there. The button is no longer held on the lifting frame, so
    // GetMouseButtonUp is needed to catch it.
    for (int64_t f = 1; f <= 6; ++f) {
        Input::BeginFrame();
        script.Apply(f);
        if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))
            seen.push_back(Vector2(Input::mousePosition().x, Input::mousePosition().y));
    }
    EXPECT_EQ(seen, (std::vector<Vector2>{{100, 100}, {150, 200}, {200, 300}, {200, 300}}));
    EXPECT_TRUE(script.Finished());
}

namespace {
class InputReplayTest : public PresentationTest {
protected:
    // The screen is a tenth of the script's layout in both directions, so script point (540, 1500)
    // lands at (54, 150) from the top. The size is set before the base SetUp(), which has to see
    // it.
    void SetUp() override {
        width = 108;
        height = 192;
        PresentationTest::SetUp();
    }
    void RunScript(const std::string& text) {
        auto script = std::make_unique<InputScript>();
        engine::Result<> parsed = script->Parse(text);
        ASSERT_TRUE(parsed) << parsed.Error();
        presentation->Input().SetScript(std::move(script));
    }
};
}  // namespace

// Script points are in the 1080 x 1920 layout from the top-left, scaled to the screen.
TEST_F(InputReplayTest, TapsKeysAndTypedTextReachTheUI) {
    GameObject* canvas = MakeCanvas();
    auto* go = GameObject::Create("field", canvas->transform());
    Place(go, 0, 0, 108, 96);  // the lower half of the screen
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    field->characterLimit = 5;
    auto* label = GameObject::Create("label", go->transform())->AddComponent<Text>();
    field->textComponent = label;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    bool back = false;

    // Frames are counted from the current one, so the checks below fall on f + 3, f + 4, f + 6, f
    // + 8 and f + 9. The backspace at f + 4 takes out the whole emoji, both of its units.
    const int64_t f = Time::frameCount();
    RunScript(std::to_string(f + 1) + " tap 540 1500\n" + std::to_string(f + 3) + " type あいう😀xyz\n" +
              std::to_string(f + 4) + " key backspace\n" + std::to_string(f + 6) + " key return\n" +
              std::to_string(f + 8) + " key escape\n");
    Frames(3);
    EXPECT_TRUE(field->isFocused());
    // Five UTF-16 units: three kana and one emoji (two units); the rest is cut.
    EXPECT_EQ(field->text, "あいう😀");
    EXPECT_EQ(label->text, "あいう😀");
    Frames(1);
    EXPECT_EQ(field->text, "あいう");
    Frames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "あいう");
    Frames(2);
    back = Input::GetKeyDown(eKeyCode::Escape);
    EXPECT_TRUE(back);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(eKeyCode::Escape));
}

TEST_F(InputReplayTest, ContentTypesFilterTypedText) {
    GameObject* canvas = MakeCanvas();
    auto* field = GameObject::Create("f", canvas->transform())->AddComponent<InputField>();
    struct Case {
        InputField::eContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {InputField::eContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputField::eContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::eContentType::Alphanumeric, "ab-c_1あ", "abc1"},
        {InputField::eContentType::Pin, "12ab34", "1234"},
        {InputField::eContentType::Standard, "a\tb\nc", "abc"},
    };
    // One field serves all rows, so its text is cleared first. A minus survives at the start
    // alone, a second decimal point is dropped, and Standard loses the tab and the line break.
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->ActivateInputField();
        presentation->Input().Queue([&c] { Input::TypeText(c.typed); });
        Frames(1);
        EXPECT_EQ(field->text, c.kept) << c.typed;
    }
}
