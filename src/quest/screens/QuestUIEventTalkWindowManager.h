#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "frame/FSM.h"
#include "quest/runtime/QuestEventSpeechData.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine
class QuestEventScript;
class QuestUIEventTalkCharaLayout;
class QuestUIEventTalkWindow;

// The conversation screen of event scripts: shows a list of talks one after another, newest on
// top, asks yes/no questions whose answer becomes a script flag, and fades its background in and
// out. The caller opens it, then calls Exec once a frame until it waits or has ended.
class QuestUIEventTalkWindowManager : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkWindowManager)
public:
    using Talk = QuestEventSpeechData::Talk;
    static constexpr float OPEN_SEC = 0.5f;
    static constexpr engine::Color BG_COLOR{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr float kBgAlpha = BG_COLOR.a;
    // A drag longer than this share of the screen height browses the list.
    static constexpr float kScrollThreshold = 0.05f;

    // One window of this conversation; the answers of a question kept as given.
    struct Window {
        engine::Ref<QuestUIEventTalkWindow> view;
        std::string yes, no;
        bool isChoice = false;
    };

    // Templates: one talk window, the skip button, and the scroll view of a screen object made bare.
    std::string prefTalkWindow = "Templates/Quest/Talk/TalkWindow";
    std::string prefSkipButton = "Templates/Quest/Talk/TalkSkipButton";
    std::string prefScroll = "Templates/Quest/Talk/TalkScroll";

    void Init(engine::Transform* canvas_top, QuestUIEventTalkCharaLayout* layout);
    void Open(std::vector<Talk> talk_list);
    // talk 0 is the question, talks 1 and 2 the texts of the yes and no answers.
    void OpenChoice(std::vector<Talk> question, QuestEventScript* event_script, std::string flag_name);
    void Close();
    void Exec();
    bool IsTalkWait() const;
    bool IsTalkEnd() const;
    bool IsLoaded() const;
    void PreloadAll(const std::vector<Talk>& talk_list);
    // The answer buttons and the back key; only while a question is asked.
    void OnClickYesNo(bool yes);
    void SetSkip(bool skip) { m_IsSkip = skip; }
    bool IsSkip() const { return m_IsSkip; }

    // The windows of this conversation so far, oldest first; the last is the current one.
    const std::vector<Window>& Windows() const { return m_Windows; }
    QuestUIEventTalkWindow* CurrWindow() const;
    // What the current window shows now.
    std::string CurrentText() const;
    float BGAlpha() const;
    engine::GameObject* SkipButton() const { return m_SkipButton.Get(); }
    engine::RectTransform* Content() const { return m_Content.Get(); }
    bool IsScroll() const { return m_IsScroll; }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetupParts();
    void State_Open(FSM::Case c);
    void State_BeginTalk(FSM::Case c);
    void State_UpdateTalk(FSM::Case c);
    void State_Wait(FSM::Case c);
    void State_OpenChoice(FSM::Case c);
    void State_CheckChoice(FSM::Case c);
    void State_Close(FSM::Case c);
    void State_End(FSM::Case c);
    void BeginOpen(bool show_skip);
    // Eases the background towards `target`; true once the fade time has run.
    bool FadeBG(engine::Color target);
    QuestUIEventTalkWindow* MakeWindow(const Talk& talk, bool choice);
    void InitScroll();
    void CalcScroll();
    void AutoScroll();
    void MaskPrev(bool enable);
    void ShowSkipButton(bool show);

    FSM m_FSM;
    engine::Ref<engine::Image> m_BG;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::VerticalLayoutGroup> m_ContentLayoutGroup;
    int m_ContentVisibleHeight = 0;
    engine::Ref<QuestUIEventTalkCharaLayout> m_CharaLayout;
    engine::Ref<engine::GameObject> m_SkipButton;
    std::vector<Talk> m_TalkList;
    std::vector<Window> m_Windows;
    std::size_t m_TalkIdx = 0;
    float m_ScrollBeginPosY = 0.0f;
    bool m_IsScroll = false;
    bool m_IsSkip = false;
    bool m_BackPushed = false;
    float m_Sec = 0.0f;
    QuestEventScript* m_Script = nullptr;
    std::string m_FlagName;
};
