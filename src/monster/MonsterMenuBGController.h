#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterMenuBGView.h"
#include "ui/UIBehaviour.h"

enum class eMonsterMenuBGIconType : int { Party = 0, Composition = 1, Evolution = 2, Leave = 3, List = 4 };

// A monster menu header (title, icon, back and sort buttons). While it exists it is registered
// with the back-key service, which switches its back button with the key.
class MonsterMenuBGController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterMenuBGController)
public:
    MonsterMenuBGController() = default;
    MonsterMenuBGController(const MonsterMenuBGController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/UI/MonsterMenuBGView";

    FIELDS(prefView)

    engine::Ref<MonsterMenuBGView> view;
    ButtonClickDelegate backButtonDelegate;
    ButtonClickDelegate sortButtonDelegate;

    void SetInfo(eMonsterMenuBGIconType iconType, const std::string& title, ButtonClickDelegate backDelegate,
                 ButtonClickDelegate sortDelegate = nullptr, const std::string& sortButtonCaption_1 = "",
                 const std::string& sortButtonCaption_2 = "");
    void SetIconType(eMonsterMenuBGIconType iconType);
    void SetTitle(const std::string& title);
    // One line; the sort button shows exactly when the text is not empty.
    void SetSortButtonCaption(const std::string& text);
    // Two lines; the button shows when either line has text.
    void SetSortButtonCaption(const std::string& text_1, const std::string& text_2);
    void SetSortButtonVisible(bool visible);
    void SetBackButtonVisible(bool visible);
    bool IsSortButtonVisible() const;
    void SetBackButtonEnabled(bool enabled);
    bool IsBackButtonEnabled() const;
    // Of the marks 0, 1 and 2 only the one at `difficulty` shows; any other value hides them all.
    void ShowDifficulty(int difficulty);
    void HideDifficulty();
    // The mark that shows, or -1.
    int ShownDifficulty() const;
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onCloseAnimaionEnd);

protected:
    void Awake() override;
    void OnDestroy() override;
};
