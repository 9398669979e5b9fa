#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/UIBehaviour.h"

// The anchor that follows a unit's model on screen: it carries the follow HP bar and the pop-ups.
class BattleUIMonsterFollow : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIMonsterFollow)
public:
    engine::RectTransform* GetDamageUIRoot() const { return m_DamageUIRoot.Get(); }
    engine::RectTransform* GetHPBarUIRoot() const { return m_HPBarUIRoot.Get(); }
    // Finds the two roots; also before the first activation (the follow panel starts hidden).
    void Bind();

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_DamageUIRoot;
    engine::Ref<engine::RectTransform> m_HPBarUIRoot;
    bool m_Bound = false;
};
