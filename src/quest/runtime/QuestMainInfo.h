#pragma once

class QuestCamera;
class QuestObjectGenerator;
class TiledMapData;

// The quest scene's context record, handed to the object AI and, later, to the executor and the
// HUD. The controller fills it while it sets itself up.
struct QuestMainInfo {
    QuestCamera* questCam = nullptr;
    QuestObjectGenerator* questObj = nullptr;
    TiledMapData* mapData = nullptr;
    int questSupportOrgLv = 0;
    int dispRadar = 0;
};
