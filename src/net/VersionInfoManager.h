#pragma once

#include "frame/SceneService.h"

// The master-data and file-list versions of the last start-up check, carried by every request.
class VersionInfoManager : public SceneService<VersionInfoManager> {
    ENGINE_COMPONENT_NOCOPY(VersionInfoManager)
public:
    // Instance(): made on demand on a new object named "VersionInfoManager" that survives scene loads.

    static void SetVerMaster(int ver) { Instance()->m_MasterVer = ver; }
    static void SetVerFileVer(int ver) { Instance()->m_FileVer = ver; }
    static int GetVerMaster() { return Instance()->m_MasterVer; }
    static int GetVerFileVer() { return Instance()->m_FileVer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_FileVer = -1;
    int m_MasterVer = -1;
};
