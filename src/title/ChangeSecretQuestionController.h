/*
 * Declares the controller for changing the secret question of an account. Init supplies the
 * callbacks and the question list, OnOpen shows the input page, and a successful change reports
 * the chosen question ID through onComplete. The typed values live in members between the input
 * listeners and the request.
 */
#pragma once

#include <functional>
#include <string>

#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/UserAccountMenuController.h"

// Replaces the secret question and its answer, confirmed by the current password.
class ChangeSecretQuestionController : public UserAccountMenuBaseController {
    ENGINE_COMPONENT(ChangeSecretQuestionController)
public:
    ChangeSecretQuestionController() = default;
    // Copies the template path and the base part only; a copy has no panel, callbacks or question
    // list until it is initialised and opened itself.
    ChangeSecretQuestionController(const ChangeSecretQuestionController& other)
        : UserAccountMenuBaseController(other), prefChangeSecretQuestion(other.prefChangeSecretQuestion) {}

    std::string prefChangeSecretQuestion = "Templates/Title/TakeOverDataEX3View";
    FIELDS(prefPopupStacker, prefWindow, prefChangeSecretQuestion)

    void Init(Action onCancel, std::function<void(int)> onComplete);

    TakeOverDataEX3View* ChangeSecretQuestionView() const { return changeSecretQuestionView.Get(); }
    // Follows the dropdown as it changes, so before a successful change this is the current
    // selection, not the registered question.
    int SecretQuestionID() const { return secretQuestionID; }
    bool IsInChangeSecretQuestionState() const;
    bool IsInCompleteState() const;

protected:
    void OnOpen() override;

private:
    void OnChange();
    void ChangeSecretQuestionState(FSM::Case c);
    void CompleteState(FSM::Case c);

    engine::Ref<TakeOverDataEX3View> changeSecretQuestionView;
    Action onCancel;
    // Receives the ID of the question that was just set.
    std::function<void(int)> onComplete;
    std::string password;
    int secretQuestionID = 0;
    std::string secretAnswer;
    // Filled by Init and read when the panel is first built, so it has to be loaded before
    // opening.
    MasterList<SecretQuestionMasterInfo> secretQuestionMastList;
};
