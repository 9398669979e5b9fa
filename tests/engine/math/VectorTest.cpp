/*
 * Checks vector arithmetic, products, normalizing, interpolation and conversion between two, three
 * and four components. Some checks run in the compiler as static assertions, the rest at run time.
 * Results that should be exact are compared with ==, and those that pass through a square root or
 * division mostly with a tolerance.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;

// The operators are usable in constant expressions.
static_assert(Vector3(1, 2, 3) + Vector3::one * 2.0f == Vector3(3, 4, 5));
static_assert(2.0f * Vector2(1, -1) == -Vector2(-2, 2));
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);

TEST(Vector, CrossIsLeftHanded) {
    // Swapping the operands turns the result round: up with forward gives right, while up with
    // right gives back.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(Vector, NormalizedKeepsZeroAndTinyVectorsZero) {
    EXPECT_EQ(Vector3::zero.Normalized(), Vector3::zero);
    // A length of 1e-6 already counts as zero; dividing by it would turn noise into a full unit
    // direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector2::zero.Normalized(), Vector2::zero);
    EXPECT_EQ(Vector4::zero.Normalized(), Vector4::zero);
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_FLOAT_EQ(Vector2(3, 4).Normalized().Magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Normalized().x, 0.5f);
}

TEST(Vector, LerpClampsAndMoveTowardsNeverOvershoots) {
    Vector3 a{0, 0, 0}, b{10, -10, 20};
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, -15, 30));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), Vector2(1, 2));

    // The distance is 5, so a step of 2.5 stops halfway. A step of exactly 5 must return the
    // target itself, hence the exact comparison below.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {3, 0, 4}, 2.5f), {1.5f, 0, 2}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 0, 4}, 5.0f), Vector3(3, 0, 4));
    // Start and target coincide, so dividing by the distance would give NaN, which equals nothing
    // and would fail here.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0.0f), Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 100.0f), Vector2(0, 10));

    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 0, -1}), Vector3(2, 0, -3));
}

TEST(Vector, ConversionsBetweenSizes) {
    Vector3 v(Vector2(1, 2), 3);
    EXPECT_EQ(v, Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<Vector2>(v), Vector2(1, 2));
    EXPECT_EQ(Vector4(v, 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), v);
}

}  // namespace
