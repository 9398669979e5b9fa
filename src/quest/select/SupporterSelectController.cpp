/*
 * Builds a one-column scroll list of supporter plates and passes their button clicks on to the
 * owner of the list. Awake instantiates and binds the view, so it has to run before
 * SetSupporterInfoList can find a grid to fill. The plates are not kept in a member: Plates
 * collects them again from the grid's content, and Close relies on that.
 */
#include "quest/select/SupporterSelectController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"

void SupporterSelectController::Awake() {
    view = quest_select::QuestSelectView::Bind(engine::Template::Instantiate(viewTemplate, transform()));
}

void SupporterSelectController::SetSupporterInfoList(
    const std::vector<std::shared_ptr<PlayerQuestSupporterInfo>>& list) {
    ScrollRectSeparator* grid = view.scrollRect.Get();
    if (!grid) return;
    // For 3 supporters this asks for 3 by 1 cells, and the plates below go to (0,0), (1,0) and
    // (2,0).
    grid->Init(int(list.size()), 1, {0.0f, float(view.infoPlateInterval)},
               {0, 0, float(view.infoPlateTopY), 0});
    for (int i = 0; i < int(list.size()); ++i) {
        engine::GameObject* go = engine::Template::Instantiate(supporterInfoPlateTemplate, grid->content());
        auto* plate = go ? go->GetComponent<SupporterInfoViewController>() : nullptr;
        // Without a plate controller the entry is skipped; later plates still use their own list
        // index.
        if (!plate) continue;
        if (auto* rect = go->GetComponent<engine::RectTransform>()) grid->Add(i, 0, rect);
        plate->SetSupporterInfo(list[i]);
        // The lambda reads the owner's delegate at click time, so one assigned after the list was
        // filled still gets the call.
        plate->selectButtonClickDelegate =
            engine::IfAlive(this, [](SupporterSelectController& s, const auto& info) {
                if (s.supporterSelectButtonClickDelegate) s.supporterSelectButtonClickDelegate(info);
            });
        plate->infoButtonClickDelegate =
            engine::IfAlive(this, [](SupporterSelectController& s, const auto& info) {
                if (s.supporterInfoButtonClickDelegate) s.supporterInfoButtonClickDelegate(info);
            });
        plate->Open(nullptr);
    }
}

std::vector<SupporterInfoViewController*> SupporterSelectController::Plates() const {
    std::vector<SupporterInfoViewController*> plates;
    ScrollRectSeparator* grid = view.scrollRect.Get();
    engine::RectTransform* content = grid ? grid->content() : nullptr;
    if (!content) return plates;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* plate = content->GetChild(i)->gameObject()->GetComponent<SupporterInfoViewController>())
            plates.push_back(plate);
    return plates;
}

void SupporterSelectController::Open(std::function<void()> onAnimationEnd) {
    if (onAnimationEnd) onAnimationEnd();
}

void SupporterSelectController::Close(std::function<void()> onAnimationEnd) {
    // Nothing waits for the plates: they get a null callback, and the caller's own runs right
    // after the loop.
    for (SupporterInfoViewController* plate : Plates()) plate->Close(nullptr);
    if (onAnimationEnd) onAnimationEnd();
}

void SupporterSelectController::OnBackButtonClick() {
    OnButtonClick(backButtonClickDelegate);
}
