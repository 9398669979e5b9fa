/*
 * Tests 4x4 matrices as transforms, comparing them with results reached another way: quaternion
 * arithmetic, products that must give the identity, or known corners of a view volume. A shared
 * table of placements feeds both the transform test and the inverse test. The remaining tests fix
 * the conventions that other code depends on: storage order, order of multiplication, clip range
 * and facing direction. Tolerances vary because large translations and very uneven scales cost
 * float precision.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;
using mathtest::NearMatrix;

struct Placement {
    Vector3 pos, euler, scale;
};
// Chosen to cover uneven scale, a pitch of exactly 90 degrees, a negative scale and factors a
// thousand times apart.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {-45, 135, -60}, {2, 0.5f, 3}},
    {{0, 64, 0}, {90, 0, 0}, {1, 1, 1}},
    {{3, -2, 7}, {0, 180, 0}, {1, 1, -1}},  // mirrored in depth
    {{100, 200, -300}, {33, 275, 12}, {0.01f, 10, 1}},
};

TEST(Matrix4x4, TrsPlacesScalesThenRotatesThenMoves) {
    const Vector3 p{0.7f, -1.1f, 2.3f};
    for (const Placement& c : kPlacements) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        // The expected point is worked out without the matrix: scale first, then rotate, then
        // move. With uneven scale, swapping the first two steps would give another point.
        Vector3 want = c.pos + q * Vector3::Scale(c.scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), want, 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), want, 1e-3f));
        // A direction has no position, so the translation is left out while rotation and scale
        // still apply.
        EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-3f));
    }
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const Placement& c : kPlacements) {
        Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.Inverse();
        // Checked from both sides. The scale of 0.01 in the last placement becomes 100 in the
        // inverse, which enlarges rounding errors.
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity, 1e-4f));
    }
}

TEST(Matrix4x4, GeneralInverseAndSingular) {
    // Projective and shear terms, no structure to lean on.
    Matrix4x4 g{{2, 0.5f, -1, 0.25f}, {1, 3, 0, -0.5f}, {0, -2, 1, 1}, {4, 1, 2, 3}};
    EXPECT_TRUE(NearMatrix(g * g.Inverse(), Matrix4x4::identity, 1e-5f));
    EXPECT_TRUE(NearMatrix(g.Inverse().Inverse(), g, 1e-4f));
    // A projection has no 0, 0, 0, 1 row, so an inverse that handles only moves, turns and scales
    // would fail here.
    Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(proj * proj.Inverse(), Matrix4x4::identity, 1e-4f));

    // The second group is twice the first, so the determinant is 0 and there is no inverse. The
    // zero matrix is the answer for that case.
    Matrix4x4 singular{{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(singular.Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, LayoutProductAndTranspose) {
    Matrix4x4 m = Matrix4x4::TRS({5, 6, 7}, Quaternion::identity, Vector3::one);
    // Column-major: the translation is the last column, elements 12..14.
    EXPECT_EQ(m.m[12], 5.0f);
    // The call operator takes row, then column, so (1, 3) is the y part of the translation and
    // lies at index 1 + 4 * 3 = 13.
    EXPECT_EQ(m(1, 3), 6.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5, 6, 7, 1));
    EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 7));
    EXPECT_EQ(m.Transpose().GetColumn(2), Vector4(0, 0, 1, 7));
    EXPECT_EQ(m.Transpose().Transpose(), m);

    // A * B applies B first.
    Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one);
    Matrix4x4 b = Matrix4x4::TRS({0, 0, 2}, Quaternion::identity, {2, 2, 2});
    const Vector3 p{1, 1, 1};
    // Traced by hand: b scales (1, 1, 1) and moves it to (2, 2, 4), then a turns that to (4, 2,
    // -2) and moves it to (5, 2, -2). In the other order the result would be (4, 2, 0).
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p))));
    EXPECT_EQ(Matrix4x4::identity * a, a);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipCube) {
    const float fov = 60.0f, aspect = 16.0f / 9.0f, n = 0.3f, f = 1000.0f;
    Matrix4x4 proj = Matrix4x4::Perspective(fov, aspect, n, f);
    // Half the height of the view at distance 1. Times a depth it gives the top edge there, and
    // times the aspect the right edge.
    float t = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // The view looks along -Z, so the near plane lies at z = -n and maps to -1, and the far plane
    // maps to 1.
    EXPECT_TRUE(Near(proj.MultiplyPoint({0, 0, -n}), {0, 0, -1}));
    EXPECT_TRUE(Near(proj.MultiplyPoint({0, 0, -f}), {0, 0, 1}, 1e-4f));
    EXPECT_TRUE(Near(proj.MultiplyPoint({t * n * aspect, t * n, -n}), {1, 1, -1}));
    EXPECT_TRUE(Near(proj.MultiplyPoint({-t * f * aspect, t * f, -f}), {-1, 1, 1}, 1e-4f));
    // Half-way out on the view edge at any depth stays half-way in clip x.
    EXPECT_TRUE(Near(proj.MultiplyPoint({0.5f * t * 10 * aspect, 0, -10}),
                     {0.5f, 0, proj.MultiplyPoint({0, 0, -10}).z}));
    // This element makes w equal to -z, so the divide in MultiplyPoint shrinks things with
    // distance: a point at z = -10 is divided by 10.
    EXPECT_EQ(proj(3, 2), -1.0f);
    EXPECT_EQ(proj(3, 3), 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipCube) {
    const float l = -2, r = 6, b = -1, t = 3, n = 0.5f, f = 10;
    Matrix4x4 o = Matrix4x4::Ortho(l, r, b, t, n, f);
    EXPECT_TRUE(Near(o.MultiplyPoint({l, b, -n}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({r, t, -f}), {1, 1, 1}));
    // The centre of the box is (2, 1, -5.25) and has to land on the origin although no side of the
    // box is symmetric about zero.
    EXPECT_TRUE(Near(o.MultiplyPoint({(l + r) / 2, (b + t) / 2, -(n + f) / 2}), {0, 0, 0}));
    // This row keeps w at 1, so unlike the perspective case, depth does not change the size.
    EXPECT_EQ(o.GetRow(3), Vector4(0, 0, 0, 1));
}

TEST(Matrix4x4, LookAtFacesTheTarget) {
    Vector3 from{1, 2, 3}, to{4, -2, 3};
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    // The way to the target is (3, -4, 0) with length 5, so five units along the matrix's own
    // forward end exactly on it. Forward is +Z here, while the projections above look along -Z.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward * 5.0f), to, 1e-5f));
    // Column 2 is where the Z axis goes, so it must be the unit direction to the target.
    EXPECT_TRUE(Near(static_cast<Vector3>(m.GetColumn(2)), (to - from).Normalized()));
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::identity, 1e-5f));
}

}  // namespace
