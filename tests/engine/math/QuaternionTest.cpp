/*
 * Fixes the rotation conventions: angles in degrees, a left-handed space with Y up, and Euler
 * turns applied in the order Z, X, Y. Most checks compare the effect on a vector or the angle
 * between two rotations, since q and -q turn everything alike. Exact equality is used for special
 * cases such as a zero axis or a zero-length quaternion, which have to give the identity. The
 * later tests build on the Euler convention, so if the first ones fail, the others mean little.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, EulerTurnsTheAxesAsALeftHandedYUpSpace) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Each row turns one axis by a quarter or half turn, so a wrong sign or the wrong handedness
    // ends on a different axis and not just slightly off.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left}, {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  // pitch down
        {{-90, 0, 0}, Vector3::forward, Vector3::up},   {{0, 0, 90}, Vector3::right, Vector3::up},  // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},       {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out))
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Includes angles beyond 90 in x and beyond 180 in y and z, since building a rotation has no
    // range limit.
    const Vector3 angles[] = {{30, 0, 0}, {10, 20, 30}, {-45, 135, -60}, {80, 200, 10}, {170, -20, 300}};
    const Vector3 v{0.3f, -1.2f, 2.0f};
    for (Vector3 e : angles) {
        Quaternion qx = Quaternion::AngleAxis(e.x, Vector3::right);
        Quaternion qy = Quaternion::AngleAxis(e.y, Vector3::up);
        Quaternion qz = Quaternion::AngleAxis(e.z, Vector3::forward);
        Quaternion q = Quaternion::Euler(e);
        // The innermost turn happens first: z, then x, then y. Products of quaternions read the
        // same way, so the rightmost factor acts first.
        EXPECT_TRUE(Near(q * v, qy * (qx * (qz * v)), 1e-5f));
        EXPECT_TRUE(SameRotation(q, qy * qx * qz));
        // Composition is associative on vectors and the inverse undoes it.
        EXPECT_TRUE(Near((qy * qz) * v, qy * (qz * v), 1e-5f));
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
        // Checks the inverse on a vector too, which has to return to where it started.
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Inside x in (-90, 90) the angles come back as given, wrapped into [0, 360).
    const Vector3 canonical[] = {{0, 0, 0},      {10, 20, 30},    {-45, 135, -60}, {89, 0, 0},
                                 {-89, 270, 45}, {30, -170, 170}, {0, 359, 1},     {60, 400, -400},
                                 {-5, 90, 180},  {45, 45, 45}};
    for (Vector3 e : canonical) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        for (float got : {back.x, back.y, back.z}) {
            // A given -45 comes back as 315, so zero is included and 360 is not.
            EXPECT_GE(got, 0.0f);
            EXPECT_LT(got, 360.0f);
        }
        // Compared as angles because of that wrapping: from 315 to -45 the plain difference is
        // 360, while DeltaAngle gives 0.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, e.x), 0.0f, 2e-3f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(back.y, e.y), 0.0f, 2e-3f) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(Mathf::DeltaAngle(back.z, e.z), 0.0f, 2e-3f) << e.x << " " << e.y << " " << e.z;
    }
    // Elsewhere, including straight up and down, another triple gives the same rotation.
    const Vector3 other[] = {{90, 0, 0},    {-90, 30, 0},  {90, 40, 25},
                             {-90, 10, 70}, {120, 10, 20}, {200, 300, 100}};
    for (Vector3 e : other) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        // Only the rotation can be compared here. For example (120, 10, 20) is the same turn as
        // (60, 190, 200), and at 90 degrees of pitch y and z turn about the same axis.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 1e-2f)) << e.x << " " << e.y << " " << e.z;
    }
    // Straight down keeps the whole turn in y.
    Vector3 down = Quaternion::Euler(90, 40, 25).EulerAngles();
    EXPECT_NEAR(down.x, 90.0f, 1e-2f);
    EXPECT_EQ(down.z, 0.0f);
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    // A camera looking straight down with +Z toward the top of its view.
    Quaternion topDown = Quaternion::LookRotation(Vector3::down, Vector3::forward);
    // The second argument decides the turn about the view line, which looking down alone leaves
    // open.
    EXPECT_TRUE(SameRotation(topDown, Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(Near(topDown * Vector3::up, Vector3::forward));

    struct Case {
        Vector3 forward, up;
    };
    // None of these directions has unit length and the up hints are not at right angles to all of
    // them, so LookRotation has to normalise and straighten them itself.
    const Case cases[] = {{{1, 2, 3}, Vector3::up},
                          {{-4, 0.5f, -1}, Vector3::up},
                          {{0, 0, 5}, {1, 1, 0}},
                          {{2, -3, 0}, {0, 0, 1}}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = c.forward.Normalized();
        EXPECT_TRUE(Near(q * Vector3::forward, f));
        // Its up lies in the plane of forward and the hint, on the hint's side.
        Vector3 up = q * Vector3::up;
        // The cross product is perpendicular to the plane of hint and forward, so a zero dot means
        // that up lies in that plane.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, f)), 0.0f, 1e-5f);
        // Needed as well, because an up that points the opposite way would also pass the plane
        // check.
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }

    // A zero vector has no direction to face, and the answer is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Up parallel to forward still faces forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::back, Vector3::forward) * Vector3::forward, Vector3::back));
    Vector3 slanted{1, 2, -3};
    // A hint along forward gives a cross product of zero, so it cannot supply a side direction.
    // Doubling it makes sure that parallel vectors are noticed, not only equal ones.
    Quaternion q = Quaternion::LookRotation(slanted, slanted * 2.0f);
    EXPECT_TRUE(Near(q * Vector3::forward, slanted.Normalized()));
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // ... by the shortest turn, not some other rotation that happens to land there.
    float arc = std::acos(Vector3::Dot(Vector3::forward, slanted.Normalized())) * Mathf::Rad2Deg;
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), arc, 1e-3f);
}

TEST(Quaternion, SlerpAndLerp) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp limits t to 1 and stops at b, while the unclamped form goes on past it: twice 90
    // degrees is 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // -b is the same rotation: still the short way.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The dot product of a and -b is negative. Without a change of sign the path would be the long
    // one of 270 degrees, and its middle would be -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Lerp is not constant-speed but stays normalised and ends where slerp does.
    Quaternion l = Quaternion::Lerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.0f), b));
    // Nearly equal rotations do not divide by sin(~0).
    Quaternion c = Quaternion::Euler(10, 20, 30), d = Quaternion::Euler(10, 20, 30.001f);
    Quaternion m = Quaternion::Slerp(c, d, 0.5f);
    EXPECT_FALSE(std::isnan(m.w));
    EXPECT_TRUE(SameRotation(m, c, 1e-2f));
}

TEST(Quaternion, AngleAxisAndAngle) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    // From 170 to -170 the short way passes through 180, so the angle is 20 and not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0)), 20.0f, 1e-3f);
    // The cosine of half this angle rounds to 1 in float, so an arc cosine taken from it would
    // give 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    // The axis is not of unit length. The vector check below shows that it still gives a proper
    // rotation about that line.
    Quaternion q = Quaternion::AngleAxis(75.0f, {1, 1, 0});
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(q * Vector3(1, 1, 0), {1, 1, 0}, 1e-5f));  // the axis stays put
    // No axis means no turn, rather than a division by zero length.
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero), Quaternion::identity);
    // The length is sqrt(8), so the parts become 0.7071 each, which is a 90 degree turn about Y.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 2, 0, 2}), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    // A non-unit quaternion inverts to its reciprocal, not only its conjugate.
    Quaternion s{0, 0, 0, 2};
    // The squared length is 4, so the inverse has w = 2 / 4 = 0.5 and the product is 1. The
    // conjugate alone would give 4.
    EXPECT_EQ(Quaternion::Inverse(s) * s, Quaternion::identity);
}

}  // namespace
