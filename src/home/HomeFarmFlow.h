#pragma once

#include "home/HomeFlow.h"

class FarmSelectController;

// The farm selection of the hub; a chosen farm leaves for the farm scene.
class HomeFarmFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void FarmMenuState(FSM::Case c);
    FarmSelectController* GetFarmSelect() const { return m_Select.Get(); }
    void OnFarmSelectButtonClick(int farmID);

private:
    void OpenFarmSelect();

    engine::Ref<FarmSelectController> m_Select;
};
