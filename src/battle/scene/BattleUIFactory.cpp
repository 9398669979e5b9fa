/*
 * Answers class-level look-ups of battle sprites and colours from one registered instance, and
 * falls back to an empty sprite or fixed colours when there is none. It also counts down objects
 * that live for a limited time.
 */
#include "battle/scene/BattleUIFactory.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalMgr.h"

BattleUIFactory::~BattleUIFactory() {
    if (s_pInst == this) s_pInst = nullptr;
}

void BattleUIFactory::Awake() {
    // A later instance doesn't replace the first, and isn't promoted when the first one goes.
    if (!s_pInst) s_pInst = this;
}

void BattleUIFactory::OnDestroy() {
    if (s_pInst == this) s_pInst = nullptr;
}

std::shared_ptr<engine::Sprite> BattleUIFactory::GetDamageNumberSprite(int number) {
    if (!s_pInst || number < 0 || number >= static_cast<int>(s_pInst->damageNumberSpriteList.size()))
        return {};
    return s_pInst->damageNumberSpriteList[static_cast<size_t>(number)];
}

std::shared_ptr<engine::Sprite> BattleUIFactory::GetSkillInfoButtonSprite(
    BattleUISkillInfo::eButtonType buttonType) {
    const int i = static_cast<int>(buttonType);
    if (!s_pInst || i < 0 || i >= static_cast<int>(s_pInst->skillInfoButtonSpriteList.size())) return {};
    return s_pInst->skillInfoButtonSpriteList[static_cast<size_t>(i)];
}

engine::Color BattleUIFactory::GetActiveSkillAPCostTextColor(bool isReduced) {
    // These fallbacks repeat the member defaults in the header; change both together.
    if (!s_pInst) return isReduced ? engine::Color(0.45f, 1.0f, 0.55f, 1.0f) : engine::Color(1, 1, 1, 1);
    return isReduced ? s_pInst->reducedAPCostTextColor : s_pInst->defaultAPCostTextColor;
}

void BattleTimeLimitedObject::Update() {
    elapsedFrame += GlobalMgr::GetDeltaFrm();
    // The comparison is strict: with a deadline of 60, the object survives at exactly 60.
    if (elapsedFrame > deadlineFrame) engine::Object::Destroy(gameObject());
}
