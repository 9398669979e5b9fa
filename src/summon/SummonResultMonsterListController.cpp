/*
 * Fills one row of the result list for a monster prize and keeps it alive afterwards. Awake finds
 * the row's view and turns on the parts that only monsters use. Open stores the shared data,
 * writes the texts, stars and thumbnail, and picks the background for an additional passive skill.
 * From then on Update swaps the skill text between a title and the skill's name, using the stored
 * data and a timer that Open resets.
 */
#include "summon/SummonResultMonsterListController.h"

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
    // The comparison includes the rarity's own number, so value 0 still lights one star and value
    // 3 lights four.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->SetEnabled(static_cast<int>(i) <= static_cast<int>(rarity));
}

void Attach(engine::Transform* child, const engine::Ref<engine::GameObject>& root) {
    if (child && root) child->SetParent(root->transform(), false);
}

std::string RestText(const SummonResultPrizeData& prize) {
    // With a limit of 5 and 2 already won, the text shows 3 left.
    return engine::Format(TextManager::GetText(AllText::BoxSummonResultPrizeRestNumFormat),
                          prize.maxWinCount() - prize.winCount());
}

}  // namespace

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
    // Kept as a shared pointer because Update reads it on later frames, when the caller's own copy
    // may be gone.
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
    // Starting from zero makes the title come first, for a full second, before the skill's name.
    effectTimer = 0;
    if (v) {
        const bool extra = resultData && resultData->additionalPassiveSkillMast;
        // A big win counts only together with a skill, so at most one of the two backgrounds below
        // is shown, and neither without a skill.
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
    // Time is added before the checks, so the timer also runs in rows without a skill, where
    // nothing reads it.
    effectTimer += GlobalMgr::GetDeltaTime();
    SummonResultPrizeListView* v = view.Get();
    if (!v || !resultData || !resultData->additionalPassiveSkillMast) return;
    // The remainder lies from 0 up to but not including 2, so the phase is 0 or 1. At 0.5 seconds
    // it is 0 and the title shows, at 1.3 it is 1 and the name shows, and at 2.4 the remainder 0.4
    // brings the title back.
    const int phase = static_cast<int>(std::fmod(effectTimer, 2.0f));
    Write(v->additionalPassiveSkillText,
          phase == 1 ? resultData->additionalPassiveSkillMast->name
                     : TextManager::GetText(AllText::HomeSummonAdditionalPassiveSkillTitle));
}
