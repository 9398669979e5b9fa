#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class MapModel;

// The battle's background by map id (the quest motif + 1) and map option: loads the stage and
// builds it under its own object once everything has arrived. A stage whose download fails is
// replaced by a plain floor, so the battle never waits forever.
class BattleBG : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleBG)
public:
    enum class eMode : int { Uninitialized = -1, Init = 0, Exec = 1 };

    eMode m_Mode = eMode::Uninitialized;
    int m_MapID = 0;
    int m_MapOptionID = -1;
    int m_HdlModel = -1;
    int m_HdlOptionModel = -1;
    int m_HdlLight = -1;
    int m_HdlRenderSetting = -1;
    engine::Ref<engine::GameObject> m_MdlObj;
    engine::Ref<MapModel> m_MapModel;
    bool m_CheckedOnce = false;
    bool m_FailSeen = false;

    void Init(int map_id, int map_option_id);
    bool IsLoaded() const { return m_Mode == eMode::Exec; }

protected:
    void Update() override;

private:
    void Request();
    bool LoadFailed() const;
    void BuildStandIn();
};
