/*
 * Checks how text is split into lines no wider than a limit, using widths supplied by a callback.
 * Tables pair a text and a width with the exact lines expected, first for the rules on which
 * characters may start or end a line, then for keeping Japanese words whole. The last two tests
 * cover uneven widths and the decoding of malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LineBreaker.h"

using namespace engine;

namespace {
// Every character one unit wide.
float One(char32_t) {
    // With this advance a case's width is simply the number of characters that fit on a line.
    return 1.0f;
}

struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};
}  // namespace

TEST(LineBreakerTest, JapaneseAndLatinLines) {
    // In the full stop case four kana fit, but 。 would then start the next line, so え moves down
    // with it. In the Latin case "hello world" is exactly 11 wide and stays on one line, so the
    // limit is inclusive; the space at the break belongs to neither line.
    const Case cases[] = {
        {"fits", "あいう", 5, {"あいう"}},
        {"breaks anywhere in kana", "あいうえおかきくけこ", 5, {"あいうえお", "かきくけこ"}},
        {"full stop never starts a line", "あいうえ。かきく", 4, {"あいう", "え。", "かきく"}},
        {"comma never starts a line", "あいうえ、お", 4, {"あいう", "え、お"}},
        {"closing bracket stays with its text", "「あいう」です", 4, {"「あい", "う」です"}},
        {"opening bracket never ends a line", "あいう「えお」", 4, {"あいう", "「えお」"}},
        {"small kana never starts a line", "あいうぇお", 3, {"あい", "うぇお"}},
        {"long vowel mark never starts a line", "あいーう", 2, {"あ", "いー", "う"}},
        {"explicit newline", "あい\nう", 10, {"あい", "う"}},
        {"empty line kept", "あ\n\nい", 10, {"あ", "", "い"}},
        {"latin words stay whole", "hello world foo", 11, {"hello world", "foo"}},
        {"spaces do not start a line", "ab cd", 2, {"ab", "cd"}},
        {"a word longer than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"mixed", "これはtestです", 5, {"これは", "testで", "す"}},
        {"nothing allowed: cut at the edge", "」」」」」", 2, {"」」", "」」", "」"}},
        {"empty text is one empty line", "", 5, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineBreaker::BreakUtf8(c.text, c.width, One), c.lines);
    }
}

// Words stay whole where the line has room for them: a break inside a word is taken only when
// the line offers no break between words.
TEST(LineBreakerTest, JapaneseWordsStayWholeWhereTheLineAllows) {
    // For 認証コード at width 4, filling the line would strand ド, so the break falls back to where
    // kanji meets katakana.
    const Case cases[] = {
        {"a verb with its polite prefix", "規約をお読みください。", 8, {"規約を", "お読みください。"}},
        {"a katakana word after kanji", "認証コード", 4, {"認証", "コード"}},
        {"a katakana word with its particle", "アクティブスキルの実", 9, {"アクティブスキルの", "実"}},
        {"a particle after a closing bracket", "は「同意」を押す", 5, {"は", "「同意」を", "押す"}},
        {"after a comma or full stop", "はい、そうです。次へ", 6, {"はい、", "そうです。", "次へ"}},
        {"a number with its counter", "あと10個", 3, {"あと", "10個"}},
        {"a word longer than the line breaks inside it", "アクティブスキル", 5, {"アクティブ", "スキル"}},
        {"kana alone break anywhere", "あいうえおかき", 5, {"あいうえお", "かき"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineBreaker::BreakUtf8(c.text, c.width, One), c.lines);
    }
}

TEST(LineBreakerTest, WidthsComeFromTheAdvance) {
    // Latin letters half as wide as kana.
    auto advance = [](char32_t c) { return c < 0x80 ? 0.5f : 1.0f; };
    // Four letters at 0.5 plus one kana make exactly 3, so only い wraps.
    EXPECT_EQ(LineBreaker::BreakUtf8("abcdあい", 3, advance), (std::vector<std::string>{"abcdあ", "い"}));
}

TEST(LineBreakerTest, BadUtf8BecomesReplacementCharacters) {
    std::u32string s =
        DecodeUtf8(std::string("a\xff"
                               "b\xe3\x81",
                               5));
    // The cut-off sequence E3 81 gives two replacements, one for each byte.
    EXPECT_EQ(s, U"a\uFFFDb\uFFFD\uFFFD");
}
