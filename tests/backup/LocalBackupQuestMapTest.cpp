// The quest file's map objects and event script sections: their bytes, round trips and cut files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backup/LocalBackupQuestMap.h"

namespace {

// Lowest byte first: I(-2) gives FE FF FF FF. The cast to unsigned keeps the shifts and the mask
// free of sign trouble for negative values.
std::string I(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}
// Built by count and character because the literal "\x00" would convert to an empty string and the
// false byte would vanish from the expected bytes.
std::string B(bool v) {
    return std::string(1, v ? '\x01' : '\x00');
}
// Short strings only: one length byte.
std::string S(const std::string& v) {
    // The prefix counts bytes, not characters, and a size above 255 would be cut to its low byte.
    return std::string(1, static_cast<char>(v.size())) + v;
}

// The section readers take a LocalBackupBase beside the byte reader. No file is loaded here, so
// the constructor sets the load version itself, to the same 100 it passes to the base.
class Reader : public LocalBackupBase {
public:
    Reader() : LocalBackupBase(100, "probe.dat") { m_LoadVersion = 100; }
};

// The event keeps its defaults, which are written as two empty strings, 0, false and an empty
// list; tests that need a return stack fill it in afterwards.
SQuestObjectEntityBk Entity(std::string name, int elemIdx, bool active, int x, int y) {
    SQuestObjectEntityBk e;
    e.active = active;
    e.type = 3;
    e.elemIdx = elemIdx;
    e.objectName = std::move(name);
    e.mover = {2, x, y, 0, -1};
    return e;
}

using Command = QuestEventScript::Script::Command;

SQuestEventScriptBk Script() {
    SQuestEventScriptBk s;
    s.m_Flags = {{"F1", true}, {"F2", false}};
    s.m_Triggers.trigger.push_back(std::make_shared<Command>(Command{"turn", {"3", "Opening"}}));
    return s;
}

// Two entities are equal when they serialise to the same bytes, so a field that WriteEntity leaves
// out would go unnoticed here. The byte layout test pins the writer itself against bytes put
// together by hand.
bool operator==(const SQuestObjectEntityBk& a, const SQuestObjectEntityBk& b) {
    LocalBackupWriter wa, wb;
    quest_map_bk::WriteEntity(wa, a);
    quest_map_bk::WriteEntity(wb, b);
    return wa.Bytes() == wb.Bytes();
}

}  // namespace

TEST(LocalBackupQuestMapTest, RecordsHaveTheirByteLayout) {
    SQuestObjectEntityBk stacked = Entity("Enemy01", 4, true, 7, -2);
    stacked.event = {"Battle01", "SymbolWon", 1, {{"A", 5}, {"B", 9}}, false};
    const std::string moverBytes = I(2) + I(7) + I(-2) + I(0) + I(-1);
    struct Case {
        const char* what;
        std::function<void(LocalBackupWriter&)> write;
        std::string bytes;
    };
    const Case cases[] = {
        // Index and name before the mover; the return stack from its bottom to its top.
        {"entity with a return stack", [&](LocalBackupWriter& w) { quest_map_bk::WriteEntity(w, stacked); },
         B(true) + I(3) + I(4) + S("Enemy01") + moverBytes + S("Battle01") + S("SymbolWon") + I(1) +
             B(false) + I(2) + S("A") + I(5) + S("B") + I(9)},
        {"entity without an event",
         [&](LocalBackupWriter& w) { quest_map_bk::WriteEntity(w, Entity("Spot", 0, false, 7, -2)); },
         B(false) + I(3) + I(0) + S("Spot") + moverBytes + S("") + S("") + I(0) + B(false) + I(0)},
        {"generator: player, in play, all",
         [&](LocalBackupWriter& w) {
             SQuestObjectGeneratorBk g;
             g.player = Entity("P", 0, true, 7, -2);
             g.all = {g.player};
             quest_map_bk::WriteGenerator(w, g);
         },
         [&] {
             const std::string p =
                 B(true) + I(3) + I(0) + S("P") + moverBytes + S("") + S("") + I(0) + B(false) + I(0);
             // After the player come the count of the objects in play, 0 here as `other` stays
             // empty, and then the count of `all`, 1, with its one entity.
             return p + I(0) + I(1) + p;
         }()},
        {"script: flags, then commands with their parameters",
         [&](LocalBackupWriter& w) { quest_map_bk::WriteEventScript(w, Script()); },
         I(2) + S("F1") + B(true) + S("F2") + B(false) + I(1) + S("turn") + I(2) + S("3") + S("Opening")},
        {"empty script", [&](LocalBackupWriter& w) { quest_map_bk::WriteEventScript(w, {}); }, I(0) + I(0)},
    };
    for (const Case& c : cases) {
        LocalBackupWriter w;
        c.write(w);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.what;
    }
}

// Both sections go into one buffer and are read in the same order, so a generator read that stops
// a byte early or late also spoils the script after it.
TEST(LocalBackupQuestMapTest, SectionsReadBackWhatWasWrittenAndACutFileFailsTheReader) {
    SQuestObjectGeneratorBk g;
    g.player = Entity("Player", 0, true, 1, 2);
    g.player.event.keyIdx = {{"A", 1}, {"B", 2}};
    g.other = {Entity("Enemy", 1, true, 3, 4), Entity("日本語の宝箱", 2, true, 5, 6)};
    // "Gone" stands in `all` but not in `other`, and between two that do, so the full list has to
    // come back from its own records and in its own order.
    g.all = {g.player, g.other[0], Entity("Gone", 3, false, 8, 9), g.other[1]};
    LocalBackupWriter w;
    quest_map_bk::WriteGenerator(w, g);
    quest_map_bk::WriteEventScript(w, Script());
    const std::string bytes = w.Bytes();

    Reader file;
    {
        LocalBackupReader r(bytes);
        const SQuestObjectGeneratorBk back = quest_map_bk::ReadGenerator(file, r);
        const SQuestEventScriptBk script = quest_map_bk::ReadEventScript(file, r);
        ASSERT_FALSE(r.Failed()) << r.Failure();
        EXPECT_TRUE(back.player == g.player);
        ASSERT_EQ(back.other.size(), 2u);
        ASSERT_EQ(back.all.size(), 4u);
        for (size_t i = 0; i < g.all.size(); ++i) EXPECT_TRUE(back.all[i] == g.all[i]) << i;
        EXPECT_TRUE(back.other[1] == g.other[1]);
        // The last return point read is the top of the stack.
        EXPECT_EQ(back.player.event.keyIdx.back().key, "B");
        ASSERT_EQ(script.m_Flags.size(), 2u);
        EXPECT_EQ(script.m_Flags[0].key, "F1");
        EXPECT_TRUE(script.m_Flags[0].value);
        ASSERT_EQ(script.m_Triggers.trigger.size(), 1u);
        EXPECT_EQ(script.m_Triggers.trigger[0]->prm, (std::vector<std::string>{"3", "Opening"}));
    }
    // The last bytes written are the parameter "Opening", so even a cut of one byte must fail. A
    // cut inside the generator must still be reported after the script read that follows it.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        LocalBackupReader r(bytes.substr(0, cut));
        quest_map_bk::ReadGenerator(file, r);
        quest_map_bk::ReadEventScript(file, r);
        EXPECT_TRUE(r.Failed()) << "cut at " << cut;
    }
    // A damaged count runs into the file's end instead of looping on.
    LocalBackupReader r(I(0x7FFFFFFF) + I(0));
    // The four zero bytes after the count make two flags, each an empty name and false; the third
    // finds no bytes left.
    quest_map_bk::ReadEventScript(file, r);
    EXPECT_TRUE(r.Failed());
}

TEST(LocalBackupQuestMapTest, LookupTakesTheFirstRecordOfTheSameIndexAndExactName) {
    const std::vector<SQuestObjectEntityBk> list = {
        Entity("Enemy", 1, true, 1, 1), Entity("Enemy", 2, true, 2, 2), Entity("Enemy", 2, false, 3, 3)};
    struct Case {
        int idx;
        const char* name;
        int x;  // -1: none
    };
    for (const Case& c :
         {Case{2, "Enemy", 2}, Case{1, "Enemy", 1}, Case{3, "Enemy", -1}, Case{1, "enemy", -1}}) {
        // Index 2 fits two records and the first, with x 2, must win over the one with x 3. No
        // record has x -1, so that value can stand for a null result.
        const SQuestObjectEntityBk* found = quest_map_bk::Find(list, c.idx, c.name);
        EXPECT_EQ(found ? found->mover.x : -1, c.x) << c.idx << " " << c.name;
    }
}
