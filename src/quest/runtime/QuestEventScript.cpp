/*
 * Turns the XML text of a quest event into command lists that can be run front to back, and
 * answers lookups on them. LoadXml parses the text, checks the gosubs, expands them while putting
 * in missing speech_close commands, and last appends the built-in labels. The check has to come
 * first, because the expansion relies on existing targets and the absence of cycles. Flags, labels
 * and triggers live in m_Script, where a lookup takes the first match. Commands are held by shared
 * pointer, so changing one changes it in each label it was spliced into.
 */
#include "quest/runtime/QuestEventScript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "engine/data/Xml.h"
#include "quest/runtime/QuestEventScriptBk.h"

namespace {

using Script = QuestEventScript::Script;
using CommandPtr = Script::CommandPtr;

CommandPtr MakeCommand(std::string type, std::vector<std::string> prm = {}) {
    auto c = std::make_shared<Script::Command>();
    c->type = std::move(type);
    c->prm = std::move(prm);
    return c;
}

bool IsType(const CommandPtr& c, std::string_view type) {
    return c && c->type == type;
}

// Commands that may run while a talk window stays open.
bool KeepsTalkOpen(const CommandPtr& c) {
    static constexpr std::array<std::string_view, 10> c_types = {
        "speech",   "choice",   "speech_close", "if",    "gosub",
        "bgm_play", "bgm_stop", "se_play",      "flash", "shake"};
    return c && std::find(c_types.begin(), c_types.end(), c->type) != c_types.end();
}

// Needs a non-null command. A gosub without parameters gives an empty name, which is looked up
// like any other.
std::string GosubTarget(const CommandPtr& c) {
    return c->prm.empty() ? std::string() : c->prm.front();
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Label name -> index of the first label of that name.
using LabelIndex = std::map<std::string, std::size_t, std::less<>>;

// emplace leaves an existing key alone, so among duplicate names the first label wins, just as in
// GetLabel.
LabelIndex IndexLabels(const std::vector<Script::Label>& labels) {
    LabelIndex index;
    for (std::size_t i = 0; i < labels.size(); ++i) index.emplace(labels[i].name, i);
    return index;
}

// Refuses gosubs that the expansion could not carry out: a missing target, a label that reaches
// itself, and labels whose expansion would grow past the limit (nested gosubs multiply).
engine::Result<void> CheckGosubs(const std::vector<Script::Label>& labels, const LabelIndex& index,
                                 std::string_view scriptName) {
    constexpr std::size_t kMax = QuestEventScript::kMaxExpandedCommands;
    // kOpen marks a label that is on the stack with its size still unknown, kDone one whose size
    // is final. Meeting a kOpen target therefore means a cycle.
    enum : char { kNew, kOpen, kDone };
    std::vector<char> state(labels.size(), kNew);
    std::vector<std::size_t> size(labels.size(), 0);
    struct Frame {
        std::size_t label;
        std::size_t pos;
        std::size_t total;
    };
    // Depth-first walk on an explicit stack, so long gosub chains do not deepen the call stack.
    // With A = speech, gosub B, gosub B and B = flash, shake, B is walked once and gets size 2. A
    // counts 1, then 3 when B finishes, then 5 by reusing the stored size.
    std::vector<Frame> stack;
    const auto fail = [&](std::string why) {
        return engine::Result<void>::Fail(std::string(scriptName) + ": " + std::move(why));
    };
    for (std::size_t start = 0; start < labels.size(); ++start) {
        if (state[start] != kNew) continue;
        state[start] = kOpen;
        stack.push_back({start, 0, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            const auto& cmds = labels[f.label].cmd;
            if (f.pos == cmds.size()) {
                // Copied out because pop_back ends the life of the frame that f refers to.
                const std::size_t done = f.label;
                size[done] = f.total;
                state[done] = kDone;
                stack.pop_back();
                if (!stack.empty()) {
                    Frame& parent = stack.back();
                    parent.total += size[done];
                    if (parent.total > kMax)
                        return fail("label " + Quoted(labels[parent.label].name) + " expands to more than " +
                                    std::to_string(kMax) + " commands");
                }
                continue;
            }
            // Moves on before a child frame is pushed, so the parent resumes after the gosub once
            // the child is done.
            const CommandPtr& c = cmds[f.pos++];
            if (!IsType(c, "gosub")) {
                ++f.total;
                continue;
            }
            const std::string target = GosubTarget(c);
            const auto it = index.find(target);
            if (it == index.end())
                return fail("label " + Quoted(labels[f.label].name) + ": gosub to missing label " +
                            Quoted(target));
            const std::size_t t = it->second;
            if (state[t] == kOpen) return fail("label " + Quoted(target) + " reaches itself through gosub");
            if (state[t] == kDone) {
                f.total += size[t];
                if (f.total > kMax)
                    return fail("label " + Quoted(labels[f.label].name) + " expands to more than " +
                                std::to_string(kMax) + " commands");
                continue;
            }
            state[t] = kOpen;
            // push_back may move the frames, so f must not be used after this.
            stack.push_back({t, 0, 0});
        }
    }
    return engine::Result<void>::Ok();
}

}  // namespace

void Script::FlagStr(std::string text) {
    std::vector<Flag> flags;
    flags.reserve(1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n \t", pos);
        // Without this replacement, npos + 1 would wrap to 0 and the loop would start over. Runs
        // of separators give stop == pos and add no flag.
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > pos) flags.push_back({text.substr(pos, stop - pos), false});
        pos = stop + 1;
    }
    flag = std::move(flags);
}

engine::Result<void> QuestEventScript::LoadXml(std::string_view esx, std::string_view scriptName) {
    m_Script = Script{};
    auto read = engine::FromXmlText<Script>(esx, "event");
    if (!read) return engine::Result<void>::Fail(std::string(scriptName) + ": " + read.Error());
    m_Script = std::move(read).Value();
    if (auto inserted = InsertSpeechClose(scriptName); !inserted) {
        m_Script = Script{};
        return inserted;
    }
    // The built-in labels come after the expansion, so a gosub cannot name them unless the
    // document defines a label of that name, and that one is then found first. Both calls need
    // m_Script.labels, which InsertSpeechClose has checked.
    CreateEncounterEvent();
    CreateMoveDamageEvent();
    return engine::Result<void>::Ok();
}

engine::Result<void> QuestEventScript::InsertSpeechClose(std::string_view scriptName) {
    if (!m_Script.labels)
        return engine::Result<void>::Fail(std::string(scriptName) + ": the script has no labels");
    std::vector<Script::Label>& labels = m_Script.labels->label;
    const LabelIndex index = IndexLabels(labels);
    if (auto checked = CheckGosubs(labels, index, scriptName); !checked) return checked;

    for (Script::Label& label : labels) {
        std::vector<CommandPtr>& cmds = label.cmd;
        bool open = false;
        // Signed, because a gosub at the front takes i down to -1 before the loop steps it up
        // again.
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(cmds.size()); ++i) {
            // A copy of the pointer, since the inserts and the erase below would invalidate a
            // reference into cmds.
            const CommandPtr c = cmds[static_cast<std::size_t>(i)];
            bool keep = false;
            if (open) {
                if (KeepsTalkOpen(c)) {
                    keep = !IsType(c, "speech_close");
                } else {
                    // speech, battle becomes speech, speech_close, battle. i now stands on the new
                    // close, so the next round meets battle again, this time with open false.
                    cmds.insert(cmds.begin() + i, MakeCommand("speech_close"));
                    keep = false;
                }
            } else {
                keep = IsType(c, "speech") || IsType(c, "choice");
            }
            if (IsType(c, "gosub")) {
                // Checked above: the target exists and the expansion ends.
                const std::vector<CommandPtr> target = labels[index.find(GosubTarget(c))->second].cmd;
                cmds.erase(cmds.begin() + i);
                cmds.insert(cmds.begin() + i, target.begin(), target.end());
                // Steps back so the next round starts at the first spliced command, which also
                // expands nested gosubs. open carries over, so a talk can run on into the target.
                // A target earlier in the list was already processed and brings its own
                // speech_close commands along.
                --i;
            }
            open = false;
            if (keep) {
                open = true;
                // Also holds when a final gosub had an empty target: i has then stepped back to
                // the last remaining command, and the talk still gets its close.
                if (i == static_cast<std::ptrdiff_t>(cmds.size()) - 1) {
                    cmds.push_back(MakeCommand("speech_close"));
                    open = false;
                }
            }
        }
    }
    return engine::Result<void>::Ok();
}

void QuestEventScript::CreateEncounterEvent() {
    Script::Label label;
    label.name = ENCOUNTER_LABEL_NAME;
    // The last two parameters are placeholders until UpdateEncounterEvent overwrites them.
    label.cmd.push_back(MakeCommand("battle_random", {"BATTLE01_Normal", "-1", "0"}));
    m_Script.labels->label.push_back(std::move(label));
}

void QuestEventScript::CreateMoveDamageEvent() {
    Script::Label label;
    label.name = MOVE_DAMAGE_LABEL_NAME;
    label.cmd.push_back(MakeCommand("se_play", {"BATTLE_HIT_BLOW"}));
    label.cmd.push_back(MakeCommand("flash", {"red"}));
    m_Script.labels->label.push_back(std::move(label));
}

bool QuestEventScript::GetFlag(std::string_view key) const {
    for (const Script::Flag& f : m_Script.flag)
        if (f.key == key) return f.value;
    return false;
}

// Only declared flags can be set; an unknown key is ignored, and GetFlag keeps answering false for
// it.
void QuestEventScript::SetFlag(std::string_view key, bool f) {
    for (Script::Flag& flag : m_Script.flag)
        if (flag.key == key) {
            flag.value = f;
            return;
        }
}

// The pointer refers into the label vector, so it does not outlive the next LoadXml.
const Script::Label* QuestEventScript::GetLabel(std::string_view key) const {
    if (!m_Script.labels) return nullptr;
    for (const Script::Label& label : m_Script.labels->label)
        if (label.name == key) return &label;
    return nullptr;
}

bool QuestEventScript::GetLabel(std::string_view key, const Script::Label*& label) const {
    label = GetLabel(key);
    return label != nullptr;
}

// Counts the commands after expansion, including inserted speech_close. An empty label gives 0, a
// missing one nullopt.
std::optional<std::size_t> QuestEventScript::GetLabelCommandCount(const std::string& key) const {
    const Script::Label* label = GetLabel(key);
    if (!label) return std::nullopt;
    return label->cmd.size();
}

CommandPtr QuestEventScript::GetTrigger(std::string_view trgtype) const {
    if (!m_Script.triggers) return nullptr;
    for (const CommandPtr& t : m_Script.triggers->trigger)
        if (IsType(t, trgtype)) return t;
    return nullptr;
}

void QuestEventScript::UpdateEncounterEvent(int battle_id, int battle_count) {
    const Script::Label* label = GetLabel(ENCOUNTER_LABEL_NAME);
    if (!label || label->cmd.empty() || !label->cmd.front()) return;
    // The label is const but its commands are reached through pointers, so the parameters can be
    // changed in place. A call with 12 and 3 leaves the first parameter as it is and sets the
    // others to "12" and "3".
    std::vector<std::string>& prm = label->cmd.front()->prm;
    if (prm.size() < 3) prm.resize(3);
    prm[1] = std::to_string(battle_id);
    prm[2] = std::to_string(battle_count);
}

// Belongs after LoadXml, which resets m_Script and would drop what was put back.
void QuestEventScript::BKResume() {
    QuestEventScriptBk::ResumeEventScript(m_Script);
}
