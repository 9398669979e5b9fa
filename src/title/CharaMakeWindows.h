/*
 * Gathers the character making UI in one header: views that only hold references, a helper that
 * plays their open and close states, and controllers that act on them. Each controller has a
 * template path and a reference to its view. Calls come in through Open, Close and the setters,
 * and the player's input leaves the choice window through its std::function members.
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
#include "ui/UIBehaviour.h"

// The frame of character making: the step title and the roots of the other parts.
class CharaMakeView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeView)
public:
    CharaMakeView() = default;
    // Memberwise copy, unlike the controllers, whose copies leave the view reference behind.
    CharaMakeView(const CharaMakeView&) = default;

    engine::Ref<engine::Animator> animator;
    // An empty name counts as no animation: Play then calls back without starting a routine.
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> titleText;
    // Reached through the accessors of CharaMakeController, which read the view anew at each call.
    engine::Ref<engine::GameObject> windowRoot;
    engine::Ref<engine::GameObject> messageRoot;
    engine::Ref<engine::GameObject> typeRoot;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, windowRoot, messageRoot,
           typeRoot)
};

// The panel listing the current choices.
class CharaMakeTypeView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeTypeView)
public:
    CharaMakeTypeView() = default;
    CharaMakeTypeView(const CharaMakeTypeView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    // These seven texts match the seven setters of CharaMakeTypeController.
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> genderText;
    engine::Ref<engine::Text> hairStyleText;
    engine::Ref<engine::Text> hairColorText;
    engine::Ref<engine::Text> faceText;
    engine::Ref<engine::Text> skinColorText;
    engine::Ref<engine::Text> eyeColorText;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, nameText, genderText, hairStyleText,
           hairColorText, faceText, skinColorText, eyeColorText)
};

// The choice window: the gender buttons, a row of picture toggles, or the name input.
class CharaMakeWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(CharaMakeWindowView)
public:
    CharaMakeWindowView() = default;
    CharaMakeWindowView(const CharaMakeWindowView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName;
    std::string closeAnimatorStateName;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> nameRoot;
    // Preferred over nameText as the source of the decided name.
    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> nameCautionText;
    engine::Ref<engine::Button> nameDecideButton;
    engine::Ref<engine::Button> partsDecideButton;
    engine::Ref<engine::GameObject> genderRoot;
    engine::Ref<engine::Button> maleButton;
    engine::Ref<engine::Button> femaleButton;
    engine::Ref<engine::GameObject> partsRoot;
    // Paired by index with partsImageList: slot i is shown only while the data list has an entry
    // i.
    std::vector<engine::Ref<engine::Toggle>> partsToggleList;
    std::vector<engine::Ref<engine::Image>> partsImageList;
    std::vector<engine::Ref<engine::Button>> backButtonList;

    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, titleText, nameRoot, nameInputField,
           nameText, nameCautionText, nameDecideButton, partsDecideButton, genderRoot, maleButton,
           femaleButton, partsRoot, partsToggleList, partsImageList, backButtonList)
};

// Plays a view's open or close state and calls back once it has ended.
class CharaMakeViewPlayer {
public:
    // onAnimationEnd may be empty. With a null animator or an empty state it runs before Play
    // returns, so whatever it needs has to be ready before the call.
    static void Play(UIBehaviour& owner, engine::Animator* animator, const std::string& state,
                     std::function<void()> onAnimationEnd);
};

class CharaMakeController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeController)
public:
    CharaMakeController() = default;
    // Takes only the path, so the copy has no view until one is assigned to it.
    CharaMakeController(const CharaMakeController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeView";
    engine::Ref<CharaMakeView> view;

    FIELDS(prefView)

    engine::GameObject* typeRoot() const { return view ? view.Get()->typeRoot.Get() : nullptr; }
    // Null both when the view is missing and when its root is not set, so one test by the caller
    // covers the two cases.
    engine::GameObject* windowRoot() const { return view ? view.Get()->windowRoot.Get() : nullptr; }
    engine::GameObject* messageRoot() const { return view ? view.Get()->messageRoot.Get() : nullptr; }
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetTitle(const std::string& text);

protected:
    void Awake() override;
};

class CharaMakeTypeController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeTypeController)
public:
    CharaMakeTypeController() = default;
    // As with the frame, the view reference stays behind.
    CharaMakeTypeController(const CharaMakeTypeController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeTypeView";
    engine::Ref<CharaMakeTypeView> view;

    FIELDS(prefView)

    void SetGender(const std::string& text);
    void SetHairStyle(const std::string& text);
    void SetHairColor(const std::string& text);
    void SetFace(const std::string& text);
    void SetSkinColor(const std::string& text);
    void SetEyeColor(const std::string& text);
    void SetName(const std::string& text);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;
};

// A parts step takes two calls: SetPartsDataList fills the slots and ShowPartsUI turns the page
// on. Filling the slots does not reveal the page, and revealing it does not refresh them.
class CharaMakeWindowController : public UIBehaviour {
    ENGINE_COMPONENT(CharaMakeWindowController)
public:
    // One choice: its picture, the tint of the picture and the id it stands for.
    struct PartsData {
        // May be null: the image then keeps its present sprite and only the tint changes.
        std::shared_ptr<engine::Sprite> iconSprite;
        engine::Color iconColor = engine::Color::white;
        // Carried for the caller; the window neither shows nor reports it.
        int inGameID = 0;
    };

    CharaMakeWindowController() = default;
    // The callbacks are left out too, so a copy must be given its own.
    CharaMakeWindowController(const CharaMakeWindowController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/CharaMake/CharaMakeWindowView";
    engine::Ref<CharaMakeWindowView> view;

    FIELDS(prefView)

    std::function<void(const std::string&)> onNameDecide;
    std::function<void()> onPartsDecide;
    std::function<void()> onMaleSelect;
    std::function<void()> onFemaleSelect;
    // Called when a toggle goes on, with its index in the row; the default marked by ShowPartsUI
    // does not trigger it.
    std::function<void(int)> onPartsSelect;
    std::function<void()> onBack;

    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void SetTitle(const std::string& text);
    void ShowGenderUI();
    // An empty list hides every image slot.
    void SetPartsDataList(const std::vector<PartsData>& list);
    // An index outside the row changes no toggle, so the earlier mark remains.
    void ShowPartsUI(int defaultIndex);
    void ShowNameUI();
    // Does nothing without a view or an input field, and the length is not kept for later.
    void SetNameTextLength(int length);
    void HideAllUI();

protected:
    void Awake() override;
};
