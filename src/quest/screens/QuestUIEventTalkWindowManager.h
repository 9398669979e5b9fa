#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "frame/FSM.h"
#include "quest/runtime/QuestEventSpeechData.h"

namespace engine {
class Transform;
}
class QuestEventScript;
class QuestUIEventTalkCharaLayout;

// The conversation screen of event scripts: shows a list of talks one after another, newest on
// top, asks yes/no questions whose answer becomes a script flag, and fades its background in and
// out. The caller opens it, then calls Exec once a frame until it waits or has ended.
class QuestUIEventTalkWindowManager : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkWindowManager)
public:
    using Talk = QuestEventSpeechData::Talk;
    static constexpr float OPEN_SEC = 0.5f;
    static constexpr float BG_ALPHA = 0.5f;
    // Seconds per revealed character.
    static constexpr float kMessageSpeed = 0.01f;

    // One talk as it is shown: the text without tags, the number of characters revealed.
    struct Window {
        std::string speaker;
        std::string text;
        std::string yes, no;  // a question's answers
        bool isChoice = false;
        std::size_t charNum = 0;
        std::size_t charIdx = 0;
        float sec = 0.0f;
        bool IsEnd() const { return charIdx >= charNum; }
    };

    void Init(engine::Transform* canvas_top, QuestUIEventTalkCharaLayout* layout);
    void Open(std::vector<Talk> talk_list);
    // talk 0 is the question, talks 1 and 2 the texts of the yes and no answers.
    void OpenChoice(std::vector<Talk> question, QuestEventScript* event_script, std::string flag_name);
    void Close();
    void Exec();
    bool IsTalkWait() const;
    bool IsTalkEnd() const;
    bool IsLoaded() const { return true; }
    // The answer buttons; only while a question is asked.
    void OnClickYesNo(bool yes);
    void SetSkip(bool skip) { m_IsSkip = skip; }

    // The talks of this conversation so far, oldest first; the last is the current one.
    const std::vector<Window>& Windows() const { return m_Windows; }
    // What the current talk shows now.
    std::string CurrentText() const;
    float BGAlpha() const { return m_BGAlpha; }

    // The text without its tags ("<...>"); an unclosed "<" stays as text.
    static std::string StripTags(const std::string& text);

private:
    void State_Open(FSM::Case c);
    void State_BeginTalk(FSM::Case c);
    void State_UpdateTalk(FSM::Case c);
    void State_Wait(FSM::Case c);
    void State_OpenChoice(FSM::Case c);
    void State_CheckChoice(FSM::Case c);
    void State_Close(FSM::Case c);
    void State_End(FSM::Case c);
    void FadeBG(float target, bool done_then_next, FSM::StateFunc next);
    Window MakeWindow(const Talk& talk) const;
    void Reveal(Window& w, float dt) const;

    FSM m_FSM;
    QuestUIEventTalkCharaLayout* m_CharaLayout = nullptr;
    std::vector<Talk> m_TalkList;
    std::vector<Window> m_Windows;
    std::size_t m_TalkIdx = 0;
    bool m_IsSkip = false;
    float m_Sec = 0.0f;
    float m_BGAlpha = 0.0f;
    QuestEventScript* m_Script = nullptr;
    std::string m_FlagName;
};
