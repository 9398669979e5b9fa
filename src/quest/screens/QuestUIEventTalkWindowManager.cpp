#include "quest/screens/QuestUIEventTalkWindowManager.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"

namespace {

std::string FillPlayerName(std::string text) {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    const std::string name = player ? player->name : std::string();
    static constexpr std::string_view kKey = "user_name";
    for (std::size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + name.size()))
        text.replace(at, kKey.size(), name);
    return text;
}

}  // namespace

#define TALK_STATE(name) \
    FSM::StateFunc::Of<&QuestUIEventTalkWindowManager::name>(const_cast<QuestUIEventTalkWindowManager*>(this))

std::string QuestUIEventTalkWindowManager::StripTags(const std::string& text) {
    std::string out = text;
    for (std::size_t a = out.find('<'); a != std::string::npos; a = out.find('<', a)) {
        const std::size_t b = out.find('>', a);
        if (b == std::string::npos) break;
        out.erase(a, b - a + 1);
    }
    return out;
}

void QuestUIEventTalkWindowManager::Init(engine::Transform*, QuestUIEventTalkCharaLayout* layout) {
    m_CharaLayout = layout;
    if (m_CharaLayout) m_CharaLayout->Clear();
    m_Windows.clear();
    m_FSM.Init(FSM::StateFunc(&FSM::State_Default));
}

void QuestUIEventTalkWindowManager::Open(std::vector<Talk> talk_list) {
    m_TalkList = std::move(talk_list);
    m_TalkIdx = 0;
    m_IsSkip = false;
    m_FSM.ChangeState(TALK_STATE(State_Open));
}

void QuestUIEventTalkWindowManager::OpenChoice(std::vector<Talk> question, QuestEventScript* event_script,
                                               std::string flag_name) {
    m_TalkList = std::move(question);
    m_TalkIdx = 0;
    m_IsSkip = false;
    m_Script = event_script;
    m_FlagName = std::move(flag_name);
    m_FSM.ChangeState(TALK_STATE(State_OpenChoice));
}

void QuestUIEventTalkWindowManager::Close() {
    m_FSM.ChangeState(TALK_STATE(State_Close));
}

void QuestUIEventTalkWindowManager::Exec() {
    m_FSM.Update();
}

bool QuestUIEventTalkWindowManager::IsTalkWait() const {
    return m_FSM.Curr() == TALK_STATE(State_Wait);
}

bool QuestUIEventTalkWindowManager::IsTalkEnd() const {
    return m_FSM.Curr() == TALK_STATE(State_End);
}

std::string QuestUIEventTalkWindowManager::CurrentText() const {
    if (m_Windows.empty()) return {};
    const Window& w = m_Windows.back();
    return engine::Utf8::Substring(w.text, 0, w.charIdx);
}

QuestUIEventTalkWindowManager::Window QuestUIEventTalkWindowManager::MakeWindow(const Talk& talk) const {
    Window w;
    w.speaker = talk.chara;
    w.text = StripTags(FillPlayerName(talk.text));
    w.charNum = engine::Utf8::Utf16Length(w.text);
    return w;
}

void QuestUIEventTalkWindowManager::Reveal(Window& w, float dt) const {
    w.sec += dt;
    while (!w.IsEnd() && w.sec >= kMessageSpeed) {
        w.sec -= kMessageSpeed;
        ++w.charIdx;
    }
}

void QuestUIEventTalkWindowManager::FadeBG(float target, bool done_then_next, FSM::StateFunc next) {
    m_Sec += GlobalMgr::GetDeltaTime();
    const float t = std::min(m_Sec / OPEN_SEC, 1.0f);
    m_BGAlpha += (target - m_BGAlpha) * t;
    if (t >= 1.0f && done_then_next && IsLoaded()) m_FSM.ChangeState(next);
}

void QuestUIEventTalkWindowManager::State_Open(FSM::Case c) {
    if (c == FSM::Case::Init) m_Sec = 0.0f;
    if (c == FSM::Case::Exec) FadeBG(BG_ALPHA, true, TALK_STATE(State_BeginTalk));
}

void QuestUIEventTalkWindowManager::State_BeginTalk(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    if (m_TalkIdx >= m_TalkList.size()) {
        m_FSM.ChangeState(TALK_STATE(State_Wait));
        return;
    }
    // Talks without text only move portraits.
    const Talk* talk = nullptr;
    while (m_TalkIdx < m_TalkList.size()) {
        talk = &m_TalkList[m_TalkIdx++];
        if (m_CharaLayout) m_CharaLayout->SetCharaImage(*talk);
        if (!talk->text.empty()) break;
    }
    m_Windows.push_back(MakeWindow(*talk));
    m_FSM.ChangeState(TALK_STATE(State_UpdateTalk));
}

void QuestUIEventTalkWindowManager::State_UpdateTalk(FSM::Case c) {
    if (c != FSM::Case::Exec || m_Windows.empty()) return;
    Window& w = m_Windows.back();
    Reveal(w, GlobalMgr::GetDeltaTime());
    if (m_IsSkip) {
        w.charIdx = w.charNum;
        m_FSM.ChangeState(TALK_STATE(State_BeginTalk));
        return;
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    // A tap completes the text; a tap on a complete text moves on.
    if (w.IsEnd())
        m_FSM.ChangeState(TALK_STATE(State_BeginTalk));
    else
        w.charIdx = w.charNum;
}

void QuestUIEventTalkWindowManager::State_Wait(FSM::Case) {}

void QuestUIEventTalkWindowManager::State_OpenChoice(FSM::Case c) {
    if (c == FSM::Case::Init) m_Sec = 0.0f;
    if (c == FSM::Case::Exec) FadeBG(BG_ALPHA, true, TALK_STATE(State_CheckChoice));
    if (c != FSM::Case::Exit) return;
    // Missing answer texts leave their buttons blank.
    const Talk question = m_TalkList.empty() ? Talk{} : m_TalkList[0];
    if (m_CharaLayout) m_CharaLayout->SetCharaImage(question);
    Window w = MakeWindow(question);
    w.isChoice = true;
    if (m_TalkList.size() > 1) w.yes = m_TalkList[1].text;
    if (m_TalkList.size() > 2) w.no = m_TalkList[2].text;
    m_Windows.push_back(std::move(w));
}

void QuestUIEventTalkWindowManager::State_CheckChoice(FSM::Case c) {
    if (c != FSM::Case::Exec || m_Windows.empty()) return;
    Window& w = m_Windows.back();
    Reveal(w, GlobalMgr::GetDeltaTime());
    if (engine::Input::GetMouseButtonUp(0)) w.charIdx = w.charNum;
}

void QuestUIEventTalkWindowManager::OnClickYesNo(bool yes) {
    if (!(m_FSM.Curr() == TALK_STATE(State_CheckChoice)) || m_FSM.Next()) return;
    if (m_Script) m_Script->SetFlag(m_FlagName, yes);
    m_FSM.ChangeState(TALK_STATE(State_Wait));
}

void QuestUIEventTalkWindowManager::State_Close(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Windows.clear();
        if (m_CharaLayout) m_CharaLayout->Clear();
        m_Sec = 0.0f;
    }
    if (c == FSM::Case::Exec) FadeBG(0.0f, true, TALK_STATE(State_End));
}

void QuestUIEventTalkWindowManager::State_End(FSM::Case) {}
