#pragma once

#include <functional>
#include <vector>

#include "data/MasterList.h"
#include "engine/math/Vector2.h"
#include "home/HomeMapView.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "ui/UIBehaviour.h"

// The scrollable map of the current world in the middle of the home screen, one marker per area;
// reports a tapped area and remembers a newly chosen one in the home backup.
class HomeMapViewController : public UIBehaviour {
    ENGINE_COMPONENT(HomeMapViewController)
public:
    using AreaSelectDelegate = std::function<void(const AreaMasterInfo&)>;
    static constexpr float SELECT_DELAY_SEC = 0.6f;

    HomeMapViewController() = default;
    HomeMapViewController(const HomeMapViewController& other) : UIBehaviour(other) {}

    AreaSelectDelegate areaSelectDelegate;
    engine::Ref<engine::GameObject> guiRoot;  // where the map view goes; none: this object

    void Init(const AreaWorldMasterInfo& worldMast, std::vector<MasterRef<AreaMasterInfo>> areaMastList,
              int areaID);
    // The marker of the first area with that id; none for an area the world lacks.
    HomeMapView::AreaView* GetAreaView(int areaID);
    void SetAreaMarkerActive(int areaID, bool active);
    void SetIsNewArea(int areaID, bool isNew);
    void ForceMoveScrollRect(engine::Vector2 position);
    void DestroyMap();
    bool IsInitialized() const { return static_cast<bool>(mapView); }
    void OnAreaSelect(const AreaMasterInfo& areaMast);

    HomeMapView* MapView() const { return mapView.Get(); }
    int AreaID() const { return areaID; }

private:
    void InitWorldMap(int worldID);
    void InitAreaMarker();

    engine::Ref<HomeMapView> mapView;
    std::vector<MasterRef<AreaMasterInfo>> areaMastList;
    int areaID = 0;
};
