/*
 * Tests scene loading, what survives a load, object searches, and the fog and light a new scene
 * begins with. The fixture registers scenes A and B, whose builders each create one object with a
 * Marker, and markers append their callbacks to one shared list so that order across objects can
 * be compared. LoadScene only files a request; the tests step one frame to have it carried out and
 * then look at the active scene and the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Shared by all markers, including those created inside scene builders. It outlives a single test,
// so SetUp empties it.
std::vector<std::string> g_Events;

class Marker : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(Marker)
public:
    explicit Marker(std::string name = "") : m_Name(std::move(name)) {}
    // Runs at the end of Update, after the event is logged, and may be left empty. It lets a test
    // act from inside a frame.
    std::function<void()> onUpdate;

protected:
    void Awake() override { g_Events.push_back(m_Name + ".Awake"); }
    void Update() override {
        g_Events.push_back(m_Name + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { g_Events.push_back(m_Name + ".OnDestroy"); }

private:
    std::string m_Name;
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Events.clear();
        // Registering does not run the builder: LastRequestOfAFrameWins relies on no "a.Awake"
        // appearing when A is never loaded.
        app->Scenes().Register("A",
                               [](engine::Scene&) { GameObject::Create("a")->AddComponent<Marker>("a"); });
        app->Scenes().Register("B",
                               [](engine::Scene&) { GameObject::Create("b")->AddComponent<Marker>("b"); });
    }
};

TEST_F(SceneTest, LoadRequestedMidUpdateHappensAtTheFrameBoundary) {
    app->Scenes().LoadScene("A");
    Frames(1);
    ASSERT_EQ(app->Scenes().GetActiveScene().GetName(), "A");
    g_Events.clear();

    auto* a = engine::FindObjectOfType<Marker>();
    GameObject* later = GameObject::Create("later");
    later->AddComponent<Marker>("later");
    // The request comes from a's Update, which runs ahead of the other marker's. An immediate load
    // would remove "later" before its own Update was logged.
    a->onUpdate = [this] { app->Scenes().LoadScene("B"); };
    // Drops the Awake logged when the marker was added to "later", as the expected list holds only
    // events of the next frame.
    g_Events.clear();
    int loadedEvents = 0;
    std::string loadedName;
    app->Scenes().AddSceneLoaded([&](engine::Scene& s) {
        ++loadedEvents;
        loadedName = s.GetName();
    });

    // Objects of the old scene are destroyed in reverse order of creation, "later" before "a", and
    // both are gone before B's marker awakes.
    Frames(1);
    // The rest of the frame still ran in A; B's objects exist before the loaded event.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"a.Update", "later.Update", "later.OnDestroy",
                                                  "a.OnDestroy", "b.Awake"}));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(loadedName, "B");
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "B");
}

TEST_F(SceneTest, SurvivingObjectsKeepTheirChildrenAcrossLoads) {
    GameObject* keep = GameObject::Create("keep");
    GameObject* child = GameObject::Create("child", keep->transform());
    // Only the parent is marked to survive; the child has to move to the persistent scene along
    // with it.
    GameObject::DontDestroyOnLoad(keep);
    GameObject* lost = GameObject::Create("lost");
    // A Ref tests false once its object is destroyed, while the raw pointer would dangle. That is
    // why "lost" is checked through its Ref after the load.
    engine::Ref<GameObject> keepRef(keep), childRef(child), lostRef(lost);

    app->Scenes().LoadScene("A");
    Frames(1);
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(keep->GetScene(), &app->Scenes().GetDontDestroyScene());
    EXPECT_EQ(child->GetScene(), keep->GetScene());
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingChanges) {
    // Must exist before the load is requested, so that the message about the unknown name is
    // captured.
    LogCapture logs;
    EXPECT_FALSE(app->Scenes().LoadScene("Nowhere"));
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Empty");
    EXPECT_TRUE(logs.Contains("Nowhere"));
}

TEST_F(SceneTest, LastRequestOfAFrameWins) {
    app->Scenes().LoadScene("A");
    app->Scenes().LoadScene("B");
    Frames(1);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "B");
    // Checking the active scene alone would not show whether A was built and then replaced by B;
    // the missing Awake does.
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "a.Awake"), 0);
}

TEST_F(SceneTest, FindSearchesEverySceneAndSkipsInactiveUnlessAsked) {
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    keep->AddComponent<Marker>("keep");
    keep->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Marker>(true), nullptr);
    app->Scenes().LoadScene("A");
    Frames(1);
    // Two markers: the inactive one in the persistent scene and the active one that A's builder
    // made.
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);
}

}  // namespace

// A scene's fog and ambient light do not reach the next scene; a builder's own still hold.
TEST_F(SceneTest, ALoadedSceneStartsFromTheDefaultFogAndLight) {
    using engine::RenderSettings;
    // Sets its own values while the scene is being built. They still hold after the load, so the
    // return to defaults has to come before the builder runs.
    app->Scenes().Register("Foggy", [](engine::Scene&) {
        RenderSettings::fog = true;
        RenderSettings::fogDensity = 0.5f;
    });
    // All four values differ from the defaults expected below, so a setting left over from before
    // the load is noticed.
    RenderSettings::fog = true;
    RenderSettings::fogColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    RenderSettings::fogDensity = 0.3f;
    RenderSettings::ambientLight = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    app->Scenes().LoadScene("A");
    Frames(1);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(RenderSettings::ambientLight, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

    app->Scenes().LoadScene("Foggy");
    Frames(1);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogDensity, 0.5f);
    // These settings are static and outlast the test, so the fog is cleared for the tests that
    // follow.
    RenderSettings::Reset();
}
