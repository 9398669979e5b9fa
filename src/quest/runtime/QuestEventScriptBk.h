#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "quest/runtime/QuestEventScript.h"

// The event script's part of the quest snapshot: copies of its flags and triggers.
struct SQuestEventScriptBk {
    std::vector<QuestEventScript::Script::Flag> m_Flags;
    QuestEventScript::Script::Triggers m_Triggers;
};

// The snapshot's record of the event script, held until the snapshot file takes it.
class QuestEventScriptBk {
public:
    // Takes copies of the script's flags and triggers (new command objects).
    static void SetQuestEventScript(const QuestEventScript& sc);
    // With a resume pending in the quest snapshot and a record taken, replaces the script's flag
    // list and trigger list by copies of the record; otherwise nothing changes.
    static void ResumeEventScript(QuestEventScript::Script& sc);

    static const std::optional<SQuestEventScriptBk>& Get() { return s_Record; }
    static void Set(std::optional<SQuestEventScriptBk> record) { s_Record = std::move(record); }

private:
    static inline std::optional<SQuestEventScriptBk> s_Record;
};
