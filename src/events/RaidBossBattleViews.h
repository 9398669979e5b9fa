/*
 * Declares the raid battle's small overlays: a damage banner, a rescue dialog with its name rows,
 * and an escape effect. Each view class only holds references and state names, while the
 * controllers hold the template paths and the logic. Results go back through callbacks: Show
 * reports the end of a banner or effect, and the dialog passes on the answer to its question.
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

// The banner's view: its animator with the open and close states, and the message.
class RaidBossBattleNewsView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossBattleNewsView)
public:
    RaidBossBattleNewsView() = default;
    RaidBossBattleNewsView(const RaidBossBattleNewsView&) = default;

    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "open";
    std::string closeAnimatorStateName = "close";
    engine::Ref<engine::Text> messageText;
    FIELDS(animator, openAnimatorStateName, closeAnimatorStateName, messageText)
};

// The banner telling how much damage the other participants dealt: opens, stays two seconds,
// closes and calls back; it then stays, closed, until the scene ends.
class RaidBossBattleNewsController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleNewsController)
public:
    // A float in seconds, in keeping with m_HideIn.
    static constexpr float kShowSeconds = 2.0f;

    RaidBossBattleNewsController() = default;
    // Copies just the template path. The view, the callback and the showing state belong to one
    // running banner and start afresh in a copy.
    RaidBossBattleNewsController(const RaidBossBattleNewsController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/RaidBoss/RaidBossBattleNewsView";
    FIELDS(prefView)

    engine::Ref<RaidBossBattleNewsView> view;
    // Public, so code outside the class can replace it while a banner is up.
    std::function<void()> onAnimationEnd;

    void Show(const std::string& message, std::function<void()> onHide);
    void Hide();
    std::string GetMessage() const;
    // Reads the flag alone and doesn't look at the view or its animator.
    bool IsShowing() const { return m_Showing; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_Showing = false;
    float m_HideIn = -1.0f;
};

// One name row of the rescue dialog.
class RaidBossSortieFriendListView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossSortieFriendListView)
public:
    RaidBossSortieFriendListView() = default;
    RaidBossSortieFriendListView(const RaidBossSortieFriendListView&) = default;

    engine::Ref<engine::Text> nameText;
    // The lines and the two number texts are references of their own, so the rescue dialog can
    // hide them and leave only the name.
    engine::Ref<engine::GameObject> lineImage_0;
    engine::Ref<engine::Text> battleCountText;
    engine::Ref<engine::GameObject> lineImage_1;
    engine::Ref<engine::Text> totalDamageText;
    FIELDS(nameText, lineImage_0, battleCountText, lineImage_1, totalDamageText)
};

// After a lost sortie of the finder: the friends the server would ask, and whether to ask them.
class RaidBossBattleRescueCandidateDialogController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleRescueCandidateDialogController)
public:
    RaidBossBattleRescueCandidateDialogController() = default;
    // The window and rows are left out, so a copy needs its own Init before it has anything to
    // open.
    RaidBossBattleRescueCandidateDialogController(const RaidBossBattleRescueCandidateDialogController& other)
        : UIBehaviour(other), prefWindow(other.prefWindow), prefRow(other.prefRow) {}

    std::string prefWindow = "Templates/UI/WindowB";
    std::string prefRow = "Templates/RaidBoss/RaidBossSortieFriendRow";
    FIELDS(prefWindow, prefRow)

    void Init(const std::vector<std::string>& candidateNameList, std::function<void()> onYes,
              std::function<void()> onNo);
    // With no window, Open and Close run the callback at once instead of after an animation.
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

    WindowBController* window() const { return m_Window.Get(); }
    // Holds the rows that could be made, in the order of the names. If one failed it is missing,
    // so look at nameText and not at the index to tell whose row it is.
    const std::vector<engine::Ref<RaidBossSortieFriendListView>>& GetRows() const { return m_Rows; }

private:
    engine::Ref<WindowBController> m_Window;
    // References and not owning pointers in this list: the row objects themselves live under the
    // window's transform.
    std::vector<engine::Ref<RaidBossSortieFriendListView>> m_Rows;
};

class RaidBossBattleTimeOverView : public engine::Behaviour {
    ENGINE_COMPONENT(RaidBossBattleTimeOverView)
public:
    RaidBossBattleTimeOverView() = default;
    RaidBossBattleTimeOverView(const RaidBossBattleTimeOverView&) = default;

    engine::Ref<engine::Animator> animator;
    // The only state name here, as the effect has no closing animation.
    std::string openAnimatorStateName = "open";
    FIELDS(animator, openAnimatorStateName)
};

// The boss escaped: an effect that plays once and calls back.
class RaidBossBattleTimeOverController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleTimeOverController)
public:
    RaidBossBattleTimeOverController() = default;
    // The view is not copied, so two controllers never drive the same animator through a copy.
    RaidBossBattleTimeOverController(const RaidBossBattleTimeOverController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/RaidBoss/RaidBossBattleTimeOverView";
    FIELDS(prefView)

    engine::Ref<RaidBossBattleTimeOverView> view;
    // Needs Awake to have run; before that the view is empty and the callback is run straight away
    // without an effect.
    void Show(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;
};
