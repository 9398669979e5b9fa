/*
 * Builds the menu's view from a template under this object, wires five buttons from one table, and
 * plays the view's opening and closing animations. Awake fills the animator that Open and Close
 * hand on, so it has to run before them. A click reaches the owner through the delegate member
 * that belongs to the button.
 */
#include "monster/MonsterMainMenuController.h"

#include "engine/assets/Template.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIUtil.h"

void MonsterMainMenuController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    // The button is held by reference, so filling an entry writes straight into m_Party and its
    // siblings even though the table is const.
    struct Entry {
        engine::Ref<engine::Button>& button;
        const char* name;
        ButtonClickDelegate MonsterMainMenuController::*delegate;
        const char* caption;
    };
    const Entry entries[] = {
        {m_Party, "partyMenuButton", &MonsterMainMenuController::partyMenuButtonDelegate,
         AllText::HomeDoravazUzuroTitle},
        {m_Composition, "compositionMenuButton", &MonsterMainMenuController::compositionMenuButtonDelegate,
         AllText::HomeMonsterCompositionTitle},
        {m_Evolution, "evolutionMenuButton", &MonsterMainMenuController::evolutionMenuButtonDelegate,
         AllText::HomeMonsterEvolutionTitle},
        {m_Leave, "leaveMenuButton", &MonsterMainMenuController::leaveMenuButtonDelegate,
         AllText::HomeMonsterLeaveTitle},
        {m_Info, "infoMenuButton", &MonsterMainMenuController::infoMenuButtonDelegate,
         AllText::HomeMonsterListTitle},
    };
    for (const Entry& e : entries) {
        e.button = party_view::Part<engine::Button>(go, e.name);
        engine::Button* b = e.button.Get();
        // A part that the template lacks leaves its reference empty and costs only that button;
        // the loop still wires the others.
        if (!b) continue;
        UIUtil::SetButtonClickListener(b, DelegateCall(this, e.delegate));
        if (auto* caption = b->gameObject()->GetComponentInChildren<engine::Text>())
            caption->text = TextManager::GetText(e.caption);
    }
}

void MonsterMainMenuController::Open(Action onOpenAnimationEnd) {
    party_view::PlayAndCall(*this, m_Animator, "window_in", std::move(onOpenAnimationEnd));
}

void MonsterMainMenuController::Close(Action onCloseAnimaionEnd) {
    // The closing callback holds a reference rather than a bare pointer, because the object may
    // already be gone when the animation ends.
    engine::Ref<engine::GameObject> self(gameObject());
    party_view::PlayAndCall(*this, m_Animator, "window_out", [self, done = std::move(onCloseAnimaionEnd)] {
        if (done) done();
        if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
    });
}
