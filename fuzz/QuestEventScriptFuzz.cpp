// Arbitrary bytes as an event script and as speech data (both readers see every input). A script
// that loads must hold no gosub, close every talk run, end with the two built-in labels and answer
// every lookup; speech data must list each id's talks in order. Seeds: fuzz/corpus/QuestEventScript.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/ServiceRegistry.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "rules/RulesServices.h"

namespace {

bool KeepsTalkOpen(const std::string& type) {
    static constexpr std::string_view c_types[] = {"speech",   "choice",   "speech_close", "if",    "gosub",
                                                   "bgm_play", "bgm_stop", "se_play",      "flash", "shake"};
    return std::find(std::begin(c_types), std::end(c_types), type) != std::end(c_types);
}

void CheckScript(QuestEventScript& script) {
    const auto& labels = script.m_Script.labels->label;
    if (labels.size() < 2 || labels[labels.size() - 2].name != QuestEventScript::ENCOUNTER_LABEL_NAME ||
        labels.back().name != QuestEventScript::MOVE_DAMAGE_LABEL_NAME)
        std::abort();
    for (const auto& label : labels) {
        if (label.cmd.size() > 2 * QuestEventScript::kMaxExpandedCommands + 1) std::abort();
        bool open = false;
        for (const auto& c : label.cmd) {
            if (!c || c->type == "gosub") std::abort();
            if (open && !KeepsTalkOpen(c->type)) std::abort();
            if (c->type == "speech" || c->type == "choice") open = true;
            if (c->type == "speech_close") open = false;
        }
        if (open) std::abort();
        if (script.GetLabel(label.name) == nullptr) std::abort();
    }
    for (std::size_t i = 0; i < script.GetFlagList().size(); ++i) {
        const std::string key = script.GetFlagList()[i].key;
        script.SetFlag(key, true);
        if (!script.GetFlag(key)) std::abort();
    }
    if (auto* triggers = script.GetTriggers())
        for (const auto& t : triggers->trigger)
            if (!t || script.GetTrigger(t->type) == nullptr) std::abort();
    script.GetStartState();
    // The document's own encounter label, when it has one, is the one updated; it may be empty.
    script.UpdateEncounterEvent(-12, 3);
    const auto& encounter = script.GetLabel(QuestEventScript::ENCOUNTER_LABEL_NAME)->cmd;
    if (!encounter.empty() && (encounter.front()->prm.size() < 3 || encounter.front()->prm[1] != "-12"))
        std::abort();
}

void CheckSpeech(const QuestEventSpeechData& speech) {
    for (const auto& talk : speech.m_Speech.talk) {
        const auto list = speech.GetTalkList(talk.id);
        if (list.empty()) std::abort();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].id != talk.id || (i > 0 && list[i - 1].order > list[i].order)) std::abort();
    }
}

}  // namespace

// What the parsed data reaches of the game's rules finds their services.
static ServiceRegistry& s_Run = ServiceRegistry::StartRun({&RegisterRulesServices});

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    QuestEventScript script;
    if (script.LoadXml(text, "fuzz.esx")) CheckScript(script);
    QuestEventSpeechData speech;
    if (speech.LoadXml(text, "fuzz.etx")) CheckSpeech(speech);
    return 0;
}
