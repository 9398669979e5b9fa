#include "engine/render/MeshRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

Mesh Mesh::Quad(float width, float height) {
    Mesh m;
    float hw = width / 2, hh = height / 2;
    m.vertices = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

bool LoadAsset(std::string_view path, std::shared_ptr<Mesh>& out) {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<Mesh>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return out = it->second, true;
    std::optional<std::string> text = Resources::LoadText(key + ".json");
    JsonNode node = text ? JsonNode::parse(*text, nullptr, false) : JsonNode();
    auto mesh = std::make_shared<Mesh>();
    template_detail::Build build;
    if (!node.is_object() || !template_detail::ReadValue(node, *mesh, build, key)) {
        Log::Error("Mesh: no mesh " + key);
        return false;
    }
    cache->emplace(key, mesh);
    out = std::move(mesh);
    return true;
}

void MeshRenderer::Draw(const RenderView& view) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;

    Color tint = material ? material->color : Color::white;
    Vector2 offset = material ? material->mainTextureOffset : Vector2();
    Vector2 scale = material ? material->mainTextureScale : Vector2(1, 1);
    SDL_Texture* tex =
        material && material->mainTexture ? view.graphics->Upload(material->mainTexture) : nullptr;

    Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<SDL_Vertex> verts(n);
    std::vector<float> depth(n);
    std::vector<char> visible(n);
    for (size_t i = 0; i < n; ++i) {
        visible[i] = view.Project(m.MultiplyPoint3x4(mesh.vertices[i]), verts[i].position.x,
                                  verts[i].position.y, depth[i]);
        Color c = tint * (i < mesh.colors.size() ? mesh.colors[i] : Color::white);
        Color32 c32(c);
        verts[i].color = SDL_Color{c32.r, c32.g, c32.b, c32.a};
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
        // uv y grows upward; texture rows run from the top.
        verts[i].tex_coord = SDL_FPoint{uv.x * scale.x + offset.x, 1.0f - (uv.y * scale.y + offset.y)};
    }
    struct Tri {
        int a, b, c;
        float depth;
    };
    std::vector<Tri> tris;
    tris.reserve(mesh.triangles.size() / 3);
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= n || static_cast<size_t>(b) >= n ||
            static_cast<size_t>(c) >= n)
            continue;  // a bad index is skipped, not read past the vertices
        if (!visible[a] || !visible[b] || !visible[c]) continue;
        tris.push_back({a, b, c, depth[a] + depth[b] + depth[c]});
    }
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    std::vector<int> indices;
    indices.reserve(tris.size() * 3);
    for (auto& t : tris) indices.insert(indices.end(), {t.a, t.b, t.c});
    if (!indices.empty())
        SDL_RenderGeometry(view.renderer, tex, verts.data(), static_cast<int>(n), indices.data(),
                           static_cast<int>(indices.size()));
}

}  // namespace engine
