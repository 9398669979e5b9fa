// Meshes given in templates and bundles, built from solids, cut at the near plane and fogged.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/BundleAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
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

// Triangles wholly off the screen are left out of the draw, but a texture coordinate outside the
// texture on one of them still refuses the whole draw, as it does on screen.
TEST_F(MeshTest, AStrayTextureCoordinateOffTheScreenStillRefusesTheDraw) {
    MakeCamera(Vector3(0, 0, 0), Vector3(0, 0, 0));
    auto texture = std::make_shared<Texture>(2, 2);
    texture->MutablePixels().assign(2 * 2 * 4, 255);
    texture->Apply();
    for (const float offScreenU : {1.0f, 2.0f}) {
        SCOPED_TRACE(offScreenU);
        Mesh mesh;
        mesh.vertices = {{-1, -1, 5}, {1, -1, 5},  {1, 1, 5},  {-1, 1, 5},
                         {100, 0, 5}, {101, 0, 5}, {100, 1, 5}};
        mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {offScreenU, 0}, {1, 0}, {1, 1}};
        mesh.triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6};
        GameObject* go = MakeMesh(std::move(mesh));
        auto material = std::make_shared<Material>();
        material->mainTexture = texture;
        go->GetComponent<MeshRenderer>()->material = material;
        app->Step();
        EXPECT_EQ(At(32, 32).r, offScreenU <= 1.0f ? 255 : 0);
        Object::Destroy(go);
        app->Step();
    }
}
