/*
 * Component that shows one step of choosing at a time and passes the player's input on through
 * callbacks. Its user sets the callbacks and picks a page with a Show method; the input comes back
 * as a name, a row index or a bare call. The view is built in Awake, so calls that change the
 * window have to come after it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowView.h"
#include "ui/UIBehaviour.h"

class CharaMakeWindowController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeWindowController)
public:
    // One choice: its picture, the tint of the picture and the id it stands for.
    struct PartsData {
        std::shared_ptr<engine::Sprite> iconSprite;
        engine::Color iconColor = engine::Color::white;
        int inGameID = 0;
    };

    CharaMakeWindowController() = default;
    // Only the template path is copied; the view and the callbacks start empty, so a copy does not
    // report to the source's listeners.
    CharaMakeWindowController(const CharaMakeWindowController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeWindowView";
    engine::Ref<CharaMakeWindowView> view;

    FIELDS(prefView)

    std::function<void(const std::string&)> onNameDecide;
    std::function<void()> onPartsDecide;
    std::function<void()> onMaleSelect;
    std::function<void()> onFemaleSelect;
    // Gets the zero-based place in the row, not inGameID; the receiver finds the id in the list it
    // gave to SetPartsDataList.
    std::function<void(int)> onPartsSelect;
    std::function<void()> onBack;

    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetTitle(const std::string& text);
    void ShowGenderUI();
    void SetPartsDataList(const std::vector<PartsData>& list);
    void ShowPartsUI(int defaultIndex);
    void ShowNameUI();
    void SetNameTextLength(int length);
    void HideAllUI();

protected:
    void Awake() override;
};
