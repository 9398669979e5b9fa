#include "monster/MonsterThumbnailController.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/TextureLoadMgr.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
}  // namespace

void MonsterThumbnailController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<MonsterThumbnailView>();
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->selectButton.Get(),
                                   engine::IfAlive(this, &MonsterThumbnailController::OnSelectButtonClick));
    if (LongPressHandler* lp = v->longPressHandler.Get()) {
        lp->onLongPress.AddListener(engine::IfAlive(this, [](MonsterThumbnailController& s) {
            if (s.m_LongPressDelegate) s.m_LongPressDelegate(s.m_Id);
        }));
        lp->SetEnabled(false);
    }
    Init();
}

void MonsterThumbnailController::OnDestroy() {
    ForgetPicture();
}

void MonsterThumbnailController::ForgetPicture() {
    if (m_PictureLoadID >= 0) TextureLoadMgr::Unload(m_PictureLoadID, false);
    m_PictureLoadID = -1;
}

void MonsterThumbnailController::Init() {
    ForgetPicture();
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    if (v->sortText) v->sortText->text.clear();
    if (v->guideText) v->guideText->text.clear();
    SetActive(v->numberRoot, false);
    SetActive(v->lockRoot, false);
    SetActive(v->newRoot, false);
    SetActive(v->disableRoot, false);
    SetActive(v->checkRoot, false);
    SetActive(v->playerTargetImage, false);
    SetActive(v->enemyTargetImage, false);
    SetActive(v->monsterImage, false);
    SetSelectButtonEnabled(true);
}

void MonsterThumbnailController::Open(std::function<void()> onAnimationEnd) {
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

void MonsterThumbnailController::SetElement(eElement element) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->frameImage) v->frameImage->sprite = UIFactory::Instance()->GetIconFrameSprite(element);
}

void MonsterThumbnailController::LoadPicture(const std::string& modelName) {
    ForgetPicture();
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->monsterImage, false);
    if (!modelName.empty()) m_PictureLoadID = TextureLoadMgr::LoadReq_MonsterThumbnail(modelName);
}

void MonsterThumbnailController::SetMonsterInfo(const MonsterMasterInfo* monsterMast, int level, int id) {
    m_Id = id;
    MonsterThumbnailView* v = view.Get();
    if (!monsterMast) {
        SetElement(eElement::Void);
        ForgetPicture();
        if (v) SetActive(v->monsterImage, false);
        SetLevelVisible(false);
        SetRarityVisible(false);
        return;
    }
    SetElement(monsterMast->element);
    SetLevelVisible(true);
    SetRarityVisible(true);
    if (v && v->levelText)
        v->levelText->text = engine::Format(TextManager::GetText(AllText::CommonLevelFormat), level);
    if (v && v->rarityImage)
        v->rarityImage->sprite = UIFactory::Instance()->GetIconRaritySprite(monsterMast->rarity);
    LoadPicture(monsterMast->modelName);
}

void MonsterThumbnailController::SetMonsterInfo(const std::string& modelName, eElement element) {
    LoadPicture(modelName);
    SetElement(element);
}

void MonsterThumbnailController::SetBattleMonsterInfo(int index, const BattleMonsterInfo* info,
                                                      bool isPlayer) {
    m_Id = index;
    SetLevelVisible(false);
    SetRarityVisible(false);
    if (!info) {
        SetElement(eElement::Void);
        ForgetPicture();
        if (MonsterThumbnailView* v = view.Get()) SetActive(v->monsterImage, false);
        return;
    }
    const MonsterModelIDMasterInfo id(info->m_MdlIdx);
    LoadPicture(BattleTestParamLoader::EncodeModelName(id));
    SetElement(info->m_Element);
    SetTargetIndex(index);
    SetIsPlayer(isPlayer);
}

void MonsterThumbnailController::SetTargetIndex(int index) {
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    auto sprite = UIFactory::Instance()->GetMonsterTargetSprite(index);
    for (engine::Image* marker : {v->playerTargetImage.Get(), v->enemyTargetImage.Get()})
        if (marker) marker->sprite = sprite;
}

void MonsterThumbnailController::SetIsPlayer(bool isPlayer) {
    if (MonsterThumbnailView* v = view.Get()) {
        SetActive(v->playerTargetImage, isPlayer);
        SetActive(v->enemyTargetImage, !isPlayer);
    }
}

void MonsterThumbnailController::SetLevelVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->levelText, visible);
}

void MonsterThumbnailController::SetRarityVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->rarityImage, visible);
}

void MonsterThumbnailController::SetLongPressDelegate(std::function<void(int)> longPressDelegate,
                                                      float targetTime) {
    m_LongPressDelegate = std::move(longPressDelegate);
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->longPressHandler) return;
    v->longPressHandler->targetTime = targetTime;
    v->longPressHandler->SetEnabled(static_cast<bool>(m_LongPressDelegate));
}

void MonsterThumbnailController::SetSelectButtonEnabled(bool enabled) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->selectButton) v->selectButton->interactable = enabled;
}

void MonsterThumbnailController::OnSelectButtonClick() {
    // The tap that ends a hold is not a selection.
    MonsterThumbnailView* v = view.Get();
    if (v && v->longPressHandler && v->longPressHandler->IsEnabled() && v->longPressHandler->isLongPressed())
        return;
    if (selectDelegate) selectDelegate(m_Id);
}

void MonsterThumbnailController::Update() {
    if (m_PictureLoadID < 0 || !TextureLoadMgr::isLoaded(m_PictureLoadID)) return;
    MonsterThumbnailView* v = view.Get();
    if (v && v->monsterImage && !TextureLoadMgr::isError(m_PictureLoadID)) {
        if (auto sprite = TextureLoadMgr::GetSprite(m_PictureLoadID)) {
            v->monsterImage->sprite = sprite;
            SetActive(v->monsterImage, true);
        }
    }
    ForgetPicture();
}
