/*
 * Gathers the panel components of the account pages, from registration through address, password
 * and question changes to the password reissue, with two small row structs. Each class only holds
 * references to the widgets of its page; the code that uses a page sets its texts, hooks its
 * inputs and reads them back. Names such as mailAddressTitleText recur between pages for the same
 * kind of entry.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The panel binders of the account pages: plain components whose parts the account screens fill.

// One titled input row.
struct TakeOverTextInputUI {
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::InputField> inputField;
    // The row is a plain struct, not a component, so it lives inside a view such as
    // TakeOverDataEX2View.
    FIELDS(titleText, inputField)
};

// One titled list row.
struct TakeOverDropdownUI {
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Dropdown> dropdown;
    // Same pattern as the input row, with a dropdown in place of the field.
    FIELDS(titleText, dropdown)
};

// Registration: the mail address confirmation page.
class TakeOverData4View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData4View)
public:
    TakeOverData4View() = default;
    TakeOverData4View(const TakeOverData4View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    // The only button among these parts; its caption is a separate Text, so both have to be set
    // up.
    engine::Ref<engine::Button> mailAddressConfirmButton;
    engine::Ref<engine::Text> mailAddressConfirmButtonText;
    engine::Ref<engine::Text> guideText;
    // Covers the five references above; a new part has to be added in both places to keep them in
    // step.
    FIELDS(mailAddressTitleText, mailAddressInputField, mailAddressConfirmButton,
           mailAddressConfirmButtonText, guideText)
};

// Registration: the input page.
class TakeOverData5View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData5View)
public:
    TakeOverData5View() = default;
    TakeOverData5View(const TakeOverData5View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::InputField> passwordInputField;
    // The second password entry is independent of the first: the class doesn't compare them.
    engine::Ref<engine::Text> passwordConfirmTitleText;
    engine::Ref<engine::InputField> passwordConfirmInputField;
    engine::Ref<engine::Text> secretQuestionTitleText;
    // The question is picked from a list here; the review page has only a Text for it.
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    FIELDS(mailAddressTitleText, mailAddressInputField, passwordTitleText, passwordInputField,
           passwordConfirmTitleText, passwordConfirmInputField, secretQuestionTitleText,
           secretQuestionDropdown, secretAnswerTitleText, secretAnswerInputField)
};

// Registration: the review page.
class TakeOverData6View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverData6View)
public:
    TakeOverData6View() = default;
    TakeOverData6View(const TakeOverData6View&) = default;
    // Four title and value pairs start here, followed by one guide text; all are Text, so nothing
    // on this page takes input.
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::Text> mailAddressText;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::Text> passwordText;
    engine::Ref<engine::Text> secretQuestionTitleText;
    engine::Ref<engine::Text> secretQuestionText;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::Text> secretAnswerText;
    engine::Ref<engine::Text> guideText;
    FIELDS(mailAddressTitleText, mailAddressText, passwordTitleText, passwordText, secretQuestionTitleText,
           secretQuestionText, secretAnswerTitleText, secretAnswerText, guideText)
};

// Mail address change.
class TakeOverDataEX1View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX1View)
public:
    TakeOverDataEX1View() = default;
    TakeOverDataEX1View(const TakeOverDataEX1View&) = default;
    engine::Ref<engine::Text> oldMailAddressTitleText;
    // Held as a Text, so only the new address can be typed.
    engine::Ref<engine::Text> oldMailAddressText;
    engine::Ref<engine::Text> newMailAddressTitleText;
    engine::Ref<engine::InputField> newMailAddressInputField;
    engine::Ref<engine::Button> newMailAddressConfirmButton;
    engine::Ref<engine::Text> newMailAddressConfirmButtonText;
    engine::Ref<engine::Text> newMailAddressConfirmGuideText;
    engine::Ref<engine::Text> passwordTitleText;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::Text> passwordGuideText;
    FIELDS(oldMailAddressTitleText, oldMailAddressText, newMailAddressTitleText, newMailAddressInputField,
           newMailAddressConfirmButton, newMailAddressConfirmButtonText, newMailAddressConfirmGuideText,
           passwordTitleText, passwordInputField, passwordGuideText)
};

// Take-over and password change: titled input rows and the reissue button.
class TakeOverDataEX2View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX2View)
public:
    TakeOverDataEX2View() = default;
    TakeOverDataEX2View(const TakeOverDataEX2View&) = default;
    // The number of rows is open: with two elements the page has two titles and two inputs, and
    // with none it has no inputs.
    std::vector<TakeOverTextInputUI> textInputUIList;
    engine::Ref<engine::Text> guideText;
    // Kept outside the list, so it's there however many rows the page has.
    engine::Ref<engine::Button> reissueButton;
    engine::Ref<engine::Text> reissueButtonText;
    engine::Ref<engine::Text> reissueGuideText;
    FIELDS(textInputUIList, guideText, reissueButton, reissueButtonText, reissueGuideText)
};

// Secret question change.
class TakeOverDataEX3View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX3View)
public:
    TakeOverDataEX3View() = default;
    TakeOverDataEX3View(const TakeOverDataEX3View&) = default;
    engine::Ref<engine::Text> secretQuestionTitleText;
    // Gives the new question, while its answer goes into secretAnswerInputField.
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    engine::Ref<engine::Text> passwordTitleText;
    // This page takes the password once, with a guide text and no confirm field.
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::Text> passwordGuideText;
    FIELDS(secretQuestionTitleText, secretQuestionDropdown, secretAnswerTitleText, secretAnswerInputField,
           passwordTitleText, passwordInputField, passwordGuideText)
};

// Password reissue.
class TakeOverDataEX7View : public engine::Behaviour {
    ENGINE_COMPONENT(TakeOverDataEX7View)
public:
    TakeOverDataEX7View() = default;
    // Copies member by member, unlike the copy constructor of ReissuePasswordController, which
    // leaves its view reference out.
    TakeOverDataEX7View(const TakeOverDataEX7View&) = default;
    engine::Ref<engine::Text> mailAddressTitleText;
    engine::Ref<engine::InputField> mailAddressInputField;
    engine::Ref<engine::Text> secretQuestionTitleText;
    // ReissuePasswordController fills this on every Init and stores the chosen id itself; the view
    // keeps no id.
    engine::Ref<engine::Dropdown> secretQuestionDropdown;
    engine::Ref<engine::Text> secretAnswerTitleText;
    engine::Ref<engine::InputField> secretAnswerInputField;
    engine::Ref<engine::Text> guideText;
    // Seven references: three pairs of a title and its input, and the guide text.
    FIELDS(mailAddressTitleText, mailAddressInputField, secretQuestionTitleText, secretQuestionDropdown,
           secretAnswerTitleText, secretAnswerInputField, guideText)
};
