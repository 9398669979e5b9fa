/*
 * Holds the references that the monster description screen's code needs to reach its template: two
 * window roots, the feed, lock and skill rearrangement buttons, the paging buttons and the page
 * markers. It has no behaviour of its own. Three of the buttons come with a separate root object
 * beside the button and its caption.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class MonsterDescriptionView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterDescriptionView)
public:
    MonsterDescriptionView() = default;
    MonsterDescriptionView(const MonsterDescriptionView&) = default;

    engine::Ref<engine::Transform> compositionWindowRoot;
    engine::Ref<engine::Transform> evolveWindowRoot;
    engine::Ref<engine::GameObject> feedButtonRoot;
    engine::Ref<engine::Button> feedButton;
    engine::Ref<engine::Text> feedButtonText;
    engine::Ref<engine::GameObject> lockButtonRoot;
    engine::Ref<engine::Button> lockButton;
    engine::Ref<engine::Text> lockButtonText;
    engine::Ref<engine::Button> prevMonsterButton;
    engine::Ref<engine::Button> nextMonsterButton;
    engine::Ref<engine::GameObject> skillRearrangeButtonRoot;
    engine::Ref<engine::Button> skillRearrangeButton;
    engine::Ref<engine::Text> skillRearrangeButtonText;
    engine::Ref<engine::Button> prevInfoButton;
    engine::Ref<engine::Button> nextInfoButton;
    /* Starts with four empty references, so indexes 0 to 3 exist before anything is assigned, but
       each one still needs a null test. */
    std::vector<engine::Ref<engine::GameObject>> selectInfoMarkerList =
        std::vector<engine::Ref<engine::GameObject>>(4);

    /* Names every reference declared above; keep the two lists in step when adding or removing
       one. */
    FIELDS(compositionWindowRoot, evolveWindowRoot, feedButtonRoot, feedButton, feedButtonText,
           lockButtonRoot, lockButton, lockButtonText, prevMonsterButton, nextMonsterButton,
           skillRearrangeButtonRoot, skillRearrangeButton, skillRearrangeButtonText, prevInfoButton,
           nextInfoButton, selectInfoMarkerList)
};
