#include "summon/SummonResultController.h"

#include <cmath>

#include "data/ItemIconController.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/MonsterThumbnailController.h"
#include "summon/SummonViewAnimation.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

namespace {

void SetStars(const std::vector<engine::Ref<engine::Image>>& stars, eMonsterRarity rarity) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->SetEnabled(static_cast<int>(i) <= static_cast<int>(rarity));
}

void Attach(engine::Transform* child, const engine::Ref<engine::GameObject>& root) {
    if (child && root) child->SetParent(root->transform(), false);
}

std::string RestText(const SummonResultPrizeData& prize) {
    return engine::Format(TextManager::GetText(AllText::BoxSummonResultPrizeRestNumFormat),
                          prize.maxWinCount() - prize.winCount());
}

}  // namespace

std::string SummonResultController::CategoryText(const MonsterMasterInfo& monster) {
    const std::string key = engine::Format(TextManager::GetText(AllText::CommonMonsterCategoryFormat),
                                           static_cast<int>(monster.monsterCategory));
    return TextManager::GetText(key);
}

// ---- single result

void SummonResultController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
        view = go->GetComponent<SummonResultView>();
    if (SummonResultView* v = view.Get())
        UIUtil::SetButtonClickListener(v->decideButton.Get(),
                                       engine::IfAlive(this, &SummonResultController::OnDecideButtonClick));
}

void SummonResultController::Open(const SummonResultMonsterData& resultData,
                                  std::function<void()> onAnimationEnd) {
    SummonResultView* v = view.Get();
    const MonsterMasterInfo* monster = resultData.monsterMast.get();
    if (v && monster) {
        Write(v->monsterNameText, monster->name);
        Write(v->monsterCategoryText, CategoryText(*monster));
        if (UIFactory* factory = UIFactory::Instance()) {
            if (v->monsterRarityIconImage)
                v->monsterRarityIconImage->sprite = factory->GetRarityIconSprite(monster->rarity);
            if (v->monsterElementIconImage)
                v->monsterElementIconImage->sprite = factory->GetElementIconSprite(monster->element);
        }
        SetStars(v->monsterRarityStarImageList, monster->rarity);
    }
    if (const PassiveSkillMasterInfo* skill = resultData.additionalPassiveSkillMast.get()) {
        if (SummonResultPassiveSkillView* old = passiveSkillView.Get())
            engine::Object::Destroy(old->gameObject());
        passiveSkillView = nullptr;
        const std::string& path =
            resultData.isAdditionalPassiveSkillBigWin ? prefBigWinPassiveSkillView : prefPassiveSkillView;
        if (engine::GameObject* go = engine::Template::Instantiate(path, transform()))
            passiveSkillView = go->GetComponent<SummonResultPassiveSkillView>();
        if (SummonResultPassiveSkillView* p = passiveSkillView.Get()) {
            Write(p->nameText, skill->name);
            Write(p->descriptionText, skill->description);
        }
    }
    if (onAnimationEnd) onAnimationEnd();
}

void SummonResultController::Close(std::function<void()> onAnimaionEnd) {
    if (onAnimaionEnd) onAnimaionEnd();
}

// ---- monster entry

void SummonResultMonsterListController::Awake() {
    view = gameObject()->GetComponent<SummonResultPrizeListView>();
    if (SummonResultPrizeListView* v = view.Get()) {
        Show(v->monsterCategoryRoot, true);
        Show(v->monsterRarityStarRoot, true);
        Show(v->additionalPassiveSkillRoot, true);
    }
}

void SummonResultMonsterListController::Open(std::shared_ptr<const SummonResultMonsterData> data,
                                             std::function<void()> onAnimationEnd) {
    resultData = std::move(data);
    SummonResultPrizeListView* v = view.Get();
    const MonsterMasterInfo* monster = resultData ? resultData->monsterMast.get() : nullptr;
    if (v && monster) {
        Write(v->prizeNameText, monster->name);
        Write(v->monsterCategoryText, SummonResultController::CategoryText(*monster));
        SetStars(v->monsterRarityStarImageList, monster->rarity);
        if (UIFactory* factory = UIFactory::Instance())
            if (MonsterThumbnailController* thumb = factory->MakeMonsterThumbnail()) {
                thumb->Init();
                thumb->SetMonsterInfo(monster, 0, 0);
                thumb->SetLevelVisible(false);
                thumb->SetRarityVisible(true);
                Attach(thumb->transform(), v->prizeIconRoot);
            }
    }
    effectTimer = 0;
    if (v) {
        const bool extra = resultData && resultData->additionalPassiveSkillMast;
        const bool bigWin = extra && resultData->isAdditionalPassiveSkillBigWin;
        Show(v->additionalPassiveSkillBGRoot, extra && !bigWin);
        Show(v->bigWinAdditionalPassiveSkillBGRoot, bigWin);
        Show(v->additionalPassiveSkillText, extra);
        if (extra)
            Write(v->additionalPassiveSkillText,
                  TextManager::GetText(AllText::HomeSummonAdditionalPassiveSkillTitle));
        if (resultData && resultData->isBoxSummonPrize()) {
            Show(v->prizeNumRoot, true);
            Write(v->prizeNumText, RestText(*resultData));
        }
    }
    if (onAnimationEnd) onAnimationEnd();
}

void SummonResultMonsterListController::Close(std::function<void()> onAnimaionEnd) {
    if (onAnimaionEnd) onAnimaionEnd();
}

void SummonResultMonsterListController::Update() {
    effectTimer += GlobalMgr::GetDeltaTime();
    SummonResultPrizeListView* v = view.Get();
    if (!v || !resultData || !resultData->additionalPassiveSkillMast) return;
    const int phase = static_cast<int>(std::fmod(effectTimer, 2.0f));
    Write(v->additionalPassiveSkillText,
          phase == 1 ? resultData->additionalPassiveSkillMast->name
                     : TextManager::GetText(AllText::HomeSummonAdditionalPassiveSkillTitle));
}

// ---- item entry

void SummonResultItemListController::Awake() {
    view = gameObject()->GetComponent<SummonResultPrizeListView>();
}

void SummonResultItemListController::Open(const SummonResultItemData& resultData,
                                          std::function<void()> onAnimationEnd) {
    if (SummonResultPrizeListView* v = view.Get()) {
        const std::string name = resultData.itemMast ? resultData.itemMast->name : std::string();
        Write(v->prizeNameText,
              engine::Format(
                  "{0} {1}", name,
                  engine::Format(TextManager::GetText(AllText::CommonItemNumFormat), resultData.itemNum)));
        if (UIFactory* factory = UIFactory::Instance())
            if (ItemIconController* icon = factory->MakeItemIcon()) {
                icon->SetItemMast(resultData.itemMast, eObjectType::Item);
                icon->SetItemNumVisible(false);
                icon->SetSelectButtonEnabled(false);
                Attach(icon->transform(), v->prizeIconRoot);
            }
        if (resultData.isBoxSummonPrize()) {
            Show(v->prizeNumRoot, true);
            Write(v->prizeNumText, RestText(resultData));
        }
    }
    if (onAnimationEnd) onAnimationEnd();
}

void SummonResultItemListController::Close(std::function<void()> onAnimaionEnd) {
    if (onAnimaionEnd) onAnimaionEnd();
}

// ---- result window

void SummonResultMonsterWindowController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefWindowView, transform()))
        windowView = go->GetComponent<SummonResultMonsterWindowView>();
    if (SummonResultMonsterWindowView* v = windowView.Get())
        UIUtil::SetButtonClickListener(
            v->decideButton.Get(),
            DelegateCall(this, &SummonResultMonsterWindowController::decideButtonDelegate));
}

void SummonResultMonsterWindowController::SetTitle(const std::string& title) {
    if (windowView) Write(windowView->titleText, title);
}

void SummonResultMonsterWindowController::OpenPrizeList(const SummonResultPrizeList& prizeDataList) {
    SummonResultMonsterWindowView* v = windowView.Get();
    engine::Transform* content =
        v && v->scrollRect && v->scrollRect->content ? v->scrollRect->content.Get() : transform();
    for (const auto& prize : prizeDataList) {
        if (!prize) continue;
        engine::GameObject* go = engine::Template::Instantiate(prefListEntry, content);
        if (!go) continue;
        if (prize->prizeType() == eObjectType::Monster) {
            auto monster = std::static_pointer_cast<const SummonResultMonsterData>(prize);
            go->AddComponent<SummonResultMonsterListController>()->Open(monster, nullptr);
        } else {
            go->AddComponent<SummonResultItemListController>()->Open(
                static_cast<const SummonResultItemData&>(*prize), nullptr);
        }
    }
}

void SummonResultMonsterWindowController::Open(const std::string& title,
                                               const SummonResultPrizeList& prizeDataList,
                                               std::function<void()> onAnimationEnd) {
    SetTitle(title);
    OpenPrizeList(prizeDataList);
    SummonResultMonsterWindowView* v = windowView.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->openStateName : "",
                                 std::move(onAnimationEnd));
}

void SummonResultMonsterWindowController::Close(std::function<void()> onAnimationEnd) {
    SummonResultMonsterWindowView* v = windowView.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->closeStateName : "",
                                 std::move(onAnimationEnd));
}
