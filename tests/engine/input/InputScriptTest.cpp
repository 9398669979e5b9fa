#include <gtest/gtest.h>

#include <memory>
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

namespace {
class InputReplayTest : public PresentationTest {
protected:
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
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->ActivateInputField();
        presentation->Input().Queue([&c] { Input::TypeText(c.typed); });
        Frames(1);
        EXPECT_EQ(field->text, c.kept) << c.typed;
    }
}
