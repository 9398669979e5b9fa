/*
 * Runs a conversation or a yes/no question as a state machine that its owner drives through Exec.
 * Open fades in the background, waits for the portraits, then alternates between State_BeginTalk
 * and State_UpdateTalk until the list is used up and State_Wait is reached. OpenChoice goes
 * through State_CheckChoice instead and stores the answer as a script flag. Close removes the
 * windows, fades out and rests in State_End. The states share m_Sec for fades, m_IsSkip for fast
 * forward, m_IsScroll for dragging and m_BackPushed for the back button handler.
 */
#include "quest/screens/QuestUIEventTalkWindowManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/screens/QuestTalkContent.h"
#include "quest/screens/QuestUIEventTalkCharaImage.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "ui/BackBtnMgr.h"

// The cast lets the const queries below build the same state value for comparison.
#define TALK_STATE(name) \
    FSM::StateFunc::Of<&QuestUIEventTalkWindowManager::name>(const_cast<QuestUIEventTalkWindowManager*>(this))

void QuestUIEventTalkWindowManager::Awake() {
    SetupParts();
    // Starts in a neutral state, so neither IsTalkWait nor IsTalkEnd holds before a conversation
    // has been opened.
    m_FSM.Init(FSM::StateFunc(&FSM::State_Default));
}

void QuestUIEventTalkWindowManager::OnDestroy() {
    // The flag keeps pushes and pops balanced: a screen destroyed in the middle of a talk removes
    // its own handler and nobody else's.
    if (m_BackPushed) BackBtnMgr::Pop();
    m_BackPushed = false;
    // The portraits of the last conversation were requested for this screen.
    QuestUIEventTalkCharaImage::UnloadPreloads();
}

void QuestUIEventTalkWindowManager::SetupParts() {
    // Called from Awake and Init; m_Content marks the work as done, so the order of the two does
    // not matter.
    if (m_Content) return;
    // Made bare by its caller: the screen covers its canvas.
    if (!engine::RectTransform::Of(transform())) {
        auto* rect = gameObject()->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    }
    m_BG = GetComponent<engine::Image>();
    if (!m_BG) m_BG = gameObject()->AddComponent<engine::Image>();
    // Starts transparent and takes no touches, so it does not block the buttons or the scrolling.
    m_BG->color = engine::Color::clear;
    m_BG->raycastTarget = false;
    m_BG->SetEnabled(false);
    engine::ScrollRect* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    // Looks for a scroll view in this object first, then in the template. If neither has one with
    // content, a plain object takes the windows and the talks still show.
    if (!scroll)
        if (engine::GameObject* go = engine::Template::Instantiate(prefScroll, transform()))
            scroll = go->GetComponentInChildren<engine::ScrollRect>(true);
    if (scroll && scroll->content) {
        m_Content = scroll->content;
    } else {
        engine::GameObject* go = engine::GameObject::Create("Content", transform());
        m_Content = go->AddComponent<engine::RectTransform>();
    }
    m_ContentLayoutGroup = m_Content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
}

void QuestUIEventTalkWindowManager::Init(engine::Transform* canvas_top, QuestUIEventTalkCharaLayout* layout) {
    SetupParts();
    if (engine::GameObject* go =
            engine::Template::Instantiate(prefSkipButton, canvas_top ? canvas_top : transform())) {
        if (auto* button = go->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener([self = engine::Ref<QuestUIEventTalkWindowManager>(this)] {
                if (QuestUIEventTalkWindowManager* m = self.Get()) m->m_IsSkip = !m->m_IsSkip;
            });
        // Hidden until State_Open shows it; a question does not offer skipping.
        go->SetActive(false);
        m_SkipButton = go;
    }
    m_CharaLayout = layout;
    if (layout) layout->Clear();
    m_Windows.clear();
}

void QuestUIEventTalkWindowManager::Open(std::vector<Talk> talk_list) {
    m_TalkList = std::move(talk_list);
    m_TalkIdx = 0;
    m_IsSkip = false;
    m_FSM.ChangeState(TALK_STATE(State_Open));
    // The requests run while the background fades in; State_Open waits for both.
    PreloadAll(m_TalkList);
}

void QuestUIEventTalkWindowManager::OpenChoice(std::vector<Talk> question, QuestEventScript* event_script,
                                               std::string flag_name) {
    // The list is read by position: question, answer yes, answer no. Places that are absent are
    // filled with blank texts further down.
    if (question.size() < 3)
        quest_talk::ContentError("a question needs three talks (question, yes, no), got " +
                                 std::to_string(question.size()));
    m_TalkList = std::move(question);
    m_TalkIdx = 0;
    m_IsSkip = false;
    m_Script = event_script;
    m_FlagName = std::move(flag_name);
    m_FSM.ChangeState(TALK_STATE(State_OpenChoice));
    // Limited by the real size, so a short list is not read past its end.
    std::vector<Talk> first(m_TalkList.begin(),
                            m_TalkList.begin() + std::min<std::size_t>(3, m_TalkList.size()));
    PreloadAll(first);
}

void QuestUIEventTalkWindowManager::Close() {
    m_FSM.ChangeState(TALK_STATE(State_Close));
}

void QuestUIEventTalkWindowManager::Exec() {
    m_FSM.Update();
}

// True once the talks are used up or the question is answered, which is when the owner can call
// Close or open the next conversation.
bool QuestUIEventTalkWindowManager::IsTalkWait() const {
    return m_FSM.Curr() == TALK_STATE(State_Wait);
}

bool QuestUIEventTalkWindowManager::IsTalkEnd() const {
    return m_FSM.Curr() == TALK_STATE(State_End);
}

bool QuestUIEventTalkWindowManager::IsLoaded() const {
    return QuestUIEventTalkCharaImage::IsPreloadAll();
}

void QuestUIEventTalkWindowManager::PreloadAll(const std::vector<Talk>& talk_list) {
    std::vector<std::string> names;
    names.reserve(talk_list.size());
    for (const Talk& talk : talk_list) {
        MasterRef<QuestCharaMasterInfo> chara = quest_talk::CharaOf(talk.chara);
        // Unknown characters add an empty name, which counts as ended at once and does not delay
        // the start.
        names.push_back(chara ? chara->fileName : std::string());
    }
    QuestUIEventTalkCharaImage::PreloadAll(names);
}

QuestUIEventTalkWindow* QuestUIEventTalkWindowManager::CurrWindow() const {
    // New windows are appended, so the last entry is the talk in progress.
    return m_Windows.empty() ? nullptr : m_Windows.back().view.Get();
}

std::string QuestUIEventTalkWindowManager::CurrentText() const {
    QuestUIEventTalkWindow* w = CurrWindow();
    return w ? w->ShownText() : std::string();
}

float QuestUIEventTalkWindowManager::BGAlpha() const {
    return m_BG ? m_BG->color.a : 0.0f;
}

void QuestUIEventTalkWindowManager::ShowSkipButton(bool show) {
    if (engine::GameObject* b = m_SkipButton.Get()) b->SetActive(show);
}

// Moves the background from its current colour towards the target and returns true once OPEN_SEC
// has passed. The caller's state must have set m_Sec to 0 on entry. After that it keeps returning
// true, so a state can go on waiting for something else.
bool QuestUIEventTalkWindowManager::FadeBG(engine::Color target) {
    m_Sec += GlobalMgr::GetDeltaTime();
    const float t = std::min(m_Sec / OPEN_SEC, 1.0f);
    if (engine::Image* bg = m_BG.Get()) bg->color = engine::Color::Lerp(bg->color, target, t);
    return t >= 1.0f;
}

void QuestUIEventTalkWindowManager::BeginOpen(bool show_skip) {
    m_Sec = 0.0f;
    if (engine::Image* bg = m_BG.Get()) bg->SetEnabled(true);
    ShowSkipButton(show_skip);
}

void QuestUIEventTalkWindowManager::State_Open(FSM::Case c) {
    // FadeBG has to stand before IsLoaded: it advances the fade, and the other way round the fade
    // would not start until the pictures were there.
    if (c == FSM::Case::Init) BeginOpen(true);
    if (c == FSM::Case::Exec && FadeBG(BG_COLOR) && IsLoaded())
        m_FSM.ChangeState(TALK_STATE(State_BeginTalk));
}

QuestUIEventTalkWindow* QuestUIEventTalkWindowManager::MakeWindow(const Talk& talk, bool choice) {
    engine::Transform* parent = m_Content ? static_cast<engine::Transform*>(m_Content.Get()) : transform();
    engine::GameObject* go = engine::Template::Instantiate(prefTalkWindow, parent);
    if (!go) {
        go = engine::GameObject::Create("TalkWindow", parent);
        go->AddComponent<engine::RectTransform>()->sizeDelta = {1000.0f, 280.0f};
    }
    // The newest window is the first child of the content but the last entry of m_Windows.
    go->transform()->SetAsFirstSibling();
    auto* view = go->GetComponent<QuestUIEventTalkWindow>();
    if (!view) view = go->AddComponent<QuestUIEventTalkWindow>();
    Window w;
    w.view = view;
    w.isChoice = choice;
    if (choice) {
        // Answers are used as they stand: no player name, no tags.
        w.yes = m_TalkList.size() > 1 ? m_TalkList[1].text : std::string();
        w.no = m_TalkList.size() > 2 ? m_TalkList[2].text : std::string();
        view->InitChoice(talk, w.yes, w.no,
                         [self = engine::Ref<QuestUIEventTalkWindowManager>(this)](bool yes) {
                             if (QuestUIEventTalkWindowManager* m = self.Get()) m->OnClickYesNo(yes);
                         });
    } else {
        view->Init(talk);
    }
    m_Windows.push_back(std::move(w));
    return view;
}

void QuestUIEventTalkWindowManager::MaskPrev(bool enable) {
    // Leaves out the newest window. Writing i + 1 < size also avoids the wrap-around that size - 1
    // would give for an empty list.
    for (std::size_t i = 0; i + 1 < m_Windows.size(); ++i)
        if (QuestUIEventTalkWindow* w = m_Windows[i].view.Get()) w->SetMask(enable);
}

void QuestUIEventTalkWindowManager::State_BeginTalk(FSM::Case c) {
    // The work is done on entry, and the state is left again at once.
    if (c != FSM::Case::Init) return;
    if (m_TalkIdx >= m_TalkList.size()) {
        m_FSM.ChangeState(TALK_STATE(State_Wait));
        return;
    }
    // Talks without text only move portraits.
    const Talk* talk = nullptr;
    // The check above guarantees at least one pass, so talk is set afterwards. For a list of an
    // empty talk and "Hi", both portraits are applied, one window is made for "Hi" and m_TalkIdx
    // ends at 2.
    while (m_TalkIdx < m_TalkList.size()) {
        talk = &m_TalkList[m_TalkIdx++];
        if (QuestUIEventTalkCharaLayout* layout = m_CharaLayout.Get()) layout->SetCharaImage(*talk);
        if (!talk->text.empty()) break;
    }
    MakeWindow(*talk, false);
    InitScroll();
    MaskPrev(true);
    m_FSM.ChangeState(TALK_STATE(State_UpdateTalk));
}

void QuestUIEventTalkWindowManager::State_UpdateTalk(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The back button acts as the skip button while this state lasts, and only when that
        // button is visible. Exit takes the handler off again, so each talk pushes and pops once.
        BackBtnMgr::Push([self = engine::Ref<QuestUIEventTalkWindowManager>(this)] {
            QuestUIEventTalkWindowManager* m = self.Get();
            engine::GameObject* skip = m ? m->m_SkipButton.Get() : nullptr;
            if (skip && skip->activeInHierarchy()) m->m_IsSkip = !m->m_IsSkip;
        });
        m_BackPushed = true;
        return;
    }
    if (c == FSM::Case::Exit) {
        if (m_BackPushed) BackBtnMgr::Pop();
        m_BackPushed = false;
        return;
    }
    QuestUIEventTalkWindow* w = CurrWindow();
    if (!w) return;
    w->Exec(GlobalMgr::GetDeltaTime());
    QuestUIEventTalkCharaLayout* layout = m_CharaLayout.Get();
    // Skipping completes this talk and moves to the next. As the flag stays set, the following
    // talks pass in the same way until State_Wait.
    if (m_IsSkip) {
        w->SetEnd();
        if (layout) layout->SkipAppear();
        m_FSM.ChangeState(TALK_STATE(State_BeginTalk));
    }
    // Must run before the test below: a release without a drag clears m_IsScroll here and then
    // counts as a tap in this same frame.
    CalcScroll();
    if (m_IsScroll) return;
    if (!engine::Input::GetMouseButtonUp(0)) {
        AutoScroll();
        return;
    }
    // Tapping takes two steps: the first tap completes the text, the next one goes on.
    if (w->IsEnd()) {
        m_FSM.ChangeState(TALK_STATE(State_BeginTalk));
        return;
    }
    w->SetEnd();
    if (layout) layout->SkipAppear();
}

// Holds still until the owner calls Close or opens something new.
void QuestUIEventTalkWindowManager::State_Wait(FSM::Case) {}

void QuestUIEventTalkWindowManager::State_OpenChoice(FSM::Case c) {
    if (c == FSM::Case::Init) BeginOpen(false);
    if (c == FSM::Case::Exec && FadeBG(BG_COLOR) && IsLoaded())
        m_FSM.ChangeState(TALK_STATE(State_CheckChoice));
    // The window is made when leaving, so that State_CheckChoice finds it as the current one.
    if (c != FSM::Case::Exit) return;
    // A question without its talks still asks, with blank texts.
    const Talk question = m_TalkList.empty() ? Talk{} : m_TalkList[0];
    if (QuestUIEventTalkCharaLayout* layout = m_CharaLayout.Get()) layout->SetCharaImage(question);
    MakeWindow(question, true);
    InitScroll();
    MaskPrev(true);
}

void QuestUIEventTalkWindowManager::State_CheckChoice(FSM::Case c) {
    if (c == FSM::Case::Init) {
        BackBtnMgr::Push([self = engine::Ref<QuestUIEventTalkWindowManager>(this)] {
            // The back button answers no.
            if (QuestUIEventTalkWindowManager* m = self.Get()) m->OnClickYesNo(false);
        });
        m_BackPushed = true;
        return;
    }
    if (c == FSM::Case::Exit) {
        if (m_BackPushed) BackBtnMgr::Pop();
        m_BackPushed = false;
        return;
    }
    QuestUIEventTalkWindow* w = CurrWindow();
    if (!w) return;
    w->Exec(GlobalMgr::GetDeltaTime());
    CalcScroll();
    if (m_IsScroll) return;
    if (!engine::Input::GetMouseButtonUp(0)) {
        AutoScroll();
        return;
    }
    // A tap only completes the text here; the state is left through an answer, not by tapping on.
    if (!w->IsEnd()) {
        w->SetEnd();
        if (QuestUIEventTalkCharaLayout* layout = m_CharaLayout.Get()) layout->SkipAppear();
    }
}

void QuestUIEventTalkWindowManager::OnClickYesNo(bool yes) {
    // A state change can be pending while Curr still names the old state. Checking Next as well
    // keeps a second click from overwriting the first answer.
    if (!(m_FSM.Curr() == TALK_STATE(State_CheckChoice)) || m_FSM.Next()) return;
    if (m_Script) m_Script->SetFlag(m_FlagName, yes);
    m_FSM.ChangeState(TALK_STATE(State_Wait));
}

void QuestUIEventTalkWindowManager::State_Close(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Windows.clear();
        // Removes whatever is under the content, not just the talk windows, so nothing permanent
        // may be placed there. Counting down keeps the remaining indices valid if a child leaves
        // the list at once.
        if (m_Content)
            for (int i = m_Content->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(m_Content->GetChild(i)->gameObject());
        if (QuestUIEventTalkCharaLayout* layout = m_CharaLayout.Get()) layout->Clear();
        // Needed for the fade out below, which takes OPEN_SEC like the fade in.
        m_Sec = 0.0f;
        ShowSkipButton(false);
    }
    if (c == FSM::Case::Exec && FadeBG(engine::Color::clear)) m_FSM.ChangeState(TALK_STATE(State_End));
    if (c == FSM::Case::Exit)
        if (engine::Image* bg = m_BG.Get()) bg->SetEnabled(false);
}

void QuestUIEventTalkWindowManager::State_End(FSM::Case) {}

// Prepares the content for a new window: dragging is cancelled and the content is shifted by one
// spacing, from where AutoScroll lets it glide to 0. While skipping it is placed at 0 directly.
void QuestUIEventTalkWindowManager::InitScroll() {
    m_IsScroll = false;
    engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    const engine::RectTransform* parent = engine::RectTransform::Of(content->parent());
    // Without a parent rectangle the height is 0, and AutoScroll then treats any content as too
    // tall.
    m_ContentVisibleHeight = parent ? static_cast<int>(parent->rect().height) : 0;
    const float spacing = m_ContentLayoutGroup ? m_ContentLayoutGroup->spacing : 0.0f;
    content->anchoredPosition = {0.0f, m_IsSkip ? 0.0f : spacing};
}

// Tells a drag from a tap by the distance from where the press began, measured against a share of
// the screen height so that it suits different resolutions. A drag unmasks the earlier windows for
// reading and keeps m_IsScroll set even after the release; a later tap within the threshold ends
// it.
void QuestUIEventTalkWindowManager::CalcScroll() {
    const float y = engine::Input::mousePosition().y;
    const float threshold = kScrollThreshold * static_cast<float>(engine::Screen::height());
    if (engine::Input::GetMouseButtonDown(0)) m_ScrollBeginPosY = y;
    if (engine::Input::GetMouseButton(0) && std::fabs(m_ScrollBeginPosY - y) > threshold) {
        MaskPrev(false);
        m_IsScroll = true;
    }
    if (engine::Input::GetMouseButtonUp(0) && std::fabs(m_ScrollBeginPosY - y) <= threshold)
        m_IsScroll = false;
}

void QuestUIEventTalkWindowManager::AutoScroll() {
    engine::RectTransform* content = m_Content.Get();
    if (!content) return;
    if (m_IsSkip) {
        content->anchoredPosition = {0.0f, 0.0f};
        return;
    }
    // Without a layout group the height counts as 0 and the content is left where it is.
    const float preferred = m_ContentLayoutGroup ? m_ContentLayoutGroup->PreferredSize().y : 0.0f;
    if (preferred > static_cast<float>(m_ContentVisibleHeight))
        content->anchoredPosition = {0.0f, 0.75f * content->anchoredPosition.y};
}
