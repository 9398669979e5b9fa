/*
 * Fills one row of the result list for an item prize. Awake finds the row's view on the same
 * object, and Open writes the name with the amount, attaches a new icon and, for a box prize,
 * shows how many are left. Open and Close both run their callback at once.
 */
#include "summon/SummonResultItemListController.h"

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

void Attach(engine::Transform* child, const engine::Ref<engine::GameObject>& root) {
    // With either side missing the icon is left where the factory put it.
    if (child && root) child->SetParent(root->transform(), false);
}

std::string RestText(const SummonResultPrizeData& prize) {
    // The number left is the limit less the prizes already won: with a limit of 10 and 3 won, the
    // text shows 7.
    return engine::Format(TextManager::GetText(AllText::BoxSummonResultPrizeRestNumFormat),
                          prize.maxWinCount() - prize.winCount());
}

}  // namespace

void SummonResultItemListController::Awake() {
    view = gameObject()->GetComponent<SummonResultPrizeListView>();
}

void SummonResultItemListController::Open(const SummonResultItemData& resultData,
                                          std::function<void()> onAnimationEnd) {
    if (SummonResultPrizeListView* v = view.Get()) {
        // An item without master data gets an empty name, but its amount is still written.
        const std::string name = resultData.itemMast ? resultData.itemMast->name : std::string();
        // Formatted in two steps: the inner call turns the amount into its own text, and the outer
        // one puts the name and a space before it.
        Write(v->prizeNameText,
              engine::Format(
                  "{0} {1}", name,
                  engine::Format(TextManager::GetText(AllText::CommonItemNumFormat), resultData.itemNum)));
        if (UIFactory* factory = UIFactory::Instance())
            if (ItemIconController* icon = factory->MakeItemIcon()) {
                icon->SetItemMast(resultData.itemMast, eObjectType::Item);
                icon->SetItemNumVisible(false);
                // The row's icon is for display only, so its button is switched off; the amount is
                // hidden on it because the name text already carries it.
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
