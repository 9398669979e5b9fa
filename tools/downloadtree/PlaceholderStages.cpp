/*
 * Builds the JSON of placeholder stages: a scene, a light and a render setting from Stage, and a
 * ring of flagpoles from StageOption. Stage takes colours and fog from LookOf and a radius from
 * RadiusOf, which sizes the Sky and Ground meshes and the spread of Props and Tufts; Object wraps
 * a mesh as a named node with its components. Props and Tufts each draw from a Dice of their own,
 * seeded by kind and motif, so adding, dropping or reordering a draw moves whatever that generator
 * places afterwards.
 */
#include "tools/downloadtree/PlaceholderStages.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshBuilder.h"
#include "tools/downloadtree/PlaceholderModels.h"

namespace placeholder {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

constexpr float c_pi = 3.14159265358979f;

// The colours, fog and ambient light of one stage. LookOf fills it by position, so a field added
// or moved here has to be added or moved in each of its lists too. The fog values are written to
// the render setting even where `fog` is false.
struct Look {
    Color ground, ground2, horizon, zenith;
    bool fog;
    int fogMode;  // RenderSettings::eFogMode
    Color fogColor;
    float fogDensity, fogStart, fogEnd;
    Color ambient;
};

// Farm and Home have one look each and ignore the motif. The other kinds go by the motif alone,
// and a number without a case gets the grass look.
Look LookOf(eStageKind kind, int motif) {
    if (kind == eStageKind::Farm)
        return {{0.5f, 0.62f, 0.3f},
                {0.46f, 0.58f, 0.27f},
                {0.8f, 0.9f, 0.98f},
                {0.35f, 0.6f, 0.92f},
                false,
                3,
                {0.8f, 0.9f, 0.98f},
                0.01f,
                0,
                300,
                {0.6f, 0.6f, 0.6f}};
    if (kind == eStageKind::Home)
        return {{0.62f, 0.56f, 0.5f},
                {0.58f, 0.52f, 0.46f},
                {0.93f, 0.88f, 0.8f},
                {0.62f, 0.7f, 0.86f},
                false,
                3,
                {0.9f, 0.9f, 0.9f},
                0.01f,
                0,
                300,
                {0.65f, 0.65f, 0.65f}};
    switch (motif) {
        case 1:  // forest
            // The only look with fog mode 1, and the only one whose fog start and end are not 0
            // and 300.
            return {{0.24f, 0.42f, 0.2f},
                    {0.21f, 0.38f, 0.18f},
                    {0.62f, 0.74f, 0.62f},
                    {0.32f, 0.5f, 0.42f},
                    true,
                    1,
                    {0.55f, 0.68f, 0.55f},
                    0.01f,
                    30,
                    140,
                    {0.45f, 0.5f, 0.45f}};
        case 2:  // ice
            return {{0.86f, 0.92f, 0.97f},
                    {0.8f, 0.87f, 0.94f},
                    {0.9f, 0.95f, 1.0f},
                    {0.55f, 0.7f, 0.9f},
                    true,
                    2,
                    {0.88f, 0.93f, 1.0f},
                    0.008f,
                    0,
                    300,
                    {0.7f, 0.72f, 0.8f}};
        case 3:  // sand
            return {{0.9f, 0.78f, 0.5f},
                    {0.85f, 0.72f, 0.45f},
                    {0.98f, 0.88f, 0.66f},
                    {0.45f, 0.65f, 0.9f},
                    false,
                    3,
                    {0.95f, 0.85f, 0.6f},
                    0.01f,
                    0,
                    300,
                    {0.7f, 0.62f, 0.5f}};
        case 4:  // mountain
            return {{0.52f, 0.44f, 0.36f},
                    {0.47f, 0.4f, 0.33f},
                    {0.78f, 0.8f, 0.84f},
                    {0.38f, 0.5f, 0.72f},
                    false,
                    3,
                    {0.78f, 0.8f, 0.84f},
                    0.01f,
                    0,
                    300,
                    {0.55f, 0.55f, 0.55f}};
        case 5:  // cave
            return {{0.26f, 0.24f, 0.24f},
                    {0.22f, 0.2f, 0.21f},
                    {0.16f, 0.14f, 0.16f},
                    {0.05f, 0.04f, 0.06f},
                    true,
                    3,
                    {0.08f, 0.07f, 0.09f},
                    0.012f,
                    0,
                    300,
                    {0.3f, 0.28f, 0.3f}};
        case 6:  // under the sea
            return {{0.3f, 0.46f, 0.56f},
                    {0.26f, 0.42f, 0.52f},
                    {0.14f, 0.4f, 0.6f},
                    {0.04f, 0.12f, 0.3f},
                    true,
                    2,
                    {0.1f, 0.32f, 0.5f},
                    0.02f,
                    0,
                    300,
                    {0.35f, 0.45f, 0.55f}};
        case 7:  // on the sea
            return {{0.18f, 0.44f, 0.72f},
                    {0.16f, 0.4f, 0.68f},
                    {0.78f, 0.9f, 1.0f},
                    {0.3f, 0.56f, 0.9f},
                    false,
                    3,
                    {0.8f, 0.9f, 1.0f},
                    0.01f,
                    0,
                    300,
                    {0.6f, 0.6f, 0.65f}};
        case 8:  // arena
            return {{0.66f, 0.6f, 0.52f},
                    {0.6f, 0.55f, 0.48f},
                    {0.95f, 0.8f, 0.62f},
                    {0.5f, 0.42f, 0.7f},
                    false,
                    3,
                    {0.9f, 0.8f, 0.7f},
                    0.01f,
                    0,
                    300,
                    {0.6f, 0.58f, 0.56f}};
        default:  // grass
            return {{0.46f, 0.68f, 0.32f},
                    {0.42f, 0.63f, 0.3f},
                    {0.82f, 0.92f, 1.0f},
                    {0.33f, 0.58f, 0.93f},
                    false,
                    3,
                    {0.82f, 0.92f, 1.0f},
                    0.01f,
                    0,
                    300,
                    {0.6f, 0.6f, 0.6f}};
    }
}

// The colours repeat after six, so option 7 has the colour of option 1. The cast to an unsigned
// type keeps even a negative index inside the table.
Color HueColorOf(int index) {
    static const Color c_colours[] = {{0.85f, 0.25f, 0.25f}, {0.25f, 0.45f, 0.85f}, {0.95f, 0.8f, 0.25f},
                                      {0.3f, 0.7f, 0.35f},   {0.6f, 0.35f, 0.75f},  {0.95f, 0.55f, 0.2f}};
    return c_colours[static_cast<size_t>(index) % 6];
}

// A small deterministic generator for prop placement.
class Dice {
public:
    // The multiplication wraps around on purpose of the unsigned type and sets neighbouring seeds
    // far apart, so that stages with adjacent numbers do not start from nearly the same state.
    explicit Dice(std::uint32_t seed) : m_State(seed * 2654435761u + 1u) {}
    float Next() {
        m_State = m_State * 1664525u + 1013904223u;
        // Takes the upper 24 bits, as the low bits of such a generator repeat in short cycles. A
        // float holds 24 bits exactly, so the result runs from 0 to just below 1 and never rounds
        // up to 1.
        return static_cast<float>(m_State >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint32_t m_State;
};

// Half the width of the ground. The rest is measured from it: the dome at 0.95 of it, the outer
// edge of the props at 0.85 and the tufts between 0.2 and 0.6.
float RadiusOf(eStageKind kind) {
    switch (kind) {
        case eStageKind::Battle:
            return 110;
        case eStageKind::Home:
            return 22;
        case eStageKind::Farm:
            return 40;
        default:
            return 60;
    }
}

// A template node that shows `mesh`. Components in `extra`, such as a Billboard, follow the filter
// and the renderer; the caller adds position and children to the returned object where it needs
// them.
json Object(const std::string& name, const engine::Mesh& mesh, int sortingOrder, json extra = json::array()) {
    json components = json::array({{{"component", "MeshFilter"}, {"mesh", MeshJson(mesh)}},
                                   {{"component", "MeshRenderer"}, {"sortingOrder", sortingOrder}}});
    for (auto& c : extra) components.push_back(c);
    return {{"name", name}, {"components", components}};
}

// A dome above the ground whose colour runs from the horizon up to the zenith: a few wide bands,
// finest low down where most of it is seen, closed by a point at the top. Its foot reaches below
// the horizon so no gap shows above the rim of the ground.
engine::Mesh Sky(float radius, Color horizon, Color zenith) {
    engine::Mesh m;
    constexpr int c_segments = 12;
    // Angles above the horizon in radians; the first is below it.
    constexpr float c_elevations[] = {-0.25f, 0.0f, 0.12f, 0.32f, 0.72f};
    constexpr int c_rings = static_cast<int>(std::size(c_elevations));
    // The square root makes the colour change fastest near the horizon: elevation 0.12 is already
    // 28 percent of the way to the zenith, and 0.72 is 68 percent. Elevations below 0 are held at
    // the plain horizon colour, which also keeps the root's argument from going negative.
    auto colourAt = [&](float elevation) {
        return Color::Lerp(horizon, zenith, std::sqrt(std::max(0.0f, elevation) / (0.5f * c_pi)));
    };
    for (float elevation : c_elevations)
        for (int j = 0; j < c_segments; ++j) {
            const float a = 2.0f * c_pi * static_cast<float>(j) / c_segments;
            m.vertices.push_back(Vector3(std::cos(a) * std::cos(elevation) * radius,
                                         std::sin(elevation) * radius,
                                         std::sin(a) * std::cos(elevation) * radius));
            m.colors.push_back(colourAt(elevation));
        }
    // The five rings of 12 take indices 0 to 59, so the top point is vertex 60. It must be added
    // after the rings, because the triangles below find a ring's vertices by i * c_segments.
    const int top = static_cast<int>(m.vertices.size());
    m.vertices.push_back(Vector3(0, radius, 0));
    m.colors.push_back(zenith);
    for (int i = 0; i < c_rings; ++i)
        for (int j = 0; j < c_segments; ++j) {
            // The modulo joins the last segment back to the first, so a ring needs no doubled
            // vertices at its seam. The last ring has none above it and fans to the top point
            // instead.
            const int a = i * c_segments + j, b = i * c_segments + (j + 1) % c_segments;
            if (i + 1 == c_rings)
                m.triangles.insert(m.triangles.end(), {a, b, top});
            else
                m.triangles.insert(m.triangles.end(),
                                   {a, b, a + c_segments, b, b + c_segments, a + c_segments});
        }
    return m;
}

// Rings of wide tiles in two tones, narrower near the middle where the camera looks closely.
engine::Mesh Ground(float radius, Color a, Color b) {
    engine::Mesh m;
    constexpr int c_rings = 5, c_segments = 16;
    for (int i = 0; i < c_rings; ++i) {
        // The power 1.6 draws the inner rings together: with radius 110 the edges lie at about 8,
        // 25, 49, 77 and 110.
        const float r0 = radius * std::pow(static_cast<float>(i) / c_rings, 1.6f);
        const float r1 = radius * std::pow(static_cast<float>(i + 1) / c_rings, 1.6f);
        for (int j = 0; j < c_segments; ++j) {
            const float a0 = 2.0f * c_pi * static_cast<float>(j) / c_segments;
            const float a1 = 2.0f * c_pi * static_cast<float>(j + 1) / c_segments;
            // A chequer pattern. It closes around the circle only because c_segments is even; with
            // an odd count two tiles of the same tone would meet at the seam.
            const Color c = (i + j) % 2 == 0 ? a : b;
            // Each tile gets four vertices of its own, since a vertex shared by two tiles could
            // carry only one of the two tones.
            const int base = static_cast<int>(m.vertices.size());
            for (auto [r, ang] :
                 {std::pair{r0, a0}, std::pair{r1, a0}, std::pair{r1, a1}, std::pair{r0, a1}}) {
                m.vertices.push_back(Vector3(std::cos(ang) * r, 0, std::sin(ang) * r));
                m.colors.push_back(c);
            }
            // The middle ring's tiles meet in the centre: one triangle each.
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
            // In ring 0 the first and fourth corners coincide at the centre, so this triangle
            // would have no area.
            if (i > 0) m.triangles.insert(m.triangles.end(), {base, base + 2, base + 3});
        }
    }
    return m;
}

// A trunk under two cones of leaves, in few faces: the trunk's ends are hidden in the ground and
// the leaves.
void Tree(MeshBuilder& b, Vector3 at, float size, Color leaves) {
    // With size 1 the trunk spans heights 0 to 0.8 and the leaf cones 0.6 to 2.2 and 1.5 to 2.7.
    // Each part starts inside the one below, so changing one height means checking the overlap
    // with its neighbours.
    b.Frustum(at + Vector3(0, 0.4f * size, 0), Vector3(0.25f, 0.8f, 0.25f) * size, 0.13f * size, 0.1f * size,
              Color(0.45f, 0.3f, 0.18f), Quaternion::identity, 4, false);
    b.Frustum(at + Vector3(0, 1.4f * size, 0), Vector3(1.2f, 1.6f, 1.2f) * size, 0.6f * size, 0, leaves,
              Quaternion::identity, 6);
    b.Frustum(at + Vector3(0, 2.1f * size, 0), Vector3(0.9f, 1.2f, 0.9f) * size, 0.45f * size, 0, leaves,
              Quaternion::identity, 6);
}

// Walls up to height `size` with a four-sided roof from there to 1.8 times `size`. `turn` is in
// degrees about the upright axis and applies to both parts, so they stay aligned.
void House(MeshBuilder& b, Vector3 at, float size, float turn, Color wall, Color roof) {
    const Quaternion q = Quaternion::Euler(0, turn, 0);
    b.Box(at + Vector3(0, 0.5f * size, 0), Vector3(1.6f, 1.0f, 1.2f) * size, wall, q);
    b.Frustum(at + Vector3(0, 1.4f * size, 0), Vector3(2.0f, 0.8f, 1.6f) * size, 1.1f * size, 0, roof, q, 4);
}

// The props of a stage, kept out of the middle where the models stand.
engine::Mesh Props(eStageKind kind, int motif, float radius) {
    MeshBuilder b;
    // Sixteen numbers per kind keep the seeds of motifs 0 to 15 apart from those of the next kind.
    Dice dice(static_cast<std::uint32_t>(static_cast<int>(kind) * 16 + motif + 1));
    // Scattered props stand between these two distances from the middle: 44 to 93.5 in a battle, 8
    // to 34 on the farm, 8 to 51 on a stage of radius 60.
    const float inner = kind == eStageKind::Battle ? 44.0f : kind == eStageKind::Home ? 5.0f : 8.0f;
    const float outer = radius * 0.85f;
    const float scale = kind == eStageKind::Home ? 0.7f : kind == eStageKind::Battle ? 3.0f : 1.6f;
    // Draws an angle and then a distance, and hands both back because houses also need the angle
    // to turn by. Distances are drawn evenly, not by area, so props stand closer together near the
    // inner edge.
    auto place = [&](float& angle, float& distance) {
        angle = dice.Range(0, 2 * c_pi);
        distance = dice.Range(inner, outer);
        return Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
    };
    float angle = 0, distance = 0;
    if (kind == eStageKind::Home) {
        // A round floor to stand on and a few pillars behind.
        b.Frustum(Vector3(0, 0.04f, 0), Vector3(4.0f, 0.08f, 4.0f), 2.0f, 2.0f, Color(0.82f, 0.78f, 0.72f),
                  Quaternion::identity, 24);
        // Six pillars at distance 7, from 27 to 153 degrees, which puts them all on the positive z
        // side. Here the motif changes nothing but their colour.
        for (int i = 0; i < 6; ++i) {
            const float a = c_pi * (0.15f + 0.7f * static_cast<float>(i) / 5.0f);
            const Color c = motif == 2 ? Color(0.7f, 0.55f, 0.9f) : Color(0.9f, 0.86f, 0.8f);
            b.Frustum(Vector3(std::cos(a) * 7.0f, 1.5f, std::sin(a) * 7.0f), Vector3(0.5f, 3.0f, 0.5f), 0.25f,
                      0.25f, c, Quaternion::identity, 8);
        }
        return b.Take();
    }
    // There is no return after the houses: a village or town goes on to the props of its motif as
    // well, drawn from the same dice, so another number of houses also moves the trees or rocks.
    if (kind == eStageKind::Village || kind == eStageKind::Town) {
        const int houses = kind == eStageKind::Town ? 16 : 8;
        for (int i = 0; i < houses; ++i) {
            const Vector3 at = place(angle, distance);
            // The turn sets the long wall across the line to the middle. A house at 90 degrees,
            // straight along z, gets turn 0; one at 0 degrees, along x, gets 90.
            House(b, at, scale * dice.Range(0.9f, 1.4f), -angle * 180.0f / c_pi + 90.0f,
                  Color(0.92f, 0.86f, 0.74f), Color(0.7f, 0.3f + 0.2f * dice.Next(), 0.25f));
        }
    }
    if (kind == eStageKind::Farm) {
        // Fifteen plots of 2.0 at a spacing of 2.4, which leaves paths of 0.4 between them. They
        // lie 0.02 above the ground so that the two surfaces do not coincide.
        for (int x = -2; x <= 2; ++x)
            for (int z = 1; z <= 3; ++z)
                b.Quad(Vector3(static_cast<float>(x) * 2.4f, 0.02f, static_cast<float>(z) * 2.4f), 2.0f, 2.0f,
                       Color(0.5f, 0.36f, 0.22f));
        for (int i = 0; i < 20; ++i) {
            const Vector3 at = place(angle, distance);
            Tree(b, at, scale, Color(0.3f, 0.55f, 0.25f));
        }
        // The farm ends here, so its motif affects the props only through the seed, that is, where
        // the trees stand.
        return b.Take();
    }
    switch (motif) {
        case 1:
        case 0: {
            // Forest and grass share this code; the forest has more trees in a darker green.
            const int trees = motif == 1 ? 60 : 14;
            for (int i = 0; i < trees; ++i) {
                const Vector3 at = place(angle, distance);
                Tree(b, at, scale * dice.Range(0.8f, 1.5f),
                     motif == 1 ? Color(0.16f, 0.38f, 0.18f) : Color(0.3f, 0.6f, 0.28f));
            }
            break;
        }
        case 2:
            for (int i = 0; i < 30; ++i) {
                const Vector3 at = place(angle, distance);
                const float s = scale * dice.Range(0.6f, 1.8f);
                // The centre is raised by half the height of 2s, which puts the foot on the ground
                // before the lean of up to 15 degrees either way.
                b.Frustum(at + Vector3(0, s, 0), Vector3(0.8f, 2.0f, 0.8f) * s, 0.4f * s, 0,
                          Color(0.7f, 0.88f, 1.0f),
                          Quaternion::Euler(dice.Range(-15, 15), 0, dice.Range(-15, 15)), 5);
            }
            break;
        case 3:
            for (int i = 0; i < 18; ++i) {
                const Vector3 at = place(angle, distance);
                const float s = scale * dice.Range(1.0f, 3.0f);
                // Centred at ground height, so only the upper half shows, as a dune.
                b.Ellipsoid(at, Vector3(4.0f, 1.2f, 2.5f) * s, Color(0.92f, 0.8f, 0.52f),
                            Quaternion::Euler(0, dice.Range(0, 180), 0));
            }
            for (int i = 0; i < 10; ++i) {
                const Vector3 at = place(angle, distance);
                b.Frustum(at + Vector3(0, scale, 0), Vector3(0.4f, 2.0f, 0.4f) * scale, 0.2f * scale,
                          0.18f * scale, Color(0.35f, 0.6f, 0.3f), Quaternion::identity, 6);
            }
            break;
        case 4:
            // The peaks take only an angle from the dice and stand on the outer edge. With radius
            // 60 they are 7.2 to 13.2 high, and twice as wide as high at the foot.
            for (int i = 0; i < 12; ++i) {
                const float a = dice.Range(0, 2 * c_pi);
                const float s = radius * dice.Range(0.12f, 0.22f);
                b.Frustum(Vector3(std::cos(a) * outer, s * 0.5f, std::sin(a) * outer), Vector3(2, 1, 2) * s,
                          s, 0, Color(0.5f, 0.46f, 0.44f), Quaternion::identity, 6);
            }
            for (int i = 0; i < 24; ++i) {
                const Vector3 at = place(angle, distance);
                const float s = scale * dice.Range(0.5f, 1.5f);
                // The centre is at 0.4s but half the height is 0.45s, so a level boulder sinks in
                // a little and a tilted one does not seem to float.
                b.Box(at + Vector3(0, 0.4f * s, 0), Vector3(1.2f, 0.9f, 1.0f) * s, Color(0.55f, 0.53f, 0.5f),
                      Quaternion::Euler(dice.Range(-20, 20), dice.Range(0, 90), 0));
            }
            break;
        case 5:
            // A closed wall of 20 boxes: with radius 60 their centres are about 16 apart on the
            // circle while each is 24 wide, so they overlap. The random height changes only the
            // upper edge. They are turned across the line to the middle, as the houses are.
            for (int i = 0; i < 20; ++i) {
                const float a = 2 * c_pi * static_cast<float>(i) / 20.0f;
                const float h = radius * dice.Range(0.3f, 0.5f);
                b.Box(Vector3(std::cos(a) * outer, h * 0.5f, std::sin(a) * outer),
                      Vector3(radius * 0.4f, h, radius * 0.2f), Color(0.3f, 0.27f, 0.26f),
                      Quaternion::Euler(0, -a * 180.0f / c_pi + 90.0f, 0));
            }
            for (int i = 0; i < 16; ++i) {
                const Vector3 at = place(angle, distance);
                b.Frustum(at + Vector3(0, 0.8f * scale, 0), Vector3(0.5f, 1.6f, 0.5f) * scale, 0.25f * scale,
                          0, Color(0.55f, 0.4f, 0.75f), Quaternion::identity, 5);
            }
            break;
        case 6:
            for (int i = 0; i < 26; ++i) {
                const Vector3 at = place(angle, distance);
                const float s = scale * dice.Range(0.6f, 1.4f);
                const Color coral = i % 2 ? Color(0.95f, 0.45f, 0.5f) : Color(0.95f, 0.7f, 0.35f);
                b.Frustum(at + Vector3(0, s, 0), Vector3(0.3f, 2.0f, 0.3f) * s, 0.15f * s, 0.05f * s, coral,
                          Quaternion::identity, 5);
                // Sits on the tip of the stalk, which is 2s high, in the same colour.
                b.Ellipsoid(at + Vector3(0, 2.0f * s, 0), Vector3(0.7f, 0.5f, 0.7f) * s, coral);
            }
            break;
        case 7:
            // A deck in the middle, its top at 0.3: 9.6 by 16 where `inner` is 8. It grows with
            // `inner`, the distance from which the pale patches around it begin.
            b.Box(Vector3(0, 0.15f, 0), Vector3(inner * 1.2f, 0.3f, inner * 2.0f), Color(0.6f, 0.42f, 0.26f));
            for (int i = 0; i < 14; ++i) {
                const Vector3 at = place(angle, distance);
                b.Ellipsoid(at, Vector3(3.0f, 0.3f, 1.2f) * scale, Color(0.85f, 0.93f, 1.0f),
                            Quaternion::Euler(0, dice.Range(0, 180), 0));
            }
            break;
        case 8:
            // An even ring of columns just outside `inner`, at 48.4 in a battle and 8.8 elsewhere.
            // It uses no dice, so the arena's columns always stand in the same places for a kind.
            for (int i = 0; i < 16; ++i) {
                const float a = 2 * c_pi * static_cast<float>(i) / 16.0f;
                b.Frustum(Vector3(std::cos(a) * inner * 1.1f, 3.0f * scale, std::sin(a) * inner * 1.1f),
                          Vector3(0.8f, 6.0f, 0.8f) * scale, 0.4f * scale, 0.35f * scale,
                          Color(0.85f, 0.8f, 0.72f), Quaternion::identity, 8);
            }
            break;
        // A motif without a case adds nothing. The mesh may then be empty, which Stage checks for
        // before it makes a node.
        default:
            break;
    }
    return b.Take();
}

// Upright tufts that turn to the camera (the stage hands its billboards the camera).
json Tufts(eStageKind kind, int motif, float radius) {
    json tufts = json::array();
    // Only grass, sand and arena motifs have tufts, and Home never does; the others return an
    // empty list, which adds no nodes to the stage.
    if (kind == eStageKind::Home || (motif != 0 && motif != 3 && motif != 8)) return tufts;
    // A generator apart from the one in Props, so a change to the props leaves the tufts where
    // they are.
    Dice dice(static_cast<std::uint32_t>(static_cast<int>(kind) * 31 + motif + 7));
    const float s = kind == eStageKind::Battle ? 2.5f : 1.2f;
    const Color c = motif == 3   ? Color(0.6f, 0.62f, 0.3f)
                    : motif == 8 ? Color(0.55f, 0.5f, 0.4f)
                                 : Color(0.36f, 0.62f, 0.26f);
    for (int i = 0; i < 8; ++i) {
        const float a = dice.Range(0, 2 * c_pi);
        const float d = dice.Range(radius * 0.2f, radius * 0.6f);
        MeshBuilder b;
        // Built around its own foot at the origin. The place on the stage goes into the node's
        // position instead, so that the tuft turns on the spot and not around the middle of the
        // stage.
        b.Frustum(Vector3(0, 0.3f * s, 0), Vector3(0.6f, 0.6f, 0.05f) * s, 0.3f * s, 0.0f, c,
                  Quaternion::identity, 3);
        json tuft = Object("tuft" + std::to_string(i), b.Take(), 0,
                           json::array({{{"component", "Billboard"}, {"m_RotateAxis", 2}}}));
        // Rounded to two decimals.
        tuft["position"] = json::array(
            {std::round(std::cos(a) * d * 100) / 100, 0, std::round(std::sin(a) * d * 100) / 100});
        tufts.push_back(tuft);
    }
    return tufts;
}

}  // namespace

// Eight poles in a circle of radius 36 with flags in the colour of `option`. This is a template of
// its own, without ground or sky, and the circle lies inside the distance of 44 where a battle's
// scattered props begin.
json StageOption(const std::string& prefix, int option) {
    json children = json::array();
    const Color cloth = HueColorOf(option);
    for (int i = 0; i < 8; ++i) {
        // The half step puts the first pole at 22.5 degrees, so none stands exactly on the x or z
        // axis.
        const float a = 2 * c_pi * (static_cast<float>(i) + 0.5f) / 8.0f;
        MeshBuilder pole;
        pole.Frustum(Vector3(0, 4, 0), Vector3(0.3f, 8, 0.3f), 0.15f, 0.12f, Color(0.5f, 0.4f, 0.3f),
                     Quaternion::identity, 6);
        json p = Object("pole" + std::to_string(i), pole.Take(), 0);
        MeshBuilder flag;
        // The flag is 2.4 wide and centred 1.2 from the pole's axis, so one edge stays on the pole
        // as the banner turns. It hangs between heights 5.7 and 7.3 on a pole of 8.
        flag.Quad(Vector3(1.2f, 6.5f, 0), 2.4f, 1.6f, cloth, Quaternion::identity, true);
        json banner = Object("banner", flag.Take(), 0,
                             json::array({{{"component", "Billboard"}, {"m_RotateAxis", 2}}}));
        // json::array keeps the single banner in a list; plain braces around one value may be read
        // as a copy of that value.
        p["children"] = json::array({banner});
        p["position"] = json::array(
            {std::round(std::cos(a) * 36.0f * 100) / 100, 0, std::round(std::sin(a) * 36.0f * 100) / 100});
        children.push_back(p);
    }
    char name[8];
    // At least two digits: option 3 gives "_03". The buffer holds the underscore and six
    // characters more, and snprintf cuts off anything longer.
    std::snprintf(name, sizeof name, "_%02d", option);
    return {{"name", prefix + name}, {"children", children}};
}

// Puts the scene together and returns its three templates, named `prefix`, `prefix` with "_dlight"
// and `prefix` with "_rendersetting". Colours and sizes come from the helpers above; what is
// settled here is the nodes and their drawing order, sky at -100, ground at -50 and tufts at 0.
StageFiles Stage(const std::string& prefix, eStageKind kind, int motif) {
    const Look look = LookOf(kind, motif);
    const float radius = RadiusOf(kind);
    StageFiles out;
    json children = json::array();
    // The dome is a little narrower than the ground, 104.5 against 110 in a battle, so the two
    // cross before the ground ends and its rim stays behind the sky.
    children.push_back(Object("sky", Sky(radius * 0.95f, look.horizon, look.zenith), -100,
                              json::array({{{"component", "SkyRotate"}, {"speed", 1.0}}})));
    children.push_back(Object("ground", Ground(radius, look.ground, look.ground2), -50));
    const engine::Mesh props = Props(kind, motif, radius);
    // Meshes are drawn farther first by their middles, and the scenery ring's middle is the
    // stage's centre, nearer than the far side's units: it would be painted over them. A battle's
    // scenery stands wholly outside the ring where units and cameras are, so it is drawn first.
    const int propsOrder = kind == eStageKind::Battle ? kBattleSceneryOrder : 0;
    if (!props.vertices.empty()) children.push_back(Object("props", props, propsOrder));
    for (auto& tuft : Tufts(kind, motif, radius)) children.push_back(tuft);
    out.model = {{"name", prefix}, {"children", children}};
    out.light = {{"name", prefix + "_dlight"}, {"rotation", json::array({50, -30, 0})}};
    // Widened to double before rounding, because JSON numbers are kept as doubles and a float 0.55
    // would be written as 0.550000011920929. Three decimals are enough for the densities in
    // LookOf, the smallest being 0.008; one of 0.0004 would become 0.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    auto rgba = [&](Color c) { return json::array({round(c.r), round(c.g), round(c.b), round(c.a)}); };
    out.renderSetting = {{"name", prefix + "_rendersetting"},
                         {"components", json::array({{{"component", "RenderSetting"},
                                                      {"m_Fog", look.fog},
                                                      {"m_FogColor", rgba(look.fogColor)},
                                                      {"m_FogMode", look.fogMode},
                                                      {"m_FogDensity", round(look.fogDensity)},
                                                      {"m_LinearFogStart", look.fogStart},
                                                      {"m_LinearFogEnd", look.fogEnd},
                                                      {"m_AmbientLight", rgba(look.ambient)}}})}};
    return out;
}

}  // namespace placeholder
