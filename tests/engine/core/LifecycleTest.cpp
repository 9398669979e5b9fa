/*
 * Pins down when the hooks of a behaviour run: on adding, on activation, within a frame, on
 * cloning and on destruction. Recorder writes each hook into one shared list, and the tests
 * compare that list with the exact expected order. Creation and activation act at once, whereas
 * Start, the updates and Destroy wait for Frames, so where a test runs its frames decides what the
 * list holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Outlives the recorders, so OnDestroy can still be read after its object has gone. SetUp empties
// it, as it is shared by all tests here.
std::vector<std::string> g_Calls;

class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // The tag prefixes the entries, so several recorders can be told apart in one list.
    explicit Recorder(std::string tag = "r") : m_Tag(std::move(tag)) {}
    Recorder(const Recorder&) = default;

    // Optional; runs inside Update after the entry is written, letting a test change the scene in
    // the middle of the update walk.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { g_Calls.push_back(m_Tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Tag + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Tag + ".Start"); }
    void Update() override {
        g_Calls.push_back(m_Tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_Calls.push_back(m_Tag + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Tag + ".OnDestroy"); }

private:
    std::string m_Tag;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    Frames(2);
    // Once marked, the object gets no third Update; the next frame brings only OnDisable and
    // OnDestroy.
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                        "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(g_Calls.empty());

    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Off and on again before the first frame repeats OnDisable and OnEnable but not Awake, and
    // Start still comes just once, in the frame.
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable",
                                                 "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("c");
    // Drops the child's Awake and OnEnable, so only the effect of the deactivation remains.
    g_Calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own flag; only the combined state changes.
    EXPECT_TRUE(child->activeSelf());
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("maker");
    auto* maker = go->AddComponent<Recorder>("m");
    bool made = false;
    maker->onUpdate = [&](Recorder&) {
        // Without the flag the second frame would make another object and spoil its expected list.
        if (made) return;
        made = true;
        GameObject::Create("made")->AddComponent<Recorder>("n");
    };
    Frames(1);
    // The new object wakes inside the maker's Update but gets neither Start nor LateUpdate in this
    // frame, although LateUpdate comes later.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"m.Awake", "m.OnEnable", "m.Start", "m.Update", "n.Awake",
                                                 "n.OnEnable", "m.LateUpdate"}));
    g_Calls.clear();
    Frames(1);
    // Start of the newcomer runs before any Update of the frame, even that of the older maker.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"n.Start", "m.Update", "n.Update", "m.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringTraversalKeepsTheWalkValid) {
    // parent -> [self, sibling], and an unrelated object after them in update order.
    GameObject* parent = GameObject::Create("parent");
    GameObject* self = GameObject::Create("self", parent->transform());
    GameObject* sibling = GameObject::Create("sibling", parent->transform());
    GameObject* other = GameObject::Create("other");
    auto* selfRec = self->AddComponent<Recorder>("self");
    sibling->AddComponent<Recorder>("sibling");
    other->AddComponent<Recorder>("other");
    Frames(1);
    g_Calls.clear();

    // Taken while the objects exist, since the raw pointers dangle after the frame and only a Ref
    // can tell that its target is gone.
    engine::Ref<GameObject> parentRef(parent), selfRef(self), siblingRef(sibling);
    selfRec->onUpdate = [&](Recorder&) {
        // Children are marked before their parent, and the same object twice, so the requests
        // overlap; the expected list has just one OnDisable and OnDestroy for each recorder.
        engine::Object::Destroy(self);
        engine::Object::Destroy(sibling);
        engine::Object::Destroy(parent);
        engine::Object::Destroy(self);  // twice is harmless
    };
    // Even the object whose Update is running gets no LateUpdate any more, while "other" gets
    // both.
    Frames(1);
    // The sibling marked for destruction gets no more updates; the rest of the walk goes on.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"self.Update", "other.Update", "other.LateUpdate", "self.OnDisable",
                                        "self.OnDestroy", "sibling.OnDisable", "sibling.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(selfRef);
    EXPECT_FALSE(siblingRef);
    // Only "other" is left as a root.
    EXPECT_EQ(app->Scenes().GetActiveScene().RootCount(), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectStaysReadableUntilFrameEnd) {
    GameObject* go = GameObject::Create("a");
    engine::Ref<GameObject> ref(go);
    engine::Object::Destroy(go);
    // Destroy only marks the object, so the Ref still holds and go may be used until the frame has
    // run.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->IsDestroyRequested());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    engine::Ref<Recorder> ref(rec);
    // Destroying the component rather than its GameObject removes just that component.
    engine::Object::Destroy(rec);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesButKeepsAwake) {
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    rec->SetEnabled(false);
    Frames(1);
    // Disabled before its first frame, the behaviour has no Start yet; it is held back until the
    // behaviour is enabled again.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    rec->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g_Calls.back(), "r.LateUpdate");
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "r.Start"), 1);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndAwakesItBeforeReturning) {
    GameObject* original = GameObject::Create("Window");
    original->AddComponent<Recorder>("w");
    // The inner Create puts "dummy" between the window and the button, so the copy has to reach
    // two levels down.
    GameObject* button =
        GameObject::Create("btn_ok", GameObject::Create("dummy", original->transform())->transform());
    button->AddComponent<Recorder>("b");
    button->transform()->SetLocalPosition({1, 2, 3});
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    g_Calls.clear();

    GameObject* clone = GameObject::Instantiate(*original, holder->transform());
    EXPECT_EQ(clone->GetName(), "Window(Clone)");
    EXPECT_EQ(clone->GetParent(), holder);
    // Parent before child, each object both awake and enabled before the next one begins.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"w.Awake", "w.OnEnable", "b.Awake", "b.OnEnable"}));
    engine::Transform* copiedButton = clone->transform()->Find("dummy/btn_ok");
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_NE(copiedButton, button->transform());
    EXPECT_EQ(copiedButton->GetName(), "btn_ok");
    EXPECT_EQ(copiedButton->localPosition(), (engine::Vector3{1, 2, 3}));
    // The local position is copied unchanged, and the world position follows the new parent: 10
    // from the holder plus 1 from the button.
    EXPECT_FLOAT_EQ(copiedButton->position().x, 11.0f);
}

}  // namespace
