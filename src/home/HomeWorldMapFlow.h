#pragma once

#include "home/HomeFlow.h"

class WorldMapController;

// The world map the hub opens from the top bar or as the new-world notice; a new world chosen
// there rebuilds the home map.
class HomeWorldMapFlow : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    void WorldMapState(FSM::Case c);
    WorldMapController* GetWorldMap() const { return m_Map.Get(); }
    void WorldMapBack();

private:
    void OpenWorldMap();
    void CloseWorldMap();

    engine::Ref<WorldMapController> m_Map;
    bool m_WorldMapBackFlag = false;
};
