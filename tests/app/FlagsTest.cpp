/*
 * Checks how command line options become Flags: values that are accepted, options left out, and
 * input that must be refused. The Parse helper lets each case list only its options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Flags.h"

namespace {
// Takes the list by value because it puts a program name in front, as argv[0] in main. For
// {"--at", "0"} the parser gets a count of 3.
engine::Result<Flags> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vandrel");
    return Flags::Parse(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(FlagsTest, PresentationFlags) {
    auto f = Parse({"--headless", "--screenshot", "out.png", "--at", "40", "--input-script", "s.txt"});
    ASSERT_TRUE(f) << f.Error();
    EXPECT_EQ(*f->screenshot, "out.png");
    EXPECT_EQ(f->screenshotAt, 40);
    EXPECT_EQ(*f->inputScript, "s.txt");
    EXPECT_FALSE(f->renderer);

    // Covers a zero frame, a non-number, a missing value, an unknown renderer, and a screenshot
    // asked for with no renderer to draw it.
    const std::vector<std::vector<const char*>> bad = {{"--at", "0"},
                                                       {"--at", "x"},
                                                       {"--screenshot"},
                                                       {"--renderer", "gpu"},
                                                       {"--renderer", "none", "--screenshot", "a.png"}};
    for (auto& args : bad) EXPECT_FALSE(Parse(args)) << args[0];
}

TEST(FlagsTest, QuestStart) {
    auto f = Parse({"--quest", "1001", "--headless", "--kill-at", "300", "--player-out", "p.json"});
    ASSERT_TRUE(f) << f.Error();
    EXPECT_EQ(f->quest, 1001);
    EXPECT_EQ(f->killAt, 300);
    EXPECT_EQ(f->playerOut, "p.json");
    // Unset differs from zero: quest 0 is a valid choice, so absence must not read as a number.
    EXPECT_FALSE(Parse({}).Value().quest);
    EXPECT_FALSE(Parse({}).Value().killAt);
    // "12a" catches a parser that stops at the first non-digit and accepts 12. A quest given
    // together with a scene is refused, and a kill frame must be above zero.
    for (auto args : std::vector<std::vector<const char*>>{{"--quest"},
                                                           {"--quest", "x"},
                                                           {"--quest", "12a"},
                                                           {"--quest", "1", "--scene", "Battle"},
                                                           {"--kill-at", "0"},
                                                           {"--kill-at", "-3"},
                                                           {"--player-out"}})
        EXPECT_FALSE(Parse(args)) << args.size();
}
