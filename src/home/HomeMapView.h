#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"

// The map picture of one world with one marker per area, in the order of the world's areas; its
// parts are found by name when it is made ("scroll", and "scroll/image/01" ... for the areas).
class HomeMapView : public UIBehaviour {
    ENGINE_COMPONENT(HomeMapView)
public:
    struct AreaView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> nameText;
        engine::Ref<engine::GameObject> newIconRoot;
        engine::Ref<engine::GameObject> newIconEffect;
        engine::Ref<engine::Button> selectButton;
    };

    HomeMapView() = default;
    HomeMapView(const HomeMapView& other) : UIBehaviour(other) {}

    std::vector<AreaView> areaViewList;
    engine::Ref<engine::ScrollRect> scrollRect;

protected:
    void Awake() override;
};
