/*
 * Runs quest event scripts one command at a time. An event is made current by BeginEvent or
 * BeginTriggerEvent; Update then drives the mode machine, whose ExecEvent mode fetches the next
 * command through RunNextCommand. Quick commands finish on the spot, while longer ones store their
 * parameters in members and request a mode that waits and then goes back to ExecEvent. When no
 * command is left the current event is cleared and IsEndEvent turns true. Init has to come first,
 * since it creates the screens, the faders and the mode machine.
 */
#include "quest/runtime/QuestEventExecutor.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "battle/engine/BattleDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Format.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestEventColor.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/screens/QuestUIEventFader.h"
#include "quest/screens/QuestUIEventPictureManager.h"
#include "quest/screens/QuestUIEventRaidBossEncounter.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

using eActID = ActModeBase::eActID;
using Command = QuestEventScript::Script::Command;

namespace {

// Lies outside the normal battle steps 0 to 3. Because it is also greater than 3, ModeBattle has
// to test for it before its "3 or more" test.
constexpr int kBattleLost = 100;

// Gives an empty string for a parameter the command does not have, so handlers can read optional
// parameters without checking the count. The empty string is static because a reference to it is
// returned.
const std::string& Param(const Command& c, std::size_t i) {
    static const std::string kEmpty;
    return i < c.prm.size() ? c.prm[i] : kEmpty;
}

// Accepts the text only if all of it is a number: "12" and "-3" parse, while "12a", " 12", "+5",
// an empty string and a value too large for int give nullopt. Callers choose their own default.
std::optional<int> ParseInt(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// Fixed notation only: "0.5" parses, but "1e3" stops at the "e" and gives nullopt because text is
// left over.
std::optional<float> ParseFloat(const std::string& s) {
    float v = 0.0f;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v, std::chars_format::fixed);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// Only "true", in any letter case, counts as true. "1", "yes" and a missing parameter are all
// false.
bool ParseBool(const std::string& s) {
    std::string lower = s;
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower == "true";
}

// Gives 0 while there is no player info; the master lookups then run with quest ID 0.
int CurrentQuestID() {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    return player ? player->questID : 0;
}

// A screen from its template, or a bare object with the component when there is none.
template <class T>
T* MakeScreen(const std::string& pref, const char* name, engine::GameObject* parent) {
    // A null parent leaves the new object without a parent transform. The component is looked for
    // on the instantiated object itself, and a template without it also leads to the bare object.
    engine::Transform* under = parent ? parent->transform() : nullptr;
    if (!pref.empty())
        if (engine::GameObject* go = engine::Template::Instantiate(pref, under))
            if (T* comp = go->GetComponent<T>()) return comp;
    return engine::GameObject::Create(name, under)->AddComponent<T>();
}

// Wraps the battle object behind the BattleHost interface, so ModeBattle can also work with a host
// from another factory. Deleting the host destroys the battle's game object, which is why
// resetting m_QuestBattle is enough to clean up a battle.
class QuestBattleHost : public QuestEventExecutor::BattleHost {
public:
    explicit QuestBattleHost(QuestBattle* battle) : m_Battle(battle) {}
    ~QuestBattleHost() override {
        if (QuestBattle* b = m_Battle.Get()) engine::Object::Destroy(b->gameObject());
    }
    void StartBattle(int party, int reward, int boost) override {
        if (QuestBattle* b = m_Battle.Get()) b->StartBattle(party, reward, boost);
    }
    // A battle object destroyed under us counts as a lost battle.
    bool IsEnd() const override { return !m_Battle.Get() || m_Battle.Get()->IsEnd(); }
    // With the battle object gone this is false while IsEnd is true, the pair ModeBattle reads as
    // a defeat.
    bool IsWin() const override { return m_Battle.Get() && m_Battle.Get()->IsWin(); }
    bool IsFinishWithSkillBoost() const override {
        return m_Battle.Get() && m_Battle.Get()->IsFinishWithSkillBoost();
    }

private:
    engine::Ref<QuestBattle> m_Battle;
};

}  // namespace

// Stores the map info first, because the screens below are parented to its canvases, and sets
// m_Inited last, so Update does nothing until all is in place.
void QuestEventExecutor::Init(QuestMainInfo& map_info) {
    m_CurrEvent = nullptr;
    m_MainInfo = map_info;
    // The callback captures this, so the executor must stay at its address as long as the mode
    // machine can run.
    m_ActMode = ActMode<Mode>([this](Mode mode, eActID id) { ActExec(mode, id); });
    // Trigger events have no map object of their own. They run on a QuestObjectEvent on the
    // executor's object, reused if there is one and added otherwise.
    QuestObjectEvent* own = GetComponent<QuestObjectEvent>();
    m_TriggerEvent = own ? own : gameObject()->AddComponent<QuestObjectEvent>();

    m_TalkWindowManager = MakeScreen<QuestUIEventTalkWindowManager>(
        prefTalkWindowManager, "QuestUIEventTalkWindow", m_MainInfo.canvasBottom);
    m_CharaLayout = MakeScreen<QuestUIEventTalkCharaLayout>(prefCharaLayout, "QuestUIEventTalkChara",
                                                            m_MainInfo.canvasTop);
    // The talk window is handed the character layout, so both screens have to be made before this
    // call.
    m_TalkWindowManager.Get()->Init(m_MainInfo.canvasTop ? m_MainInfo.canvasTop->transform() : nullptr,
                                    m_CharaLayout.Get());
    QuestUIEventPictureManager::Initialize(m_MainInfo.canvasFull);
    QuestUIEventFader::Initialize(m_MainInfo.canvasFull);
    m_AnimatorBattleStart = MakeAnimation(prefBattleFader, "BattleFader");
    m_AnimatorBattleEnd = MakeAnimation(prefBattleFadeOut, "BattleFadeOut");
    m_FadeColor = engine::Color::black;
    // A factory that is already set is kept; the default one makes a QuestBattle screen under the
    // given parent.
    if (!m_BattleHostFactory)
        m_BattleHostFactory = [this](engine::Transform* parent) -> std::unique_ptr<BattleHost> {
            return std::make_unique<QuestBattleHost>(MakeScreen<QuestBattle>(
                prefQuestBattle, "QuestBattle", parent ? parent->gameObject() : nullptr));
        };
    // The machine starts in ExecEvent and idles there: with no current event RunNextCommand
    // returns at once.
    m_ActMode.Init(Mode::ExecEvent);
    m_Inited = true;
}

// The object is left inactive, and ModeBattle switches it on when the animation should play.
// Without a template it is an empty object, which IsAnimationDone treats as finished, so the
// battle goes on without the effect.
engine::GameObject* QuestEventExecutor::MakeAnimation(const std::string& pref, const char* name) {
    engine::Transform* under = m_MainInfo.canvasFull ? m_MainInfo.canvasFull->transform() : nullptr;
    engine::GameObject* go = pref.empty() ? nullptr : engine::Template::Instantiate(pref, under);
    if (!go) go = engine::GameObject::Create(name, under);
    go->SetActive(false);
    return go;
}

// A normalizedTime of 1 means the state on layer 0 has played through once. A missing object or
// animator counts as done, so a quest without the animation does not hang in ModeBattle.
bool QuestEventExecutor::IsAnimationDone(engine::GameObject* anim) {
    const engine::Animator* animator = anim ? anim->GetComponentInChildren<engine::Animator>(true) : nullptr;
    return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

// Call after Init, which sets up the fader. Only the start type "fade_out" has an effect; it runs
// the fade with a time of zero instead of a visible transition.
void QuestEventExecutor::SetStartState() {
    const QuestEventScript* script = m_MainInfo.eventScript;
    const QuestEventScript::Script::StartState* start = script ? script->GetStartState() : nullptr;
    if (!start || start->type != "fade_out") return;
    if (QuestUIEventFader* fader = QuestUIEventFader::instance()) fader->Out(0.0f);
}

// Starts the first trigger in list order whose condition holds, at most one a call, and returns
// whether one started. m_CurrEvent is replaced without a look at its old value, so call this only
// when IsEndEvent is true.
bool QuestEventExecutor::BeginTriggerEvent(int turn) {
    QuestEventScript* script = m_MainInfo.eventScript;
    QuestEventScript::Script::Triggers* triggers = script ? script->GetTriggers() : nullptr;
    QuestObjectEvent* cursor = m_TriggerEvent.Get();
    if (!triggers || !cursor) return false;
    auto& list = triggers->trigger;
    // Clears the label left from the last trigger. An empty key means "nothing fired" in the test
    // further down.
    cursor->Init("");
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i]) continue;
        const Command& t = *list[i];
        if (t.type == "turn") {
            const std::optional<int> at = ParseInt(Param(t, 0));
            // Strictly later: a trigger set to turn 3 does not fire on turn 3 but from turn 4 on.
            if (at && *at < turn) cursor->Init(Param(t, 1));
        } else if (t.type == "contact") {
            // Searches the Other list only, by exact object name, and takes the first match.
            // Objects removed by the kill command are no longer in that list.
            auto find = [&](const std::string& name) -> QuestObjectEntity* {
                if (!m_MainInfo.questObj) return nullptr;
                for (QuestObjectEntity* e : m_MainInfo.questObj->Other())
                    if (e && e->gameObject()->GetName() == name) return e;
                return nullptr;
            };
            QuestObjectEntity* a = find(Param(t, 0));
            QuestObjectEntity* b = find(Param(t, 1));
            if (!a || !b) {
                // A pair that stays absent is met again on later calls; ContentError logs the same
                // text only once.
                ContentError("contact trigger names an absent object: " + Param(t, 0) + ", " + Param(t, 1));
            } else if (a->Mover().Position() == b->Mover().Position()) {
                // Contact means standing on the very same cell; neighbouring cells do not count.
                cursor->Init(Param(t, 2));
            }
        } else if (t.type == "intro") {
            cursor->Init(Param(t, 0));
        }
        // Also skips a trigger that met its condition but names no label. Such a trigger stays in
        // the list.
        if (cursor->Key().empty()) continue;
        cursor->Prepare();
        m_CurrEvent = cursor;
        // A trigger fires once, so it leaves the script's own list. This comes last because t
        // refers to the erased entry, and returning right after means the shifted indices do not
        // matter.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

// Only sets the current event. Its first command runs when the mode machine next checks ExecEvent.
void QuestEventExecutor::BeginEvent(QuestObjectEvent* ev) {
    m_CurrEvent = ev;
}

// Stays false in Goal, Retire and EncounterRaidBoss, because those modes do not clear the current
// event; use GetMode to notice them.
bool QuestEventExecutor::IsEndEvent() const {
    return !m_CurrEvent.Get();
}

QuestEventExecutor::Mode QuestEventExecutor::GetMode() const {
    return m_ActMode.GetMode();
}

void QuestEventExecutor::Update() {
    if (m_Inited) m_ActMode.Exec();
}

void QuestEventExecutor::LateUpdate() {
    // The inset view has no camera of its own here, so the shake moves the quest camera only.
}

// Deleting the host also destroys a battle object that is still on screen.
void QuestEventExecutor::OnDestroy() {
    m_QuestBattle.reset();
}

// Steps round the x and z axes. Adding 4 before the second modulo keeps negative n in range: for n
// = -1 the remainder is -1, then 3, which gives -z.
engine::Vector3 QuestEventExecutor::CalcShakeDir(int n) {
    // Exact quarter turns, so the shake never drifts.
    switch (((n % 4) + 4) % 4) {
        case 0:
            return {1.0f, 0.0f, 0.0f};
        case 1:
            return {0.0f, 0.0f, 1.0f};
        case 2:
            return {-1.0f, 0.0f, 0.0f};
        default:
            return {0.0f, 0.0f, -1.0f};
    }
}

// insert reports whether the text is new, so a content mistake met again and again gives a single
// log line.
void QuestEventExecutor::ContentError(const std::string& text) {
    if (m_ContentErrors.insert(text).second) engine::Log::Error("EventScript content error: " + text);
}

// When a sound sink is set it receives the request in place of SoundManager, not in addition to
// it. PlayBGM and StopBGM follow the same rule.
void QuestEventExecutor::PlaySE(const std::string& key) {
    if (m_SoundSink)
        m_SoundSink("se", key, 0.0f);
    else
        SoundManager::PlaySE(key, false);
}

void QuestEventExecutor::PlayBGM(const std::string& key) {
    if (m_SoundSink)
        m_SoundSink("bgm", key, 0.0f);
    else
        SoundManager::PlayBGM(key, true);
}

// The seconds are passed on unchanged. Callers here use -1 when no fade time is given.
void QuestEventExecutor::StopBGM(float sec) {
    if (m_SoundSink)
        m_SoundSink("bgm_stop", "", sec);
    else
        SoundManager::StopBGM(false, sec);
}

void QuestEventExecutor::HideButtons() {
    if (m_MainInfo.questMenu) m_MainInfo.questMenu->SetButtonVisible(false);
}

QuestObjectEntity* QuestEventExecutor::EntityOf(const QuestObjectEvent& ev) const {
    return ev.GetComponent<QuestObjectEntity>();
}

// The object is only switched off, not destroyed, because the event being run may sit on it:
// m_CurrEvent then stays valid and the commands after "kill" still run.
void QuestEventExecutor::RemoveEntity(QuestObjectEntity* entity) {
    if (!entity) return;
    if (m_MainInfo.questObj) {
        auto& other = m_MainInfo.questObj->Other();
        other.erase(std::remove(other.begin(), other.end(), entity), other.end());
    }
    entity->gameObject()->SetActive(false);
}

// Only the first symbol of that name plays; an unknown name is ignored without a log entry.
void QuestEventExecutor::PlaySymbolAnim(const std::string& obj_name, int id) {
    if (!m_MainInfo.questObj) return;
    for (QuestObjectSymbolSprite* s : m_MainInfo.questObj->Symbol())
        if (s && s->gameObject()->GetName() == obj_name) {
            s->Play(id);
            return;
        }
}

// Runs at most one command a call, which lets a requested mode take over before the next command
// is read.
void QuestEventExecutor::RunNextCommand() {
    QuestObjectEvent* ev = m_CurrEvent.Get();
    if (!ev) return;
    const QuestEventScript* script = m_MainInfo.eventScript;
    std::optional<QuestEventCommandRef> ref;
    if (script && ev->GetNextEvent(ref, *script) && ref) {
        const QuestEventScript::Script::Label* label = script->GetLabel(ref->key);
        // The index is tested for being negative before the cast, since a negative int would turn
        // into a huge size_t.
        if (label && ref->idx >= 0 && static_cast<std::size_t>(ref->idx) < label->cmd.size() &&
            label->cmd[static_cast<std::size_t>(ref->idx)]) {
            ExecEvent(*label->cmd[static_cast<std::size_t>(ref->idx)], *ev);
            return;
        }
    }
    // Reached when the event has no next command, and also when the label, index or command entry
    // cannot be resolved. Either way the event ends and the background tint is cleared, so it does
    // not outlast the event.
    m_CurrEvent = nullptr;
    if (m_MainInfo.questMenu) m_MainInfo.questMenu->SetBGColor(quest_event::NameToColor("clear"));
}

// A branch that calls req hands control to a mode that later returns to ExecEvent, apart from goal
// and retire, which stay. A branch without req is complete here, and the next check reads the
// following command. An unknown command is logged and skipped.
void QuestEventExecutor::ExecEvent(const Command& elem, QuestObjectEvent& curr_ev) {
    const std::string& key = elem.type;
    engine::Log::Trace("EventScript : " + key);
    auto p = [&](std::size_t i) -> const std::string& { return Param(elem, i); };
    auto req = [&](Mode m) { m_ActMode.ChangeReq(m); };

    if (key == "battle" || key == "battle_random" || key == "battle_symbol" || key == "battle_event") {
        ExecBattleCommand(elem, curr_ev);
    } else if (key == "item") {
        ExecItem(curr_ev);
    } else if (key == "flag") {
        if (m_MainInfo.eventScript) m_MainInfo.eventScript->SetFlag(p(0), ParseBool(p(1)));
    } else if (key == "if") {
        // A missing second parameter reads as false, so the branch is then taken when the flag is
        // false. If the values differ, the script simply goes on with the next command.
        if (m_MainInfo.eventScript && m_MainInfo.eventScript->GetFlag(p(0)) == ParseBool(p(1)))
            curr_ev.ChangeKey(p(2));
    } else if (key == "goal") {
        req(Mode::Goal);
    } else if (key == "retire") {
        req(Mode::Retire);
    } else if (key == "gosub") {
        curr_ev.ChangeKey(p(0));
    } else if (key == "kill") {
        req(Mode::Kill);
    } else if (key == "warp") {
        const int h = m_MainInfo.mapData ? m_MainInfo.mapData->Height() : 0;
        // Scripts count rows from the opposite edge to the map, so y is flipped: on a map 20 high,
        // script row 0 becomes 19 and row 19 becomes 0. Unreadable numbers count as 0.
        m_WarpPos = {ParseInt(p(0)).value_or(0), h - ParseInt(p(1)).value_or(0) - 1};
        req(Mode::Warp);
    } else if (key == "warp_target") {
        QuestObjectEntity* target = m_MainInfo.questObj ? m_MainInfo.questObj->Find(p(0)) : nullptr;
        if (target) {
            // An object's position is already in map cells, so it is not flipped as in "warp". An
            // unknown target skips the command altogether.
            m_WarpPos = target->Mover().Position();
            // Valid for this warp only, as ModeWarp puts the default back when it finishes. A time
            // of 0 warps without a fade.
            if (std::optional<float> sec = ParseFloat(p(1))) m_FadeSec = *sec;
            req(Mode::Warp);
        }
    } else if (key == "exit") {
        engine::Log::Trace("Event End");
        // Only marks the event; m_CurrEvent is released later, in RunNextCommand.
        curr_ev.IsEnd(true);
    } else if (key == "recover_all") {
        req(Mode::RecoverAll);
    } else if (key == "bgm_play") {
        PlayBGM(p(0));
    } else if (key == "bgm_stop") {
        const std::optional<float> sec = ParseFloat(p(0));
        // A missing, unreadable, zero or negative time all become -1, the value ModeBattle uses as
        // well.
        StopBGM(sec && *sec > 0.0f ? *sec : -1.0f);
    } else if (key == "se_play") {
        PlaySE(p(0));
    } else if (key == "anim_play") {
        PlaySymbolAnim(p(0), ParseInt(p(1)).value_or(0));
    } else if (key == "speech") {
        // Without speech data the list is emptied, so lines from an earlier speech are not shown
        // again.
        m_TalkList = m_MainInfo.eventSpeech ? m_MainInfo.eventSpeech->GetTalkList(ParseInt(p(0)).value_or(0))
                                            : std::vector<QuestEventSpeechData::Talk>{};
        req(Mode::Speech);
    } else if (key == "speech_close") {
        req(Mode::SpeechClose);
    } else if (key == "flash") {
        m_FadeColor = quest_event::NameToColor(p(0));
        const std::optional<float> sec = ParseFloat(p(1));
        // A flash needs a positive time, so anything else falls back to FADE_SEC.
        m_FadeSec = sec && *sec > 0.0f ? *sec : FADE_SEC;
        // The sound is optional. Testing the count avoids asking for a sound with an empty key.
        if (elem.prm.size() > 2) PlaySE(p(2));
        req(Mode::Flash);
    } else if (key == "shake") {
        // Without a readable time the shake ends at its first check.
        m_ShakeSec = ParseFloat(p(0)).value_or(0.0f);
        req(Mode::Shake);
    } else if (key == "raidboss") {
        req(Mode::RaidBoss);
    } else if (key == "choice") {
        m_TalkList = m_MainInfo.eventSpeech ? m_MainInfo.eventSpeech->GetTalkList(ParseInt(p(0)).value_or(0))
                                            : std::vector<QuestEventSpeechData::Talk>{};
        m_FlagName = p(1);
        req(Mode::Choice);
    } else if (key == "random") {
        // The parameters are the labels to choose from. The index needs a range that leaves out
        // its upper bound: with three labels the picks are 0, 1 and 2. Writing a label twice gives
        // it two of the picks.
        if (!elem.prm.empty())
            curr_ev.ChangeKey(elem.prm[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(elem.prm.size())))]);
    } else if (key == "bg_color") {
        if (m_MainInfo.questMenu) m_MainInfo.questMenu->SetBGColor(quest_event::NameToColor(p(0)));
    } else if (key == "picture_open") {
        // Only hands over the picture's data; the PictureOpen mode opens it and waits.
        if (QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance())
            pm->SetInfo(ParseInt(p(0)).value_or(0), ParseFloat(p(1)).value_or(0.0f));
        req(Mode::PictureOpen);
    } else if (key == "picture_close") {
        if (QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance())
            pm->Close(ParseInt(p(0)).value_or(0));
        req(Mode::PictureClose);
    } else if (key == "picture_close_all") {
        req(Mode::PictureCloseAll);
    } else if (key == "fade_in" || key == "fade_out") {
        const float sec = ParseFloat(p(0)).value_or(0.0f);
        // The fade is started here, and the FadeIn and FadeOut modes only wait for it to end.
        if (QuestUIEventFader* fader = QuestUIEventFader::instance()) {
            if (key == "fade_in")
                fader->In(sec);
            else
                fader->Out(sec);
        }
        req(key == "fade_in" ? Mode::FadeIn : Mode::FadeOut);
    } else {
        engine::Log::Warning("Command Error : " + key);
    }
}

// First finds the enemy party and only then changes state: a missing master returns before
// anything is stored or counted, no battle is requested and the script moves on. Parameter 0 is
// the battle music. Parameter 1 is the party for "battle", the battle ID for "battle_random" and
// the tag for "battle_event"; "battle_symbol" goes by the name of the object running the event.
void QuestEventExecutor::ExecBattleCommand(const Command& elem, QuestObjectEvent& curr_ev) {
    const std::string& key = elem.type;
    const int questID = CurrentQuestID();
    const std::string& name = curr_ev.gameObject()->GetName();
    int party = 0;
    if (key == "battle") {
        party = ParseInt(Param(elem, 1)).value_or(0);
    } else if (key == "battle_random") {
        auto master = QuestDataManager::Instance()->GetQuestRandomBattleMasterInfo(
            ParseInt(Param(elem, 1)).value_or(0));
        if (!master) {
            engine::Log::Error("battle_random : Error!");
            return;
        }
        party = master->enemyPartyID;
    } else if (key == "battle_symbol") {
        auto master = QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfo(questID, name);
        if (!master) {
            engine::Log::Error("battle_symbol : Error!");
            return;
        }
        party = master->enemyPartyID;
    } else {
        auto master = QuestLogic::GetEventBattleMasterInfoWithTag(questID, Param(elem, 1));
        if (!master) {
            engine::Log::Error(
                engine::Format("battle_event : Error! Tag:{0} playerQuestID:{1}", Param(elem, 1), questID));
            return;
        }
        party = master->enemyPartyID;
    }
    m_SoundNameBattle = Param(elem, 0);
    // Has to be read now, because ModeBattle stops the music as it starts. Its last step uses this
    // ID to bring the quest music back.
    m_SoundIDQuest = SoundManager::GetPlayBGMSoundID();
    m_EnemyPartyID = party;
    // SetReward leaves this value alone when there is no reward, so without the reset the reward
    // of an earlier battle would carry over. A plain "battle" keeps the 0.
    m_EnemyPartyRewardID = 0;
    if (key == "battle_random") {
        SetReward(eQuestRandomRewardConditionType::RandomBattle, ParseInt(Param(elem, 2)).value_or(0));
        QuestTemporaryPlayerInfo::AddRandomBattleCount();
    } else if (key == "battle_symbol") {
        // The same lookup succeeded above with the same arguments, so the result is used without
        // another test.
        auto master = QuestDataManager::Instance()->GetQuestSymbolBattleMasterInfo(questID, name);
        SetReward(eQuestRandomRewardConditionType::SymbolBattle, master->questSymbolBattleID);
        QuestTemporaryPlayerInfo::AddSymbolBattleInfo(master->questSymbolBattleID);
    } else if (key == "battle_event") {
        auto master = QuestLogic::GetEventBattleMasterInfoWithTag(questID, Param(elem, 1));
        SetReward(eQuestRandomRewardConditionType::EventBattle, master->questEventBattleID);
        QuestTemporaryPlayerInfo::AddEventBattleInfo(master->questEventBattleID);
    }
    m_ActMode.ChangeReq(Mode::Battle);
}

// Looks up the reward slot stored for this kind of battle and its ID. No slot is a normal case and
// is passed over in silence, while a slot whose reward has no master is a content error. The
// reward joins the results here, as the battle is set up, and not after a win.
void QuestEventExecutor::SetReward(eQuestRandomRewardConditionType type, int param) {
    auto entry = QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfo(type, param);
    if (!entry) return;
    auto master = BattleDataManager::Instance()->GetEnemyPartyRewardMasterInfo(entry->rewardID);
    if (!master) {
        ContentError("reward without master: enemy party reward " + std::to_string(entry->rewardID));
        return;
    }
    m_EnemyPartyRewardID = master->enemyPartyRewardID;
    QuestTemporaryPlayerInfo::AddResultRewardInfo(master.get());
}

// Finds the treasure by quest and object name and shows what it holds above the player. It
// requests no mode, so the script goes on while the popup is showing.
void QuestEventExecutor::ExecItem(QuestObjectEvent& curr_ev) {
    auto treasure = QuestDataManager::Instance()->GetQuestTreasureMasterInfo(CurrentQuestID(),
                                                                             curr_ev.gameObject()->GetName());
    if (!treasure) {
        engine::Log::Error("item : Error!");
        return;
    }
    std::shared_ptr<engine::Sprite> icon;
    auto entry = QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfo(
        eQuestRandomRewardConditionType::Treasure, treasure->questTreasureID);
    if (entry) {
        auto reward = QuestDataManager::Instance()->GetQuestTreasureRewardMasterInfo(entry->rewardID);
        // Returns before the treasure is recorded, so a reward without a master leaves no trace in
        // the player's results and shows no popup.
        if (!reward) {
            ContentError("reward without master: treasure reward " + std::to_string(entry->rewardID));
            return;
        }
        QuestTemporaryPlayerInfo::AddTreasure(treasure->questTreasureID);
        QuestTemporaryPlayerInfo::AddResultRewardInfo(reward.get());
        icon =
            UIFactory::Instance()->GetTreasureIconSpriteWithCategory(reward->category, reward->subCategory);
        PlaySE("QUEST_TREASURE_GET");
    } else {
        // No reward slot means an empty chest: it gets its own icon and sound and is not recorded
        // as a treasure.
        if (!spriteSuka.empty()) icon = engine::Assets::LoadSprite(spriteSuka);
        PlaySE("QUEST_TREASURE_BLANK");
    }
    QuestObjectEntity* player = m_MainInfo.questObj ? m_MainInfo.questObj->Player() : nullptr;
    engine::GameObject* parent = player ? player->gameObject() : nullptr;
    auto* popup = MakeScreen<engine::SpriteRenderer>(prefPopupTreasure, "PopupTreasure", parent);
    popup->sprite = icon;
}

// The mode machine calls this with the current mode and a phase. Init sets a mode up, Check
// decides whether to leave, Exec advances it and Exit cleans up. Longer modes have a method of
// their own. A missing screen or fader counts as finished, so the script cannot get stuck on it.
void QuestEventExecutor::ActExec(Mode mode, eActID id) {
    const bool init = id == eActID::Init, check = id == eActID::Check, exec = id == eActID::Exec,
               exit = id == eActID::Exit;
    QuestUIEventTalkWindowManager* talk = m_TalkWindowManager.Get();
    QuestFader* fader = m_MainInfo.questFader;
    switch (mode) {
        case Mode::ExecEvent:
            if (check) RunNextCommand();
            break;
        case Mode::Speech:
        case Mode::Choice:
            if (init) {
                HideButtons();
                if (talk && mode == Mode::Speech) talk->Open(m_TalkList);
                if (talk && mode == Mode::Choice)
                    talk->OpenChoice(m_TalkList, m_MainInfo.eventScript, m_FlagName);
            }
            // Waits for IsTalkWait and not for the window to close, so the window can stay open
            // over several speech commands until "speech_close".
            if (check && (!talk || talk->IsTalkWait())) m_ActMode.ChangeReq(Mode::ExecEvent);
            if (exec && talk) talk->Exec();
            break;
        case Mode::SpeechClose:
            if (init && talk) talk->Close();
            if (check && (!talk || talk->IsTalkEnd())) m_ActMode.ChangeReq(Mode::ExecEvent);
            if (exec && talk) talk->Exec();
            break;
        case Mode::Battle:
            ModeBattle(id);
            break;
        case Mode::Kill:
            // An event on an object without an entity gives null here, which RemoveEntity accepts.
            if (init)
                if (QuestObjectEvent* ev = m_CurrEvent.Get()) RemoveEntity(EntityOf(*ev));
            if (check) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        case Mode::Warp:
            ModeWarp(id);
            break;
        case Mode::RecoverAll:
            if (init) {
                if (const std::shared_ptr<PlayerInfo>& player =
                        PlayerDataManager::Instance()->GetPlayerInfo())
                    QuestMain::ResetMonsterStatus(*player, false);
                // Sets the colour and time that Flash reads, because this mode passes on to Flash
                // and reaches ExecEvent only from there.
                m_FadeColor = quest_event::NameToColor("cyan");
                m_FadeSec = FADE_SEC;
                PlaySE("BATTLE_HIT_RECOVERY");
            }
            if (check) m_ActMode.ChangeReq(Mode::Flash);
            break;
        case Mode::Flash:
            if (init && fader) {
                fader->SetColor(m_FadeColor);
                fader->In(m_FadeSec);
            }
            // Each call of Exec advances the fade by the frame time and tells whether it is done,
            // so it must run once per check.
            if (check && (!fader || fader->Exec(engine::Time::deltaTime())))
                m_ActMode.ChangeReq(Mode::ExecEvent);
            // The warp uses the same fader, so the colour has to go back to black or the next warp
            // would fade in the flash colour.
            if (exit && fader) fader->SetColor(engine::Color::black);
            break;
        case Mode::Shake:
            ModeShake(id);
            break;
        case Mode::RaidBoss:
            ModeRaidBoss(id);
            break;
        case Mode::PictureOpen: {
            QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance();
            if (init) {
                if (pm) pm->Open();
                HideButtons();
            }
            if (check && (!pm || pm->isLoopEnd())) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        }
        case Mode::PictureClose:
            // The picture was told to close when the command was read; the script does not wait
            // for it to disappear.
            if (check) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        case Mode::PictureCloseAll:
            if (init)
                if (QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance()) pm->CloseAll();
            if (check) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        case Mode::FadeOut:
        case Mode::FadeIn: {
            QuestUIEventFader* ef = QuestUIEventFader::instance();
            if (check && (!ef || ef->IsEnd())) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        }
        // End states: no phase does anything, so the script stays stopped here. GetMode is how
        // other code learns that one of them was reached.
        case Mode::Goal:
        case Mode::Retire:
        case Mode::EncounterRaidBoss:
        case Mode::Item:
            break;
    }
}

// Walks through m_LocalState: 0 plays the opening effect, 1 waits for the battle, 2 plays the
// closing effect and 3 returns to the script. A defeat jumps from 1 to kBattleLost, which leads to
// Retire.
void QuestEventExecutor::ModeBattle(eActID id) {
    engine::GameObject* start = m_AnimatorBattleStart.Get();
    engine::GameObject* end = m_AnimatorBattleEnd.Get();
    switch (id) {
        case eActID::Init:
            StopBGM(-1.0f);
            PlaySE("QUEST_ENCOUNT");
            // Removes a battle left from before, since a lost battle is not cleared at its end.
            m_QuestBattle.reset();
            if (start) start->SetActive(true);
            m_LocalState = 0;
            break;
        case eActID::Check:
            // Tested first because kBattleLost, being 100, would also pass the test for 3 or more
            // and the script would go on after a defeat.
            if (m_LocalState == kBattleLost)
                m_ActMode.ChangeReq(Mode::Retire);
            else if (m_LocalState >= 3)
                m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        case eActID::Exec:
            if (m_LocalState == 0) {
                if (!IsAnimationDone(start)) return;
                PlayBGM(m_SoundNameBattle);
                if (start) start->SetActive(false);
                // Without a factory, or when it returns nothing, there is no host, and step 1
                // takes that as a defeat.
                m_QuestBattle = m_BattleHostFactory ? m_BattleHostFactory(transform()) : nullptr;
                if (m_QuestBattle)
                    m_QuestBattle->StartBattle(m_EnemyPartyID, m_EnemyPartyRewardID,
                                               QuestTemporaryPlayerInfo::GetSkillBoostUseBattleCount());
                // The quest view is switched off while the battle is on screen and comes back only
                // after a win.
                m_MainInfo.SetQuestCameraEnable(false);
                m_LocalState = 1;
            } else if (m_LocalState == 1) {
                if (m_QuestBattle && !m_QuestBattle->IsEnd()) return;
                if (!m_QuestBattle || !m_QuestBattle->IsWin()) {
                    m_LocalState = kBattleLost;
                    return;
                }
                // Must be read before the host is reset in the next line.
                QuestTemporaryPlayerInfo::SetSkillBoostUseFlag(m_QuestBattle->IsFinishWithSkillBoost());
                m_QuestBattle.reset();
                if (end) end->SetActive(true);
                m_MainInfo.SetQuestCameraEnable(true);
                m_LocalState = 2;
            } else if (m_LocalState == 2) {
                if (!IsAnimationDone(end)) return;
                // Restores the music by the ID saved in ExecBattleCommand. The sink receives the
                // ID as text under a kind of its own, "bgm_id", since "bgm" carries a name.
                if (m_SoundSink)
                    m_SoundSink("bgm_id", std::to_string(m_SoundIDQuest), 0.0f);
                else
                    SoundManager::PlayBGM(m_SoundIDQuest, true);
                if (end) end->SetActive(false);
                m_LocalState = 3;
            }
            break;
        case eActID::Exit:
            if (m_MainInfo.questMenu) m_MainInfo.questMenu->UpdateSkipMode();
            break;
    }
}

// Fades out, moves the player while the screen is covered, then fades in; m_LocalState counts
// these steps as 0, 1 and 2. Without a player the fades still run and the script goes on.
void QuestEventExecutor::ModeWarp(eActID id) {
    QuestFader* fader = m_MainInfo.questFader;
    const float t = m_WarpFadeSec;
    // Each call also advances the fader by one frame, so call it at most once per Exec.
    auto faded = [&] { return !fader || fader->Exec(engine::Time::deltaTime()); };
    switch (id) {
        case eActID::Init:
            // Works on a copy, so both halves of the warp use the same time. The "warp" command
            // sets none itself and takes whatever m_FadeSec holds.
            m_WarpFadeSec = m_FadeSec;
            if (m_WarpFadeSec > 0.0f && fader) fader->Out(m_WarpFadeSec);
            m_LocalState = 0;
            break;
        case eActID::Check:
            if (m_LocalState >= 2) {
                // Puts the default back so that a time given by "warp_target" does not reach the
                // next warp.
                m_FadeSec = FADE_SEC;
                m_ActMode.ChangeReq(Mode::ExecEvent);
            }
            break;
        case eActID::Exec:
            if (m_LocalState == 0) {
                if (!faded()) return;
                if (QuestObjectEntity* player =
                        m_MainInfo.questObj ? m_MainInfo.questObj->Player() : nullptr) {
                    player->Mover().SetPosition(m_WarpPos.x, m_WarpPos.y);
                    engine::Log::Trace(engine::Format("warp x : {0} warp y : {1}", m_WarpPos.x, m_WarpPos.y));
                    // Brings the transform to the new cell at once. It has to come before the
                    // camera call, which reads the position from the transform.
                    player->UpdateTransform(1.0f);
                    if (m_MainInfo.questCam)
                        m_MainInfo.questCam->Init(player->transform()->position(), 0.25f);
                }
                if (t > 0.0f && fader) fader->In(t);
                m_LocalState = 1;
            } else if (m_LocalState == 1) {
                // With no fade time the fader is not asked, and the warp ends at the next check.
                if (t <= 0.0f || faded()) m_LocalState = 2;
            }
            break;
        case eActID::Exit:
            break;
    }
}

// Moves the camera round its rest position until m_ShakeSec runs out. Without a camera only the
// time passes.
void QuestEventExecutor::ModeShake(eActID id) {
    QuestCamera* cam = m_MainInfo.questCam;
    switch (id) {
        case eActID::Init:
            m_ShakeDir = 0;
            if (cam) {
                // Paused so the camera's own movement does not compete with the positions set
                // here. Exit has to release it again.
                cam->Pause(true);
                m_ShakeCenter = cam->GetPosition() + cam->GetOffset();
            }
            break;
        case eActID::Check:
            // The time is taken off before the test, so a shake of 0 seconds ends on the first
            // check.
            m_ShakeSec -= GlobalMgr::GetDeltaTime();
            if (m_ShakeSec <= 0.0f) m_ActMode.ChangeReq(Mode::ExecEvent);
            break;
        case eActID::Exec:
            // Turns before it moves, so the first offset is +z, followed by -x, -z and +x.
            m_ShakeDir = (m_ShakeDir + 1) % 4;
            if (cam) cam->transform()->SetPosition(m_ShakeCenter + CalcShakeDir(m_ShakeDir) * SHAKE_SCALE);
            break;
        case eActID::Exit:
            if (cam) {
                // Back to the rest position before the camera is released, so no shake offset is
                // left over.
                cam->transform()->SetPosition(m_ShakeCenter);
                cam->Pause(false);
            }
            m_ShakeSec = 0.0f;
            break;
    }
}

// Shows the encounter screen and waits for it. An error, or a screen that has vanished, returns to
// the script; a normal end records the encounter and stops in EncounterRaidBoss, from where the
// script does not go on.
void QuestEventExecutor::ModeRaidBoss(eActID id) {
    QuestUIEventRaidBossEncounter* ui = m_UIRaidBossEncounter.Get();
    switch (id) {
        case eActID::Init:
            // Replaces the pointer read at the top, which was taken before this screen existed.
            ui = MakeScreen<QuestUIEventRaidBossEncounter>(prefUIRaidBossEncounter,
                                                           "QuestUIEventRaidBossEncounter", gameObject());
            m_UIRaidBossEncounter = ui;
            ui->Init(m_MainInfo, QuestTemporaryPlayerInfo::GetRaidBossMasterInfo().get(),
                     QuestTemporaryPlayerInfo::GetRaidBossMonsterMasterInfo().get(),
                     QuestTemporaryPlayerInfo::GetRaidBossLevel());
            break;
        case eActID::Check:
            // The error test comes before IsEnd, so a failed screen is not recorded as an
            // encounter.
            if (!ui || ui->IsError()) {
                m_ActMode.ChangeReq(Mode::ExecEvent);
            } else if (ui->IsEnd()) {
                QuestTemporaryPlayerInfo::SetEncounterRaidBoss();
                m_ActMode.ChangeReq(Mode::EncounterRaidBoss);
            }
            break;
        case eActID::Exec:
            break;
        case eActID::Exit:
            // Runs on both ways out, so the screen is removed after an error as well as after a
            // normal end.
            if (ui) engine::Object::Destroy(ui->gameObject());
            m_UIRaidBossEncounter = nullptr;
            break;
    }
}
