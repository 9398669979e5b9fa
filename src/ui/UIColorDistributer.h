#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "ui/UIBehaviour.h"

// Copies the colour of one UI element to others every frame.
class UIColorDistributer : public UIBehaviour {
    ENGINE_COMPONENT(UIColorDistributer)
public:
    UIColorDistributer() = default;
    UIColorDistributer(const UIColorDistributer&) = default;

    engine::Ref<engine::Graphic> subject;
    std::vector<engine::Ref<engine::Graphic>> observerList;

    FIELDS(subject, observerList)

protected:
    void Update() override;
};
