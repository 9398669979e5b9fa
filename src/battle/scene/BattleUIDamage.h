/*
 * Declares the pop-ups that show the result of an action over a unit, and the flash behind its
 * panel. BattleUIDamage owns the sequence of playing in, waiting, playing out and removal, while
 * its subclasses supply animation names, height and the widgets gathered in InitUI.
 * BattleUIDamageEffect is not part of that family and repeats the sequence with constants. For
 * each of them the order is Awake, then the setter if it has one, then PlayInAnimation.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/BuffEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class Image;
class Text;
class GameObject;
}  // namespace engine

// A pop-up over a unit that stacks with the others of its batch: plays in, stays displayTime,
// plays out and removes its own object.
class BattleUIDamage : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamage)
public:
    // Read when the in-animation ends, so a value set after that moment has no effect.
    float displayTime = 0;

    // Space the pop-up takes up in a stack. It is virtual because the ailment pop-up grows when
    // its erase label is on.
    virtual float height() const { return 50; }
    virtual std::string inAnimationStateName() const { return "battle_damage_in"; }
    virtual std::string outAnimationStateName() const { return "battle_damage_out"; }

    void PlayInAnimation();
    void PlayOutAnimation();
    engine::Animator* GetAnimator() const { return animator.Get(); }

protected:
    void Awake() override;
    // Called from Awake before animator is assigned, so an override must not use the animator.
    virtual void InitUI() {}

    engine::Ref<engine::Animator> animator;
};

class BattleUIDamageNumber : public BattleUIDamage {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamageNumber)
public:
    static constexpr const char* DamageUIRootName = "scale";
    // The position gives the digit count minus 1, so the order must stay as it is.
    static constexpr std::array<const char*, 7> DamageUINameList = {"one",  "two", "three", "four",
                                                                    "five", "six", "seven"};
    // Has to agree with the seven layout names and the two arrays of 7 below; a larger cap alone
    // would let SetDamage index past their end.
    static constexpr int DamageFigureCountMax = 7;
    static constexpr engine::Color DamageNumberColor{0.99609375f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color HealNumberColor{0.0f, 0.99609375f, 0.546875f, 1.0f};

    // Depends on isDamage, which starts as true, so a heal needs SetDamage before the animation is
    // started.
    std::string inAnimationStateName() const override {
        return isDamage ? "battle_damage_in" : "battle_kaifuku_in";
    }
    std::string outAnimationStateName() const override {
        return isDamage ? "battle_damage_out" : "battle_kaifuku_out";
    }

    // The HP change; negative is damage. A change of 0 is shown as a 0 of damage.
    void SetDamage(int damage);

    bool IsDamage() const { return isDamage; }
    // The digits shown, most significant first ("" before SetDamage).
    std::string GetShownDigits() const;
    int GetActiveLayout() const;

protected:
    void InitUI() override;

private:
    std::array<engine::Ref<engine::GameObject>, 7> damageUIList;
    // First index is the layout, second the decimal place from the units up: [2][0] is the units
    // image of the three-digit layout. Entries may be null.
    std::array<std::vector<engine::Ref<engine::Image>>, 7> damageNumberImageList;
    std::vector<int> m_Digits;  // least significant first
    bool isDamage = true;
};

// Changes nothing but the animation names; it has no content to set and keeps the default height.
class BattleUIDamageCritical : public BattleUIDamage {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamageCritical)
public:
    std::string inAnimationStateName() const override { return "battle_critical_in"; }
    std::string outAnimationStateName() const override { return "battle_critical_out"; }
};

class BattleUIDamageMiss : public BattleUIDamage {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamageMiss)
public:
    std::string inAnimationStateName() const override { return "battle_damage_miss_in"; }
    std::string outAnimationStateName() const override { return "battle_damage_miss_out"; }
};

class BattleUIDamageAilment : public BattleUIDamage {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamageAilment)
public:
    // Values from 0 up index AilmentCategoryList and are also put into the text key in
    // GetAilmentName, so renumbering affects both. None has no table entry.
    enum class eAilment : int {
        None = -1,
        Critical = 0,
        Barrier = 1,
        BarrierBroke = 2,
        Regen = 3,
        Poison = 4,
        Bleeding = 5,
        CounterAttack = 6,
        Miss = 7,
    };
    // Good and Bad double as indices into the label arrays, where 0 is green and 1 is red.
    enum class eAilmentCategory : int { Invalid = -1, Good = 0, Bad = 1 };

    static constexpr std::array<const char*, 2> AilmentUINameList = {"green/ailment_green",
                                                                     "red/ailment_red"};
    static constexpr std::array<const char*, 2> EraseUINameList = {"green/release_green", "red/release_red"};
    // Listed in the order of eAilment: Barrier and Regen are Good, the other six Bad. A new
    // ailment needs an entry at its own number.
    static constexpr std::array<eAilmentCategory, 8> AilmentCategoryList = {
        eAilmentCategory::Bad, eAilmentCategory::Good, eAilmentCategory::Bad, eAilmentCategory::Good,
        eAilmentCategory::Bad, eAilmentCategory::Bad,  eAilmentCategory::Bad, eAilmentCategory::Bad};

    // Follows the current label state, so it can change after SetEraseBuff or SetAilment.
    float height() const override { return GetEraseUIVisible() ? 100.0f : 50.0f; }
    std::string inAnimationStateName() const override { return "battle_status_ailment_in"; }
    std::string outAnimationStateName() const override { return "battle_status_ailment_out"; }

    void SetAilment(eAilment ailment);
    void SetInflictBuff(eBuffType buffType, int paramA, int paramB, int paramC);
    void SetEraseBuff(eBuffType buffType);
    void SetAilmentUI(int category, const std::string& ailmentName);
    void SetEraseUIVisible(bool visible);
    bool GetEraseUIVisible() const;
    static std::string GetAilmentName(eAilment ailment);

    // The label shown: -1 none, 0 green, 1 red.
    int GetShownCategory() const;
    std::string GetShownName() const;

protected:
    void InitUI() override;

private:
    // Index 0 is the green label and 1 the red one, as in the name lists; an entry is null if its
    // object or text component was not found.
    std::array<engine::Ref<engine::Text>, 2> ailmentTextList;
    std::array<engine::Ref<engine::Text>, 2> eraseTextList;
};

// The coloured flash behind a unit's panel on a hit or a heal.
class BattleUIDamageEffect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIDamageEffect)
public:
    static constexpr const char* DamageBGUIName = "bg";
    static constexpr engine::Color DamageBGColor{0.98046875f, 0.23828125f, 0.23828125f, 1.0f};
    static constexpr engine::Color HealBGColor{0.23828125f, 0.98046875f, 0.3046875f, 1.0f};
    static constexpr const char* InAnimationStateName = "battle_damage_in";
    static constexpr const char* OutAnimationStateName = "battle_damage_out";
    // No hold is added between the two animations, so the flash goes from in to out.
    static constexpr float DisplayTime = 0;

    void SetDamageInfo(int addHP) { SetDamage(addHP); }
    // A change of 0 flashes as damage, like its number.
    void SetDamage(int addHP);
    void PlayInAnimation();
    void PlayOutAnimation();
    engine::Image* GetBGImage() const { return damageBGImage.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> damageBGImage;
};
