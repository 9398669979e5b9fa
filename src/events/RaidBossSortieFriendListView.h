/*
 * Declares a row that holds references to three texts and two line objects and has no logic of its
 * own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class WindowBController;
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"

// One name row of the rescue dialog.
class RaidBossSortieFriendListView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossSortieFriendListView)
public:
    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default constructor.
    RaidBossSortieFriendListView() = default;
    // Copies member by member, so all five references are carried over.
    RaidBossSortieFriendListView(const RaidBossSortieFriendListView&) = default;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> lineImage_0;
    engine::Ref<engine::Text> battleCountText;
    engine::Ref<engine::GameObject> lineImage_1;
    engine::Ref<engine::Text> totalDamageText;
    FIELDS(nameText, lineImage_0, battleCountText, lineImage_1, totalDamageText)
};
