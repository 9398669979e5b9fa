/*
 * Starts an animator state as a routine on the owning UI behaviour and passes the end callback
 * along.
 */
#include "title/CharaMakeViewPlayer.h"

#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeWindowController.h"
#include "title/CharaMakeWindowView.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"

void CharaMakeViewPlayer::Play(UIBehaviour& owner, engine::Animator* animator, const std::string& state,
                               std::function<void()> onAnimationEnd) {
    // Callers wait for the callback to go on, so having nothing to play must still report. Here it
    // runs before Play returns, and it may be empty.
    if (!animator || state.empty()) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, state, std::move(onAnimationEnd)));
}
