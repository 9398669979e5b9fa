#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frame/GlobalMgr.h"
#include "net/AssetBundleMgr.h"

enum class eHomeMapModelType : int { Smithy = 0, Shop = 1, Summon = 2, MonsterDescription = 3 };

// A stage: its model, an optional option model, its light and its render setting, downloaded and
// built under this object in the first frame all of them have arrived. Callers poll IsLoaded. The
// downloads are held while the stage lives and released when it goes (with its scene at the latest).
class MapModel : public engine::Behaviour {
    ENGINE_COMPONENT(MapModel)
public:
    enum class eMode : int { Init = 0, Exec = 1 };

    MapModel() = default;
    MapModel(const MapModel& other) : engine::Behaviour(other) {}

    void Load(int mapID, int mapOptionID, int mapType, engine::Camera* camera, bool useLight);
    void LoadBattleMap(eQuestMotifID motifID, engine::Camera* camera);
    void LoadBattleMap(eQuestMotifID motifID, int optionID, engine::Camera* camera);
    void LoadHomeMap(eHomeMapModelType modelType, engine::Camera* camera, bool useLight);
    bool IsLoaded() const { return m_Mode == eMode::Exec; }
    // A load whose parts could not all be requested, or one of which failed to download: the
    // stage will not be built.
    bool IsLoadFailed() const;

    int GetMapID() const { return m_MapID; }
    int GetMapOptionID() const { return m_MapOptionID; }
    int GetHdlMainModel() const { return m_HdlMainModel; }
    int GetHdlOptionModel() const { return m_HdlOptionModel; }
    int GetHdlLight() const { return m_HdlLight; }
    int GetHdlRenderSetting() const { return m_HdlRenderSetting; }
    // The built copies; none before the stage is built (the light also when it is not used).
    engine::GameObject* GetMainModel() const { return m_MainModel.Get(); }
    engine::GameObject* GetOptionModel() const { return m_OptionModel.Get(); }
    engine::GameObject* GetLight() const { return m_Light.Get(); }
    engine::GameObject* GetRenderSetting() const { return m_RenderSettingObj.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Release();

    eMode m_Mode = eMode::Init;
    int m_MapID = 0;
    int m_MapOptionID = -1;
    int m_HdlMainModel = -1;
    int m_HdlOptionModel = -1;
    int m_HdlLight = -1;
    int m_HdlRenderSetting = -1;
    engine::Ref<engine::Camera> m_Camera;
    bool m_UseLight = false;
    bool m_Requested = false;
    engine::Ref<engine::GameObject> m_MainModel;
    engine::Ref<engine::GameObject> m_OptionModel;
    engine::Ref<engine::GameObject> m_Light;
    engine::Ref<engine::GameObject> m_RenderSettingObj;
};
