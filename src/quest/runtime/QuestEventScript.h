#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/data/Fields.h"
#include "quest/runtime/QuestEventSources.h"

// A quest's event script: its flags, labels (named command lists), triggers and start state, read
// from an XML document whose root is `event`. Loading closes every talk run with a speech_close,
// expands each gosub in place and appends the two built-in labels.
class QuestEventScript : public IQuestEventLabels, public IQuestFlagSource {
public:
    static constexpr const char* ENCOUNTER_LABEL_NAME = "__encounter";
    static constexpr const char* MOVE_DAMAGE_LABEL_NAME = "__move_damage";
    // A label whose expansion would hold more commands than this is refused at load.
    static constexpr std::size_t kMaxExpandedCommands = 65536;

    struct Script {
        struct Flag {
            std::string key;
            bool value = false;
            FIELDS(key, value)
        };

        struct Command {
            std::string type;
            std::vector<std::string> prm;
            FIELDS(FIELD(type, engine::XmlAttribute()), FIELD(prm, engine::XmlElement("p")))
        };
        // Commands are shared: an expanded gosub puts the target's very commands into the caller.
        using CommandPtr = std::shared_ptr<Command>;

        struct Label {
            std::string name;
            std::vector<CommandPtr> cmd;
            FIELDS(FIELD(name, engine::XmlAttribute()), cmd)
        };

        struct Labels {
            std::vector<Label> label;
            FIELDS(label)
        };

        struct Triggers {
            std::vector<CommandPtr> trigger;
            FIELDS(trigger)
        };

        struct StartState {
            std::string type;
            bool flag = false;
            FIELDS(FIELD(type, engine::XmlAttribute()), FIELD(flag, engine::XmlElement("p")))
        };

        std::vector<Flag> flag;
        std::shared_ptr<Labels> labels;
        std::shared_ptr<Triggers> triggers;
        std::shared_ptr<StartState> startstate;

        // Declares one false flag per name of the white-space separated text, replacing `flag`.
        void FlagStr(std::string text);

        FIELDS(FIELD(flag, engine::XmlArray("Flag")), labels, triggers, startstate,
               SETTER(FlagStr, std::string, engine::XmlElement("flags")))
    };

    // Reads and processes the document; `scriptName` names it in errors. A document that does not
    // read, a script without labels, and a gosub that names a missing label, reaches its own label
    // or expands without bound are refused, and the object then holds no document.
    engine::Result<void> LoadXml(std::string_view esx, std::string_view scriptName = "event");

    bool GetFlag(std::string_view key) const override;
    void SetFlag(std::string_view key, bool f);
    std::vector<Script::Flag>& GetFlagList() { return m_Script.flag; }
    const std::vector<Script::Flag>& GetFlagList() const { return m_Script.flag; }

    // The first label of that name; null when there is none.
    const Script::Label* GetLabel(std::string_view key) const;
    bool GetLabel(std::string_view key, const Script::Label*& label) const;
    std::optional<std::size_t> GetLabelCommandCount(const std::string& key) const override;
    // The first trigger of that type; null when there is none.
    Script::CommandPtr GetTrigger(std::string_view trgtype) const;
    // Null when the document has no triggers element.
    Script::Triggers* GetTriggers() { return m_Script.triggers.get(); }
    const Script::StartState* GetStartState() const { return m_Script.startstate.get(); }

    void UpdateEncounterEvent(int battle_id, int battle_count);

    // Puts back the flags and triggers of the quest snapshot when a quest is being resumed.
    void BKResume();

    Script m_Script;

private:
    engine::Result<void> InsertSpeechClose(std::string_view scriptName);
    void CreateEncounterEvent();
    void CreateMoveDamageEvent();
};
