#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class QuestObjectSpriteManager;
class QuestObjectSymbolSpriteAnimSave;

// The animated sprite shown above a quest object; an object may carry several.
class QuestObjectSymbolSprite : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectSymbolSprite)
public:
    void Init(const QuestObjectSpriteManager& sprite_mgr, int id);
    void Play(int id);
    void SetVisible(bool active);
    engine::GameObject* SymbolObj() const { return m_SymbolObj.Get(); }
    QuestObjectSymbolSpriteAnimSave* AnimSave() const { return m_AnimSave.Get(); }
    // The template the sprite was made of.
    int SpriteType() const { return m_SpriteType; }

private:
    engine::Ref<engine::GameObject> m_SymbolObj;
    engine::Ref<QuestObjectSymbolSpriteAnimSave> m_AnimSave;
    int m_SpriteType = 0;
};
