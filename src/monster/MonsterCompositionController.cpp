/*
 * Builds the composition screen from four templates and passes calls on to its two windows and its
 * dialog. Awake creates the main view first, because the other three are placed under roots found
 * in it. From then on each method forwards to a child if that child exists, and taps come back
 * through the callbacks the owner has set. A missing child is skipped, so the rest of the screen
 * goes on working.
 */
#include "monster/MonsterCompositionController.h"

#include <utility>

#include "engine/assets/Template.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowBController.h"
#include "monster/MonsterMessageDialogCController.h"

namespace {

// Gives null both when the template can't be created and when it lacks a T on its top object.
template <class T>
T* MakeUnder(const std::string& path, engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate(path, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void MonsterCompositionController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<MonsterCompositionView>() : nullptr;
    MonsterCompositionView* v = view.Get();
    // Without the view there are no roots to build under, so the windows and the dialog stay
    // empty.
    if (!v) return;
    windowA = MakeUnder<MonsterCompositionWindowAController>(prefWindowA, v->windowARoot.Get());
    if (windowA)
        windowA->onMonsterSelect = DelegateCall(this, &MonsterCompositionController::onBaseMonsterSelect);
    windowB = MakeUnder<MonsterCompositionWindowBController>(prefWindowB, v->windowBRoot.Get());
    if (windowB) {
        // The handler is read at the time of the drop, so the owner may set or replace it after
        // Awake.
        windowB->onFeedDrop = engine::IfAlive(this, [](MonsterCompositionController& self, int n) {
            if (self.onFeedMonsterDrop) self.onFeedMonsterDrop(n);
        });
        windowB->onAllFeedSelect = DelegateCall(this, &MonsterCompositionController::onAllFeedMonsterSelect);
    }
    messageC = MakeUnder<MonsterMessageDialogCController>(prefMessageC, v->messageCRoot.Get());
}

void MonsterCompositionController::Open(const PlayerMonsterInfo& base,
                                        const std::vector<PlayerMonsterInfo>* feeds, int exp, Action onOpen) {
    // onOpen goes to window A alone, or is called at once if that window is missing. Window B gets
    // no callback, so the caller isn't told twice.
    if (MonsterCompositionWindowAController* a = windowA.Get()) {
        a->Open(base, std::move(onOpen));
        a->SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode::Composition);
    } else if (onOpen) {
        onOpen();
    }
    if (MonsterCompositionWindowBController* b = windowB.Get()) {
        // Bound at open, when the caller has set its handlers: without a feed handler the feed
        // window stays silent on a tap.
        b->onFeedSelect = nullptr;
        if (onFeedMonsterSelect)
            b->onFeedSelect = engine::IfAlive(this, [](MonsterCompositionController& self, int n) {
                // Checked again, since the owner may have cleared its handler between opening and
                // the tap.
                if (self.onFeedMonsterSelect) self.onFeedMonsterSelect(n);
            });
        b->Open(feeds, exp, nullptr);
    }
}

// As in Open, window A carries the callback. The feed window and the dialog are told to close
// without one, so onClose doesn't wait for them.
void MonsterCompositionController::Close(Action onClose) {
    if (MonsterCompositionWindowAController* a = windowA.Get())
        a->Close(std::move(onClose));
    else if (onClose)
        onClose();
    if (MonsterCompositionWindowBController* b = windowB.Get()) b->Close(nullptr);
    if (MonsterMessageDialogCController* c = messageC.Get()) c->Close(nullptr);
}

// The third argument is an empty action, so nothing is reported through it. If the dialog is
// missing, onOK is dropped without being called.
void MonsterCompositionController::ShowDecideDialog(const std::string& message, Action onOK) {
    if (MonsterMessageDialogCController* c = messageC.Get()) c->Open(message, std::move(onOK), Action());
}

void MonsterCompositionController::CloseDialog() {
    if (MonsterMessageDialogCController* c = messageC.Get()) c->Close(nullptr);
}

void MonsterCompositionController::SetDecideDialogMessage(const std::string& message) {
    if (MonsterMessageDialogCController* c = messageC.Get()) c->SetMessage(message);
}

void MonsterCompositionController::SetDecideButtonEnabled(bool enabled) {
    if (MonsterMessageDialogCController* c = messageC.Get()) c->SetDecideButtonEnabled(enabled);
}

void MonsterCompositionController::SetBaseMonsterInfo(const PlayerMonsterInfo& base) {
    if (MonsterCompositionWindowAController* a = windowA.Get()) a->SetMonsterInfo(base);
}

void MonsterCompositionController::SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>* feeds) {
    if (MonsterCompositionWindowBController* b = windowB.Get()) b->SetFeedMonsterInfoList(feeds);
}

void MonsterCompositionController::SetExp(int exp) {
    if (MonsterCompositionWindowBController* b = windowB.Get()) b->SetExp(exp);
}
