/*
 * Fills the screen for a single summoned monster from its result data. Awake must run first,
 * because it builds the view from its template and connects the decide button. Open then writes
 * the monster's texts, icons and stars, and adds a separate panel when the monster came with an
 * additional passive skill. Neither Open nor Close plays an animation here, so both run their
 * callback before they return.
 */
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
    // Star i is lit when i is not above the rarity's number, so a rarity of value 2 lights stars
    // 0, 1 and 2, three in all. Empty slots in the list are passed over.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->SetEnabled(static_cast<int>(i) <= static_cast<int>(rarity));
}

}  // namespace

std::string SummonResultController::CategoryText(const MonsterMasterInfo& monster) {
    // Takes two lookups: the first fetches a format, the category's number is put into it, and the
    // finished string is the key for the second.
    const std::string key = engine::Format(TextManager::GetText(AllText::CommonMonsterCategoryFormat),
                                           static_cast<int>(monster.monsterCategory));
    return TextManager::GetText(key);
}

// ---- single result

void SummonResultController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
        view = go->GetComponent<SummonResultView>();
    // The template may fail to load or lack the view component, and then no button is connected.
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
        // A panel left from an earlier Open is destroyed first, or the new one would lie on top of
        // it.
        if (SummonResultPassiveSkillView* old = passiveSkillView.Get())
            engine::Object::Destroy(old->gameObject());
        // Cleared before the new panel is made, so a failed template leaves an empty reference
        // instead of one to the destroyed panel.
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
    // Runs even when the view or the monster is missing, so a caller waiting for the end is not
    // left hanging.
    if (onAnimationEnd) onAnimationEnd();
}

void SummonResultController::Close(std::function<void()> onAnimaionEnd) {
    if (onAnimaionEnd) onAnimaionEnd();
}

// ---- monster entry

// ---- item entry

// ---- result window
