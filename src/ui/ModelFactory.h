#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

class MonsterCharaModel;
class MapModel;
class FeedModel;

// The one factory of monster, stage and feed models, kept across scenes. Each Make copies its
// template at the scene root; callers attach the copy where they need it and destroy it when done.
class ModelFactory : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ModelFactory)
public:
    std::string monsterModelTemplate = "Templates/Model/MonsterCharaModel";
    std::string mapModelTemplate = "Templates/Model/MapModel";
    std::string feedModelTemplate = "Templates/Model/FeedModel";

    FIELDS(monsterModelTemplate, mapModelTemplate, feedModelTemplate)

    // The factory; made on a new object "ModelFactory" when there is none.
    static ModelFactory* Instance();
    static ModelFactory* GetInstance() { return instance.Get(); }

    MonsterCharaModel* MakeMonsterCharaModel();
    MapModel* MakeMapModel();
    FeedModel* MakeFeedModel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ModelFactory> instance;
};

// The model components that templates name (called before any model template is read).
void RegisterModelComponents();
