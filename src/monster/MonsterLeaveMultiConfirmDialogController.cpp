/*
 * Shows a chosen set of monsters in a confirmation window. Awake makes the view and wires its
 * buttons; Open with a list copies and sorts the monsters, has OnUpdateMonsterInfo fill the view's
 * anchors, then hands over to the other Open for the animation. Every step looks the view up again
 * and copes with its absence.
 */
#include "monster/MonsterLeaveMultiConfirmDialogController.h"

#include <algorithm>
#include <utility>

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "monster/MonsterScreenParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"

void MonsterLeaveMultiConfirmDialogController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<MonsterLeaveMultiConfirmDialogView>() : nullptr;
    MonsterLeaveMultiConfirmDialogView* v = view.Get();
    if (!v) return;
    // The listener gets this object and the address of the member, not its present content,
    // because the opener has yet to set onCancel and onOK when Awake runs.
    UIUtil::SetButtonClickListener(v->cancelButton.Get(),
                                   DelegateCall(this, &MonsterLeaveMultiConfirmDialogController::onCancel));
    UIUtil::SetButtonClickListener(v->okButton.Get(),
                                   DelegateCall(this, &MonsterLeaveMultiConfirmDialogController::onOK));
}

void MonsterLeaveMultiConfirmDialogController::Open(const std::vector<PlayerMonsterInfo>& list,
                                                    Action onAnimationEnd) {
    monsterInfoList.clear();
    // CopyTo writes into an existing record, so the elements are made first. Sorting then works on
    // these copies and leaves the caller's order alone. The argument must not be monsterInfoList
    // itself, which has just been emptied.
    monsterInfoList.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) list[i].CopyTo(monsterInfoList[i]);
    auto rarity = [](const PlayerMonsterInfo& m) {
        auto mast = MonsterLogic::MasterOf(m);
        // A monster without master data counts as -1 and so sorts behind those with a rarity of 0
        // or more.
        return mast ? static_cast<int>(mast->rarity) : -1;
    };
    std::stable_sort(monsterInfoList.begin(), monsterInfoList.end(),
                     [&](const PlayerMonsterInfo& a, const PlayerMonsterInfo& b) {
                         const int ra = rarity(a), rb = rarity(b);
                         // Equal rarities fall back to the lower id. Rarities 3, 5, 5 with ids 10,
                         // 8, 2 come out as ids 2, 8, 10.
                         return ra != rb ? ra > rb : a.playerMonsterID < b.playerMonsterID;
                     });
    // The pictures are put in place before the window starts to move.
    OnUpdateMonsterInfo();
    Open(std::move(onAnimationEnd));
}

void MonsterLeaveMultiConfirmDialogController::Open(Action onAnimationEnd) {
    MonsterLeaveMultiConfirmDialogView* v = view.Get();
    if (!v) {
        // With no view there is nothing to animate, yet the callback still runs, so a caller
        // waiting for the end is not left hanging.
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterLeaveMultiConfirmDialogController::Close(Action onAnimationEnd) {
    MonsterLeaveMultiConfirmDialogView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->closeAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterLeaveMultiConfirmDialogController::OnUpdateMonsterInfo() {
    MonsterLeaveMultiConfirmDialogView* v = view.Get();
    if (!v) return;
    // The anchors set the count, not the monsters. With 10 anchors and 3 monsters, anchors 0 to 2
    // get a picture and 3 to 9 are just emptied; with 12 monsters the last two in sort order stay
    // in the list without a picture.
    for (size_t i = 0; i < v->monsterThumbnailRootList.size(); ++i) {
        engine::Transform* root = v->monsterThumbnailRootList[i].Get();
        if (!root) continue;
        // Destroy takes effect at the frame's end: unparent first so the anchor is empty now.
        while (root->childCount() > 0) {
            engine::GameObject* child = root->GetChild(0)->gameObject();
            // This also ends the loop: childCount falls by one on each pass, which Destroy alone
            // would not bring about within the frame.
            child->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(child);
        }
        if (i >= monsterInfoList.size() || !UIFactory::Exists()) continue;
        MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail();
        if (!thumb) continue;
        const PlayerMonsterInfo& m = monsterInfoList[i];
        thumb->Init();
        thumb->SetMonsterInfo(MonsterLogic::MasterOf(m).get(), m.level, m.playerMonsterID);
        thumb->transform()->SetParent(root, false);
        thumb->Open();
    }
}
