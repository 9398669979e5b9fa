#pragma once

namespace engine {
class GameObject;
}
class QuestCamera;
class QuestEventScript;
class QuestEventSpeechData;
class QuestFader;
class QuestMain;
class QuestObjectGenerator;
class QuestRT;
class QuestSea;
class QuestUIMainMenu;
class TiledMapData;
class TiledMapRenderer;

// The quest scene's context record, handed to the executor, the HUD and the object AI. The
// controller fills it while it sets itself up; everything it points at lives with the scene.
struct QuestMainInfo {
    QuestSea* questSea = nullptr;
    QuestCamera* questCam = nullptr;
    TiledMapRenderer* questMap = nullptr;
    QuestObjectGenerator* questObj = nullptr;
    engine::GameObject* canvasFull = nullptr;
    engine::GameObject* canvasTop = nullptr;
    engine::GameObject* canvasBottom = nullptr;
    TiledMapData* mapData = nullptr;
    QuestEventScript* eventScript = nullptr;
    QuestEventSpeechData* eventSpeech = nullptr;
    QuestUIMainMenu* questMenu = nullptr;
    QuestFader* questFader = nullptr;
    QuestRT* questRT = nullptr;
    int questSupportOrgLv = 0;
    int dispRadar = 0;
    QuestMain* m_QuestMain = nullptr;

    // Shows or hides the map view around a battle; nothing without a controller.
    void SetQuestCameraEnable(bool is_active);
};
