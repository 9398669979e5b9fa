/*
 * Builds the prize window from templates and fills it. Waking instantiates the window view and
 * wires its button; opening writes the title, adds one entry per usable prize and then starts the
 * open animation. The view found at waking is kept in windowView, where the later steps look for
 * it, so Awake has to run before Open for the title, scroll area and animator to be reached.
 */
#include "summon/SummonResultMonsterWindowController.h"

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
    // Entries belong under the scroll rect's content so that they scroll. If the view, its scroll
    // rect or the content is missing, they go under the controller's own transform instead of
    // being dropped.
    engine::Transform* content =
        v && v->scrollRect && v->scrollRect->content ? v->scrollRect->content.Get() : transform();
    // Entries are appended to whatever the parent already holds, so calling this twice shows both
    // lists.
    for (const auto& prize : prizeDataList) {
        if (!prize) continue;
        engine::GameObject* go = engine::Template::Instantiate(prefListEntry, content);
        if (!go) continue;
        if (prize->prizeType() == eObjectType::Monster) {
            // The cast is unchecked and rests on prizeType(). It shares ownership, so the entry
            // can keep the record after the list is gone.
            auto monster = std::static_pointer_cast<const SummonResultMonsterData>(prize);
            go->AddComponent<SummonResultMonsterListController>()->Open(monster, nullptr);
        } else {
            // Any kind other than Monster is taken to be item data, so a new prize kind needs its
            // own branch before this one.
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
