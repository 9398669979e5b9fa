#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "ui/NumberView.h"
#include "ui/UIBehaviour.h"

// A number drawn with digit sprites, one place per view, aligned by anchorX.
class NumberViewController : public engine::Behaviour {
    ENGINE_COMPONENT(NumberViewController)
public:
    NumberViewController() = default;
    NumberViewController(const NumberViewController&) = default;

    std::vector<engine::Ref<NumberView>> numberViews;  // leftmost first; the last is the units place
    bool isSigned = false;
    bool zeroPadding = false;
    int intervalX = 0;
    float anchorX = 0.0f;
    int number = 0;

    FIELDS(numberViews, isSigned, zeroPadding, intervalX, anchorX, number)

    int maxFigureNum() const {
        const int n = static_cast<int>(numberViews.size());
        return isSigned ? n - 1 : n;
    }
    void Init(int value) { SetNumber(value); }
    void SetNumber(int value);

protected:
    void Start() override { SetNumber(number); }
};
