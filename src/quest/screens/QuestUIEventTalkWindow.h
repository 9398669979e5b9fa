#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/screens/QuestUIEventTalkWindow_ChoiceView.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

// One talk: the window body of its kind, the speaker's name and the text revealed one UTF-16 unit
// at a time, its inline tags kept whole around what is shown so far.
class QuestUIEventTalkWindow : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkWindow)
public:
    using Talk = QuestEventSpeechData::Talk;
    enum class WindowType : int { Default = 0, Narration = 1, Shout = 2, Thinking = 3, Heart = 4, Max = 5 };

    // A tag cut from a text: its position in the text with every earlier tag still in it.
    struct TagText {
        TagText(int idx_, std::u16string text_) : idx(idx_), text(std::move(text_)) {}
        int idx = 0;
        std::u16string text;
    };

    // Seconds per revealed character.
    static inline float messageSpeed = 0.01f;

    // Body templates by window kind, and the question window.
    std::array<std::string, static_cast<std::size_t>(WindowType::Max)> prefWindow;
    std::string prefWindowChoice;

    QuestUIEventTalkWindow();

    // Builds the window of one talk; an empty template takes the one of the talk's kind.
    void Init(const Talk& talk, const std::string& ex_pref_window = {});
    void InitChoice(const Talk& talk, const std::string& yes, const std::string& no,
                    std::function<void(bool)> func_yesno);
    void Exec(float dt);
    void SetEnd();
    bool IsEnd() const { return m_TextIdx >= m_TextBase.size(); }
    void SetMask(bool enable);

    static WindowType GetWindowType(const std::string& type_str);
    // The text without its tags. A "<" without a later ">" is text, not a tag.
    static std::u16string SetupTagSet(std::u16string text, std::vector<TagText>& tag);
    // The text with the tags put back in opening/closing pairs, as far as the text reaches.
    static std::u16string CombineTagText(std::u16string text, const std::vector<TagText>& tag);
    // "user_name" replaced by the player's name.
    static std::string FillPlayerName(std::string text);

    // What the window shows now (tags included), the speaker, the revealed count.
    std::string ShownText() const;
    std::string SpeakerName() const;
    std::size_t TextIdx() const { return m_TextIdx; }
    std::size_t TextLength() const { return m_TextBase.size(); }
    bool IsEndIconShown() const;
    engine::GameObject* Body() const { return m_Window.Get(); }
    QuestUIEventTalkWindow_ChoiceView* ChoiceView() const { return m_Choice.Get(); }

private:
    void Show(const std::u16string& text);

    engine::Ref<engine::GameObject> m_Window;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::GameObject> m_TalkEndIcon;
    engine::Ref<engine::Text> m_UIText;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<QuestUIEventTalkWindow_ChoiceView> m_Choice;
    std::vector<TagText> m_TagText;
    std::u16string m_TextBase;
    std::u16string m_TextDraw;
    float m_TextSec = 0.0f;
    std::size_t m_TextIdx = 0;
};
