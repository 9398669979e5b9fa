/*
 * Builds one monster thumbnail from a view template and keeps it filled. Awake creates the view,
 * connects the select button and the hold detector to the delegates, which receive m_Id, and ends
 * with Init, the empty state. Pictures arrive asynchronously: LoadThumbnail stores the request in
 * m_PictureLoadID, and UpdatePicture, run at once and again on each Update, puts the finished
 * sprite in place and releases the request. The setters that write to the view skip parts that are
 * not there, so a value set before Awake does not reach the screen.
 */
#include "monster/MonsterThumbnailController.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionWindowController.h"
#include "net/TextureLoadMgr.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {
// An unset reference is skipped, which lets a view template leave parts out.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
// For components this switches the whole node, children included, unlike SetEnabled, which touches
// the component alone. A GameObject reference takes the plain overload above, since a non-template
// match is preferred.
template <class T>
void SetActive(const engine::Ref<T>& c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
}  // namespace

// When the template gives no view, the method stops early and view stays unset; this is why the
// other methods test it again.
void MonsterThumbnailController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<MonsterThumbnailView>();
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    // No animation until Open, Close or PlayAnimation.
    if (v->animator) v->animator->SetEnabled(false);
    SetActive(v->monsterImage, false);
    SetActive(v->guideText, true);
    if (v->guideTextAnimator) v->guideTextAnimator->SetEnabled(false);
    UIUtil::SetButtonClickListener(v->selectButton.Get(),
                                   engine::IfAlive(this, &MonsterThumbnailController::OnSelectButtonClick));
    if (LongPressHandler* lp = v->longPressHandler.Get()) {
        // Registered once here, the listener reads longPressDelegate and m_Id when the hold
        // happens, so both may change later without registering again.
        lp->onLongPress.AddListener(engine::IfAlive(this, [](MonsterThumbnailController& s) {
            if (s.longPressDelegate) s.longPressDelegate(s.m_Id);
        }));
        // The detector stays off until SetLongPressDelegate supplies a callback that is not empty.
        lp->SetEnabled(false);
    }
    // Init releases a pending load and hides the picture, so the monster has to be set after this
    // point.
    Init();
}

// A load still pending has to be given back here, because no later Update will do it.
void MonsterThumbnailController::OnDestroy() {
    ForgetPicture();
}

void MonsterThumbnailController::ForgetPicture() {
    // Loads are shared and counted: release ours only.
    if (m_PictureLoadID >= 0) TextureLoadMgr::Unload(m_PictureLoadID, false);
    // -1 means no load is held, which makes a second call harmless and stops UpdatePicture from
    // polling.
    m_PictureLoadID = -1;
}

// Resets texts, badges, markers, picture and button. The id, delegates, element frame, level and
// rarity keep their values, so a reused thumbnail needs them set again.
void MonsterThumbnailController::Init() {
    ForgetPicture();
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    if (v->sortText) v->sortText->text.clear();
    if (v->guideText) v->guideText->text.clear();
    SetActive(v->numberRoot, false);
    SetIsLock(false);
    SetActive(v->newRoot, false);
    SetActive(v->disableRoot, false);
    SetActive(v->checkRoot, false);
    SetActive(v->playerTargetImage, false);
    SetActive(v->enemyTargetImage, false);
    SetActive(v->monsterImage, false);
    SetSelectButtonEnabled(true);
}

// Without a view the state name is empty, but it is not used: PlayAnimation then goes straight to
// the callback.
void MonsterThumbnailController::Open(std::function<void()> onAnimationEnd) {
    MonsterThumbnailView* v = view.Get();
    PlayAnimation(v ? v->openAnimatorStateName : std::string(), std::move(onAnimationEnd));
}

void MonsterThumbnailController::Close() {
    MonsterThumbnailView* v = view.Get();
    PlayAnimation(v ? v->closeAnimatorStateName : std::string(), nullptr);
}

// With nothing to play, the callback runs immediately, before this method returns, so a caller
// waiting for the end is not left hanging.
void MonsterThumbnailController::PlayAnimation(const std::string& stateName,
                                               std::function<void()> onAnimationEnd) {
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    // Awake switched the animator off, so it must be on before the routine starts waiting for the
    // state to end.
    v->animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, stateName, std::move(onAnimationEnd)));
}

void MonsterThumbnailController::SetElement(eElement element) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->frameImage) v->frameImage->sprite = UIFactory::Instance()->GetIconFrameSprite(element);
}

void MonsterThumbnailController::LoadThumbnail(const std::string& modelName) {
    // The picture shown stays until the new one has loaded; the earlier load is released.
    ForgetPicture();
    // An empty name only cancels the pending load; the sprite and its visibility stay as they are,
    // and callers that want an empty panel hide the image themselves.
    if (modelName.empty()) return;
    m_PictureLoadID = TextureLoadMgr::LoadReq_MonsterThumbnail(modelName);
    // Asking at once shows a picture that is already loaded without waiting for the next Update.
    UpdatePicture();
}

// The id reported to the delegates is playerMonsterID, or 0 for no monster.
void MonsterThumbnailController::SetMonsterInfo(const PlayerMonsterInfo* monsterInfo) {
    if (!monsterInfo) {
        SetMonsterInfo(static_cast<const MonsterMasterInfo*>(nullptr), 0, 0);
        return;
    }
    SetMonsterInfo(monsterInfo->monsterMaster().get(), monsterInfo->level, monsterInfo->playerMonsterID);
}

void MonsterThumbnailController::SetMonsterInfo(const MonsterMasterInfo* monsterMast, int level, int id) {
    m_Id = id;
    SetLevelVisible(monsterMast != nullptr);
    SetRarityVisible(monsterMast != nullptr);
    if (!monsterMast) {
        SetElement(eElement::Void);
        // The pending load must go as well as the image: if it finished later, UpdatePicture would
        // switch the picture on again in an empty panel.
        ForgetPicture();
        SetThumbnailVisible(false);
        return;
    }
    SetMonsterInfo(monsterMast->modelName, monsterMast->element, monsterMast->rarity, level, id);
}

// Writes level and rarity but does not make them visible. The overload taking a master record does
// that first; after a call that hid them, a direct caller has to show them itself.
void MonsterThumbnailController::SetMonsterInfo(const std::string& modelName, eElement element,
                                                eMonsterRarity rarity, int level, int id) {
    m_Id = id;
    LoadThumbnail(modelName);
    SetElement(element);
    SetLevel(level);
    SetRarity(rarity);
}

// For a picture without a particular monster behind it: level and rarity are hidden and m_Id keeps
// its earlier value.
void MonsterThumbnailController::SetMonsterInfo(const std::string& modelName, eElement element) {
    LoadThumbnail(modelName);
    SetElement(element);
    SetLevelVisible(false);
    SetRarityVisible(false);
}

// The slot index serves as the id here, so a tap reports which target slot was chosen, even for an
// empty slot.
void MonsterThumbnailController::SetBattleMonsterInfo(int index, const BattleMonsterInfo* info,
                                                      bool isPlayer) {
    m_Id = index;
    SetLevelVisible(false);
    SetRarityVisible(false);
    if (!info) {
        SetElement(eElement::Void);
        ForgetPicture();
        SetThumbnailVisible(false);
        return;
    }
    // A battle unit carries a model index rather than a name, so the name that the texture request
    // needs is derived from it.
    const MonsterModelIDMasterInfo id(info->m_MdlIdx);
    LoadThumbnail(BattleTestParamLoader::EncodeModelName(id));
    SetElement(info->m_Element);
    SetTargetIndex(index);
    SetIsPlayer(isPlayer);
}

// Both markers get the same sprite and SetIsPlayer decides which one is seen, so the two calls
// work in either order.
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

void MonsterThumbnailController::SetLevel(int level) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->levelText)
        v->levelText->text = engine::Format(TextManager::GetText(AllText::CommonLevelFormat), level);
}

void MonsterThumbnailController::SetLevelVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->levelText, visible);
}

void MonsterThumbnailController::SetRarity(eMonsterRarity rarity) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->rarityImage) v->rarityImage->sprite = UIFactory::Instance()->GetIconRaritySprite(rarity);
}

void MonsterThumbnailController::SetRarityVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->rarityImage, visible);
}

void MonsterThumbnailController::SetSortText(const std::string& text) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->sortText) v->sortText->text = text;
}

void MonsterThumbnailController::SetGuideText(const std::string& text) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->guideText) v->guideText->text = text;
}

void MonsterThumbnailController::SetGuideTextColor(engine::Color color) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->guideText) v->guideText->color = color;
}

void MonsterThumbnailController::SetGuideTextLineSpacing(float spacing) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->guideText) v->guideText->lineSpacing = spacing;
}

void MonsterThumbnailController::SetThumbnailVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->monsterImage, visible);
}

void MonsterThumbnailController::SetNumberVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->numberRoot, visible);
}

void MonsterThumbnailController::SetNumber(int number) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->numberText) v->numberText->text = std::to_string(number);
}

void MonsterThumbnailController::SetIsLock(bool isLock) {
    MonsterThumbnailView* v = view.Get();
    if (!v) return;
    // The node stays; only its drawing follows the flag.
    if (v->lockImage) v->lockImage->SetEnabled(isLock);
    // The lock's animator is switched off for both values of the flag, so the icon is shown still.
    if (v->lockAnimator) v->lockAnimator->SetEnabled(false);
}

void MonsterThumbnailController::SetIsNew(bool isNew) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->newRoot, isNew);
}

void MonsterThumbnailController::SetIsCheck(bool isCheck) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->checkRoot, isCheck);
}

void MonsterThumbnailController::SetDisableImageVisible(bool visible) {
    if (MonsterThumbnailView* v = view.Get()) SetActive(v->disableRoot, visible);
}

// Overlay and button change together. SetDisableImageVisible alone shows the overlay while the
// button keeps responding.
void MonsterThumbnailController::SetIsDisable(bool disable) {
    SetDisableImageVisible(disable);
    SetSelectButtonEnabled(!disable);
}

void MonsterThumbnailController::SetSoundCommonOk(bool flag, int type) {
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->soundPlayer) return;
    v->soundPlayer->SetEnabled(flag);
    // The sound is changed even when the player is being switched off. Any value other than -1 is
    // cast without a check, so it must be a valid SEType.
    if (type != -1) v->soundPlayer->se = static_cast<UIButtonSoundPlayer::SEType>(type);
}

// Starts the guide text's animator; UpdateGuideTextBlink then calls back with this thumbnail and
// the new count whenever the number of completed loops changes.
void MonsterThumbnailController::PlayGuideTextBlinkAnimation(
    std::function<void(MonsterThumbnailController*, int)> callback) {
    onGuideTextBlink = std::move(callback);
    m_GuideTextBlinkCount = 0;
    MonsterThumbnailView* v = view.Get();
    if (v && v->guideTextAnimator) v->guideTextAnimator->SetEnabled(true);
}

// Callback and count are kept; the reports end because UpdateGuideTextBlink ignores a disabled
// animator.
void MonsterThumbnailController::StopGuideTextBlinkAnimation() {
    MonsterThumbnailView* v = view.Get();
    if (v && v->guideTextAnimator) v->guideTextAnimator->SetEnabled(false);
}

void MonsterThumbnailController::SetLongPressDelegate(std::function<void(int)> callback, float targetTime) {
    longPressDelegate = std::move(callback);
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->longPressHandler) return;
    v->longPressHandler->targetTime = targetTime;
    // An empty callback turns the detector off, so passing nullptr is the way to remove hold
    // handling.
    v->longPressHandler->SetEnabled(static_cast<bool>(longPressDelegate));
}

// Each call replaces the monster and the root, but the detector is added on the first call only.
// Its listener reads the two members when the hold fires, so later calls just change what the
// window will show.
void MonsterThumbnailController::OnLongPress(const MonsterMasterInfo& monsterInfo, engine::Transform* root) {
    m_DescriptionMonster = monsterInfo;
    m_DescriptionRoot = root;
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->selectButton || m_DescriptionLongPress) return;
    // A detector of its own, added once; the owner's hold detector stays as it was.
    LongPressHandler* lp = v->selectButton->gameObject()->AddComponent<LongPressHandler>();
    lp->targetTime = 0.6f;
    lp->onLongPress.AddListener(engine::IfAlive(this, [](MonsterThumbnailController& s) {
        MonsterDescriptionWindowController* window = UIFactory::Instance()->MakeMonsterDescriptionWindow();
        if (!window) return;
        engine::Transform* parent = s.m_DescriptionRoot.Get();
        if (parent) window->transform()->SetParent(parent, false);
        window->Init(s.m_DescriptionMonster, parent);
        s.m_Description = window;
    }));
    m_DescriptionLongPress = lp;
}

void MonsterThumbnailController::SetSelectButtonEnabled(bool enabled) {
    MonsterThumbnailView* v = view.Get();
    if (v && v->selectButton) v->selectButton->interactable = enabled;
}

void MonsterThumbnailController::OnSelectButtonClick() {
    // The tap that ends a hold is not a selection.
    MonsterThumbnailView* v = view.Get();
    // Either detector may have seen the hold, the owner's or the one from OnLongPress. A disabled
    // one is not asked, so its state cannot block taps.
    for (LongPressHandler* lp : {v ? v->longPressHandler.Get() : nullptr, m_DescriptionLongPress.Get()})
        if (lp && lp->IsEnabled() && lp->isLongPressed()) return;
    if (selectDelegate) selectDelegate(m_Id);
}

void MonsterThumbnailController::UpdateGuideTextBlink() {
    MonsterThumbnailView* v = view.Get();
    if (!v || !v->guideTextAnimator || !v->guideTextAnimator->IsEnabled()) return;
    // The whole part of the normalized time is the number of finished loops: 0.8 gives 0, and 2.3
    // gives 2.
    const int n = static_cast<int>(v->guideTextAnimator->GetNormalizedTime());
    // Frames within the same loop report nothing. A slow frame that skips loops reports once: with
    // a count of 1 and a time of 3.2, the callback gets 3 and never 2.
    if (n == m_GuideTextBlinkCount) return;
    // Stored before the callback, so GuideTextBlinkCount already returns the new number inside it.
    m_GuideTextBlinkCount = n;
    if (onGuideTextBlink) onGuideTextBlink(this, n);
}

void MonsterThumbnailController::UpdatePicture() {
    if (m_PictureLoadID < 0) return;
    // A failed load is dropped without a retry, and whatever picture was shown before remains.
    if (TextureLoadMgr::isError(m_PictureLoadID)) {
        ForgetPicture();
        return;
    }
    if (!TextureLoadMgr::isLoaded(m_PictureLoadID)) return;
    MonsterThumbnailView* v = view.Get();
    if (v && v->monsterImage) {
        if (auto sprite = TextureLoadMgr::GetSprite(m_PictureLoadID)) {
            v->monsterImage->sprite = sprite;
            // The image node is off after Init and in an empty panel, so it is switched on only
            // when there is a sprite to show.
            SetActive(v->monsterImage, true);
        }
    }
    // Reached even when the view or the sprite is absent, so a finished request is released once
    // and not polled every frame.
    ForgetPicture();
}

void MonsterThumbnailController::Update() {
    UpdateGuideTextBlink();
    UpdatePicture();
}
