/*
 * Presents one talk or question in a window and types its text out over time. Init picks the body
 * template, fills in the player's name, cuts the inline tags out of the text and resets the
 * reveal; Exec then adds one UTF-16 unit at a time and SetEnd completes the text at once. The
 * plain text and its tags are stored apart and joined again for each display, so a partly revealed
 * text still has closed tags. InitChoice adds two answer buttons on top of the same setup.
 */
#include "quest/screens/QuestUIEventTalkWindow.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "quest/screens/QuestTalkContent.h"
#include "ui/SoundManager.h"

namespace {

constexpr const char* kTemplates = "Templates/Quest/Talk/";

// A null root or an absent path gives null, so templates may leave out parts and callers test what
// they get.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* root, const char* path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// The text as UTF-8, a half-revealed surrogate pair left out until its second unit comes.
std::string ToShown(std::u16string text) {
    // A character such as U+1F600 takes two units, D83D and DE00. After the first one alone, the
    // text is shown without it rather than converted from half a character.
    if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
    return engine::Utf8::FromUtf16(text);
}

}  // namespace

QuestUIEventTalkWindow::QuestUIEventTalkWindow() {
    // The order must match WindowType, because Init uses the enum value as the index into
    // prefWindow.
    static constexpr const char* kKinds[] = {"Default", "Narration", "Shout", "Thinking", "Heart"};
    for (std::size_t i = 0; i < prefWindow.size(); ++i)
        prefWindow[i] = std::string(kTemplates) + "TalkWindow" + kKinds[i];
    prefWindowChoice = std::string(kTemplates) + "TalkWindowChoice";
}

// The match is exact, including case; an empty or unknown kind gets the default window.
QuestUIEventTalkWindow::WindowType QuestUIEventTalkWindow::GetWindowType(const std::string& type_str) {
    if (type_str == "Narration") return WindowType::Narration;
    if (type_str == "Shout") return WindowType::Shout;
    if (type_str == "Thinking") return WindowType::Thinking;
    if (type_str == "Heart") return WindowType::Heart;
    return WindowType::Default;
}

// Each pass cuts out one tag and adds its length to s, which turns the position in the shortened
// text back into one in the full text. In "a<b>c</b>" the first tag is found at 1. The second is
// found at 2 in "ac</b>" and stored as 2 + 3 = 5. The result is "ac".
std::u16string QuestUIEventTalkWindow::SetupTagSet(std::u16string text, std::vector<TagText>& tag) {
    tag.clear();
    int s = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t a = text.find(u'<', from);
        if (a == std::u16string::npos) break;
        // The closing bracket after this "<": one before it would make no tag.
        const std::size_t b = text.find(u'>', a);
        if (b == std::u16string::npos) break;
        std::u16string t = text.substr(a, b - a + 1);
        text.erase(a, b - a + 1);
        tag.emplace_back(s + static_cast<int>(a), t);
        s += static_cast<int>(t.size());
        // Searching goes on from the cut itself, so a tag directly behind this one is found too.
        from = a;
    }
    return text;
}

// Tags are paired by their order in the list, not by name. Inserting from front to back makes the
// stored full-text positions valid again as the text grows.
std::u16string QuestUIEventTalkWindow::CombineTagText(std::u16string text, const std::vector<TagText>& tag) {
    // An unpaired last tag is left out: alone it would be markup without its end.
    for (std::size_t i = 0; i + 1 < tag.size(); i += 2) {
        const TagText& open = tag[i];
        const TagText& close = tag[i + 1];
        // The text has not reached this tag yet, and later tags lie further on still.
        if (open.idx < 0 || static_cast<std::size_t>(open.idx) >= text.size()) break;
        text.insert(static_cast<std::size_t>(open.idx), open.text);
        // A closing tag whose place is not revealed yet goes to the end. For "a<b>cd</b>" with
        // "ac" revealed, the opening tag gives "a<b>c"; the closing one is stored at 6, is limited
        // to 5, and the result is "a<b>c</b>".
        const std::size_t at = std::min(static_cast<std::size_t>(std::max(close.idx, 0)), text.size());
        text.insert(at, close.text);
    }
    return text;
}

std::string QuestUIEventTalkWindow::FillPlayerName(std::string text) {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    const std::string name = player ? player->name : std::string();
    static constexpr std::string_view kKey = "user_name";
    // The search resumes behind the inserted name, so a player whose name contains the key does
    // not cause an endless loop. Without player info the key is simply removed.
    for (std::size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + name.size()))
        text.replace(at, kKey.size(), name);
    return text;
}

void QuestUIEventTalkWindow::Init(const Talk& talk, const std::string& ex_pref_window) {
    const std::string& pref = ex_pref_window.empty()
                                  ? prefWindow[static_cast<std::size_t>(GetWindowType(talk.window))]
                                  : ex_pref_window;
    engine::GameObject* body = engine::Template::Instantiate(pref, transform());
    if (!body) body = engine::GameObject::Create("Window", transform());
    m_Window = body;
    // Looked up after the body has been created, since the group may be part of it.
    m_CanvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    m_TalkEndIcon = Child(body, "Win/arrow_talk");
    if (engine::GameObject* icon = m_TalkEndIcon.Get()) icon->SetActive(false);

    // The name goes in before the tags are cut, because tag positions are measured in the filled
    // text.
    m_TextBase = SetupTagSet(engine::Utf8::ToUtf16(FillPlayerName(talk.text)), m_TagText);

    MasterRef<QuestCharaMasterInfo> chara = quest_talk::CharaOf(talk.chara);
    static constexpr std::pair<const char*, const char*> kPointers[] = {
        {"L", "Left"}, {"C", "Center"}, {"R", "Right"}};
    // At most one pointer is shown, and none for a talk without a real character or with an align
    // other than these letters.
    for (const auto& [align, child] : kPointers)
        if (engine::Image* img = ChildComponent<engine::Image>(body, child))
            img->SetEnabled(chara && chara->charaID != -1 && talk.align == align);

    m_NameText = ChildComponent<engine::Text>(body, "Text_name");
    if (engine::Text* name = m_NameText.Get()) name->text = chara ? chara->name : std::string();
    m_UIText = ChildComponent<engine::Text>(body, "Text_00");
    if (engine::Text* t = m_UIText.Get()) t->text.clear();
    m_TextDraw.clear();
    m_TextSec = 0.0f;
    m_TextIdx = 0;
}

void QuestUIEventTalkWindow::InitChoice(const Talk& talk, const std::string& yes, const std::string& no,
                                        std::function<void(bool)> func_yesno) {
    // Init has to come first: it creates the body in which the buttons are looked up.
    Init(talk, prefWindowChoice);
    SoundManager::PlaySE("COMMON_CHOICE_POPUP", false);
    engine::GameObject* body = m_Window.Get();
    m_Choice = body->GetComponent<QuestUIEventTalkWindow_ChoiceView>();
    if (!m_Choice) {
        // The view's parts by name: the template carries no component of ours.
        auto* view = body->AddComponent<QuestUIEventTalkWindow_ChoiceView>();
        view->buttonYes = ChildComponent<engine::Button>(body, "btn_yes");
        view->buttonNo = ChildComponent<engine::Button>(body, "btn_no");
        view->buttonYesText = ChildComponent<engine::Text>(body, "btn_yes/Text_btn");
        view->buttonNoText = ChildComponent<engine::Text>(body, "btn_no/Text_btn");
        m_Choice = view;
    }
    QuestUIEventTalkWindow_ChoiceView* view = m_Choice.Get();
    if (engine::Text* t = view->buttonYesText.Get()) t->text = yes;
    if (engine::Text* t = view->buttonNoText.Get()) t->text = no;
    // Each button keeps its own copy of the callback, which must not be empty because it is called
    // without a check.
    if (engine::Button* b = view->buttonYes.Get()) b->onClick.AddListener([func_yesno] { func_yesno(true); });
    if (engine::Button* b = view->buttonNo.Get()) b->onClick.AddListener([func_yesno] { func_yesno(false); });
}

void QuestUIEventTalkWindow::Show(const std::u16string& text) {
    // Tags are put in again from the plain text on each call; the stored text itself stays free of
    // them.
    if (engine::Text* t = m_UIText.Get()) t->text = ToShown(CombineTagText(text, m_TagText));
}

void QuestUIEventTalkWindow::Exec(float dt) {
    // Besides saving work, this keeps m_TextIdx within m_TextBase for the access below.
    if (IsEnd()) return;
    m_TextSec += dt;
    // With the default of 0.01 s and frames of 0.016 s, each call reveals one unit, so the frame
    // rate sets the real pace.
    if (m_TextSec < messageSpeed) return;
    // The remainder is dropped: at most one unit a call.
    m_TextSec = 0.0f;
    m_TextDraw.push_back(m_TextBase[m_TextIdx]);
    ++m_TextIdx;
    Show(m_TextDraw);
    // Reaching the last unit goes through SetEnd as well, which is what brings up the arrow.
    if (IsEnd()) SetEnd();
}

// Serves both the natural end and a tap or skip; calling it again changes nothing.
void QuestUIEventTalkWindow::SetEnd() {
    m_TextDraw = m_TextBase;
    m_TextIdx = m_TextBase.size();
    Show(m_TextBase);
    if (engine::GameObject* icon = m_TalkEndIcon.Get()) icon->SetActive(true);
}

void QuestUIEventTalkWindow::SetMask(bool enable) {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) return;
    group->alpha = enable ? 0.8f : 1.0f;
    // The arrow goes out in both directions: this is used on earlier windows, where it would
    // wrongly invite a tap even after unmasking.
    if (engine::GameObject* icon = m_TalkEndIcon.Get()) icon->SetActive(false);
}

std::string QuestUIEventTalkWindow::ShownText() const {
    // Without a text label the same string is rebuilt from the revealed part.
    return m_UIText ? m_UIText->text : ToShown(CombineTagText(m_TextDraw, m_TagText));
}

std::string QuestUIEventTalkWindow::SpeakerName() const {
    return m_NameText ? m_NameText->text : std::string();
}

bool QuestUIEventTalkWindow::IsEndIconShown() const {
    return m_TalkEndIcon && m_TalkEndIcon->activeSelf();
}
