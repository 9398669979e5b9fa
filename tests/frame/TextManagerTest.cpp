/*
 * Tests the text table in two settings: the one shipped with the game, and small tables written
 * into a temporary content root. The shipped tests check that the known keys have texts, that
 * numbered families lead to real members, and that texts wrap by the line rules. The fixture tests
 * pin down loading: the first lookup reads the file, a good table is kept until a reset, and a
 * missing or malformed one is tried again. TextManager holds its table in static state, so the
 * fixtures reset it around each test.
 */
#include "frame/TextManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/assets/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/LineBreaker.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with the table not loaded.
class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override { TextManager::ResetForTests(); }
    void TearDown() override {
        TextManager::ResetForTests();
        // Undoes the content root that a derived fixture may have set; a later test of the shipped
        // table would otherwise look in the temporary folder.
        engine::Resources::SetRoot({});
    }
};

// The table that ships with the game.
using ShippedTextTest = TextTableTest;

TEST_F(ShippedTextTest, EveryKeyOfAllTextHasAText) {
    const auto keys = AllText::Keys();
    ASSERT_EQ(keys.size(), 840u);
    // A set drops repeats, so a smaller size means that some key is listed twice.
    std::set<std::string> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), keys.size()) << "a key is listed twice";
    EXPECT_EQ(std::string(keys.front()), "CommonOK");
    EXPECT_EQ(std::string(keys.back()), "CertificationCode_DialogMessage");

    LogCapture log;
    for (const char* key : keys) EXPECT_FALSE(TextManager::GetText(key).empty()) << key;
    // The message is built on failure alone, when the log has at least one line, so front() is not
    // called on an empty list.
    EXPECT_FALSE(log.Contains("TextManager")) << log.Lines().front();
}

// One numbered family: the text under formatKey is a pattern that yields member keys, numbered
// from 0 to count - 1 and padded to two digits where twoDigits is set.
struct Family {
    const char* formatKey;
    const char* memberPrefix;
    int count;
    bool twoDigits;
};

TEST_F(ShippedTextTest, NumberedFamiliesFormatToTheirMemberKeys) {
    const Family families[] = {
        {AllText::CommonRarityFormat, "CommonRarity_", 6, true},
        {AllText::CommonMonsterCategoryFormat, "CommonMonsterCategory_", 8, true},
        {AllText::CommonMonsterSkillInfoModeFormat, "CommonMonsterSkillInfoMode_", 3, false},
        {AllText::CommonSkillRangeFormat, "CommonSkillRange_", 3, true},
        {AllText::ActiveSkillTechniqueCategoryFormat, "ActiveSkillTechniqueCategory_", 15, true},
        {AllText::ActiveSkillEffectTargetFormat, "ActiveSkillEffectTarget_", 8, true},
        {AllText::MonsterFeedPreferenceFormat, "MonsterFeedPreference_", 5, false},
        {AllText::BattleUIBuffNameFormat, "BattleUIBuffName_", 38, true},
        {AllText::BattleUIAilmentNameFormat, "BattleUIAilmentName_", 8, true},
    };
    for (const Family& family : families) {
        // The reference is used across the lookups in the loop below, so it must stay valid while
        // other keys are read.
        const std::string& pattern = TextManager::GetText(family.formatKey);
        for (int n = 0; n < family.count; ++n) {
            char expected[64];
            // Builds the key independently of the pattern: number 3 of the rarity family gives
            // "CommonRarity_03", and number 2 of the skill info modes, which are not padded, gives
            // "CommonMonsterSkillInfoMode_2".
            std::snprintf(expected, sizeof expected, family.twoDigits ? "%s%02d" : "%s%d",
                          family.memberPrefix, n);
            const std::string key = engine::Format(pattern, n);
            EXPECT_EQ(key, expected) << family.formatKey;
            const std::string& text = TextManager::GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text, key) << "the member holds a display text, not a key";
        }
    }

    const std::string& reward = TextManager::GetText(AllText::RandomRewardCategoryNameFormat);
    const std::pair<int, const char*> rewards[] = {
        {0, "RandomRewardCategoryName_00_00"},   {1, "RandomRewardCategoryName_00_01"},
        {2, "RandomRewardCategoryName_00_02"},   {100, "RandomRewardCategoryName_01_00"},
        {101, "RandomRewardCategoryName_01_01"},
    };
    for (const auto& [code, expected] : rewards) {
        // The code packs two numbers: 101 splits into 1 and 1 and gives "_01_01", while 2 splits
        // into 0 and 2 and gives "_00_02".
        const std::string key = engine::Format(reward, code / 100, code % 100);
        EXPECT_EQ(key, expected);
        EXPECT_FALSE(TextManager::GetText(key).empty()) << key;
    }

    for (const char* category : {"Vegetable", "Fruit", "Mushroom", "ActiveSkill", "PassiveSkill", "Status",
                                 "Personality", "StarFruit"}) {
        const std::string key = engine::Format("ItemCategoryName_Feed{0}", category);
        EXPECT_FALSE(TextManager::GetText(key).empty()) << key;
    }
}

TEST_F(ShippedTextTest, TextsAreReturnedExactlyAsStored) {
    std::ifstream file(fs::path(build_settings::kSourceDir) / "content/Text/JP/AllText.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    // Parsed here apart from TextManager, so the expected texts come straight from the file and a
    // change made while loading would show.
    const nlohmann::json json = nlohmann::json::parse(buffer.str());
    const auto& list = json.at("textList");

    EXPECT_EQ(TextManager::GetText(AllText::CommonOK), list.at("CommonOK").get<std::string>());
    // Patterns come back unfilled.
    EXPECT_EQ(TextManager::GetText(AllText::CommonLevelWithMaxLevelFormat), "Lv.{0}/{1}");
    EXPECT_EQ(TextManager::GetText(AllText::NetError_Version),
              list.at("NetError_Version").get<std::string>());
    EXPECT_NE(TextManager::GetText(AllText::NetError_Version).find("{0}"), std::string::npos);

    // A two-step lookup: the target type's number picks the member key.
    const std::string key = engine::Format(TextManager::GetText(AllText::ActiveSkillEffectTargetFormat), 3);
    // The number 3 fills the pattern to "ActiveSkillEffectTarget_03", so the built key and the
    // constant must lead to the same text.
    EXPECT_EQ(TextManager::GetText(key), TextManager::GetText(AllText::ActiveSkillEffectTarget_03));
    EXPECT_EQ(TextManager::GetText(key), list.at("ActiveSkillEffectTarget_03").get<std::string>());
}

// Wherever a shipped text wraps, no line starts with closing punctuation, a small kana or the
// long-vowel mark (widths in em; half-width signs take half an em).
TEST_F(ShippedTextTest, EveryShippedTextWrapsByTheJapaneseLineRules) {
    std::ifstream file(fs::path(build_settings::kSourceDir) / "content/Text/JP/AllText.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(buffer.str());
    // A width of 8 thus holds 8 kana or 16 ASCII characters.
    auto advance = [](char32_t c) { return c < 0x80 ? 0.5f : 1.0f; };
    size_t wrapped = 0;
    for (const auto& [key, value] : json.at("textList").items()) {
        const std::string text = value.get<std::string>();
        if (text.find('{') != std::string::npos) continue;  // a pattern, wrapped once filled in
        // Seventeen widths, from 8 to 24, move the break points through each text. Whole numbers
        // of this size are exact in a float, so the last width is not missed.
        for (float width = 8; width <= 24; width += 1) {
            const auto lines = engine::LineBreaker::BreakUtf8(text, width, advance);
            wrapped += lines.size() > 1;
            // Starts at the second line: the first begins where the text does, not at a wrap.
            for (size_t i = 1; i < lines.size(); ++i) {
                // Decoded because the rule applies to a whole character, and the first byte of a
                // UTF-8 line is just part of a kana.
                const std::u32string line = engine::DecodeUtf8(lines[i]);
                EXPECT_FALSE(!line.empty() && engine::LineBreaker::IsLineStartForbidden(line[0]))
                    << key << " at " << width << " em, line " << i + 1 << ": " << lines[i];
            }
        }
    }
    // Without this a breaker that never wrapped would pass, as there would be no second line to
    // check.
    EXPECT_GT(wrapped, 500u);  // the table really was wrapped
}

// Tables written by the test into a content root of its own.
class TextFixtureTest : public TextTableTest {
protected:
    void SetUp() override {
        TextTableTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number and the test's name keep test processes running side by side out of
        // each other's folders.
        m_Root =
            fs::temp_directory_path() / ("vandrel-text-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier run with the same process number may have left, so a test that
        // expects no table finds none.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "Text/JP");
        engine::Resources::SetRoot(m_Root);
    }
    void TearDown() override {
        TextTableTest::TearDown();
        std::error_code ec;
        // The form with an error code does not throw, so a failed cleanup does not fail the test.
        // The base teardown has already pointed the content root elsewhere.
        fs::remove_all(m_Root, ec);
    }

    void WriteTable(const std::string& content) {
        // Replaces the whole file. The stream is a temporary that closes at the end of the
        // statement, so the text is on disk before the next lookup; binary mode keeps line ends as
        // they are.
        std::ofstream(m_Root / "Text/JP/AllText.json", std::ios::binary | std::ios::trunc) << content;
    }

    fs::path m_Root;
};

TEST_F(TextFixtureTest, NothingIsTrimmedOrFilled) {
    WriteTable(R"({"textList": {"CommonOK": "  はい {0} {1:D2}\n", "Empty": ""}})");
    // The raw string passes the backslash and n on to JSON, which turns them into a real line
    // break. The spaces and both placeholders must come back as written.
    EXPECT_EQ(TextManager::GetText("CommonOK"), "  はい {0} {1:D2}\n");
    EXPECT_EQ(TextManager::GetText("Empty"), "");
}

TEST_F(TextFixtureTest, KeysCompareExactly) {
    WriteTable(R"({"textList": {"CommonOK": "OK", "ItemTitle": "アイテム"}})");
    EXPECT_EQ(TextManager::GetText("CommonOK"), "OK");
    // Near misses in case, outer spaces and length, with the empty key last. A lookup that ignored
    // case or matched a prefix would answer one of them.
    for (const char* other : {"commonok", "CommonOk", "COMMONOK", "CommonOK ", " CommonOK", "CommonO", ""})
        EXPECT_EQ(TextManager::GetText(other), "") << other;
    EXPECT_EQ(TextManager::GetText("ItemTitle"), "アイテム");
}

TEST_F(TextFixtureTest, TheTableIsReadOnce) {
    WriteTable(R"({"textList": {"A": "first"}})");
    EXPECT_EQ(TextManager::GetText("A"), "first");

    WriteTable(R"({"textList": {"A": "second", "B": "new"}})");
    // B exists just in the second table, so an empty answer proves that the file was not read
    // again.
    EXPECT_EQ(TextManager::GetText("B"), "");
    EXPECT_EQ(TextManager::GetText("A"), "first");
    fs::remove(m_Root / "Text/JP/AllText.json");
    EXPECT_EQ(TextManager::GetText("A"), "first");
}

TEST_F(TextFixtureTest, AMissingTableIsReadAgainOnTheNextLookup) {
    LogCapture log;
    EXPECT_EQ(TextManager::GetText("A"), "");
    EXPECT_TRUE(log.Contains("missing"));

    WriteTable(R"({"textList": {"A": "found"}})");
    // Works without a reset: a failed read is not remembered, unlike a successful one.
    EXPECT_EQ(TextManager::GetText("A"), "found");
}

TEST_F(TextFixtureTest, AMalformedTableIsNotKept) {
    // The rows go from text that does not parse, through a top level that is not an object, to a
    // textList that is not an object and a value that is not a string.
    const char* malformed[] = {
        "",
        "not json",
        R"({"textList": {"A": "x")",
        R"([{"textList": {"A": "x"}}])",
        R"("textList")",
        R"({"textList": 5})",
        R"({"textList": ["A", "x"]})",
        R"({"textList": {"A": 1}})",
    };
    for (const char* content : malformed) {
        // The previous row ended with a good table, which would be kept and hide this row's
        // content.
        TextManager::ResetForTests();
        WriteTable(content);
        LogCapture log;
        EXPECT_EQ(TextManager::GetText("A"), "") << content;
        EXPECT_TRUE(log.Contains("malformed")) << content;

        // No reset before this one: the lookup after the malformed read must go to the file again
        // by itself.
        WriteTable(R"({"textList": {"A": "x"}})");
        EXPECT_EQ(TextManager::GetText("A"), "x") << "after " << content;
    }
}

// An object whose textList is absent or null counts as a loaded table with no entries. It is
// therefore kept, and the good table written afterwards stays unread until a reset.
TEST_F(TextFixtureTest, AnObjectWithoutTextListIsKeptEmpty) {
    for (const char* content : {R"({"other": {"A": "x"}})", R"({"textList": null})"}) {
        TextManager::ResetForTests();
        WriteTable(content);
        EXPECT_EQ(TextManager::GetText("A"), "") << content;
        WriteTable(R"({"textList": {"A": "x"}})");
        EXPECT_EQ(TextManager::GetText("A"), "") << "after " << content;
    }
}

TEST_F(TextFixtureTest, EachMissingKeyIsReportedOnce) {
    if (!Debug::IsEnable()) GTEST_SKIP() << "the development log is off in this build";
    WriteTable(R"({"textList": {"A": "x"}})");
    LogCapture log;
    EXPECT_EQ(TextManager::GetText("Nope"), "");
    EXPECT_EQ(TextManager::GetText("Nope"), "");
    EXPECT_EQ(TextManager::GetText("Other"), "");
    EXPECT_EQ(TextManager::GetText("A"), "x");
    // Three failed lookups give two lines, since the repeated "Nope" is silent. The assertion
    // stops the test here if the count is wrong, because the lines are indexed next.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("\"Nope\""), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("\"Other\""), std::string::npos);
}

}  // namespace
