#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "frame/ActMode.h"
#include "quest/runtime/QuestEnums.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestVector2Int.h"

namespace engine {
class Animator;
}
class QuestBattle;
class QuestObjectEntity;
class QuestObjectEvent;
class QuestUIEventRaidBossEncounter;
class QuestUIEventTalkCharaLayout;
class QuestUIEventTalkWindowManager;

// Runs the commands of the quest's event script, one event at a time.
class QuestEventExecutor : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestEventExecutor)
public:
    enum class Mode : int {
        ExecEvent = 0,
        Speech = 1,
        SpeechClose = 2,
        Battle = 3,
        Item = 4,
        Goal = 5,
        Retire = 6,
        Kill = 7,
        Warp = 8,
        RecoverAll = 9,
        Flash = 10,
        Shake = 11,
        RaidBoss = 12,
        EncounterRaidBoss = 13,
        Choice = 14,
        PictureOpen = 15,
        PictureClose = 16,
        PictureCloseAll = 17,
        FadeOut = 18,
        FadeIn = 19,
    };

    static constexpr float FADE_SEC = 0.25f;
    static constexpr float SHAKE_SCALE = 0.05f;

    // Templates set by the scene; an empty one gives a bare object with the needed component
    // (the battle animations then count as played through at once).
    std::string prefBattleFader;
    std::string prefBattleFadeOut;
    std::string prefQuestBattle;
    std::string prefPopupTreasure;
    std::string prefTalkWindowManager;
    std::string prefCharaLayout;
    std::string prefUIRaidBossEncounter;
    std::string spriteSuka;  // sprite path of an empty treasure

    // What the executor needs of the battle it starts. The default drives a QuestBattle made from
    // prefQuestBattle.
    class BattleHost {
    public:
        virtual ~BattleHost() = default;
        virtual void StartBattle(int enemy_party_id, int enemy_party_reward_id, int skillboost_count) = 0;
        virtual bool IsEnd() const = 0;
        virtual bool IsWin() const = 0;
        virtual bool IsFinishWithSkillBoost() const = 0;
    };
    using BattleHostFactory = std::function<std::unique_ptr<BattleHost>(engine::Transform* parent)>;
    void SetBattleHostFactory(BattleHostFactory factory) { m_BattleHostFactory = std::move(factory); }

    // Where music and sound effects go; SoundManager unless replaced. `sec` is the fade time of a
    // "stop_bgm" call.
    using SoundSink = std::function<void(const std::string& op, const std::string& key, float sec)>;
    void SetSoundSink(SoundSink sink) { m_SoundSink = std::move(sink); }

    void Init(QuestMainInfo& map_info);
    void SetStartState();
    // Fires the first trigger due at this turn number; true when its event now runs.
    bool BeginTriggerEvent(int turn);
    // Runs `ev`, already rewound by the caller.
    void BeginEvent(QuestObjectEvent* ev);
    bool IsEndEvent() const;
    bool IsGoal() const { return GetMode() == Mode::Goal; }
    bool IsRetire() const { return GetMode() == Mode::Retire; }
    bool IsEncounterRaidBoss() const { return GetMode() == Mode::EncounterRaidBoss; }
    Mode GetMode() const;

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // State the scene and tests read.
    QuestVector2Int WarpPos() const { return m_WarpPos; }
    float FadeSec() const { return m_FadeSec; }
    engine::Color FadeColor() const { return m_FadeColor; }
    int EnemyPartyID() const { return m_EnemyPartyID; }
    int EnemyPartyRewardID() const { return m_EnemyPartyRewardID; }
    QuestUIEventTalkWindowManager* TalkWindowManager() const { return m_TalkWindowManager.Get(); }
    QuestObjectEvent* CurrEvent() const { return m_CurrEvent.Get(); }
    QuestObjectEvent* TriggerCursor() const { return m_TriggerEvent.Get(); }

    static engine::Vector3 CalcShakeDir(int n);

private:
    void ActExec(Mode mode, ActModeBase::eActID id);
    void RunNextCommand();
    void ExecEvent(const QuestEventScript::Script::Command& elem, QuestObjectEvent& curr_ev);
    void ExecBattleCommand(const QuestEventScript::Script::Command& elem, QuestObjectEvent& curr_ev);
    void ExecItem(QuestObjectEvent& curr_ev);
    void SetReward(eQuestRandomRewardConditionType type, int param);
    void RemoveEntity(QuestObjectEntity* entity);
    void PlaySymbolAnim(const std::string& obj_name, int id);
    void ModeBattle(ActModeBase::eActID id);
    void ModeWarp(ActModeBase::eActID id);
    void ModeShake(ActModeBase::eActID id);
    void ModeRaidBoss(ActModeBase::eActID id);
    void HideButtons();
    void PlaySE(const std::string& key);
    void PlayBGM(const std::string& key);
    void StopBGM(float sec);
    // A content fault, written once per text for the scene.
    void ContentError(const std::string& text);
    engine::GameObject* MakeAnimation(const std::string& pref, const char* name);
    static bool IsAnimationDone(engine::GameObject* anim);
    QuestObjectEntity* EntityOf(const QuestObjectEvent& ev) const;

    ActMode<Mode> m_ActMode;
    engine::Ref<QuestObjectEvent> m_CurrEvent;
    engine::Ref<QuestObjectEvent> m_TriggerEvent;
    QuestMainInfo m_MainInfo;
    QuestVector2Int m_WarpPos;
    std::unique_ptr<BattleHost> m_QuestBattle;
    BattleHostFactory m_BattleHostFactory;
    SoundSink m_SoundSink;
    engine::Color m_FadeColor = engine::Color::black;
    float m_FadeSec = 0.0f;
    float m_WarpFadeSec = 0.0f;
    engine::Vector3 m_ShakeCenter;
    float m_ShakeSec = 0.0f;
    int m_ShakeDir = 0;
    int m_SoundIDQuest = 0;
    std::string m_SoundNameBattle;
    int m_EnemyPartyID = 0;
    int m_EnemyPartyRewardID = 0;
    engine::Ref<QuestUIEventTalkWindowManager> m_TalkWindowManager;
    engine::Ref<QuestUIEventTalkCharaLayout> m_CharaLayout;
    std::vector<QuestEventSpeechData::Talk> m_TalkList;
    engine::Ref<QuestUIEventRaidBossEncounter> m_UIRaidBossEncounter;
    engine::Ref<engine::GameObject> m_AnimatorBattleStart;
    engine::Ref<engine::GameObject> m_AnimatorBattleEnd;
    int m_LocalState = 0;
    std::string m_FlagName;
    std::set<std::string> m_ContentErrors;
    bool m_Inited = false;
};
