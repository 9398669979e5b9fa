/*
 * Checks the cursor that leads an object through its event script, including calls into other
 * labels and the way back. The event never holds the commands: it asks the label source for a
 * label's length and hands out a key and an index, which the test looks up. The fixture plays the
 * executor by passing calls and the exit back to the event between two fetches.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "support/EngineTest.h"

namespace {

// Labels as lists of command names; a "gosub X" command calls X as the executor would.
class Script : public IQuestEventLabels {
public:
    std::map<std::string, std::vector<std::string>> labels;
    // An unknown label gives no value and an empty one gives 0; the cursor has to get past both
    // without handing out a command.
    std::optional<std::size_t> GetLabelCommandCount(const std::string& key) const override {
        auto it = labels.find(key);
        if (it == labels.end()) return std::nullopt;
        return it->second.size();
    }
    // The index is not checked, so only a reference that the event has just filled in successfully
    // may be passed here.
    const std::string& At(const QuestEventCommandRef& ref) const {
        return labels.at(ref.key)[static_cast<std::size_t>(ref.idx)];
    }
};

class QuestObjectEventTest : public EngineTest {
protected:
    QuestObjectEvent* NewEvent(const std::string& key) {
        auto* ev = engine::GameObject::Create("Obj")->AddComponent<QuestObjectEvent>();
        ev->Init(key);
        ev->Prepare();
        return ev;
    }
    // Every command handed out, running the calls; "exit" ends the run.
    std::vector<std::string> Run(QuestObjectEvent& ev, int limit = 50) {
        std::vector<std::string> out;
        std::optional<QuestEventCommandRef> ref;
        // The limit stops a script whose labels call each other forever, so the test fails on its
        // command list and does not hang.
        while (limit-- > 0 && ev.GetNextEvent(ref, script)) {
            const std::string& cmd = script.At(*ref);
            out.push_back(cmd);
            // The cursor has already moved past the call when ChangeKey runs, so the saved return
            // point is the command after it. "gosub " is six characters long, which leaves the
            // bare label name.
            if (cmd.rfind("gosub ", 0) == 0) ev.ChangeKey(cmd.substr(6));
            if (cmd == "exit") ev.IsEnd(true);
        }
        return out;
    }
    Script script;
};

}  // namespace

TEST_F(QuestObjectEventTest, CursorRunsCallsAndReturns) {
    script.labels = {{"A", {"a1", "gosub B", "a2"}},
                     {"B", {"b1", "gosub C", "b2"}},
                     {"C", {"c1"}},
                     {"Gone", {"g1", "gosub Nowhere", "g2"}},
                     {"Exit", {"e1", "gosub Quit", "e2"}},
                     {"Quit", {"exit", "never"}},
                     {"Empty", {}}};
    struct Case {
        std::string key;
        std::vector<std::string> commands;
    };
    // A call to a label that does not exist returns at once and g2 follows. An exit inside a
    // called label ends the whole run, so neither the rest of that label nor e2 is handed out.
    const std::vector<Case> cases = {
        {"A", {"a1", "gosub B", "b1", "gosub C", "c1", "b2", "a2"}},
        {"Gone", {"g1", "gosub Nowhere", "g2"}},
        {"Exit", {"e1", "gosub Quit", "exit"}},
        {"Missing", {}},
        {"Empty", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QuestObjectEvent* ev = NewEvent(c.key);
        EXPECT_EQ(Run(*ev), c.commands);
        EXPECT_TRUE(ev->IsEnd());
        std::optional<QuestEventCommandRef> ref;
        EXPECT_FALSE(ev->GetNextEvent(ref, script));  // stays over
        EXPECT_FALSE(ref.has_value());
        // The next turn runs it again from the start.
        ev->Prepare();
        EXPECT_EQ(Run(*ev), c.commands);
    }
}

TEST_F(QuestObjectEventTest, PrepareDropsReturnPointsAndTheSnapshotRestoresThem) {
    script.labels = {{"A", {"a1", "gosub B", "a2"}}, {"B", {"b1", "b2"}}};
    QuestObjectEvent* ev = NewEvent("A");
    std::optional<QuestEventCommandRef> ref;
    ev->GetNextEvent(ref, script);
    ev->GetNextEvent(ref, script);
    ev->ChangeKey("B");
    ev->GetNextEvent(ref, script);  // b1
    EXPECT_EQ(ev->KeyNow(), "B");
    ASSERT_EQ(ev->KeyIdxStack().size(), 1u);
    EXPECT_EQ(ev->KeyIdxStack()[0].idx, 2);  // the command after the call

    // The copy takes over the place after b1 and the return point in A, so it finishes B and then
    // goes on with a2, although it was made with another key.
    QuestObjectEvent* copy = NewEvent("");
    copy->BackupReverse(ev->Backup());
    EXPECT_EQ(Run(*copy), (std::vector<std::string>{"b2", "a2"}));

    ev->Prepare();
    EXPECT_TRUE(ev->KeyIdxStack().empty());
    EXPECT_EQ(Run(*ev), (std::vector<std::string>{"a1", "gosub B", "b1", "b2", "a2"}));

    // Direct lookup works even though the run is over. Index 1 is the last of B's two commands;
    // index 2 fails, and a failed lookup also clears the reference that was filled before.
    EXPECT_TRUE(ev->GetLavel(ref, script, "B", 1));
    EXPECT_EQ(script.At(*ref), "b2");
    EXPECT_FALSE(ev->GetLavel(ref, script, "B", 2));
    EXPECT_FALSE(ev->GetLavel(ref, script, "None", 0));
    EXPECT_FALSE(ref.has_value());
}
