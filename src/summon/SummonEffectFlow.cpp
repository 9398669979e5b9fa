/*
 * Runs the summon effect on behalf of the menu controller, whose lists, effect root and callbacks
 * it uses. StartNormal picks the effect kind, loads the monster's model hidden and calls Start,
 * which puts up the 3D stage and 2D layer and begins a routine that waits for their animators.
 * When they are done, the callback shows the model, plays the jingle and moves the menu to its
 * result state. Clear drops the references, empties the effect root and lifts the hiding that
 * Start requested.
 */
#include "summon/SummonEffectFlow.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "summon/SummonEffect3DViewController.h"
#include "summon/SummonMenuController.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/SoundManager.h"
#include "ui/SoundUtil.h"

// Compares the numeric values, so it relies on the rarities being declared in ascending order. It
// never yields TreasureBox, which a caller has to pass to Start itself.
eSummonEffectType SummonEffectFlow::EffectTypeOf(const MonsterMasterInfo& monster) {
    return static_cast<int>(monster.rarity) <= static_cast<int>(eMonsterRarity::Rare)
               ? eSummonEffectType::SilverEgg
               : eSummonEffectType::GoldEgg;
}

void SummonEffectFlow::StartNormal() {
    // The front entry is taken as the best one. The cast gives null for a prize that is not a
    // monster; then, as with an empty list, the silver effect plays and no model is loaded.
    const auto* best =
        m_Owner.summonResultPrizeDataList.empty()
            ? nullptr
            : dynamic_cast<const SummonResultMonsterData*>(m_Owner.summonResultPrizeDataList.front().get());
    const MonsterMasterInfo* monster = best ? best->monsterMast.get() : nullptr;
    const eSummonEffectType type = monster ? EffectTypeOf(*monster) : eSummonEffectType::SilverEgg;
    if (monster) LoadMonsterModel(*monster);
    // The callback reaches the flow through the owner it is given and captures only the type by
    // value. IfAlive guards it, because the owner may be gone by the time the animations end.
    Start(type, engine::IfAlive(&m_Owner, [type](SummonMenuController& s) {
              s.m_Effect.ShowMonsterModel();
              s.m_Effect.PlayJingle(type);
              s.SetStateFunc(s.State<&SummonMenuController::SummonResultState>());
          }));
}

void SummonEffectFlow::LoadMonsterModel(const MonsterMasterInfo& monster) {
    const MonsterModelIDMasterInfo modelID = BattleTestParamLoader::DecodeModelName(monster.modelName);
    const size_t category = static_cast<size_t>(modelID.monsterModelCategory);
    // A child model uses the one shared child setting, an adult the setting of its category. A
    // category past the end of the list gets a default setting: with three settings, category 3 is
    // already outside.
    const MonsterModelViewSetting setting = modelID.generation == eMonsterModelGeneration::Child
                                                ? m_Owner.childMonsterModelViewSetting
                                            : category < m_Owner.adultMonsterModelViewSettingList.size()
                                                ? m_Owner.adultMonsterModelViewSettingList[category]
                                                : MonsterModelViewSetting{};
    MonsterCharaModel* model = ModelFactory::Instance()->MakeMonsterCharaModel();
    m_MonsterModel = model;
    if (!model) return;
    // Kept under the effect root until shown, so that clearing the effect removes it in any case.
    if (m_Owner.effectRoot) model->transform()->SetParent(m_Owner.effectRoot.Get(), false);
    model->Load(modelID);
    // Loaded ahead of the effect but kept invisible, along with its shadow, until
    // ShowMonsterModel.
    model->SetVisible(false);
    model->SetShadowVisible(false);
    engine::Transform* t = model->transform();
    // Set after the parenting as local values, so they carry over to the stage's root when the
    // model is moved there.
    t->SetLocalPosition(setting.position);
    t->SetLocalEulerAngles(setting.rotation);
    t->SetLocalScale(setting.scale);
}

void SummonEffectFlow::Start(eSummonEffectType type, std::function<void()> onEnd) {
    m_EffectType = type;
    // Paired with the call in Clear that passes false. The callback is optional, so it is tested
    // in both places.
    if (m_Owner.requestHideAll) m_Owner.requestHideAll(true);
    m_Owner.SetShopModelVisible(false);
    const size_t index = static_cast<size_t>(type);
    engine::Transform* root = m_Owner.effectRoot ? m_Owner.effectRoot.Get() : m_Owner.transform();
    // A kind without a template in the list simply has no stage, and the same goes for the 2D
    // layer below. The wait and the end callback still run.
    if (index < m_Owner.prefEffect3D.size())
        if (engine::GameObject* stage = engine::Template::Instantiate(m_Owner.prefEffect3D[index], nullptr)) {
            stage->transform()->SetParent(root, true);
            m_Stage = stage->GetComponent<SummonEffect3DViewController>();
            // Built now, so that the wait below finds the stage's animations.
            if (SummonEffect3DViewController* view = m_Stage.Get()) view->Build();
        }
    if (index < m_Owner.prefEffect2D.size()) engine::Template::Instantiate(m_Owner.prefEffect2D[index], root);
    SoundManager::StopBGM(false, -1);
    SoundManager::PlayBGM("JINGLE01_GachaMain", false);
    // Started last, because the routine collects its animators from what is under the root at that
    // point. The owner runs it.
    m_Owner.StartRoutine(WaitEffectEnd(std::move(onEnd)));
}

bool SummonEffectFlow::IsEffectAnimationEnd(const engine::Animator& animator) {
    // An animator without a controller plays nothing and so has nothing left to play.
    if (!animator.runtimeAnimatorController) return true;
    if (animator.IsInTransition(0)) return false;
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // A looping state never reaches an end of its own, so it counts as finished and cannot hold up
    // the effect. Otherwise a normalized time of 1 means that the state has played through once.
    return info.loop || info.normalizedTime >= 1.0f;
}

engine::Routine SummonEffectFlow::WaitEffectEnd(std::function<void()> onEnd) {
    const int fps = engine::Application::GetTargetFrameRate();
    // Checks about once per frame at the target rate: 30 gives a wait of 1/30 second. A rate below
    // 1 sets no usable target, so 1/60 is used, which also avoids dividing by zero.
    const float wait = fps >= 1 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
    std::vector<engine::Ref<engine::Animator>> animators;
    {
        std::vector<engine::Animator*> found;
        engine::Transform* root = m_Owner.effectRoot ? m_Owner.effectRoot.Get() : m_Owner.transform();
        root->gameObject()->GetComponentsInChildren(found);
        // Collected once, as weak references, so animators added later are not waited for.
        for (engine::Animator* a : found)
            if (a->IsEnabled()) animators.emplace_back(a);
    }
    for (;;) {
        size_t done = 0;
        // An animator destroyed in the meantime counts as done, or the loop would wait for it
        // forever. All are checked anew on each pass, and with no animators at all 0 equals 0 and
        // the callback runs at once.
        for (const auto& ref : animators)
            if (const engine::Animator* a = ref.Get(); !a || IsEffectAnimationEnd(*a)) ++done;
        if (done == animators.size()) {
            if (onEnd) onEnd();
            co_return;
        }
        co_await engine::WaitForSeconds{wait};
    }
}

void SummonEffectFlow::PlayJingle(eSummonEffectType type) {
    // A kind without a name in the list plays no jingle, and the music already playing is left as
    // it is.
    const size_t index = static_cast<size_t>(type);
    if (index < m_Owner.effectJingleNameList.size())
        SoundManager::PlayBGM(m_Owner.effectJingleNameList[index], false);
}

void SummonEffectFlow::ShowMonsterModel() {
    MonsterCharaModel* model = m_MonsterModel.Get();
    if (!model) return;
    SummonEffect3DViewController* stage = m_Stage.Get();
    // Parented without keeping the world pose, so the position, rotation and scale set in
    // LoadMonsterModel now apply within the stage's animated root. If the stage is missing, the
    // model is shown where it already hangs.
    if (stage && stage->monsterModelRoot) model->transform()->SetParent(stage->monsterModelRoot.Get(), false);
    model->SetVisible(true);
    model->ChangeMotion(static_cast<int>(MonsterCharaModel::MotionState::Appear), 0);
    const auto* best =
        m_Owner.summonResultPrizeDataList.empty()
            ? nullptr
            : dynamic_cast<const SummonResultMonsterData*>(m_Owner.summonResultPrizeDataList.front().get());
    // The voice depends on the category and generation, which are decoded from the model name
    // again because the load step does not keep them.
    if (best && best->monsterMast) {
        const MonsterModelIDMasterInfo modelID =
            BattleTestParamLoader::DecodeModelName(best->monsterMast->modelName);
        SoundUtil::PlayMonsterVoiceWithMotionState(best->monsterMast->monsterCategory,
                                                   modelID.monsterModelCategory, modelID.generation, 3, 0);
    }
}

void SummonEffectFlow::Clear() {
    // Only the references are dropped here; the objects themselves go with the children of the
    // effect root below.
    m_Stage = nullptr;
    m_MonsterModel = nullptr;
    // Counts down so that the remaining indexes stay valid even if destroying a child removes it
    // from the list right away.
    if (engine::Transform* root = m_Owner.effectRoot.Get())
        for (int i = root->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(root->GetChild(i)->gameObject());
    if (m_Owner.requestHideAll) m_Owner.requestHideAll(false);
}
