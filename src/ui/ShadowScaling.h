#pragma once

#include "data/MonsterEnums.h"
#include "engine/core/Behaviour.h"
#include "net/AssetBundleMgr.h"

// Sizes the round shadow under a model: its object's local scale becomes (size, 1, size).
class ShadowScaling : public engine::Behaviour {
    ENGINE_COMPONENT(ShadowScaling)
public:
    ShadowScaling() = default;
    ShadowScaling(const ShadowScaling&) = default;

    void Scale(float size);
    void Scale(AssetBundleMgr::eRace race);
    void Scale(eMonsterModelCategory category, eMonsterModelGeneration generation);

    static float GetSize(AssetBundleMgr::eRace race);
    static float GetSize(eMonsterModelCategory category, eMonsterModelGeneration generation);
};
