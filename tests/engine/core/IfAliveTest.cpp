/*
 * Wraps methods and lambdas of a component with IfAlive and calls them before and after the
 * component is destroyed. While the owner lives, arguments and results pass through; afterwards
 * the same std::function objects do nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "support/EngineTest.h"

namespace {

class Counter : public engine::Behaviour {
    ENGINE_COMPONENT(Counter)
public:
    int calls = 0;
    std::string last;

    void Tap() { ++calls; }
    void Take(int n, const std::string& text) {
        calls += n;
        last = text;
    }
    int Twice(int n) const { return 2 * n; }
};

class IfAliveTest : public EngineTest {};

TEST_F(IfAliveTest, CallsReachTheOwnerOnlyWhileItLives) {
    engine::GameObject* go = engine::GameObject::Create("owner");
    Counter* counter = go->AddComponent<Counter>();

    std::function<void()> tap = engine::IfAlive(counter, &Counter::Tap);
    std::function<void(int, const std::string&)> take = engine::IfAlive(counter, &Counter::Take);
    std::function<void(int)> lambda = engine::IfAlive(counter, [](Counter& c, int n) { c.calls += 10 * n; });
    std::function<int(int)> twice = engine::IfAlive(counter, &Counter::Twice);

    tap();
    take(2, "two");
    lambda(1);
    // 1 from tap, 2 from take and 10 * 1 from the lambda.
    EXPECT_EQ(counter->calls, 13);
    EXPECT_EQ(counter->last, "two");
    EXPECT_EQ(twice(4), 8);

    engine::Object::Destroy(go);
    // Destroy takes effect at the end of a frame. From here counter dangles and must not be read.
    Frames(1);
    // Late calls after the owner went are harmless and answer a default result.
    tap();
    take(5, "late");
    lambda(3);
    // The default result is a value-initialised int, so 0 and not 8.
    EXPECT_EQ(twice(4), 0);
}

}  // namespace
