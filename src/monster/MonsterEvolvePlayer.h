/*
 * Declares the component that plays an evolution and the small text component that holds its
 * result labels. Open receives everything the staging needs, Awake and Update are the engine's
 * entry points, and EvolveAnimationOrder takes the number of a step. The step count, the timers
 * and the current result text type are members, so the progress lives from one frame to the next
 * in this object alone. Callers follow it through the read-only accessors.
 */
#pragma once

#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/ui/Text.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "ui/UIBehaviour.h"

class MonsterEvolutionChangeText : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterEvolutionChangeText)
public:
    MonsterEvolutionChangeText() = default;
    MonsterEvolutionChangeText(const MonsterEvolutionChangeText&) = default;

    engine::Ref<engine::Text> evolveNameText;
    engine::Ref<engine::Text> evolveGoldText;

    FIELDS(evolveNameText, evolveGoldText)
};

// Stages an accepted evolution on frame time: the materials drawn into the monster, a white
// flash, the evolved form with its text, then taps through the evolution text and the gold and
// ring bonus texts. The owner polls Exit.
class MonsterEvolvePlayer : public UIBehaviour {
    ENGINE_COMPONENT(MonsterEvolvePlayer)
public:
    // Max is one past the last real type, so it serves as a count or an end mark and has no text
    // of its own.
    enum class eResultTextType : int { Common = 0, BonusGold = 1, BonusRing = 2, Max = 3 };
    static constexpr int kMaterialPlaceNum = 5;
    static constexpr const char* kThumbnailName = "monster_evolve_nullanim(Clone)";

    MonsterEvolvePlayer() = default;
    // Copies the template paths and nothing else: the object references, timers, counters, Exit
    // and m_Opened take their default initialisers, so a copy starts as an unopened player. A new
    // path member has to be added here and to FIELDS, or a copy would fall back to the default
    // path without notice.
    MonsterEvolvePlayer(const MonsterEvolvePlayer& other)
        : UIBehaviour(other),
          prefStartText(other.prefStartText),
          prefThumbnail(other.prefThumbnail),
          prefWhiteOut(other.prefWhiteOut),
          prefText(other.prefText),
          prefEvolveEffectStart(other.prefEvolveEffectStart),
          prefEvolveEffectEnd(other.prefEvolveEffectEnd) {}

    std::string prefStartText = "Templates/Monster/EvolveStartText";
    std::string prefThumbnail = "Templates/Monster/EvolveThumbnail";
    std::string prefWhiteOut = "Templates/Monster/EvolveWhiteOut";
    std::string prefText = "Templates/Monster/EvolveChangeText";
    std::string prefEvolveEffectStart = "Templates/Monster/EvolveEffectStart";
    std::string prefEvolveEffectEnd = "Templates/Monster/EvolveEffectEnd";

    FIELDS(prefStartText, prefThumbnail, prefWhiteOut, prefText, prefEvolveEffectStart, prefEvolveEffectEnd)

    bool Exit = false;
    engine::Ref<engine::Transform> EffectRoot;

    // The two monster records share one type, as do the two bonuses, so the compiler accepts them
    // swapped. The order is the monster before the evolution, then the one after it, and gold
    // before ring.
    void Open(const PlayerMonsterInfo& base_Monster, const PlayerMonsterInfo& change_Monster,
              const MonsterEvolutionMasterInfo& evolutionMast, int bonusGold, int bonusRing,
              const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList,
              engine::Transform* effectRoot, bool Debugflag, const PlayerInfo& tmpPlayerInfo);
    void EvolveAnimationOrder(int change);
    eResultTextType CalcNextResultTextType() const;
    void ChangeResultTextType(eResultTextType textType);
    bool IsResultTextRequired(eResultTextType textType) const;

    int StepsDone() const { return m_ChangeAnimCount; }
    int AbsorptionSoundsPlayed() const { return m_Cnt; }
    eResultTextType CurrentResultTextType() const { return m_CurrentResultTextType; }
    // The accessors from here on unwrap references that start out empty, so a caller has to allow
    // for null.
    MonsterCompositionThumbnail* Thumbnail() const { return m_Thumnail.Get(); }
    MonsterEvolutionChangeText* ResultText() const { return m_ResultTextAnim.Get(); }
    engine::GameObject* StartEffect() const { return m_EvolveEffectStart.Get(); }
    engine::GameObject* EndEffect() const { return m_EvolveEffectEnd.Get(); }
    engine::GameObject* WhiteOut() const { return m_WhiteOutAnim.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::GameObject* Make(const std::string& path, engine::Transform* parent);
    void UpdateAbsorption(float deltaTime);

    engine::Ref<MonsterCompositionThumbnail> m_Thumnail;
    engine::Ref<engine::GameObject> m_StartTextAnim;
    engine::Ref<engine::GameObject> m_WhiteOutAnim;
    engine::Ref<MonsterEvolutionChangeText> m_ResultTextAnim;
    // Both records are stored as objects, not as references to the arguments of Open, because the
    // staging goes on in later frames.
    PlayerMonsterInfo m_BasePlayerInfo;
    PlayerMonsterInfo m_ChangePlayerInfo;
    int m_BonusGold = 0;
    int m_BonusRing = 0;
    engine::Ref<engine::GameObject> m_EvolveEffectStart;
    engine::Ref<engine::GameObject> m_EvolveEffectEnd;
    float m_Time = 0;
    int m_ChangeAnimCount = 0;
    float m_AnimChangeTime = 0;
    int m_Anim_Max = 4;
    bool m_DebugFlag = false;
    int m_ThumbnailCount = 0;
    float m_ThumbnailTime = 0;
    bool m_ThumbnailFlag = false;
    int m_Cnt = 0;
    eResultTextType m_CurrentResultTextType = eResultTextType::Common;
    bool m_Opened = false;
};
