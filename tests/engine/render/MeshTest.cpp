// Meshes given in templates and bundles, built from solids, cut at the near plane and fogged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/BundleAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {

class MeshTest : public PresentationTest {
protected:
    void SetUp() override {
        width = 64;
        height = 64;
        PresentationTest::SetUp();
        RenderSettings::Reset();
    }
    void TearDown() override {
        RenderSettings::Reset();
        PresentationTest::TearDown();
    }
    Camera* MakeCamera(Vector3 at, Vector3 euler) {
        auto* go = GameObject::Create("Camera");
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalEulerAngles(euler);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        camera->nearClipPlane = 0.3f;
        camera->backgroundColor = Color::black;
        return camera;
    }
    GameObject* MakeMesh(Mesh mesh) {
        auto* go = GameObject::Create("Mesh");
        go->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>(std::move(mesh));
        go->AddComponent<MeshRenderer>();
        return go;
    }
    // The colour at a pixel of the last frame, from the top-left corner.
    Color32 At(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(presentation->GetGraphics().ReadPixels(px, w, h));
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return Color32(px[i], px[i + 1], px[i + 2], px[i + 3]);
    }
};

}  // namespace

TEST_F(MeshTest, TemplatesAndBundlesGiveMeshesInPlace) {
    JsonNode node = JsonNode::parse(R"({"name": "Body", "components": [
        {"component": "MeshFilter", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
                                             "colors": ["#ff0000ff", "#00ff00ff", "#0000ffff"],
                                             "triangles": [0, 1, 2]}},
        {"component": "MeshRenderer"}]})");
    std::unique_ptr<GameObject> prefab(Template::FromJson(node));
    ASSERT_NE(prefab, nullptr);
    auto* filter = prefab->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(filter->mesh->vertices.size(), 3u);
    EXPECT_EQ(filter->mesh->triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(filter->mesh->colors[1].g, 1.0f);
    // A copy shares the mesh.
    GameObject* copy = GameObject::Instantiate(*prefab);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->mesh, filter->mesh);

    // A bundle's object template is read once while its asset lives.
    auto asset = std::make_shared<AssetBundle::Asset>();
    asset->name = "body";
    asset->kind = AssetBundle::eKind::Json;
    asset->bytes = node.dump();
    GameObject* first = BundleAssets::Prefab(asset);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BundleAssets::Prefab(asset), first);
    LogCapture quiet;
    auto text = std::make_shared<AssetBundle::Asset>(*asset);
    text->kind = AssetBundle::eKind::Text;
    EXPECT_EQ(BundleAssets::Prefab(text), nullptr);
    EXPECT_EQ(BundleAssets::Prefab(text), nullptr);
    EXPECT_EQ(quiet.Lines().size(), 1u);                  // told once
    EXPECT_EQ(BundleAssets::Controller(asset), nullptr);  // not a controller: no layers
    BundleAssets::Clear();
}

TEST_F(MeshTest, BuiltSolidsAreShadedByTheirTurnToTheLight) {
    MeshBuilder b(Vector3(0, 1, 0), 0.5f);
    b.Box(Vector3(), Vector3(1, 1, 1), Color::white);
    const Mesh box = b.Take();
    ASSERT_EQ(box.vertices.size(), 24u);
    ASSERT_EQ(box.triangles.size(), 36u);
    float brightest = 0, darkest = 1;
    for (const Color& c : box.colors) {
        brightest = std::max(brightest, c.r);
        darkest = std::min(darkest, c.r);
    }
    EXPECT_FLOAT_EQ(brightest, 1.0f);  // the top
    EXPECT_FLOAT_EQ(darkest, 0.5f);    // the sides and the bottom
    b.Ellipsoid(Vector3(), Vector3(1, 2, 1), Color::red, Quaternion::identity, 8, 4);
    EXPECT_EQ(b.Get().vertices.size(), 5u * 8u);
    for (int i : b.Get().triangles) EXPECT_LT(static_cast<size_t>(i), b.Get().vertices.size());
}

// A floor that runs under and behind the camera is cut at the near plane, not dropped, so the
// bottom of the picture shows it; far away it fades into the fog.
TEST_F(MeshTest, AFloorBehindTheCameraIsCutAtTheNearPlaneAndFadesIntoFog) {
    MakeCamera(Vector3(0, 1, 0), Vector3(10, 0, 0));
    // Fog is reckoned per vertex, so the floor comes in tiles.
    MeshBuilder b;
    for (int x = -5; x < 5; ++x)
        for (int z = -1; z < 40; ++z)
            b.Quad(Vector3(x * 2.0f + 1.0f, 0, z * 2.0f + 1.0f), 2.0f, 2.0f, Color::white);
    MakeMesh(b.Take());
    app->Step();
    EXPECT_GT(At(32, 62).r, 200);
    EXPECT_EQ(At(32, 2).r, 0);  // the sky above the horizon is the camera's clear colour

    RenderSettings::fog = true;
    RenderSettings::fogMode = RenderSettings::eFogMode::Linear;
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 40;
    RenderSettings::fogColor = Color(0, 0, 1, 1);
    app->Step();
    const Color32 near = At(32, 62), far = At(32, 30);
    EXPECT_GT(near.r, 200);
    EXPECT_LT(far.r, near.r);
    EXPECT_GT(far.b, 200);
}

// Triangles wholly off the screen are left out of the draw before their corners are made, but a
// texture coordinate outside the texture on one of them still refuses the whole draw, as SDL
// refuses it for any corner in the list: on a corner of the mesh, or on one the near plane's cut
// makes.
TEST_F(MeshTest, AStrayTextureCoordinateOffTheScreenStillRefusesTheDraw) {
    struct Case {
        const char* name;
        std::vector<Vector3> offScreen;  // one triangle, far to the right
        Vector2 uv;                      // on its first corner
        bool drawn;
    };
    const Case cases[] = {
        {"in the texture", {{100, 0, 5}, {101, 0, 5}, {100, 1, 5}}, {1, 0}, true},
        {"outside it", {{100, 0, 5}, {101, 0, 5}, {100, 1, 5}}, {2, 0}, false},
        {"not a number", {{100, 0, 5}, {101, 0, 5}, {100, 1, 5}}, {std::nanf(""), 0}, true},
        {"outside it, cut by the near plane", {{100, 0, 5}, {101, 0, -1}, {100, 1, -1}}, {2, 0}, false},
        {"outside it behind the near plane, the cut's corner too",
         {{101, 0, -1}, {100, 0, 5}, {100, 1, 5}},
         {-9, 0},
         false},
        {"outside it wholly behind the near plane", {{100, 0, -1}, {101, 0, -1}, {100, 1, -1}}, {2, 0}, true},
    };
    MakeCamera(Vector3(0, 0, 0), Vector3(0, 0, 0));
    auto texture = std::make_shared<Texture>(2, 2);
    texture->MutablePixels().assign(2 * 2 * 4, 255);
    texture->Apply();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.vertices = {{-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}};
        mesh.vertices.insert(mesh.vertices.end(), c.offScreen.begin(), c.offScreen.end());
        mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, c.uv, {1, 0}, {1, 1}};
        mesh.triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6};
        GameObject* go = MakeMesh(std::move(mesh));
        auto material = std::make_shared<Material>();
        material->mainTexture = texture;
        go->GetComponent<MeshRenderer>()->material = material;
        app->Step();
        EXPECT_EQ(At(32, 32).r, c.drawn ? 255 : 0);
        Object::Destroy(go);
        app->Step();
    }
}

namespace {

struct KeptScene {
    Camera* camera = nullptr;
    GameObject* holder = nullptr;  // a rect of the layout, so it moves by its anchored position
    GameObject* other = nullptr;
    GameObject* body = nullptr;
    GameObject* extra = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;

    MeshFilter* Filter() const { return body->GetComponent<MeshFilter>(); }
    Mesh& Shape() const { return *Filter()->mesh; }
};

std::shared_ptr<Texture> Checks(uint8_t shade) {
    auto texture = std::make_shared<Texture>(4, 4);
    auto& px = texture->MutablePixels();
    for (size_t i = 0; i < 16; ++i) {
        px[i * 4] = static_cast<uint8_t>(i * 16);
        px[i * 4 + 1] = shade;
        px[i * 4 + 2] = static_cast<uint8_t>(255 - i * 16);
        px[i * 4 + 3] = 255;
    }
    texture->Apply();
    return texture;
}

// A textured, vertex-coloured slab seen at a slant, so depth order, the near plane and fog all
// come into its picture; and a triangle off the screen, whose texture coordinates still count.
Mesh Slab() {
    Mesh m;
    m.vertices = {{-1.5f, -1, 4},  {1.5f, -1, 6},  {1.5f, 1, 6}, {-1.5f, 1, 4}, {0, -0.5f, 5.5f},
                  {1, 0.5f, 4.5f}, {100, 0, 4.5f}, {101, 0, 6},  {100, 1, 5}};
    m.uv = {{0.1f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.6f}, {0.1f, 0.6f}, {0.2f, 0.5f},
            {0.5f, 0.2f}, {0.7f, 0.3f}, {0.5f, 0.5f}, {0.3f, 0.3f}};
    m.colors = {Color::white,
                Color(1, 0.5f, 0.5f, 1),
                Color(0.5f, 1, 0.5f, 1),
                Color::white,
                Color(1, 1, 0, 0.5f),
                Color(0, 1, 1, 1),
                Color::white,
                Color::white,
                Color::white};
    m.triangles = {0, 1, 2, 0, 2, 3, 0, 4, 5, 6, 7, 8};
    return m;
}

}  // namespace

// A mesh keeps the vertices it drew while nothing they were made from changes. Each case changes
// one such thing after a frame drawn from kept vertices: the next frame must equal one drawn
// afresh, and must differ from the frame before the change (else the case shows nothing).
TEST_F(MeshTest, KeptVerticesAreMadeAgainForEveryChangeTheyDependOn) {
    const std::vector<std::pair<const char*, std::function<void(KeptScene&)>>> cases = {
        {"the holder moves by its anchored position",
         [](KeptScene& s) { RectTransform::Of(s.holder->transform())->anchoredPosition.x += 0.4f; }},
        {"the holder turns",
         [](KeptScene& s) {
             s.holder->transform()->SetLocalEulerAngles({0, 0, 15});
         }},
        {"the body is scaled",
         [](KeptScene& s) {
             s.body->transform()->SetLocalScale({1.2f, 1, 1});
         }},
        {"the body moves under another parent",
         [](KeptScene& s) { s.body->transform()->SetParent(s.other->transform(), false); }},
        {"the camera moves",
         [](KeptScene& s) {
             s.camera->transform()->SetLocalPosition({0.2f, 0.1f, 0});
         }},
        {"the camera turns",
         [](KeptScene& s) {
             s.camera->transform()->SetLocalEulerAngles({0, 4, 0});
         }},
        {"the field of view", [](KeptScene& s) { s.camera->fieldOfView = 50; }},
        {"the near plane cuts the slab", [](KeptScene& s) { s.camera->nearClipPlane = 4.6f; }},
        {"the far plane leaves it out", [](KeptScene& s) { s.camera->farClipPlane = 3.5f; }},
        {"an orthographic camera",
         [](KeptScene& s) {
             s.camera->orthographic = true;
             s.camera->orthographicSize = 2;
         }},
        {"the viewport", [](KeptScene& s) { s.camera->rect = Rect(0.25f, 0, 0.75f, 1); }},
        {"the screen size", [](KeptScene&) { Screen::SetSize(48, 64); }},
        {"a vertex moves in place", [](KeptScene& s) { s.Shape().vertices[2].y += 0.3f; }},
        {"a colour changes in place", [](KeptScene& s) { s.Shape().colors[0] = Color(0.2f, 0.4f, 1, 1); }},
        {"a vertex turns clear",
         [](KeptScene& s) {
             for (Color& c : s.Shape().colors) c.a = 0;
             s.Shape().colors[1].a = 1;
         }},
        {"a texture coordinate changes in place",
         [](KeptScene& s) {
             s.Shape().uv[1] = {0.9f, 0.3f};
         }},
        {"the triangles change", [](KeptScene& s) { s.Shape().triangles.resize(6); }},
        {"a texture coordinate off the screen leaves the texture",
         [](KeptScene& s) { s.Shape().uv[6].x = 1.5f; }},
        {"the texture offset takes one off the screen out of the texture",
         [](KeptScene& s) {
             s.material->mainTextureOffset = {0.35f, 0};
         }},
        {"the near plane cuts the triangle off the screen, out of the texture",
         [](KeptScene& s) {
             s.camera->nearClipPlane = 4.6f;
             s.Shape().uv[7].x = 1.5f;
         }},
        {"the filter gets another mesh",
         [](KeptScene& s) {
             Mesh m = Slab();
             m.vertices[0].x = -1;
             s.Filter()->mesh = std::make_shared<Mesh>(m);
         }},
        {"the material's colour", [](KeptScene& s) { s.material->color = Color(1, 0.5f, 0.25f, 1); }},
        {"the material turns clear", [](KeptScene& s) { s.material->color.a = 0; }},
        {"the texture offset",
         [](KeptScene& s) {
             s.material->mainTextureOffset = {0.25f, 0.125f};
         }},
        {"the texture scale",
         [](KeptScene& s) {
             s.material->mainTextureScale = {0.5f, 0.5f};
         }},
        {"another texture", [](KeptScene& s) { s.material->mainTexture = Checks(200); }},
        {"another material",
         [](KeptScene& s) { s.body->GetComponent<MeshRenderer>()->material = std::make_shared<Material>(); }},
        {"fog",
         [](KeptScene&) {
             RenderSettings::fog = true;
             RenderSettings::fogMode = RenderSettings::eFogMode::Exponential;
             RenderSettings::fogDensity = 0.1f;
             RenderSettings::fogColor = Color(0, 0, 1, 1);
         }},
        {"a second camera beside",
         [](KeptScene& s) {
             s.extra = GameObject::Instantiate(*s.camera->gameObject());
             Camera* second = s.extra->GetComponent<Camera>();
             second->rect = Rect(0.5f, 0.5f, 0.5f, 0.5f);
             second->depth = 1;
             second->transform()->SetLocalPosition({0.5f, 0, 0});
         }},
    };
    auto picture = [&] {
        app->Step();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(presentation->GetGraphics().ReadPixels(px, w, h));
        return px;
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        KeptScene s;
        s.camera = MakeCamera(Vector3(), Vector3());
        s.camera->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
        s.holder = GameObject::Create("Holder");
        auto* rect = s.holder->AddComponent<RectTransform>();
        rect->sizeDelta = {0, 0};
        s.other = GameObject::Create("Other");
        s.other->transform()->SetLocalPosition({-0.5f, 0.25f, 0.5f});
        s.body = MakeMesh(Slab());
        s.body->transform()->SetParent(s.holder->transform(), false);
        s.texture = Checks(40);
        s.material = std::make_shared<Material>();
        s.material->mainTexture = s.texture;
        s.body->GetComponent<MeshRenderer>()->material = s.material;

        picture();
        const int64_t reused = MeshRenderer::ReusedDrawsForTesting();
        const std::vector<uint8_t> before = picture();
        EXPECT_GT(MeshRenderer::ReusedDrawsForTesting(), reused);  // the frame was drawn from kept vertices

        change(s);
        const std::vector<uint8_t> kept = picture();
        MeshRenderer::SetReuseForTesting(false);
        const std::vector<uint8_t> fresh = picture();
        MeshRenderer::SetReuseForTesting(true);
        EXPECT_TRUE(kept == fresh);
        EXPECT_FALSE(kept == before);

        Screen::SetSize(width, height);
        RenderSettings::Reset();
        for (GameObject* go : {s.camera->gameObject(), s.holder, s.other, s.extra})
            if (go) Object::Destroy(go);
        app->Step();
    }
}

// Triangles are drawn farther first, equal depths (0 and -0 among them) in the mesh's order: the
// order a stable sort by depth gives, for short lists and long ones alike.
TEST(MeshDrawOrderTest, FartherFirstEqualDepthsInTheMeshsOrder) {
    const float inf = std::numeric_limits<float>::infinity();
    const float denormal = std::numeric_limits<float>::denorm_min();
    const std::vector<float> pool = {3.5f, -2.0f, 0.0f, -0.0f,    1e-3f,     -1e-3f, 7.25f,
                                     3.5f, inf,   -inf, denormal, -denormal, 1e30f,  -1e30f};
    std::mt19937 random(7);
    for (const size_t n : {size_t{0}, size_t{1}, size_t{5}, size_t{127}, size_t{128}, size_t{3000}}) {
        for (const bool few : {true, false}) {
            SCOPED_TRACE(testing::Message() << n << (few ? " of few depths" : " of many"));
            std::vector<float> depths(n);
            for (float& d : depths)
                d = few ? pool[random() % pool.size()]
                        : std::uniform_real_distribution<float>(-50.0f, 50.0f)(random);
            std::vector<size_t> expected(n);
            for (size_t i = 0; i < n; ++i) expected[i] = i;
            std::stable_sort(expected.begin(), expected.end(),
                             [&](size_t a, size_t b) { return depths[a] > depths[b]; });
            EXPECT_EQ(MeshRenderer::DrawOrderForTesting(depths), expected);
        }
    }
}
