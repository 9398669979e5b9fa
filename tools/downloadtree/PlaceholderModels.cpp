/*
 * Builds the JSON of placeholder monsters, food and camera rigs: node trees with meshes, and
 * animation controllers with states, curves and transitions. A monster starts as a Body, a flat
 * list of named nodes chosen by race. MonsterModel nests that list and turns its parts into
 * coloured meshes; MonsterController takes the same Body and samples each motion into keys for the
 * joints' channels. Both must get their nodes from BodyOfRace, since a curve finds its target by
 * the path of node names. The food and inset functions stand apart from the bodies and motions.
 */
#include "tools/downloadtree/PlaceholderModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace placeholder {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

constexpr float c_pi = 3.14159265358979f;

// Four decimals. The rounding is done in double, so the JSON holds 0.55 and not the
// 0.550000011920929 that the float stands for.
double Round(float v) {
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Writes #rrggbbaa; (1, 0.5, 0, 1) gives #ff8000ff. The clamp keeps each channel to two digits, so
// the text with its closing zero fills the ten bytes exactly.
std::string Hex(Color c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

json Vec(Vector3 v) {
    return json::array({Round(v.x), Round(v.y), Round(v.z)});
}

// ---- bodies ------------------------------------------------------------------------------------

enum class eShape { Box, Ball, Cone, Rod };
// What a part is coloured as, not the colour itself: Palette::Of picks that, so one body serves
// all elements and model numbers.
enum class eRole { Body, Accent, Belly, Dark, Horn };
// How a joint moves in the motions; the sign sets the phase of paired limbs.
enum class eJoint { None, Hip, Chest, Neck, Head, LegFront, LegBack, Wing, Tail, Arm };

// One solid of a node, placed relative to the node's joint. Unlike the Part of PlaceholderArt.h,
// `size` is the full extent and y points up. `euler` is in degrees and turns the solid about its
// own centre.
struct Part {
    eShape shape;
    Vector3 center;
    Vector3 size;
    eRole role;
    Vector3 euler;
};

// A joint with its parts, `pos` being relative to the parent. Names must be unique within a body,
// since parents and animation paths are looked up by them. A node without parts only marks a
// place.
struct Node {
    std::string name;
    std::string parent;  // empty: the model root
    Vector3 pos;
    eJoint joint = eJoint::None;
    // 1 or -1. Motions multiply by it, so limbs with opposite signs swing in opposite phase.
    float side = 1.0f;
    std::vector<Part> parts;
};

// The tree is held in the parent names, not in the order of `nodes`. `width` and `height` are set
// by hand, not measured from the parts, and scale how far the motions move the hip.
struct Body {
    std::vector<Node> nodes;
    float width = 1.0f;
    float height = 1.0f;
};

class BodyMaker {
public:
    Body body;

    // The reference points into the vector and can become invalid with the next Add, when the
    // vector grows. A node must therefore get all its parts before the next node is added, as the
    // body functions do.
    Node& Add(std::string name, std::string parent, Vector3 pos, eJoint joint = eJoint::None,
              float side = 1.0f) {
        body.nodes.push_back(Node{std::move(name), std::move(parent), pos, joint, side, {}});
        return body.nodes.back();
    }
    static void Put(Node& n, eShape shape, Vector3 center, Vector3 size, eRole role, Vector3 euler = {}) {
        n.parts.push_back(Part{shape, center, size, role, euler});
    }
    // A part that points from the joint along a direction given by an x turn.
    static void Limb(Node& n, eShape shape, float length, float thickness, float xTurn, eRole role) {
        // Turns the up direction and sets the centre half a length along it, so one end stays on
        // the joint. A length of 0.45 at -120 degrees has its centre at (0, -0.11, -0.19), down
        // and back.
        const Quaternion q = Quaternion::Euler(xTurn, 0, 0);
        Put(n, shape, q * Vector3(0, length * 0.5f, 0), Vector3(thickness, length, thickness), role,
            Vector3(xTurn, 0, 0));
    }
    void Eyes(Node& head, float y, float z, float spread, float size) {
        Put(head, eShape::Ball, Vector3(spread, y, z), Vector3(size, size, size), eRole::Dark);
        Put(head, eShape::Ball, Vector3(-spread, y, z), Vector3(size, size, size), eRole::Dark);
    }
    // The shaft hangs down from the joint, so turning the node about x swings the leg from its
    // top. For the wolf's front leg the joint is at 0.55 + 0.05 - 0.15 = 0.45; the shaft takes
    // 0.42 and half the foot 0.03, so the foot stands on y = 0. A new length needs a new joint
    // height.
    void Leg(const std::string& name, const std::string& parent, Vector3 pos, float length, float thick,
             eJoint joint, float side, eRole foot = eRole::Accent) {
        Node& leg = Add(name, parent, pos, joint, side);
        Put(leg, eShape::Rod, Vector3(0, -length * 0.5f, 0), Vector3(thick, length, thick), eRole::Body);
        Put(leg, eShape::Ball, Vector3(0, -length, thick * 0.25f),
            Vector3(thick * 1.2f, thick * 0.55f, thick * 1.5f), foot);
    }
};

// The animal faces +z. `koshi` is the only node without a parent, so moving it moves the whole
// body; the other bodies are built the same way.
Body Wolf() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 0.55f, -0.25f}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Ball, {}, {0.45f, 0.42f, 0.55f}, eRole::Body);
    auto& chest = m.Add("mune", "koshi", {0, 0.05f, 0.45f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Ball, {}, {0.5f, 0.5f, 0.55f}, eRole::Body);
    BodyMaker::Put(chest, eShape::Ball, {0, -0.1f, 0.12f}, {0.34f, 0.3f, 0.35f}, eRole::Belly);
    auto& head = m.Add("atama", "mune", {0, 0.28f, 0.28f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Ball, {}, {0.34f, 0.32f, 0.36f}, eRole::Body);
    BodyMaker::Put(head, eShape::Cone, {0.1f, 0.2f, -0.02f}, {0.1f, 0.18f, 0.08f}, eRole::Accent);
    BodyMaker::Put(head, eShape::Cone, {-0.1f, 0.2f, -0.02f}, {0.1f, 0.18f, 0.08f}, eRole::Accent);
    m.Eyes(head, 0.05f, 0.15f, 0.09f, 0.06f);
    auto& mouth = m.Add("kuchi", "atama", {0, -0.05f, 0.22f});
    BodyMaker::Put(mouth, eShape::Box, {}, {0.18f, 0.14f, 0.22f}, eRole::Body);
    BodyMaker::Put(mouth, eShape::Ball, {0, 0.05f, 0.11f}, {0.07f, 0.06f, 0.06f}, eRole::Dark);
    // The dish of the feeding hangs here: under the chin, so the face stays in sight.
    m.Add("esa_anim", "kuchi", {0, -0.22f, 0.14f});
    // The signs pair `ashi_fl` with `ashi_br` and `ashi_fr` with `ashi_bl`, so in Gait the
    // diagonal legs swing together.
    m.Leg("ashi_fl", "mune", {0.15f, -0.15f, 0.05f}, 0.42f, 0.11f, eJoint::LegFront, 1);
    m.Leg("ashi_fr", "mune", {-0.15f, -0.15f, 0.05f}, 0.42f, 0.11f, eJoint::LegFront, -1);
    m.Leg("ashi_bl", "koshi", {0.15f, -0.1f, -0.05f}, 0.43f, 0.12f, eJoint::LegBack, -1);
    m.Leg("ashi_br", "koshi", {-0.15f, -0.1f, -0.05f}, 0.43f, 0.12f, eJoint::LegBack, 1);
    auto& tail = m.Add("shippo", "koshi", {0, 0.1f, -0.26f}, eJoint::Tail);
    BodyMaker::Limb(tail, eShape::Cone, 0.45f, 0.15f, -120, eRole::Accent);
    // Has neither parts nor a joint kind, so it gets no mesh and no curves and just moves along
    // with its parent.
    m.Add("AT_null", "koshi", {0, 0.24f, 0.2f});
    m.body.width = 1.2f;
    m.body.height = 1.0f;
    return m.body;
}

Body Bird() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 0.45f, 0}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Ball, {}, {0.55f, 0.6f, 0.55f}, eRole::Body);
    BodyMaker::Put(hip, eShape::Ball, {0, -0.05f, 0.13f}, {0.4f, 0.45f, 0.35f}, eRole::Belly);
    BodyMaker::Put(hip, eShape::Box, {0, 0.05f, -0.34f}, {0.3f, 0.05f, 0.32f}, eRole::Accent, {-20, 0, 0});
    auto& chest = m.Add("mune", "koshi", {0, 0.25f, 0.05f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Ball, {}, {0.42f, 0.38f, 0.4f}, eRole::Body);
    auto& head = m.Add("atama", "mune", {0, 0.3f, 0.05f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Ball, {}, {0.32f, 0.32f, 0.32f}, eRole::Body);
    BodyMaker::Put(head, eShape::Cone, {0, 0.2f, -0.03f}, {0.08f, 0.2f, 0.08f}, eRole::Accent, {-20, 0, 0});
    m.Eyes(head, 0.04f, 0.13f, 0.09f, 0.06f);
    auto& beak = m.Add("kuchibashi", "atama", {0, -0.02f, 0.16f});
    // Turned by 90 degrees about x, the cone's tip points forward along +z.
    BodyMaker::Put(beak, eShape::Cone, {0, 0, 0.06f}, {0.11f, 0.18f, 0.1f}, eRole::Horn, {90, 0, 0});
    m.Add("esa_anim", "kuchibashi", {0, -0.18f, 0.12f});
    // Both wings come from one set of numbers: `side` mirrors the x offset and the z turn, and is
    // kept in the node so that the wings beat as mirror images.
    for (float side : {1.0f, -1.0f}) {
        auto& wing =
            m.Add(side > 0 ? "hane_l" : "hane_r", "mune", {0.2f * side, 0, -0.02f}, eJoint::Wing, side);
        BodyMaker::Put(wing, eShape::Ball, {0.26f * side, -0.06f, -0.06f}, {0.55f, 0.1f, 0.38f},
                       eRole::Accent, {0, 0, -15 * side});
    }
    // Opposite signs, so the two legs take turns in Gait.
    m.Leg("ashi_l", "koshi", {0.12f, -0.25f, 0}, 0.2f, 0.05f, eJoint::LegBack, 1, eRole::Horn);
    m.Leg("ashi_r", "koshi", {-0.12f, -0.25f, 0}, 0.2f, 0.05f, eJoint::LegBack, -1, eRole::Horn);
    m.Add("AT_null", "koshi", {0, 0.3f, -0.12f});
    m.body.width = 1.0f;
    m.body.height = 1.1f;
    return m.body;
}

Body Horse() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 1.0f, -0.35f}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Ball, {}, {0.5f, 0.5f, 0.62f}, eRole::Body);
    auto& chest = m.Add("mune", "koshi", {0, 0.05f, 0.6f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Ball, {}, {0.52f, 0.55f, 0.62f}, eRole::Body);
    auto& neck = m.Add("kubi", "mune", {0, 0.2f, 0.2f}, eJoint::Neck);
    BodyMaker::Limb(neck, eShape::Rod, 0.55f, 0.24f, 35, eRole::Body);
    // Turned 10 degrees less than the neck, so the mane stands up behind it.
    BodyMaker::Limb(neck, eShape::Box, 0.55f, 0.08f, 25, eRole::Accent);
    // The end of the neck: 0.55 at 35 degrees is 0.45 up and 0.32 forward. Changing the neck's
    // length or turn means moving this point too.
    auto& head = m.Add("atama", "kubi", {0, 0.45f, 0.3f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Box, {0, 0, 0.12f}, {0.22f, 0.24f, 0.44f}, eRole::Body);
    BodyMaker::Put(head, eShape::Cone, {0.07f, 0.17f, -0.05f}, {0.07f, 0.14f, 0.06f}, eRole::Body);
    BodyMaker::Put(head, eShape::Cone, {-0.07f, 0.17f, -0.05f}, {0.07f, 0.14f, 0.06f}, eRole::Body);
    m.Eyes(head, 0.05f, 0.08f, 0.11f, 0.06f);
    auto& mouth = m.Add("kuchi", "atama", {0, -0.05f, 0.34f});
    BodyMaker::Put(mouth, eShape::Box, {}, {0.18f, 0.15f, 0.1f}, eRole::Belly);
    m.Add("esa_anim", "kuchi", {0, -0.22f, 0.06f});
    m.Leg("ashi_fl", "mune", {0.15f, -0.2f, 0.05f}, 0.82f, 0.11f, eJoint::LegFront, 1, eRole::Dark);
    m.Leg("ashi_fr", "mune", {-0.15f, -0.2f, 0.05f}, 0.82f, 0.11f, eJoint::LegFront, -1, eRole::Dark);
    m.Leg("ashi_bl", "koshi", {0.15f, -0.15f, -0.05f}, 0.82f, 0.12f, eJoint::LegBack, -1, eRole::Dark);
    m.Leg("ashi_br", "koshi", {-0.15f, -0.15f, -0.05f}, 0.82f, 0.12f, eJoint::LegBack, 1, eRole::Dark);
    auto& tail = m.Add("shippo", "koshi", {0, 0.1f, -0.3f}, eJoint::Tail);
    BodyMaker::Limb(tail, eShape::Cone, 0.6f, 0.16f, -150, eRole::Accent);
    m.Add("AT_null", "koshi", {0, 0.28f, 0.32f});
    m.body.width = 1.5f;
    m.body.height = 1.7f;
    return m.body;
}

Body Buffalo() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 0.82f, -0.4f}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Box, {}, {0.8f, 0.7f, 0.72f}, eRole::Body);
    auto& chest = m.Add("mune", "koshi", {0, 0.08f, 0.66f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Box, {}, {0.92f, 0.86f, 0.7f}, eRole::Body);
    BodyMaker::Put(chest, eShape::Ball, {0, 0.42f, -0.1f}, {0.62f, 0.38f, 0.52f}, eRole::Accent);
    auto& head = m.Add("atama", "mune", {0, -0.05f, 0.45f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Box, {0, 0, 0.1f}, {0.46f, 0.42f, 0.42f}, eRole::Body);
    // A turn of -70 degrees about z lays the cone outwards to +x with its tip a little up; the
    // other horn has the signs reversed.
    BodyMaker::Put(head, eShape::Cone, {0.3f, 0.17f, 0}, {0.11f, 0.42f, 0.11f}, eRole::Horn, {0, 0, -70});
    BodyMaker::Put(head, eShape::Cone, {-0.3f, 0.17f, 0}, {0.11f, 0.42f, 0.11f}, eRole::Horn, {0, 0, 70});
    m.Eyes(head, 0.06f, 0.31f, 0.14f, 0.07f);
    auto& mouth = m.Add("kuchi", "atama", {0, -0.1f, 0.33f});
    BodyMaker::Put(mouth, eShape::Box, {}, {0.32f, 0.2f, 0.12f}, eRole::Belly);
    m.Add("esa_anim", "kuchi", {0, -0.24f, 0.08f});
    m.Leg("ashi_fl", "mune", {0.28f, -0.35f, 0}, 0.55f, 0.2f, eJoint::LegFront, 1, eRole::Dark);
    m.Leg("ashi_fr", "mune", {-0.28f, -0.35f, 0}, 0.55f, 0.2f, eJoint::LegFront, -1, eRole::Dark);
    m.Leg("ashi_bl", "koshi", {0.28f, -0.27f, -0.05f}, 0.55f, 0.2f, eJoint::LegBack, -1, eRole::Dark);
    m.Leg("ashi_br", "koshi", {-0.28f, -0.27f, -0.05f}, 0.55f, 0.2f, eJoint::LegBack, 1, eRole::Dark);
    auto& tail = m.Add("shippo", "koshi", {0, 0.2f, -0.36f}, eJoint::Tail);
    BodyMaker::Limb(tail, eShape::Rod, 0.4f, 0.06f, -160, eRole::Accent);
    m.Add("AT_null", "koshi", {0, 0.38f, 0.4f});
    m.body.width = 1.8f;
    m.body.height = 1.5f;
    return m.body;
}

// There are no leg nodes, so of the joints Gait moves only the tail is present here.
Body Serpent() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 0.2f, -0.1f}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Ball, {}, {0.42f, 0.36f, 0.48f}, eRole::Body);
    // Three tail nodes, each a child of the one before, with alternating signs. Turns add up along
    // the chain: 10, -10 and 10 degrees leave the pieces at 10, 0 and 10, which bends the tail in
    // waves.
    auto& t1 = m.Add("shippo", "koshi", {0, -0.02f, -0.36f}, eJoint::Tail, 1);
    BodyMaker::Put(t1, eShape::Ball, {}, {0.36f, 0.3f, 0.42f}, eRole::Body);
    BodyMaker::Put(t1, eShape::Box, {0, 0.15f, 0}, {0.08f, 0.08f, 0.26f}, eRole::Accent);
    auto& t2 = m.Add("shippo2", "shippo", {0, -0.01f, -0.3f}, eJoint::Tail, -1);
    BodyMaker::Put(t2, eShape::Ball, {}, {0.28f, 0.24f, 0.36f}, eRole::Body);
    auto& t3 = m.Add("shippo3", "shippo2", {0, -0.01f, -0.24f}, eJoint::Tail, 1);
    BodyMaker::Limb(t3, eShape::Cone, 0.4f, 0.2f, -90, eRole::Accent);
    auto& chest = m.Add("mune", "koshi", {0, 0.25f, 0.22f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Ball, {}, {0.36f, 0.5f, 0.36f}, eRole::Body);
    BodyMaker::Put(chest, eShape::Box, {0, 0, 0.15f}, {0.2f, 0.4f, 0.06f}, eRole::Belly);
    auto& head = m.Add("atama", "mune", {0, 0.36f, 0.12f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Ball, {0, 0, 0.05f}, {0.36f, 0.26f, 0.46f}, eRole::Body);
    BodyMaker::Put(head, eShape::Ball, {0, 0.02f, -0.12f}, {0.62f, 0.44f, 0.06f}, eRole::Accent);
    m.Eyes(head, 0.08f, 0.16f, 0.1f, 0.06f);
    auto& mouth = m.Add("kuchi", "atama", {0, -0.05f, 0.26f});
    BodyMaker::Put(mouth, eShape::Box, {}, {0.2f, 0.08f, 0.12f}, eRole::Body);
    m.Add("esa_anim", "kuchi", {0, -0.21f, 0.08f});
    m.Add("AT_null", "koshi", {0, 0.2f, -0.05f});
    m.body.width = 1.6f;
    m.body.height = 1.0f;
    return m.body;
}

Body Dragon() {
    BodyMaker m;
    auto& hip = m.Add("koshi", "", {0, 0.9f, -0.45f}, eJoint::Hip);
    BodyMaker::Put(hip, eShape::Ball, {}, {0.7f, 0.66f, 0.82f}, eRole::Body);
    auto& chest = m.Add("mune", "koshi", {0, 0.15f, 0.7f}, eJoint::Chest);
    BodyMaker::Put(chest, eShape::Ball, {}, {0.76f, 0.8f, 0.72f}, eRole::Body);
    BodyMaker::Put(chest, eShape::Ball, {0, -0.15f, 0.18f}, {0.5f, 0.5f, 0.4f}, eRole::Belly);
    auto& neck = m.Add("kubi", "mune", {0, 0.3f, 0.25f}, eJoint::Neck);
    BodyMaker::Limb(neck, eShape::Rod, 0.6f, 0.28f, 25, eRole::Body);
    // Again the end of the neck: 0.6 at 25 degrees gives 0.54 up and 0.25 forward.
    auto& head = m.Add("atama", "kubi", {0, 0.55f, 0.25f}, eJoint::Head);
    BodyMaker::Put(head, eShape::Box, {0, 0, 0.12f}, {0.36f, 0.3f, 0.5f}, eRole::Body);
    BodyMaker::Put(head, eShape::Cone, {0.12f, 0.2f, -0.15f}, {0.1f, 0.4f, 0.1f}, eRole::Horn,
                   {-130, 0, -15});
    BodyMaker::Put(head, eShape::Cone, {-0.12f, 0.2f, -0.15f}, {0.1f, 0.4f, 0.1f}, eRole::Horn,
                   {-130, 0, 15});
    m.Eyes(head, 0.08f, 0.2f, 0.14f, 0.07f);
    auto& mouth = m.Add("kuchi", "atama", {0, -0.08f, 0.36f});
    BodyMaker::Put(mouth, eShape::Box, {}, {0.28f, 0.12f, 0.26f}, eRole::Body);
    m.Add("esa_anim", "kuchi", {0, -0.22f, 0.14f});
    for (float side : {1.0f, -1.0f}) {
        auto& wing =
            m.Add(side > 0 ? "hane_l" : "hane_r", "mune", {0.3f * side, 0.3f, -0.1f}, eJoint::Wing, side);
        BodyMaker::Put(wing, eShape::Box, {0.55f * side, 0.25f, -0.1f}, {1.1f, 0.05f, 0.62f}, eRole::Accent,
                       {0, 0, 25 * side});
        // A rod stands along y, so it needs -65 degrees where the flat wing needs 25; both then
        // rise outwards at the same slope.
        BodyMaker::Put(wing, eShape::Rod, {0.5f * side, 0.28f, 0.2f}, {0.07f, 1.1f, 0.07f}, eRole::Body,
                       {0, 0, -65 * side});
    }
    m.Leg("ashi_fl", "mune", {0.3f, -0.35f, 0.05f}, 0.7f, 0.2f, eJoint::LegFront, 1);
    m.Leg("ashi_fr", "mune", {-0.3f, -0.35f, 0.05f}, 0.7f, 0.2f, eJoint::LegFront, -1);
    m.Leg("ashi_bl", "koshi", {0.3f, -0.25f, -0.05f}, 0.65f, 0.24f, eJoint::LegBack, -1);
    m.Leg("ashi_br", "koshi", {-0.3f, -0.25f, -0.05f}, 0.65f, 0.24f, eJoint::LegBack, 1);
    auto& tail = m.Add("shippo", "koshi", {0, 0, -0.4f}, eJoint::Tail);
    BodyMaker::Limb(tail, eShape::Cone, 1.0f, 0.32f, -100, eRole::Body);
    m.Add("AT_null", "mune", {0, 0.45f, -0.18f});
    m.body.width = 2.0f;
    m.body.height = 2.1f;
    return m.body;
}

// Bipeds: `build` 0 a man, 1 a woman, 2 a giant.
Body Biped(int build) {
    BodyMaker m;
    // `s` scales all lengths through `v`, while `broad` adds to some widths only. The giant's
    // chest is 0.5 * 1.25 * 1.6 = 1.0 wide.
    const float s = build == 2 ? 1.6f : build == 1 ? 0.94f : 1.0f;
    const float broad = build == 2 ? 1.25f : build == 1 ? 0.8f : 1.0f;
    auto v = [s](float x, float y, float z) { return Vector3(x * s, y * s, z * s); };
    auto& hip = m.Add("koshi", "", v(0, 0.82f, 0), eJoint::Hip);
    BodyMaker::Put(hip, eShape::Box, {}, v(0.38f * broad, 0.22f, 0.24f), eRole::Accent);
    if (build == 1) BodyMaker::Put(hip, eShape::Cone, v(0, -0.12f, 0), v(0.5f, 0.36f, 0.4f), eRole::Accent);
    auto& chest = m.Add("mune", "koshi", v(0, 0.12f, 0), eJoint::Chest);
    BodyMaker::Put(chest, eShape::Box, v(0, 0.25f, 0), v(0.5f * broad, 0.48f, 0.28f * broad), eRole::Body);
    if (build == 2)
        BodyMaker::Put(chest, eShape::Ball, v(0, 0.4f, -0.08f), v(0.7f, 0.35f, 0.45f), eRole::Body);
    auto& head = m.Add("atama", "mune", v(0, 0.56f, 0), eJoint::Head);
    BodyMaker::Put(head, eShape::Ball, v(0, 0.12f, 0), v(0.28f, 0.32f, 0.28f), eRole::Belly);
    BodyMaker::Put(head, eShape::Ball, v(0, 0.2f, -0.03f), v(0.31f, 0.2f, 0.3f), eRole::Dark);
    if (build == 1)
        BodyMaker::Put(head, eShape::Box, v(0, 0.02f, -0.13f), v(0.3f, 0.42f, 0.08f), eRole::Dark);
    if (build == 2) {
        BodyMaker::Put(head, eShape::Cone, v(0.1f, 0.3f, 0), v(0.07f, 0.16f, 0.07f), eRole::Horn);
        BodyMaker::Put(head, eShape::Cone, v(-0.1f, 0.3f, 0), v(0.07f, 0.16f, 0.07f), eRole::Horn);
    }
    // Eyes takes plain numbers, not vectors made by `v`, so the scale is applied here.
    m.Eyes(head, 0.13f * s, 0.13f * s, 0.06f * s, 0.045f * s);
    m.Add("kuchi", "atama", v(0, 0.04f, 0.14f));
    m.Add("esa_anim", "kuchi", v(0, -0.16f, 0.05f));
    for (float side : {1.0f, -1.0f}) {
        auto& arm =
            m.Add(side > 0 ? "ude_l" : "ude_r", "mune", v(0.3f * broad * side, 0.46f, 0), eJoint::Arm, side);
        BodyMaker::Put(arm, eShape::Rod, v(0, -0.24f, 0), v(0.12f * broad, 0.48f, 0.12f * broad),
                       eRole::Body);
        // After this Add `arm` may no longer be valid. The hand names end in a capital letter,
        // unlike the arm names; lookups compare exactly, so the case has to be kept.
        auto& hand = m.Add(side > 0 ? "te_L" : "te_R", side > 0 ? "ude_l" : "ude_r", v(0, -0.5f, 0));
        BodyMaker::Put(hand, eShape::Ball, {}, v(0.13f, 0.13f, 0.13f), eRole::Belly);
        // Only the giant, and only in the hand on the -x side: a rod turned by 80 degrees,
        // pointing almost straight ahead.
        if (build == 2 && side < 0)
            BodyMaker::Put(hand, eShape::Rod, v(0, -0.05f, 0.3f), v(0.12f, 0.7f, 0.12f), eRole::Horn,
                           {80, 0, 0});
        // The leg has the same sign as the arm of its side; Gait negates it for arms, so the two
        // swing against each other. Being LegBack, these legs are also left out of the attack
        // motions that lift the front legs.
        auto& leg = m.Add(side > 0 ? "ashi_l" : "ashi_r", "koshi", v(0.11f * broad * side, -0.08f, 0),
                          eJoint::LegBack, side);
        BodyMaker::Put(leg, eShape::Rod, v(0, -0.36f, 0), v(0.15f * broad, 0.72f, 0.15f * broad),
                       eRole::Accent);
        BodyMaker::Put(leg, eShape::Box, v(0, -0.72f, 0.04f), v(0.15f, 0.07f, 0.24f), eRole::Dark);
    }
    m.Add("AT_null", "mune", v(0, 0.5f, -0.2f));
    // Written out for each build, so a change of `s` or `broad` needs new numbers here too.
    m.body.width = build == 2 ? 1.6f : build == 1 ? 0.7f : 0.8f;
    m.body.height = build == 2 ? 2.8f : build == 1 ? 1.6f : 1.7f;
    return m.body;
}

// Category 0 and any unknown number give the wolf. The numbers are those held in c_categoryOfRace,
// not races.
Body BodyOf(int category) {
    switch (category) {
        case 1:
            return Bird();
        case 2:
            return Horse();
        case 3:
            return Buffalo();
        case 4:
            return Serpent();
        case 5:
            return Dragon();
        case 6:
            return Biped(0);
        case 7:
            return Biped(1);
        case 8:
            return Biped(2);
        default:
            return Wolf();
    }
}

// A child: the same build at 0.6, with a larger head.
Body ChildOf(Body body) {
    // Positions and parts shrink alike, so the joints still meet. Only the parts of the head node
    // use 0.6 * 1.35 = 0.81; the mouth is a node of its own and stays at 0.6.
    constexpr float k = 0.6f;
    for (Node& n : body.nodes) {
        n.pos = n.pos * k;
        const float partScale = n.joint == eJoint::Head ? k * 1.35f : k;
        for (Part& p : n.parts) {
            p.center = p.center * partScale;
            p.size = p.size * partScale;
        }
    }
    // The motions get these as W and H, so a child also hops and lunges less far.
    body.width *= k;
    body.height *= k;
    return body;
}

// Model categories by race (AssetBundleMgr::eRace 0 to 17).
constexpr std::array<int, 9> c_categoryOfRace = {1, 3, 4, 8, 7, 6, 2, 0, 5};  // BD BF DR HB HF HM HR WO WV

// Races 0 to 8 are adults, 9 to 17 the children of the same nine: race 16 is 16 % 9 = 7, category
// 0, a small wolf. The race must not be negative, as it would index outside the table.
Body BodyOfRace(int race) {
    const Body adult = BodyOf(c_categoryOfRace[static_cast<size_t>(race % 9)]);
    return race >= 9 ? ChildOf(adult) : adult;
}

// The start of the name selects the race, `_ch` anywhere in it makes a child, and all digits are
// strung together into `number`: `bd012_ch` gives race 9 and number 12. A name with no known stem
// counts as race 7. The digits must form a value that fits an int.
int RaceOfName(const std::string& modelName, int& number) {
    // The index is the race, so the order must stay that of c_categoryOfRace.
    static const char* const c_stems[] = {"bd", "bf", "dr", "hb", "hf", "hm", "hr", "wo", "wv"};
    int race = 7;
    for (int i = 0; i < 9; ++i)
        if (modelName.rfind(c_stems[i], 0) == 0) race = i;
    if (modelName.find("_ch") != std::string::npos) race += 9;
    number = 0;
    for (char c : modelName)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return race;
}

// Gives the body colour and, lightened in PaletteOf, the belly. Numbers outside 1 to 6 fall to the
// grey default.
Color ElementColor(int element) {
    switch (element) {
        case 1:
            return {0.9f, 0.32f, 0.22f};  // fire
        case 2:
            return {0.25f, 0.5f, 0.92f};  // water
        case 3:
            return {0.38f, 0.8f, 0.42f};  // air
        case 4:
            return {0.72f, 0.52f, 0.26f};  // earth
        case 5:
            return {0.5f, 0.32f, 0.66f};  // dark
        case 6:
            return {0.96f, 0.86f, 0.42f};  // light
        default:
            return {0.74f, 0.74f, 0.78f};  // void
    }
}

// Only the fraction of the hue counts, so sums above 1 wrap round. Each channel is a clipped
// triangle wave, a third of the circle apart from the others, and lies between 0.3 and 0.9; hue 0
// gives the red (0.9, 0.3, 0.3).
Color HueColor(float hue) {
    const float h = hue - std::floor(hue);
    auto channel = [h](float offset) {
        float x = std::fabs(std::fmod(h * 6.0f + offset, 6.0f) - 3.0f) - 1.0f;
        return 0.3f + 0.6f * std::clamp(x, 0.0f, 1.0f);
    };
    return {channel(0), channel(4), channel(2)};
}

struct Palette {
    Color body, accent, belly, dark, horn;
    // Body is the default, so a role added to eRole without a case here takes the body colour.
    Color Of(eRole r) const {
        switch (r) {
            case eRole::Accent:
                return accent;
            case eRole::Belly:
                return belly;
            case eRole::Dark:
                return dark;
            case eRole::Horn:
                return horn;
            default:
                return body;
        }
    }
};

// The element alone sets body and belly, category and number the accent; dark and horn are fixed.
// Category 5 with number 20 gives the hue 0.556 + 3 * 0.047 = 0.697. Within a category, numbers 17
// apart share an accent.
Palette PaletteOf(int category, int element, int number) {
    Palette p;
    p.body = ElementColor(element);
    // The accent tells the category and, turning a little with the model number, the model.
    p.accent = HueColor(static_cast<float>(category) / 9.0f + static_cast<float>(number % 17) * 0.047f);
    p.belly = Color::Lerp(p.body, Color::white, 0.55f);
    p.dark = Color(0.12f, 0.1f, 0.13f);
    p.horn = Color(0.94f, 0.9f, 0.76f);
    return p;
}

// Merges the parts of a node into one mesh, each part built in the colour of its role, so a node
// needs a single mesh however many colours it shows.
engine::Mesh PartsMesh(const std::vector<Part>& parts, const Palette& palette) {
    engine::MeshBuilder b;
    for (const Part& p : parts) {
        const Quaternion q = Quaternion::Euler(p.euler);
        const Color c = palette.Of(p.role);
        switch (p.shape) {
            case eShape::Box:
                b.Box(p.center, p.size, c, q);
                break;
            case eShape::Ball:
                b.Ellipsoid(p.center, p.size, c, q);
                break;
            case eShape::Cone:
                // A cone is a frustum with an upper radius of 0. The lower radius is half the
                // larger of x and z.
                b.Frustum(p.center, p.size, std::max(p.size.x, p.size.z) * 0.5f, 0.0f, c, q);
                break;
            case eShape::Rod:
                // A rod narrows slightly upwards, from 0.5 to 0.42 of its thickness.
                b.Frustum(p.center, p.size, std::max(p.size.x, p.size.z) * 0.5f,
                          std::max(p.size.x, p.size.z) * 0.42f, c, q, 8);
                break;
        }
    }
    return b.Take();
}

// A node without parts gets no components and remains a bare position in the tree. Children are
// not written here; MonsterModel adds them.
json NodeJson(const Node& node, const Palette& palette) {
    json out = {{"name", node.name}, {"position", Vec(node.pos)}};
    if (!node.parts.empty())
        out["components"] =
            json::array({{{"component", "MeshFilter"}, {"mesh", MeshJson(PartsMesh(node.parts, palette))}},
                         {{"component", "MeshRenderer"}}});
    return out;
}

// ---- motions -----------------------------------------------------------------------------------

struct Channel {
    // The names from below the model's root down to the node, as PathOf joins them.
    std::string path;
    std::string property;
    // What the property holds without motion: the node's own position, 0 for a rotation, 1 for a
    // scale. Motions return only the offset from it.
    float rest = 0;
    eJoint joint = eJoint::None;
    float side = 1;
    char what = 0;  // 'x', 'y', 'z' for position and rotation axes, 's' for scale
    // Needed beside `what`, as the hip has both a position and a rotation on x, y and z.
    bool position = false;
};

// Follows the parent names upwards and puts each in front: the wolf's `ashi_fl` becomes
// `koshi/mune/ashi_fl`. The root is left out, as its name differs from model to model. The walk
// ends at a parent that is not in the body; parents must not form a circle.
std::string PathOf(const Body& body, const Node& node) {
    std::string path = node.name;
    for (std::string parent = node.parent; !parent.empty();) {
        auto it = std::find_if(body.nodes.begin(), body.nodes.end(),
                               [&](const Node& n) { return n.name == parent; });
        if (it == body.nodes.end()) break;
        path = it->name + "/" + path;
        parent = it->parent;
    }
    return path;
}

// Decides what can move. A motion is asked only about the channels listed here, so an offset for,
// say, the z turn of a head has no effect until a channel is added for it.
std::vector<Channel> ChannelsOf(const Body& body) {
    std::vector<Channel> out;
    for (const Node& n : body.nodes) {
        const std::string path = PathOf(body, n);
        auto add = [&](const char* property, float rest, char what, bool position) {
            out.push_back(Channel{path, property, rest, n.joint, n.side, what, position});
        };
        switch (n.joint) {
            // The only joint with position and scale: all other nodes hang from it, so it shifts,
            // turns and grows the whole creature.
            case eJoint::Hip:
                add("position.x", n.pos.x, 'x', true);
                add("position.y", n.pos.y, 'y', true);
                add("position.z", n.pos.z, 'z', true);
                add("rotation.x", 0, 'x', false);
                add("rotation.y", 0, 'y', false);
                add("rotation.z", 0, 'z', false);
                add("scale.x", 1, 's', false);
                add("scale.y", 1, 's', false);
                add("scale.z", 1, 's', false);
                break;
            case eJoint::Chest:
            case eJoint::Neck:
            case eJoint::LegFront:
            case eJoint::LegBack:
            case eJoint::Arm:
                add("rotation.x", 0, 'x', false);
                break;
            case eJoint::Head:
                add("rotation.x", 0, 'x', false);
                add("rotation.y", 0, 'y', false);
                break;
            case eJoint::Wing:
                add("rotation.z", 0, 'z', false);
                break;
            case eJoint::Tail:
                add("rotation.y", 0, 'y', false);
                break;
            case eJoint::None:
                break;
        }
    }
    return out;
}

// `phase` is a fraction of the period, so 0.25 starts at the crest.
float Wave(float t, float period, float phase = 0) {
    return std::sin(2.0f * c_pi * (t / period + phase));
}
// 0 -> 1 -> 0 over [a, b].
float Bump(float t, float a, float b) {
    // Exactly 0 at both ends and outside them, so what it drives returns to rest. Bump(0.3, 0,
    // 0.6) is 1, the peak.
    if (t <= a || t >= b) return 0;
    return std::sin(c_pi * (t - a) / (b - a));
}
// Eases in and out: 0.25 gives 0.16 and 0.5 gives 0.5. The clamp lets callers pass times before
// the start or after the end.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// The offset of a channel from its rest value at time t of a motion.
using Motion = std::function<float(const Channel& c, float t, float W, float H)>;

// One clip and how the controller reaches it. `motion` is sampled from 0 to `length`; `state` is
// compared with the parameter State, and `sub` with the parameter that SubParameter names.
struct State {
    std::string name;
    std::string tag;
    float length;
    bool loop;
    int state;
    int sub;
    Motion motion;
};

// Does not tell position from rotation. For the hip, which has both, callers also test
// `c.position`; for the other joints the axis is enough.
bool Is(const Channel& c, eJoint j, char what) {
    return c.joint == j && c.what == what;
}

// Swings the limbs by `swing` degrees. Testing the joint is enough, since each of these joints has
// a single channel. Wings and tail have fixed swings, and the tail runs a quarter period ahead.
// The period has to divide the length of a looping clip, or the pose would jump where the loop
// starts again.
float Gait(const Channel& c, float t, float period, float swing) {
    if (c.joint == eJoint::LegFront || c.joint == eJoint::LegBack) return swing * c.side * Wave(t, period);
    if (c.joint == eJoint::Arm) return -swing * c.side * Wave(t, period);
    if (c.joint == eJoint::Wing) return 25.0f * c.side * Wave(t, period);
    if (c.joint == eJoint::Tail) return 12.0f * c.side * Wave(t, period, 0.25f);
    return 0;
}

// The numbers for `state` and `sub` are written out, so the order of the entries does not select
// anything. A motion returns 0 for each channel it leaves alone, which keeps that channel at rest.
std::vector<State> States() {
    std::vector<State> s;
    // Makes most idle motions. `bob` is the hip's rise as a fraction of the height, `head` the
    // sideways look in degrees, and `down` a droop: 0.05 lowers the hip by 5 % of the height and
    // tilts the chest by 5 and the head by 15 degrees.
    auto breathe = [](float period, float bob, float head, float down) {
        // Captures by copy, as the returned function outlives this call.
        return [=](const Channel& c, float t, float, float H) -> float {
            if (Is(c, eJoint::Hip, 'y') && c.position) return H * (bob * Wave(t, period) - down);
            if (Is(c, eJoint::Chest, 'x')) return 2.0f * Wave(t, period) + down * 100.0f;
            if (Is(c, eJoint::Head, 'x')) return -3.0f * Wave(t, period, 0.1f) + down * 300.0f;
            // At twice the period one loop covers half a wave: the head turns to one side and
            // back, and is at 0 both where the loop ends and where it starts.
            if (Is(c, eJoint::Head, 'y')) return head * Wave(t, period * 2.0f);
            if (Is(c, eJoint::Wing, 'z')) return 4.0f * c.side * Wave(t, period);
            if (Is(c, eJoint::Tail, 'y')) return 10.0f * c.side * Wave(t, period);
            return 0.0f;
        };
    };
    s.push_back({"Battle_Normal", "Idle", 1.6f, true, 0, 0, breathe(1.6f, 0.02f, 0, 0)});
    s.push_back({"Battle_Bad", "Idle", 2.0f, true, 0, 1, breathe(2.0f, 0.01f, 0, 0.05f)});
    s.push_back({"Quest_Normal", "Idle", 1.6f, true, 0, 2, breathe(1.6f, 0.02f, 10, 0)});
    s.push_back({"Quest_Buddy01", "Idle", 2.0f, true, 0, 3, breathe(2.0f, 0.015f, 25, 0)});
    s.push_back({"Quest_Buddy02", "Idle", 1.2f, true, 0, 4, [](const Channel& c, float t, float, float H) {
                     // The absolute value of a wave repeats after half its period, so 2.4 fits the
                     // loop of 1.2. Run and Walk double their length for the same reason.
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.06f * H * std::fabs(Wave(t, 2.4f));
                     return Gait(c, t, 0.6f, 8);
                 }});
    s.push_back({"Home_Normal", "Idle", 2.0f, true, 0, 5, breathe(2.0f, 0.015f, 8, 0)});
    s.push_back({"Run", "Move", 0.5f, true, 1, 0, [](const Channel& c, float t, float, float H) {
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.04f * H * std::fabs(Wave(t, 1.0f));
                     if (Is(c, eJoint::Chest, 'x')) return 5.0f * Wave(t, 0.5f);
                     return Gait(c, t, 0.5f, 35);
                 }});
    s.push_back({"Walk", "Move", 1.0f, true, 1, 1, [](const Channel& c, float t, float, float H) {
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.015f * H * std::fabs(Wave(t, 2.0f));
                     return Gait(c, t, 1.0f, 20);
                 }});
    s.push_back({"Damage", "Damage", 0.6f, false, 2, 0, [](const Channel& c, float t, float W, float) {
                     // A single Bump over the whole clip throws hip, chest and head back and lets
                     // them return.
                     const float e = Bump(t, 0, 0.6f);
                     if (Is(c, eJoint::Hip, 'z') && c.position) return -0.15f * W * e;
                     if (Is(c, eJoint::Chest, 'x')) return -15.0f * e;
                     if (Is(c, eJoint::Head, 'x')) return -20.0f * e;
                     return 0.0f;
                 }});
    s.push_back({"Avoid", "Damage", 0.6f, false, 2, 1, [](const Channel& c, float t, float W, float) {
                     const float e = Bump(t, 0, 0.6f);
                     // With `position` the hip's x is a step aside, by 0.35 of the width; without
                     // it the z on the next line is a roll.
                     if (Is(c, eJoint::Hip, 'x') && c.position) return 0.35f * W * e;
                     if (Is(c, eJoint::Hip, 'z') && !c.position) return -10.0f * e;
                     return 0.0f;
                 }});
    s.push_back({"Dead", "Damage", 1.0f, false, 2, 2, [](const Channel& c, float t, float, float) {
                     // Complete at 0.6 and then held, so the last key leaves the body lying. The
                     // hip sinks by 45 % of its own rest height, for the wolf from 0.55 to 0.30.
                     const float k = Smooth(t / 0.6f);
                     if (Is(c, eJoint::Hip, 'z') && !c.position) return 90.0f * k;
                     if (Is(c, eJoint::Hip, 'y') && c.position) return -0.45f * c.rest * k;
                     if (Is(c, eJoint::Head, 'x')) return 20.0f * k;
                     return 0.0f;
                 }});
    s.push_back({"Appear", "Appear", 1.0f, false, 3, 0, [](const Channel& c, float t, float, float H) {
                     // The scale grows to 1.15 at 0.6 and settles at 1 by the end. Offsets are
                     // added to the rest value 1, so 1 is subtracted: at t = 0 the result is
                     // -0.99, a scale of 0.01 and not 0.
                     if (c.what == 's') {
                         const float grow =
                             t < 0.6f ? 1.15f * Smooth(t / 0.6f) : 1.15f - 0.15f * Smooth((t - 0.6f) / 0.4f);
                         return std::max(grow, 0.01f) - 1.0f;
                     }
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.2f * H * Bump(t, 0, 0.6f);
                     return 0.0f;
                 }});
    s.push_back({"Attack01", "Attack", 1.0f, false, 4, 0, [](const Channel& c, float t, float W, float) {
                     // Forward from 0.08 to 0.25, held until 0.4, back by 0.75. Both branches give
                     // 1 at 0.25 because Smooth clamps, so there is no jump between them.
                     const float lunge =
                         t < 0.25f ? Smooth((t - 0.08f) / 0.17f) : 1.0f - Smooth((t - 0.4f) / 0.35f);
                     if (Is(c, eJoint::Hip, 'z') && c.position) return 0.5f * W * lunge;
                     if (Is(c, eJoint::Head, 'x'))
                         return -15.0f * Bump(t, 0.0f, 0.2f) + 20.0f * Bump(t, 0.18f, 0.45f);
                     // The arm on the -x side strikes with the full 90 degrees, the other goes
                     // along with 27.
                     if (c.joint == eJoint::Arm) return -90.0f * lunge * (c.side < 0 ? 1.0f : 0.3f);
                     if (c.joint == eJoint::LegFront) return -25.0f * lunge;
                     return 0.0f;
                 }});
    s.push_back({"Attack02", "Attack", 1.2f, false, 4, 1, [](const Channel& c, float t, float, float H) {
                     // The two phases overlap from 0.4 to 0.5, so the fall begins before the
                     // rearing has ended.
                     const float rear = Bump(t, 0.0f, 0.5f), slam = Bump(t, 0.4f, 0.8f);
                     if (Is(c, eJoint::Hip, 'x') && !c.position) return -25.0f * rear + 10.0f * slam;
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.1f * H * rear;
                     if (c.joint == eJoint::LegFront || c.joint == eJoint::Arm) return -40.0f * rear;
                     if (Is(c, eJoint::Wing, 'z')) return 40.0f * c.side * rear;
                     return 0.0f;
                 }});
    s.push_back({"Attack03", "Attack", 1.4f, false, 4, 2, [](const Channel& c, float t, float, float H) {
                     // A full turn, complete at 1.0 of 1.4. It stays at 360 degrees, which is the
                     // same pose as 0.
                     if (Is(c, eJoint::Hip, 'y') && !c.position) return 360.0f * Smooth(t / 1.0f);
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.12f * H * Bump(t, 0.1f, 0.9f);
                     if (c.joint == eJoint::Tail) return 40.0f * Bump(t, 0.1f, 0.9f);
                     return 0.0f;
                 }});
    struct Eat {
        const char* name;
        int sub;
        // Half waves of the head over the biting time. The negative ones are cut to 0, so 3 gives
        // two dips with a pause between them.
        int bites;
        float joy;    // hops and wags
        float shake;  // a turned-away head
    };
    for (const Eat& e :
         {Eat{"Eat_Favorite", 0, 3, 1.0f, 0}, Eat{"Eat_Like", 1, 3, 0.5f, 0}, Eat{"Eat_Neutral", 2, 3, 0, 0},
          Eat{"Eat_Dislike", 3, 2, 0, 0.4f}, Eat{"Eat_Hate", 4, 1, 0, 1.0f}}) {
        // Copies `e`, since the list it refers to is gone by the time the motion is sampled.
        s.push_back({e.name, "Eat", 2.0f, false, 5, e.sub, [e](const Channel& c, float t, float W, float H) {
                         // Only Eat_Hate has a shake above 0.5: it bites until 0.7 and turns its
                         // head in the time left. In the others the biting fills the clip, so the
                         // head's y turn stays 0.
                         const float biteEnd = e.shake > 0.5f ? 0.7f : 2.0f;
                         const float bite =
                             t < biteEnd
                                 ? std::max(0.0f, std::sin(c_pi * static_cast<float>(e.bites) * t / biteEnd))
                                 : 0;
                         if (Is(c, eJoint::Head, 'x')) return 25.0f * bite;
                         if (Is(c, eJoint::Neck, 'x') || Is(c, eJoint::Chest, 'x')) return 10.0f * bite;
                         if (Is(c, eJoint::Head, 'y'))
                             return t > biteEnd ? 30.0f * e.shake * Wave(t, 0.33f) : 0.0f;
                         if (Is(c, eJoint::Hip, 'y') && c.position)
                             return 0.05f * H * e.joy * std::fabs(Wave(t, 1.0f));
                         if (Is(c, eJoint::Hip, 'z') && c.position)
                             return -0.1f * W * e.shake * Bump(t, 0.7f, 2.0f);
                         if (c.joint == eJoint::Tail) return 30.0f * e.joy * c.side * Wave(t, 0.25f);
                         return 0.0f;
                     }});
    }
    s.push_back({"Touch_Normal", "Touch", 1.5f, false, 6, 0, [](const Channel& c, float t, float, float H) {
                     if (Is(c, eJoint::Head, 'y')) return 15.0f * Wave(t, 1.5f);
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.02f * H * Bump(t, 0, 1.5f);
                     return 0.0f;
                 }});
    s.push_back({"Touch_Good", "Touch", 1.5f, false, 6, 1, [](const Channel& c, float t, float, float H) {
                     // The absolute wave over the clip's length gives two hops.
                     if (Is(c, eJoint::Hip, 'y') && c.position) return 0.15f * H * std::fabs(Wave(t, 1.5f));
                     if (c.joint == eJoint::Tail) return 35.0f * c.side * Wave(t, 0.3f);
                     if (Is(c, eJoint::Wing, 'z')) return 30.0f * c.side * std::fabs(Wave(t, 0.75f));
                     return 0.0f;
                 }});
    s.push_back({"Touch_Bad", "Touch", 1.5f, false, 6, 2, [](const Channel& c, float t, float W, float) {
                     if (Is(c, eJoint::Hip, 'z') && c.position) return -0.1f * W * Bump(t, 0, 1.5f);
                     // Three shakes of the head, which Bump lets swell and fade.
                     if (Is(c, eJoint::Head, 'y')) return 25.0f * Wave(t, 0.5f) * Bump(t, 0, 1.5f);
                     return 0.0f;
                 }});
    return s;
}

// The parameter that holds the sub number for a state. Null for 3, Appear, which has a single
// motion, and for numbers outside 0 to 6. The order must match the `state` numbers in States.
const char* SubParameter(int state) {
    static const char* const c_names[] = {"Idle", "Move", "Damage", nullptr, "Attack", "Eat", "Touch"};
    return state >= 0 && state < 7 ? c_names[state] : nullptr;
}

}  // namespace

// Vertices keep the mesh's order, so the triangle indices remain valid. A mesh without colours
// gets no `colors` key.
json MeshJson(const engine::Mesh& mesh) {
    json vertices = json::array(), colors = json::array();
    for (const Vector3& v : mesh.vertices) vertices.push_back(Vec(v));
    for (const Color& c : mesh.colors) colors.push_back(Hex(c));
    json out = {{"vertices", vertices}, {"triangles", mesh.triangles}};
    if (!mesh.colors.empty()) out["colors"] = colors;
    return out;
}

// The name selects the race, adult or child, and the accent; `element` gives the body colour.
// Children keep the order in which the body function added them.
json MonsterModel(const std::string& modelName, int element) {
    int number = 0;
    const int race = RaceOfName(modelName, number);
    const Body body = BodyOfRace(race);
    const Palette palette = PaletteOf(c_categoryOfRace[static_cast<size_t>(race % 9)], element, number);
    json root = {{"name", modelName}};
    // A std::function, because the lambda calls itself by name. Each call scans the whole list for
    // nodes with the given parent, starting from the empty name; a node whose parent is not in the
    // list would be missing from the model.
    std::function<json(const std::string&)> build = [&](const std::string& parent) {
        json children = json::array();
        for (const Node& n : body.nodes) {
            if (n.parent != parent) continue;
            json node = NodeJson(n, palette);
            json below = build(n.name);
            if (!below.empty()) node["children"] = below;
            children.push_back(std::move(node));
        }
        return children;
    };
    root["children"] = build("");
    return root;
}

// Derives the palette by the same steps as MonsterModel, so both give the same colours for a name
// and an element, but builds no body. A change to one must be made in the other.
std::pair<engine::Color, engine::Color> MonsterColors(const std::string& modelName, int element) {
    int number = 0;
    const int race = RaceOfName(modelName, number);
    const Palette palette = PaletteOf(c_categoryOfRace[static_cast<size_t>(race % 9)], element, number);
    return {palette.body, palette.accent};
}

// Neither model number nor element enters, so one result fits all models of a race. Each motion
// becomes a state with a curve for each channel and a transition into it from any state; motions
// that end also get transitions back to the idles.
json MonsterController(int race) {
    const Body body = BodyOfRace(race);
    const std::vector<Channel> channels = ChannelsOf(body);
    const std::vector<State> states = States();

    // State picks a group of motions, and the int named after the group picks the motion within
    // it; Change is the trigger that each transition from any state asks for.
    json parameters =
        json::array({{{"name", "Change"}, {"type", "trigger"}}, {{"name", "State"}, {"type", "int"}}});
    for (const char* p : {"Idle", "Move", "Damage", "Attack", "Eat", "Touch"})
        parameters.push_back({{"name", p}, {"type", "int"}, {"default", 0}});

    json jstates = json::array();
    json anyState = json::array();
    for (const State& st : states) {
        json curves = json::array();
        // Thirteen samples per clip whatever its length: every 0.1 in a clip of 1.2, about every
        // 0.04 in Run. A detail shorter than that step can fall between two keys.
        constexpr int c_steps = 12;
        for (const Channel& c : channels) {
            json keys = json::array();
            bool moves = false;
            std::vector<float> values;
            for (int i = 0; i <= c_steps; ++i) {
                const float t = st.length * static_cast<float>(i) / c_steps;
                const float v = st.motion(c, t, body.width, body.height);
                // An offset up to 0.0001, the last decimal that Round keeps, counts as no
                // movement, so tiny remainders of a sine do not produce thirteen equal keys.
                moves = moves || std::fabs(v) > 1e-4f;
                values.push_back(c.rest + v);
            }
            // Every state keys every animated property, so no pose of one state lingers into the next.
            if (!moves) {
                // Two numbers in braces become the array [time, value]. A single key at time 0 is
                // enough for a channel that stays at rest.
                keys.push_back({0, Round(c.rest)});
            } else {
                for (int i = 0; i <= c_steps; ++i)
                    keys.push_back({Round(st.length * static_cast<float>(i) / c_steps),
                                    Round(values[static_cast<size_t>(i)])});
            }
            curves.push_back({{"path", c.path}, {"property", c.property}, {"keys", keys}});
        }
        json state = {
            {"name", st.name}, {"tag", st.tag}, {"length", st.length}, {"loop", st.loop}, {"curves", curves}};
        // A motion that ends goes back to the idle the last Idle sub-state names; the dead stay down.
        if (!st.loop && st.name != "Dead") {
            json back = json::array();
            // One transition to each idle, on the condition that the parameter Idle equals its sub
            // number. The way back thus depends on what Idle was last set to, and not on State,
            // which may still name the motion that ended.
            for (const State& idle : states)
                if (idle.state == 0)
                    back.push_back({{"to", idle.name},
                                    {"hasExitTime", true},
                                    {"exitTime", 1},
                                    {"duration", 0.1},
                                    {"conditions", json::array({{{"parameter", "Idle"},
                                                                 {"mode", "equals"},
                                                                 {"threshold", idle.sub}}})}});
            state["transitions"] = back;
        }
        jstates.push_back(std::move(state));

        // Attack02 asks for Change, State equal to 4 and Attack equal to 1. For Appear
        // SubParameter gives null, so Change and State equal to 3 are enough.
        json conditions =
            json::array({{{"parameter", "Change"}, {"mode", "if"}},
                         {{"parameter", "State"}, {"mode", "equals"}, {"threshold", st.state}}});
        if (const char* sub = SubParameter(st.state))
            conditions.push_back({{"parameter", sub}, {"mode", "equals"}, {"threshold", st.sub}});
        anyState.push_back({{"to", st.name}, {"duration", 0.1}, {"conditions", conditions}});
    }
    return {{"parameters", parameters},
            {"layers", json::array({{{"name", "Base Layer"},
                                     {"defaultState", "Battle_Normal"},
                                     {"states", jstates},
                                     {"anyStateTransitions", anyState}}})}};
}

namespace {

// Shared by the camera and the path controller, so that both cover the same distance in the same
// time.
constexpr float c_travelSeconds = 4.0f;
constexpr float c_travelDistance = 4.0f;

json Keys(std::initializer_list<std::pair<float, float>> keys) {
    json out = json::array();
    for (const auto& [t, v] : keys) out.push_back({Round(t), Round(v)});
    return out;
}

// Paths in the monster curves leave out the root, so the empty path stands for the animated object
// itself.
json Curve(const char* property, json keys) {
    return {{"path", ""}, {"property", property}, {"keys", std::move(keys)}};
}

json Trigger(const char* name) {
    return {{"name", name}, {"type", "trigger"}};
}

}  // namespace

json FoodModel(const std::string& modelName) {
    // This is the FNV-1a hash, which gives a name the same dish on every run; std::hash does not
    // promise that. The product wraps, as is defined for unsigned numbers, and `unsigned char`
    // keeps bytes above 127 from turning negative.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : modelName) h = (h ^ c) * 16777619u;
    engine::MeshBuilder b;
    // The hue in whole degrees. As 360 is a multiple of 3, the shape chosen below is tied to it: a
    // hue of 121 degrees goes with case 1.
    const Color colour = HueColor(static_cast<float>(h % 360u) / 360.0f);
    // Names beginning with food_mix share one dish in fixed colours; the hash plays no part in it.
    if (modelName.rfind("food_mix", 0) == 0) {
        // The mixed dish: a bowl with a heap on it.
        b.Frustum({0, 0.06f, 0}, {0.36f, 0.12f, 0.36f}, 0.12f, 0.18f, Color(0.92f, 0.9f, 0.86f));
        // The bowl's rim is at 0.12 and the heap reaches from 0.07 to 0.19, so its lower part
        // sinks into the bowl.
        b.Ellipsoid({0, 0.13f, 0}, {0.28f, 0.12f, 0.28f}, Color(0.8f, 0.55f, 0.35f));
    } else {
        switch (h % 3u) {
            case 0:  // a round fruit with a leaf
                b.Ellipsoid({0, 0.1f, 0}, {0.2f, 0.19f, 0.2f}, colour);
                b.Box({0.03f, 0.21f, 0}, {0.08f, 0.02f, 0.04f}, Color(0.3f, 0.6f, 0.25f),
                      Quaternion::Euler(0, 0, 20));
                break;
            case 1:  // a long root
                // Turned by 90 degrees, so that the root lies along z instead of standing on end.
                b.Frustum({0, 0.04f, 0}, {0.08f, 0.28f, 0.08f}, 0.05f, 0.0f, colour,
                          Quaternion::Euler(90, 0, 0));
                break;
            default:  // a chunk
                // With a height of 0.12 and its centre at 0.06 the chunk rests on y = 0; a new
                // height needs a new centre.
                b.Box({0, 0.06f, 0}, {0.18f, 0.12f, 0.14f}, colour, Quaternion::Euler(0, 25, 0));
                break;
        }
    }
    return {{"name", modelName},
            {"components", json::array({{{"component", "MeshFilter"}, {"mesh", MeshJson(b.Take())}},
                                        {{"component", "MeshRenderer"}}})}};
}

json InsetCameraController(int framing) {
    // Rig placement of the framing: height and distance added to the camera below it.
    static const float c_lift[] = {-0.4f, 1.2f, 0.6f, 0.3f, 0.2f};
    static const float c_back[] = {1.5f, -1.5f, -2.0f, -0.5f, 0.5f};
    // A framing outside 0 to 4 takes the nearest entry instead of reading past the arrays.
    const float lift = c_lift[std::clamp(framing, 0, 4)];
    const float back = c_back[std::clamp(framing, 0, 4)];
    json states = json::array();
    json anyState = json::array();
    static const float c_idleTurn[] = {20, -40, 170};
    // Three views that differ in their starting turn. Each swings 25 degrees aside and back within
    // 8; the first and last keys are equal, so the loop has no jump.
    for (int k = 0; k < 3; ++k) {
        const float turn = c_idleTurn[k];
        states.push_back(
            {{"name", "Idle_" + std::to_string(k)},
             {"length", 8},
             {"loop", true},
             {"curves",
              json::array({Curve("position.x", Keys({{0, 0}})), Curve("position.y", Keys({{0, lift}})),
                           Curve("position.z", Keys({{0, back}})),
                           Curve("rotation.y", Keys({{0, turn}, {4, turn + 25}, {8, turn}}))})}});
        // Random selects the variant, 0 to 2 for Idle and 0 to 5 for Move. Another value matches
        // no transition.
        anyState.push_back(
            {{"to", "Idle_" + std::to_string(k)},
             {"conditions", json::array({{{"parameter", "Idle"}, {"mode", "if"}},
                                         {{"parameter", "Random"}, {"mode", "equals"}, {"threshold", k}}})}});
    }
    static const float c_moveTurn[] = {0, 35, -35, 70, -70, 180};
    // With framing 1 and k = 1 the height goes from 1.2 + 0.4 = 1.6 to 1.2, z from -1.5 to 2.5 and
    // the turn from 35 to 45 degrees.
    for (int k = 0; k < 6; ++k) {
        const float turn = c_moveTurn[k];
        // Odd variants begin 0.4 higher and sink to the common height.
        const float rise = k % 2 == 0 ? 0.0f : 0.4f;
        states.push_back(
            {{"name", "Move_" + std::to_string(k)},
             {"length", c_travelSeconds},
             {"loop", false},
             {"curves",
              json::array({Curve("position.x", Keys({{0, 0}})),
                           Curve("position.y", Keys({{0, lift + rise}, {c_travelSeconds, lift}})),
                           Curve("position.z", Keys({{0, back}, {c_travelSeconds, back + c_travelDistance}})),
                           Curve("rotation.y", Keys({{0, turn}, {c_travelSeconds, turn + 10}}))})}});
        anyState.push_back(
            {{"to", "Move_" + std::to_string(k)},
             {"conditions", json::array({{{"parameter", "Move"}, {"mode", "if"}},
                                         {{"parameter", "Random"}, {"mode", "equals"}, {"threshold", k}}})}});
    }
    return {{"parameters",
             json::array({Trigger("Idle"), Trigger("Move"), {{"name", "Random"}, {"type", "int"}}})},
            {"layers", json::array({{{"name", "Base Layer"},
                                     {"defaultState", "Idle_0"},
                                     {"states", states},
                                     {"anyStateTransitions", anyState}}})}};
}

// Moves along z by one unit per second at the fixed x offset `side`. Both states key x and z, so
// returning to Idle puts the object back at z = 0.
json InsetPathController(float side) {
    json idle = {{"name", "Idle"},
                 {"length", 1},
                 {"loop", true},
                 {"curves", json::array({Curve("position.x", Keys({{0, side}})),
                                         Curve("position.z", Keys({{0, 0}}))})}};
    json move = {
        {"name", "Move"},
        {"length", c_travelSeconds},
        {"loop", false},
        {"curves", json::array({Curve("position.x", Keys({{0, side}})),
                                Curve("position.z", Keys({{0, 0}, {c_travelSeconds, c_travelDistance}}))})}};
    // Unlike the camera's, these transitions need no Random, as each trigger has a single state.
    json anyState = json::array(
        {{{"to", "Idle"}, {"conditions", json::array({{{"parameter", "Idle"}, {"mode", "if"}}})}},
         {{"to", "Move"}, {"conditions", json::array({{{"parameter", "Move"}, {"mode", "if"}}})}}});
    return {{"parameters", json::array({Trigger("Idle"), Trigger("Move")})},
            {"layers", json::array({{{"name", "Base Layer"},
                                     {"defaultState", "Idle"},
                                     {"states", json::array({idle, move})},
                                     {"anyStateTransitions", anyState}}})}};
}

}  // namespace placeholder
