/*
 * Holds the sprite lists and text colours that battle widgets fetch through static calls, so
 * callers need no reference to the component. Awake registers the instance in s_pInst, and
 * OnDestroy or the destructor clears it. The small timer component below is independent of it.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/scene/BattleUISkillInfo.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"

// The battle's pictures and colours (editor values): damage digits, skill button backgrounds and
// the AP cost colours. The first live instance answers the class-level calls.
class BattleUIFactory : public engine::Behaviour {
    ENGINE_COMPONENT(BattleUIFactory)
public:
    BattleUIFactory() = default;
    BattleUIFactory(const BattleUIFactory&) = default;
    ~BattleUIFactory() override;

    std::vector<std::shared_ptr<engine::Sprite>> damageNumberSpriteList;
    // Indexed by the numeric value of eButtonType, so the order of the entries has to follow the
    // enum.
    std::vector<std::shared_ptr<engine::Sprite>> skillInfoButtonSpriteList;
    engine::Color defaultAPCostTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color reducedAPCostTextColor{0.45f, 1.0f, 0.55f, 1.0f};

    FIELDS(damageNumberSpriteList, skillInfoButtonSpriteList, defaultAPCostTextColor, reducedAPCostTextColor)

    static BattleUIFactory* Instance() { return s_pInst; }
    static std::shared_ptr<engine::Sprite> GetDamageNumberSprite(int number);
    static std::shared_ptr<engine::Sprite> GetSkillInfoButtonSprite(
        BattleUISkillInfo::eButtonType buttonType);
    static engine::Color GetActiveSkillAPCostTextColor(bool isReduced);
    // Shares the default AP cost colour, so editing that colour changes item counts too.
    static engine::Color GetItemNumTextColor() { return GetActiveSkillAPCostTextColor(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Not an owning pointer; it is null before the first Awake and after that instance is gone.
    static inline BattleUIFactory* s_pInst = nullptr;
};

// Removes its object once deadlineFrame sixtieths of a second have passed.
class BattleTimeLimitedObject : public engine::Behaviour {
    ENGINE_COMPONENT(BattleTimeLimitedObject)
public:
    BattleTimeLimitedObject() = default;
    BattleTimeLimitedObject(const BattleTimeLimitedObject&) = default;

    // Left at 0, the object goes at the first Update that adds any time.
    float deadlineFrame = 0;
    float elapsedFrame = 0;
    FIELDS(deadlineFrame)

    void SetDeadlineFrame(float frame) { deadlineFrame = frame; }

protected:
    void Start() override { elapsedFrame = 0; }
    void Update() override;
};
