/*
 * Runs the feed window: it builds the slots, fills them from the caller's list and passes taps on
 * as slot numbers. Awake creates the view and one thumbnail for each slot, and the other methods
 * depend on that. Open fills the slots and the experience text before it starts the animation,
 * while Close only plays its animation and leaves the contents alone. If the view could not be
 * made, nothing is drawn but the callbacks of Open and Close still run, so a caller waiting for
 * them is not held up.
 */
#include "monster/MonsterCompositionWindowBController.h"

#include <utility>

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterScreenParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

void MonsterCompositionWindowBController::Awake() {
    // The path is read once, here, so changing prefView afterwards has no effect on this window.
    // Both early returns below leave the thumbnail list empty, and GetThumbnail then answers null
    // for each slot.
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    view = go->GetComponent<MonsterCompositionWindowBView>();
    MonsterCompositionWindowBView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->decideButton.Get(),
                                   DelegateCall(this, &MonsterCompositionWindowBController::onAllFeedSelect));
    for (size_t i = 0; i < v->monsterViewList.size(); ++i) {
        // A fresh constant for each pass, captured by value below, so each button keeps its own
        // number. Capturing the loop counter by reference would leave the handlers with a dangling
        // reference once the loop ends.
        const int slot = static_cast<int>(i);
        const DoravazUzuroPlateMemberView& sv = v->monsterViewList[i];
        UIUtil::SetButtonClickListener(
            sv.dropButton.Get(), engine::IfAlive(this, [slot](MonsterCompositionWindowBController& self) {
                // The callback is looked up at the moment of the tap, so it may be set or replaced
                // after Awake.
                if (self.onFeedDrop) self.onFeedDrop(slot);
            }));
        MonsterThumbnailController* thumb =
            UIFactory::Exists() ? UIFactory::Instance()->MakeMonsterThumbnail() : nullptr;
        // Added even when it is null, so that the position in the list stays equal to the slot
        // number. If slot 2 failed and were skipped, the thumbnail of slot 3 would land at index 2
        // and show the wrong feed.
        feedMonsterThumbnailList.emplace_back(thumb);
        if (!thumb) continue;
        if (engine::Transform* root = sv.monsterPanelRoot.Get()) thumb->transform()->SetParent(root, false);
        // The slot is what is reported; the thumbnail's own id is not.
        thumb->selectDelegate = engine::IfAlive(this, [slot](MonsterCompositionWindowBController& self, int) {
            // Without a listener the tap is dropped before the sound, so the OK sound is heard
            // only when someone was told of the choice.
            if (!self.onFeedSelect) return;
            self.onFeedSelect(slot);
            SoundManager::PlaySE("COMMON_OK", false);
        });
    }
}

void MonsterCompositionWindowBController::Open(const std::vector<PlayerMonsterInfo>* list, int exp,
                                               Action onOpen) {
    SetFeedMonsterInfoList(list);
    SetExp(exp);
    MonsterCompositionWindowBView* v = view.Get();
    if (!v) {
        // With no view there is no animation to wait for, so the callback is run at once.
        if (onOpen) onOpen();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onOpen));
}

void MonsterCompositionWindowBController::Close(Action onClose) {
    MonsterCompositionWindowBView* v = view.Get();
    if (!v) {
        if (onClose) onClose();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->closeAnimatorStateName, std::move(onClose));
}

// Goes through all kFeedNum slots whatever the length of the list. With three feeds, slots 0 to 2
// are filled and slots 3 and 4 show the guide text; a sixth feed would be ignored, and a null list
// empties every slot. The thumbnails are filled only during this call, so after changing the list
// the caller has to call this again.
void MonsterCompositionWindowBController::SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>* list) {
    feedMonsterInfoList = list;
    for (int n = 0; n < kFeedNum; ++n) {
        MonsterThumbnailController* thumb = GetThumbnail(n);
        if (!thumb) continue;
        // Run for filled and empty slots alike, and before anything is set, so the new contents
        // are applied after the reset and not wiped by it.
        thumb->Init();
        const PlayerMonsterInfo* feed =
            list && n < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(n)] : nullptr;
        // A feed whose master data cannot be found is treated like an empty slot, since the
        // thumbnail needs both.
        auto mast = feed ? MonsterLogic::MasterOf(*feed) : nullptr;
        if (feed && mast) {
            thumb->SetMonsterInfo(mast.get(), feed->level, feed->playerMonsterID);
            thumb->SetLevelVisible(true);
            thumb->SetRarityVisible(true);
        } else {
            thumb->SetLevelVisible(false);
            thumb->SetRarityVisible(false);
            if (MonsterThumbnailView* tv = thumb->view.Get())
                monster_parts::SetText(
                    tv->guideText,
                    TextManager::GetText(AllText::HomeMonsterCompositionPanelGuideSelectMember));
        }
    }
}

void MonsterCompositionWindowBController::SetExp(int exp) {
    // Without a view the value is dropped, not kept for later.
    if (MonsterCompositionWindowBView* v = view.Get())
        monster_parts::SetText(
            v->expText,
            engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionAddExpFormat), exp));
}

MonsterThumbnailController* MonsterCompositionWindowBController::GetThumbnail(int slot) const {
    // The bound is the real number of thumbnails, not kFeedNum, so it also holds when the view has
    // fewer slots or Awake stopped early. The size is cast to int so that the comparison stays
    // signed. A slot in range can still give null if its thumbnail could not be made, so callers
    // have to check.
    if (slot < 0 || slot >= static_cast<int>(feedMonsterThumbnailList.size())) return nullptr;
    return feedMonsterThumbnailList[static_cast<size_t>(slot)].Get();
}
