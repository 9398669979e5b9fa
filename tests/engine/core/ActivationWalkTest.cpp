/*
 * Lets a hook change the very tree whose activation walk is calling it, and checks that the walk
 * still treats the other objects properly. One test runs twenty combinations, four walks with five
 * changes each. A round builds a small tree of Actors, arms the middle one with an action, clears
 * the shared call log, triggers the walk, compares hook counts and tree shape, and empties the
 * scene again. Arming and clearing must come after building, because hooks already fire while the
 * tree is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

// Shared by all actors and kept outside them, so the calls of an actor destroyed during the walk
// can still be counted. Entries read "name.Hook" in call order.
std::vector<std::string> g_Calls;

enum class eHook { Awake, OnEnable, OnDisable };

// Records its hooks and, the first time `actOn` fires, runs `action`.
class Actor : public engine::Behaviour {
    ENGINE_COMPONENT(Actor)
public:
    Actor() = default;
    // A copy takes action and actOn along, so in the Instantiate walk the handler set on the
    // prefab's actor runs in the clone.
    Actor(const Actor&) = default;

    std::function<void(Actor&)> action;
    eHook actOn = eHook::Awake;
    int awakes = 0;
    // The state as the hooks report it, set nowhere else, to be compared with activeInHierarchy.
    bool enabled = false;
    int doubleTransitions = 0;  // OnEnable while enabled, OnDisable while disabled

protected:
    void Awake() override {
        ++awakes;
        Hook(eHook::Awake, ".Awake");
    }
    void OnEnable() override {
        // Adds 1 when already enabled, so it has to run before the flag is set.
        doubleTransitions += enabled;
        enabled = true;
        Hook(eHook::OnEnable, ".OnEnable");
    }
    void OnDisable() override {
        doubleTransitions += !enabled;
        enabled = false;
        Hook(eHook::OnDisable, ".OnDisable");
    }

private:
    void Hook(eHook hook, const char* name) {
        // Logged before the action, because GetName needs an object that still exists.
        g_Calls.push_back(GetName() + name);
        if (hook != actOn || !action) return;
        // The action may destroy this behaviour: it runs from a copy and nothing here is touched after.
        std::function<void(Actor&)> run = std::move(action);
        // A moved-from std::function has an unspecified content, so it is emptied explicitly. This
        // is done before the call: if the action makes the same hook fire again, it finds nothing
        // to run.
        action = nullptr;
        run(*this);
    }
};

enum class eAction { MoveSelf, MoveSibling, DestroySelfAtOnce, AddChild, MoveParentBelowSelf };
// The walk during which the action fires. The first two share the Awake hook but reach it
// differently, one through SetActive on a sleeping tree, the other through Instantiate.
enum class eWalk { AwakeOnActivation, AwakeInInstantiate, OnEnable, OnDisable };

const char* ActionName(eAction a) {
    switch (a) {
        case eAction::MoveSelf:
            return "move self";
        case eAction::MoveSibling:
            return "move sibling";
        case eAction::DestroySelfAtOnce:
            return "destroy self at once";
        case eAction::AddChild:
            return "add child";
        case eAction::MoveParentBelowSelf:
            return "move parent below self (a cycle)";
    }
    return "";
}

const char* WalkName(eWalk w) {
    switch (w) {
        case eWalk::AwakeOnActivation:
            return "Awake on activation";
        case eWalk::AwakeInInstantiate:
            return "Awake in Instantiate";
        case eWalk::OnEnable:
            return "OnEnable";
        case eWalk::OnDisable:
            return "OnDisable";
    }
    return "";
}

class ActivationWalkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
    }

    // Every object is active in the hierarchy exactly when it and its parents are, and every
    // actor is enabled exactly when its object is active, woken at most once and never entered
    // the same state twice.
    void ExpectConsistent(const GameObject& go, bool parentActive) {
        SCOPED_TRACE(go.GetName());
        // parentActive brings the state of the ancestors down, so a child that is active itself
        // but sits under an inactive parent must count as inactive.
        EXPECT_EQ(go.activeInHierarchy(), parentActive && go.activeSelf());
        for (Actor* a : go.GetComponents<Actor>()) {
            EXPECT_EQ(a->enabled, go.activeInHierarchy());
            // At most once rather than exactly once: a child added during the OnDisable walk sits
            // under an inactive parent and has not woken at all.
            EXPECT_LE(a->awakes, 1);
            EXPECT_EQ(a->doubleTransitions, 0);
        }
        for (auto& child : go.Children()) {
            // Checks the link from both ends, as a half-finished move could leave a child listed
            // under one parent and pointing to another.
            EXPECT_EQ(child->GetParent(), &go);
            ExpectConsistent(*child, go.activeInHierarchy());
        }
    }
    void ExpectSceneConsistent() {
        // A root has no parent to hold it back, so it starts as if under an active one.
        for (auto& root : app->Scenes().GetActiveScene().GetRootGameObjects()) ExpectConsistent(*root, true);
    }

    // Depth-first search through all roots of the active scene, giving the first match or null. It
    // finds an object wherever an action has moved it, which Transform::Find from a fixed parent
    // would not.
    GameObject* FindAnywhere(const std::string& name) {
        // A std::function, since the lambda has to call itself by name.
        std::function<GameObject*(GameObject&)> find = [&](GameObject& go) -> GameObject* {
            if (go.GetName() == name) return &go;
            for (auto& child : go.Children())
                if (GameObject* found = find(*child)) return found;
            return nullptr;
        };
        for (auto& root : app->Scenes().GetActiveScene().GetRootGameObjects())
            if (GameObject* found = find(*root)) return found;
        return nullptr;
    }

    // Matches the whole entry, so "next.OnEnable" does not count "next.OnDisable" or another
    // object's hook.
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(g_Calls.begin(), g_Calls.end(), call));
    }
};

// A handler of the activation walk may move itself or a sibling, destroy its own object at once, add
// a child, or ask for a cycle; the walk visits every remaining sibling once and the tree stays
// consistent.
TEST_F(ActivationWalkTest, HandlersThatChangeTheTreeTheyAreWalkedIn) {
    const eAction actions[] = {eAction::MoveSelf, eAction::MoveSibling, eAction::DestroySelfAtOnce,
                               eAction::AddChild, eAction::MoveParentBelowSelf};
    const eWalk walks[] = {eWalk::AwakeOnActivation, eWalk::AwakeInInstantiate, eWalk::OnEnable,
                           eWalk::OnDisable};
    for (eWalk walk : walks) {
        for (eAction action : actions) {
            SCOPED_TRACE(std::string(ActionName(action)) + " in " + WalkName(walk));
            LogCapture logs;
            GameObject* elsewhere = GameObject::Create("elsewhere");
            Ref<GameObject> elsewhereRef(elsewhere);
            const eHook hook = walk == eWalk::OnEnable    ? eHook::OnEnable
                               : walk == eWalk::OnDisable ? eHook::OnDisable
                                                          : eHook::Awake;

            // parent -> [before, actor -> [grandchild], next, last]
            const bool prefab = walk == eWalk::AwakeInInstantiate;
            GameObject* parent = prefab ? GameObject::CreatePrefab("parent") : GameObject::Create("parent");
            // Owns the prefab tree until the end of the round. A prefab is no scene root, so
            // destroying the scene objects does not reach it, and parent is later pointed at the
            // clone.
            std::unique_ptr<GameObject> prefabRoot(prefab ? parent : nullptr);
            // Builds prefab children or scene children to match the parent, each with an Actor.
            auto make = [&](const char* name, GameObject* under) {
                GameObject* go = prefab ? GameObject::CreatePrefab(name, under)
                                        : GameObject::Create(name, under->transform());
                return go->AddComponent<Actor>();
            };
            // Must precede the children: under an active parent Awake would run inside
            // AddComponent, and the later SetActive would have no Awake left to call.
            if (walk == eWalk::AwakeOnActivation) parent->SetActive(false);
            make("before", parent);
            Actor* actor = make("actor", parent);
            Actor* grandchild = make("grandchild", actor->gameObject());
            // Taken before the walk: the actor's handler may destroy the grandchild with it.
            Ref<GameObject> grandchildBefore(grandchild ? grandchild->gameObject() : nullptr);
            make("next", parent);
            make("last", parent);
            // Set only now, because in the OnEnable and OnDisable walks the actor was already
            // enabled while the tree was built and would have spent its one action there.
            actor->actOn = hook;
            // Captures by value, since the function is copied into the clone with its actor. The
            // object to act on comes in as self, which is the clone's actor there and not the
            // prefab's.
            actor->action = [action, elsewhereRef](Actor& self) {
                GameObject* go = self.gameObject();
                engine::Transform* parentTransform = go->transform()->parent();
                switch (action) {
                    case eAction::MoveSelf:
                        go->transform()->SetParent(elsewhereRef->transform());
                        break;
                    case eAction::MoveSibling:
                        // "next" comes after the actor among the siblings, so it leaves before the
                        // walk has reached it.
                        parentTransform->Find("next")->SetParent(elsewhereRef->transform());
                        break;
                    case eAction::DestroySelfAtOnce:
                        // Deletes the actor and its grandchild while the walk and this handler are
                        // still running; the handler lives on in the local copy held by Hook.
                        Object::DestroyImmediate(go);
                        break;
                    case eAction::AddChild:
                        // The list of children grows on the object whose hook is being called.
                        GameObject::Create("added", go->transform())->AddComponent<Actor>();
                        break;
                    case eAction::MoveParentBelowSelf:
                        // The parent would end up below its own child. SetParent refuses and logs,
                        // which is checked further down.
                        parentTransform->SetParent(go->transform());
                        break;
                }
            };
            // The actors woke and were enabled during building. Switching them off here leaves
            // SetActive(true) with OnEnable alone to call.
            if (walk == eWalk::OnEnable) parent->SetActive(false);
            // Drops the hooks of the setup, so the counts below belong to the walk only.
            g_Calls.clear();

            switch (walk) {
                case eWalk::AwakeOnActivation:
                case eWalk::OnEnable:
                    parent->SetActive(true);
                    break;
                case eWalk::AwakeInInstantiate:
                    // From here parent means the clone, while prefabRoot keeps the original.
                    parent = GameObject::Instantiate(*prefabRoot);
                    break;
                case eWalk::OnDisable:
                    parent->SetActive(false);
                    break;
            }
            ASSERT_NE(parent, nullptr);
            engine::Transform* parentT = parent->transform();
            // With a prefab, grandchildBefore points into the original, so the clone's grandchild
            // is looked up by name. If it went with the actor, the search gives null and the Ref
            // is empty.
            Ref<GameObject> grandchildRef(prefab ? FindAnywhere("grandchild") : grandchildBefore);

            // Siblings after the actor got their hook once, and so did the untouched ones around it.
            const bool activating = walk != eWalk::OnDisable;
            for (const char* name : {"before", "last"}) {
                SCOPED_TRACE(name);
                EXPECT_EQ(Count(std::string(name) + ".OnEnable"), activating ? 1 : 0);
                EXPECT_EQ(Count(std::string(name) + ".OnDisable"), activating ? 0 : 1);
                // In the OnEnable and OnDisable walks Awake happened before the log was cleared,
                // so it counts 0.
                EXPECT_EQ(Count(std::string(name) + ".Awake"), hook == eHook::Awake ? 1 : 0);
            }
            const bool nextMoved = action == eAction::MoveSibling;
            // A sibling moved to an active object before its turn stays (or becomes) enabled there.
            EXPECT_EQ(Count("next.OnEnable"), activating ? 1 : 0);
            // In the OnDisable walk a sibling moved to the active "elsewhere" is not disabled at
            // all: 0 instead of 1.
            EXPECT_EQ(Count("next.OnDisable"), activating || nextMoved ? 0 : 1);
            ExpectSceneConsistent();

            const bool actorGone = action == eAction::DestroySelfAtOnce;
            // Gone from the parent when destroyed or moved away; the refused cycle and the added
            // child leave it in place.
            EXPECT_EQ(parentT->Find("actor") == nullptr, actorGone || action == eAction::MoveSelf);
            EXPECT_EQ(parentT->Find("next") == nullptr, nextMoved);
            if (action == eAction::MoveSelf) {
                // The path also proves that the grandchild moved along with the actor.
                ASSERT_NE(elsewhere->transform()->Find("actor/grandchild"), nullptr);
            }
            if (nextMoved) {
                EXPECT_NE(elsewhere->transform()->Find("next"), nullptr);
            }
            // Destroyed at once, with its child.
            EXPECT_EQ(static_cast<bool>(grandchildRef), !actorGone);
            if (action == eAction::AddChild) {
                engine::Transform* added = parentT->Find("actor/added");
                ASSERT_NE(added, nullptr);
                // Compared with the hierarchy and not a constant: the new child is enabled in the
                // activating walks and stays off when the parent was being switched off.
                EXPECT_EQ(added->gameObject()->GetComponent<Actor>()->enabled,
                          added->gameObject()->activeInHierarchy());
            }
            if (action == eAction::MoveParentBelowSelf) {
                EXPECT_EQ(parent->GetParent(), nullptr);
                EXPECT_TRUE(logs.Contains("SetParent refused"));
            } else {
                EXPECT_FALSE(logs.Contains("SetParent refused"));
            }
            // The grandchild follows its own parent whatever happened to it: one moved to an active
            // object in its OnDisable is enabled again before the walk reaches its child.
            if (!actorGone) {
                EXPECT_EQ(Count("grandchild.OnEnable"), activating ? 1 : 0);
                EXPECT_EQ(Count("grandchild.OnDisable"), !activating && action != eAction::MoveSelf ? 1 : 0);
            }

            // After MoveSelf or MoveSibling part of the tree hangs below "elsewhere", so both
            // roots have to go.
            Object::Destroy(parent);
            Object::Destroy(elsewhereRef.Get());
            Frames(1);
            // Nothing may have slipped out to the top level, and the next round counts on an empty
            // scene.
            EXPECT_EQ(app->Scenes().GetActiveScene().RootCount(), 0u);
        }
    }
}

}  // namespace
