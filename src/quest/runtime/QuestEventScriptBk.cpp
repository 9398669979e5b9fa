/*
 * Copies an event script's flags and triggers into one static record and puts them back on a
 * resume. Commands are cloned in both directions, so the running script and the record do not
 * share command objects.
 */
#include "quest/runtime/QuestEventScriptBk.h"

#include <memory>

#include "backup/LocalBackup.h"

namespace {

using Script = QuestEventScript::Script;

std::vector<Script::CommandPtr> CopyCommands(const std::vector<Script::CommandPtr>& from) {
    std::vector<Script::CommandPtr> out;
    out.reserve(from.size());
    for (const auto& c : from)
        if (c) out.push_back(std::make_shared<Script::Command>(*c));
    return out;
}

}  // namespace

void QuestEventScriptBk::SetQuestEventScript(const QuestEventScript& sc) {
    SQuestEventScriptBk record;
    record.m_Flags = sc.GetFlagList();
    // A script without triggers leaves the record's list empty, and a later resume then empties
    // the script's list.
    if (sc.m_Script.triggers) record.m_Triggers.trigger = CopyCommands(sc.m_Script.triggers->trigger);
    s_Record = std::move(record);
}

void QuestEventScriptBk::ResumeEventScript(Script& sc) {
    if (!LocalBackup::QuestFile.GetResumeFlg() || !s_Record) return;
    sc.flag = s_Record->m_Flags;
    if (!sc.triggers) sc.triggers = std::make_shared<Script::Triggers>();
    sc.triggers->trigger = CopyCommands(s_Record->m_Triggers.trigger);
}
