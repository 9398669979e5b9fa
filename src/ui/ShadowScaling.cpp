/*
 * Looks up a shadow size for a model and applies it to the object's transform. The race overload
 * and the category overload of Scale each ask their own GetSize, then end in Scale(float), the one
 * place that writes the scale.
 */
#include "ui/ShadowScaling.h"

#include "engine/core/Transform.h"

void ShadowScaling::Scale(float size) {
    transform()->SetLocalScale(engine::Vector3(size, 1.0f, size));
}

void ShadowScaling::Scale(AssetBundleMgr::eRace race) {
    Scale(GetSize(race));
}

void ShadowScaling::Scale(eMonsterModelCategory category, eMonsterModelGeneration generation) {
    Scale(GetSize(category, generation));
}

float ShadowScaling::GetSize(AssetBundleMgr::eRace race) {
    using R = AssetBundleMgr::eRace;
    switch (race) {
        case R::BD:
        case R::BF:
        case R::DR:
            return 7.5f;
        case R::HB:
        case R::HF:
        case R::HM:
        case R::HR:
        case R::WO:
            return 5.0f;
        case R::WV:
            return 10.0f;
        case R::chBD:
        case R::chBF:
        case R::chDR:
        case R::chHR:
        case R::chWO:
        case R::chWV:
            return 1.5f;
        // A race without a case above keeps a scale of 1.
        default:
            return 1.0f;
    }
}

float ShadowScaling::GetSize(eMonsterModelCategory category, eMonsterModelGeneration generation) {
    using C = eMonsterModelCategory;
    // Tested before the category, so a child Dragon gets 1.5 and not 10.
    if (generation == eMonsterModelGeneration::Child) return 1.5f;
    switch (category) {
        case C::Wolf:
        case C::Horse:
        case C::DemiHuman_Male:
        case C::DemiHuman_Female:
            return 5.0f;
        case C::Bird:
        case C::Buffalo:
        case C::Serpent:
        case C::DemiHuman_Giant:
            return 7.5f;
        case C::Dragon:
            return 10.0f;
        // The fallback here is 2.5, not the 1 that the race table uses.
        default:
            return 2.5f;
    }
}
