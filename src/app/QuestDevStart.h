#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

// The development start of one quest (`vandrel --quest ID`): the server check, the login, the
// player record, on a fresh device a character of the default look, then the quest start and the
// change to the Quest scene. A quest that cannot be started ends the run with exit code 1 and a
// line on stderr saying why.
class QuestDevStart : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestDevStart)
public:
    enum class eStep : int { ServerCheck, Login, PlayerInfo, MakeCharacter, StartQuest, ChangeScene, Done };

    // The name of the character a fresh device makes.
    static constexpr const char* kDefaultName = "プレイヤー";
    // Seconds of game time a step may stand still before the start gives up.
    static constexpr float kStepTimeLimit = 120.0f;

    explicit QuestDevStart(int questID) : m_QuestID(questID) {}

    // The scene the development start runs in.
    static constexpr const char* kSceneName = "QuestDevStart";

    // Makes the driver on an object that outlives scene changes.
    static void Create(int questID);
    // Registers kSceneName: the scene owner, the common services and the driver.
    static void RegisterScene(engine::SceneManager& scenes, int questID);

    eStep GetStep() const { return m_Step; }

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(eStep step);
    void Fail(const std::string& reason);
    void StartQuest();

    int m_QuestID = 0;
    eStep m_Step = eStep::ServerCheck;
    float m_StepSec = 0.0f;
    bool m_Waiting = false;
};
