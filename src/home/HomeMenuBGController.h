#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "home/HomeMenuBGView.h"
#include "ui/UIBehaviour.h"

// The animated background that Home shows behind its quest, monster, shop and raid boss menus,
// over its own map; the shop screens hide and show it.
class HomeMenuBGController : public UIBehaviour {
    ENGINE_COMPONENT(HomeMenuBGController)
public:
    HomeMenuBGController() = default;
    HomeMenuBGController(const HomeMenuBGController& other) : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Home/HomeMenuBGView";

    FIELDS(prefView)

    engine::Ref<HomeMenuBGView> view;
    // Every image under the view, inactive ones included, as the view was made.
    std::vector<engine::Ref<engine::Image>> imageList;

    // Play the open or close state from its start; the action runs once it has ended.
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    // Switches the images alone; the objects and the animation stay as they are.
    void SetVisible(bool visible);
    bool IsVisible() const;

protected:
    void Awake() override;

private:
    void Play(const std::string& state, std::function<void()> onAnimationEnd);
};
