#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "home/HomeMapView.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "ui/UIBehaviour.h"

class PlayerViewController;

// The scrollable map of the current world in the middle of the home screen, one marker per area,
// with the player's avatar standing on the selected area's marker; reports a tapped area and
// remembers a newly chosen one in the home backup.
class HomeMapViewController : public UIBehaviour {
    ENGINE_COMPONENT(HomeMapViewController)
public:
    using AreaSelectDelegate = std::function<void(const AreaMasterInfo&)>;
    static constexpr float kSelectDelaySec = 0.6f;

    HomeMapViewController() = default;
    HomeMapViewController(const HomeMapViewController& other)
        : UIBehaviour(other),
          playerPrefab(other.playerPrefab),
          playerRotation(other.playerRotation),
          playerScale(other.playerScale),
          guiRoot(other.guiRoot),
          mapViewCamera(other.mapViewCamera),
          mapViewCameraOffset(other.mapViewCameraOffset),
          mapModelRoot(other.mapModelRoot) {}

    // Scene values: the avatar template (carrying a PlayerViewController) and its placement, the
    // node the map view goes under (none: this object), the camera of the avatar layer and the
    // node the avatar goes under (none: the scene's top).
    std::string playerPrefab;
    engine::Vector3 playerRotation;
    engine::Vector3 playerScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> guiRoot;
    engine::Ref<engine::Camera> mapViewCamera;
    engine::Vector3 mapViewCameraOffset;
    engine::Ref<engine::GameObject> mapModelRoot;

    FIELDS(playerPrefab, playerRotation, playerScale, guiRoot, mapViewCamera, mapViewCameraOffset,
           mapModelRoot)

    AreaSelectDelegate areaSelectDelegate;

    void Init(const AreaWorldMasterInfo& worldMast, std::vector<MasterRef<AreaMasterInfo>> areaMastList,
              int areaID);
    // The marker of the first area with that id; none for an area the world lacks.
    HomeMapView::AreaView* GetAreaView(int areaID);
    void SetAreaMarkerActive(int areaID, bool active);
    void SetIsNewArea(int areaID, bool isNew);
    void ForceMoveScrollRect(engine::Vector2 position);
    void DestroyMap();
    bool IsInitialized() const { return mapView && player; }
    void OnAreaSelect(const AreaMasterInfo& areaMast);
    // Hands the avatar the marker's place (this object's when none) and the scroll content's.
    void MovePlayerToAreaMarker(const HomeMapView::AreaView* marker);
    // A point of the UI as a point of the avatar layer filmed at the same place on the screen.
    engine::Vector3 CalcPlayerMapPosition(engine::Vector3 position) const;

    HomeMapView* MapView() const { return mapView.Get(); }
    PlayerViewController* Player() const { return player.Get(); }
    int AreaID() const { return areaID; }

protected:
    void LateUpdate() override;

private:
    void InitWorldMap(int worldID);
    void InitAreaMarker();
    void InitPlayer();
    void PutPlayerOnMapLayer();

    engine::Ref<HomeMapView> mapView;
    engine::Ref<PlayerViewController> player;
    std::vector<MasterRef<AreaMasterInfo>> areaMastList;
    int areaID = 0;
    bool m_PlayerOnLayer = false;  // the assembled avatar has been moved to the camera's layer
};
