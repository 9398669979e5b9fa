#include "engine/render/MeshRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"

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

namespace {

struct ClipVertex {
    Vector3 c;  // camera space
    Color color;
    Vector2 uv;
};

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.c + (b.c - a.c) * t, Color::LerpUnclamped(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// How much of a colour the scene's fog leaves at a distance along the view.
float FogKeep(float distance) {
    if (!RenderSettings::fog) return 1.0f;
    float keep = 1.0f;
    switch (RenderSettings::fogMode) {
        case RenderSettings::eFogMode::Linear: {
            const float span = RenderSettings::fogEndDistance - RenderSettings::fogStartDistance;
            keep = span > 0 ? (RenderSettings::fogEndDistance - distance) / span : 1.0f;
            break;
        }
        case RenderSettings::eFogMode::Exponential:
            keep = std::exp(-RenderSettings::fogDensity * distance);
            break;
        case RenderSettings::eFogMode::ExponentialSquared: {
            const float d = RenderSettings::fogDensity * distance;
            keep = std::exp(-d * d);
            break;
        }
    }
    return std::clamp(keep, 0.0f, 1.0f);
}

// A projected triangle: its first corner in the vertex list, and its depth for sorting.
struct Tri {
    size_t first;
    float depth;
};

// The clip a triangle must reach to be drawn, one pixel wider on each side: a corner on the edge
// may still light the edge pixel.
struct Reach {
    float left, top, right, bottom;

    explicit Reach(const SDL_Rect& clip)
        : left(static_cast<float>(clip.x) - 1.0f),
          top(static_cast<float>(clip.y) - 1.0f),
          right(static_cast<float>(clip.x + clip.w) + 1.0f),
          bottom(static_cast<float>(clip.y + clip.h) + 1.0f) {}

    bool Outside(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) const {
        return (a.x < left && b.x < left && c.x < left) || (a.x > right && b.x > right && c.x > right) ||
               (a.y < top && b.y < top && c.y < top) || (a.y > bottom && b.y > bottom && c.y > bottom);
    }
};

// A mesh uv on the texture: uv y grows upward, texture rows run from the top.
SDL_FPoint TexCoord(const Vector2& uv, const Vector2& scale, const Vector2& offset) {
    return SDL_FPoint{uv.x * scale.x + offset.x, 1.0f - (uv.y * scale.y + offset.y)};
}

// What makes the painter (and SDL) refuse a whole textured draw, on any corner in its list.
bool OutsideTexture(const SDL_FPoint& uv) {
    return uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f;
}

// Farther first, equal depths in the list's order, for depths that are all numbers. Triangles are
// listed in the mesh's order, so a stable sort by depth alone is the order wanted: a radix sort of
// the depths' bits, turned so that their order as integers is the order wanted (and -0 made 0, so
// that it stays equal to 0). Few triangles take the plain sort.
void SortFartherFirst(std::vector<Tri>& tris) {
    auto farther = [](const Tri& x, const Tri& y) {
        return x.depth > y.depth || (x.depth == y.depth && x.first < y.first);
    };
    if (std::is_sorted(tris.begin(), tris.end(), farther)) return;
    constexpr size_t kRadixFrom = 128;
    if (tris.size() < kRadixFrom) {
        std::sort(tris.begin(), tris.end(), farther);
        return;
    }
    struct Keyed {
        uint32_t key;
        uint32_t at;
    };
    static thread_local std::vector<Keyed> t_Keys, t_Sorted;
    static thread_local std::vector<Tri> t_Tris;
    std::vector<Keyed>& keys = t_Keys;
    std::vector<Keyed>& sorted = t_Sorted;
    const size_t n = tris.size();
    keys.resize(n);
    sorted.resize(n);
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (size_t i = 0; i < n; ++i) {
        const float depth = tris[i].depth + 0.0f;
        uint32_t bits;
        std::memcpy(&bits, &depth, sizeof bits);
        // Larger depths first: negative ones after all others, nearer to zero first.
        const uint32_t key = (bits & 0x80000000u) ? bits : (~bits & 0x7fffffffu);
        keys[i] = {key, static_cast<uint32_t>(i)};
        for (int d = 0; d < 4; ++d) ++counts[d][(key >> (8 * d)) & 0xffu];
    }
    for (int d = 0; d < 4; ++d) {
        std::array<uint32_t, 256>& count = counts[d];
        if (count[(keys[0].key >> (8 * d)) & 0xffu] == n) continue;  // one digit for all
        uint32_t sum = 0;
        for (uint32_t& c : count) {
            const uint32_t here = c;
            c = sum;
            sum += here;
        }
        for (const Keyed& k : keys) sorted[count[(k.key >> (8 * d)) & 0xffu]++] = k;
        keys.swap(sorted);
    }
    std::vector<Tri>& listed = t_Tris;
    listed.assign(tris.begin(), tris.end());
    for (size_t i = 0; i < n; ++i) tris[i] = listed[keys[i].at];
}

template <class T>
bool SameItems(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Everything a draw's vertices are made from besides the mesh, compared bit for bit: equal bits
// make equal vertices, and a value that merely compares equal (0 and -0) is not trusted.
struct DrawKey {
    std::array<uint32_t, 56> bits{};
    size_t n = 0;

    void Add(float f) { std::memcpy(&bits[n++], &f, sizeof f); }
    void Add(int32_t i) { bits[n++] = static_cast<uint32_t>(i); }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    bool operator==(const DrawKey& o) const { return bits == o.bits; }
};

int64_t s_ReusedDraws = 0;
bool s_Reuse = true;

}  // namespace

struct MeshRenderer::Kept {
    // The mesh as last drawn; a change in any of the lists makes a new revision.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    uint64_t revision = 0;
    uint64_t checkedPass = 0;
    bool middleKnown = false;
    Vector3 middle;
    // The triangles that can show (indices in range, not wholly clear, not collapsed to a point) at
    // `liveRevision` and tint alpha `liveAlpha`, in the mesh's order, and the corners they use.
    std::vector<std::array<uint32_t, 3>> live;
    std::vector<uint32_t> liveCorners;
    uint64_t liveRevision = 0;
    uint32_t liveAlpha = 0;
    bool liveKnown = false;
    // Whether a live corner lies outside the texture, for the offset and scale in `strayBits`.
    bool strayKnown = false, anyStray = false;
    uint64_t strayRevision = 0;
    uint32_t strayAlpha = 0;
    uint32_t strayBits[4] = {};

    struct Entry {
        const Camera* camera = nullptr;  // only a hint where to keep the next draw
        bool made = false;
        uint64_t revision = 0;
        uint64_t lastUse = 0;
        DrawKey key;
        std::vector<SDL_Vertex> verts;
        std::vector<Tri> tris;
        std::vector<int> indices;
    };
    // A map is filmed by its own camera and an inset view; a third camera reuses the oldest entry.
    std::array<Entry, 3> entries;
    uint64_t uses = 0;

    // Meshes change between frames, not while one is drawn: a drawing pass compares once.
    void Check(const Mesh& mesh, uint64_t pass) {
        if (pass != 0 && pass == checkedPass) return;
        checkedPass = pass;
        if (SameItems(vertices, mesh.vertices) && SameItems(uv, mesh.uv) && SameItems(colors, mesh.colors) &&
            SameItems(triangles, mesh.triangles))
            return;
        vertices = mesh.vertices;
        uv = mesh.uv;
        colors = mesh.colors;
        triangles = mesh.triangles;
        ++revision;
        middleKnown = false;
    }

    // Whether a corner of a triangle that can show lies outside the texture with this offset and
    // scale (found once per revision of the live triangles).
    bool AnyOutsideTexture(const Vector2& scale, const Vector2& offset) {
        uint32_t bits[4];
        std::memcpy(&bits[0], &scale.x, 4);
        std::memcpy(&bits[1], &scale.y, 4);
        std::memcpy(&bits[2], &offset.x, 4);
        std::memcpy(&bits[3], &offset.y, 4);
        if (strayKnown && strayRevision == liveRevision && strayAlpha == liveAlpha &&
            std::memcmp(bits, strayBits, sizeof bits) == 0)
            return anyStray;
        strayKnown = true;
        strayRevision = liveRevision;
        strayAlpha = liveAlpha;
        std::memcpy(strayBits, bits, sizeof bits);
        anyStray = false;
        for (const uint32_t i : liveCorners) {
            const Vector2 uv = i < this->uv.size() ? this->uv[i] : Vector2();
            anyStray = anyStray || OutsideTexture(TexCoord(uv, scale, offset));
        }
        return anyStray;
    }

    void FindLive(float tintAlpha) {
        uint32_t alphaBits;
        std::memcpy(&alphaBits, &tintAlpha, sizeof alphaBits);
        if (liveKnown && liveRevision == revision && liveAlpha == alphaBits) return;
        liveKnown = true;
        liveRevision = revision;
        liveAlpha = alphaBits;
        live.clear();
        liveCorners.clear();
        const size_t n = vertices.size();
        std::vector<uint8_t> used(n, 0);
        const Color tint(1.0f, 1.0f, 1.0f, tintAlpha);
        auto clear = [&](size_t i) {
            return (tint * (i < colors.size() ? colors[i] : Color::white)).a <= 0.0f;
        };
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int ia = triangles[t], ib = triangles[t + 1], ic = triangles[t + 2];
            if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= n || static_cast<size_t>(ib) >= n ||
                static_cast<size_t>(ic) >= n)
                continue;  // a bad index is skipped, not read past the vertices
            const auto a = static_cast<size_t>(ia), b = static_cast<size_t>(ib), c = static_cast<size_t>(ic);
            // Nothing to draw: a clear triangle, or one collapsed to a point (tile meshes park the
            // quads of empty cells that way).
            if (clear(a) && clear(b) && clear(c)) continue;
            if (vertices[a] == vertices[b] && vertices[b] == vertices[c]) continue;
            live.push_back({static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
            used[a] = used[b] = used[c] = 1;
        }
        for (size_t i = 0; i < n; ++i)
            if (used[i]) liveCorners.push_back(static_cast<uint32_t>(i));
    }
};

MeshRenderer::MeshRenderer() = default;
MeshRenderer::MeshRenderer(const MeshRenderer& other) : Renderer(other), material(other.material) {}
MeshRenderer::~MeshRenderer() = default;

int64_t MeshRenderer::ReusedDrawsForTesting() {
    return s_ReusedDraws;
}

void MeshRenderer::SetReuseForTesting(bool on) {
    s_Reuse = on;
}

std::vector<size_t> MeshRenderer::DrawOrderForTesting(const std::vector<float>& depths) {
    std::vector<Tri> tris;
    for (size_t i = 0; i < depths.size(); ++i) tris.push_back({i, depths[i]});
    SortFartherFirst(tris);
    std::vector<size_t> order;
    for (const Tri& t : tris) order.push_back(t.first);
    return order;
}

float MeshRenderer::ViewDepth(const RenderView& view) const {
    // The middle of the mesh rather than the pivot, so parts hung from one joint sort by where they are.
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return Renderer::ViewDepth(view);
    if (!m_Kept) m_Kept = std::make_unique<Kept>();
    Kept& kept = *m_Kept;
    kept.Check(*filter->mesh, view.pass);
    if (!kept.middleKnown) {
        Vector3 lo = kept.vertices.front(), hi = lo;
        for (const Vector3& v : kept.vertices) {
            lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
            hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
        }
        kept.middle = (lo + hi) * 0.5f;
        kept.middleKnown = true;
    }
    const Vector3 mid = transform()->localToWorldMatrix().MultiplyPoint3x4(kept.middle);
    return view.worldToCamera.MultiplyPoint3x4(mid).z;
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
    const Color fogColor = RenderSettings::fogColor;
    const bool perspective = !view.camera->orthographic;
    const float nearPlane = view.camera->nearClipPlane, farPlane = view.camera->farClipPlane;

    const Matrix4x4 m = view.worldToCamera * transform()->localToWorldMatrix();
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = view.renderer && SDL_RenderIsClipEnabled(view.renderer);
    if (clipped) SDL_RenderGetClipRect(view.renderer, &clip);

    DrawKey key;
    for (float f : m.m) key.Add(f);
    key.Add(tint);
    key.Add(offset.x);
    key.Add(offset.y);
    key.Add(scale.x);
    key.Add(scale.y);
    key.Add(static_cast<int32_t>(perspective));
    key.Add(nearPlane);
    key.Add(farPlane);
    key.Add(view.camera->orthographicSize);
    key.Add(view.tanHalfFov);
    key.Add(view.aspect);
    key.Add(view.pixelRect.x);
    key.Add(view.pixelRect.y);
    key.Add(view.pixelRect.width);
    key.Add(view.pixelRect.height);
    key.Add(view.targetHeight);
    key.Add(static_cast<int32_t>(RenderSettings::fog));
    key.Add(static_cast<int32_t>(RenderSettings::fogMode));
    key.Add(RenderSettings::fogStartDistance);
    key.Add(RenderSettings::fogEndDistance);
    key.Add(RenderSettings::fogDensity);
    key.Add(fogColor);
    key.Add(static_cast<int32_t>(clipped));
    key.Add(clip.x);
    key.Add(clip.y);
    key.Add(clip.w);
    key.Add(clip.h);

    if (!m_Kept || !s_Reuse) m_Kept = std::make_unique<Kept>();
    Kept& kept = *m_Kept;
    kept.Check(mesh, view.pass);
    for (Kept::Entry& e : kept.entries) {
        if (!e.made || e.revision != kept.revision || !(e.key == key)) continue;
        e.lastUse = ++kept.uses;
        ++s_ReusedDraws;
        if (!e.indices.empty())
            view.graphics->DrawGeometry(tex, e.verts.data(), static_cast<int>(e.verts.size()),
                                        e.indices.data(), static_cast<int>(e.indices.size()));
        return;
    }
    kept.FindLive(tint.a);
    // This camera's last entry, else the one unused longest.
    Kept::Entry* entry = &kept.entries[0];
    for (Kept::Entry& e : kept.entries) {
        if (e.camera == view.camera) {
            entry = &e;
            break;
        }
        if (e.lastUse < entry->lastUse) entry = &e;
    }
    entry->camera = view.camera;
    entry->made = false;
    entry->lastUse = ++kept.uses;

    // Kept from draw to draw: a frame draws many meshes, and allocating these was a visible part of it.
    static thread_local std::vector<Vector3> t_Corners;  // camera space
    static thread_local std::vector<SDL_Vertex> t_Projected;
    static thread_local std::vector<uint8_t> t_Made;
    std::vector<Vector3>& cam = t_Corners;
    cam.resize(n);
    // Only the corners of triangles that can show are placed.
    for (const uint32_t i : kept.liveCorners) cam[i] = m.MultiplyPoint3x4(kept.vertices[i]);
    auto clipVertex = [&](uint32_t i) {
        return ClipVertex{cam[i], tint * (i < kept.colors.size() ? kept.colors[i] : Color::white),
                          i < kept.uv.size() ? kept.uv[i] : Vector2()};
    };
    auto place = [&](const Vector3& c) {
        float nx, ny;
        if (perspective) {
            nx = c.x / (c.z * view.tanHalfFov * view.aspect);
            ny = c.y / (c.z * view.tanHalfFov);
        } else {
            const float h = view.camera->orthographicSize;
            nx = c.x / (h * view.aspect);
            ny = c.y / h;
        }
        return SDL_FPoint{
            view.pixelRect.x + (nx * 0.5f + 0.5f) * view.pixelRect.width,
            view.targetHeight - (view.pixelRect.y + (ny * 0.5f + 0.5f) * view.pixelRect.height)};
    };
    auto texCoord = [&](const Vector2& uv) { return TexCoord(uv, scale, offset); };
    auto shade = [&](const ClipVertex& v, SDL_Vertex& out) {
        const float keep = FogKeep(std::fabs(v.c.z));
        const Color fogged = keep < 1.0f ? Color::LerpUnclamped(fogColor, v.color, keep) : v.color;
        Color32 c32(Color(fogged.r, fogged.g, fogged.b, v.color.a));
        out.color = SDL_Color{c32.r, c32.g, c32.b, c32.a};
        out.tex_coord = texCoord(v.uv);
    };
    auto project = [&](const ClipVertex& v) {
        SDL_Vertex out;
        out.position = place(v.c);
        shade(v, out);
        return out;
    };

    std::vector<SDL_Vertex>& verts = entry->verts;
    std::vector<Tri>& tris = entry->tris;
    // A mesh's corners are shared by several triangles: each is placed once, and shaded once where
    // a triangle of it is drawn.
    std::vector<SDL_Vertex>& projected = t_Projected;
    std::vector<uint8_t>& made = t_Made;
    projected.resize(n);
    made.assign(n, 0);
    constexpr uint8_t kPlaced = 1, kShaded = 2;
    auto placed = [&](uint32_t i) -> const SDL_FPoint& {
        if (!(made[i] & kPlaced)) {
            projected[i].position = place(cam[i]);
            made[i] |= kPlaced;
        }
        return projected[i].position;
    };
    auto corner = [&](uint32_t i) -> const SDL_Vertex& {
        if (!(made[i] & kShaded)) {
            placed(i);
            shade(clipVertex(i), projected[i]);
            made[i] |= kShaded;
        }
        return projected[i];
    };
    // Triangles wholly outside the clip draw nothing, and most of a moving camera's ground is off
    // the screen: they are left out before their corners are shaded. But a corner outside the
    // texture refuses the whole textured draw wherever it is, so the first such corner of a left-out
    // triangle stays in the list, drawn by no triangle.
    const Reach reach(clip);
    const bool textured = tex != nullptr;
    bool noStray = false, strayKept = false;
    SDL_Vertex stray{};
    auto keepStray = [&](const SDL_Vertex& v) {
        if (textured && !strayKept && OutsideTexture(v.tex_coord)) {
            stray = v;
            strayKept = true;
        }
    };
    auto keepStrayCorner = [&](uint32_t i) {
        if (textured && !strayKept && OutsideTexture(texCoord(i < kept.uv.size() ? kept.uv[i] : Vector2())))
            keepStray(corner(i));
    };
    if (textured) noStray = !kept.AnyOutsideTexture(scale, offset);
    bool nanDepth = false, culled = false;
    auto record = [&](float depth) {
        nanDepth = nanDepth || std::isnan(depth);
        tris.push_back({verts.size(), depth});
    };
    // A triangle of the mesh's own corners.
    auto emit = [&](const std::array<uint32_t, 3>& t, bool cull) {
        if (cull && reach.Outside(placed(t[0]), placed(t[1]), placed(t[2]))) {
            culled = true;
            if (textured && !noStray)
                for (const uint32_t i : t) keepStrayCorner(i);
            return;
        }
        record(cam[t[0]].z + cam[t[1]].z + cam[t[2]].z);
        verts.push_back(corner(t[0]));
        verts.push_back(corner(t[1]));
        verts.push_back(corner(t[2]));
    };
    // A triangle with corners made by the near plane's cut.
    auto emitCut = [&](const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, bool cull) {
        const SDL_Vertex pa = project(a), pb = project(b), pc = project(c);
        if (cull && reach.Outside(pa.position, pb.position, pc.position)) {
            culled = true;
            for (const SDL_Vertex* p : {&pa, &pb, &pc}) keepStray(*p);
            return;
        }
        record(a.c.z + b.c.z + c.c.z);
        verts.push_back(pa);
        verts.push_back(pb);
        verts.push_back(pc);
    };
    auto emitAll = [&](bool cull) {
        verts.clear();
        tris.clear();
        for (const std::array<uint32_t, 3>& t : kept.live) {
            const Vector3* v[3] = {&cam[t[0]], &cam[t[1]], &cam[t[2]]};
            if (!perspective) {
                bool inside = true;
                for (const Vector3* p : v) inside = inside && p->z <= farPlane && p->z >= -farPlane;
                if (inside) emit(t, cull);
                continue;
            }
            int front = 0;
            bool beyond = true;
            for (const Vector3* p : v) {
                front += p->z >= nearPlane ? 1 : 0;
                beyond = beyond && p->z > farPlane;
            }
            if (front == 0 || beyond) continue;
            if (front == 3) {
                emit(t, cull);
                continue;
            }
            // Cut at the near plane: the part in front is a triangle or a quad.
            const ClipVertex corners[3] = {clipVertex(t[0]), clipVertex(t[1]), clipVertex(t[2])};
            ClipVertex poly[4];
            int count = 0;
            for (int i = 0; i < 3; ++i) {
                const ClipVertex& a = corners[i];
                const ClipVertex& b = corners[(i + 1) % 3];
                const bool aIn = a.c.z >= nearPlane, bIn = b.c.z >= nearPlane;
                if (aIn) poly[count++] = a;
                if (aIn != bIn) poly[count++] = Lerp(a, b, (nearPlane - a.c.z) / (b.c.z - a.c.z));
            }
            for (int i = 1; i + 1 < count; ++i) emitCut(poly[0], poly[i], poly[i + 1], cull);
        }
    };
    verts.reserve(kept.live.size() * 3);
    tris.reserve(kept.live.size());
    emitAll(clipped);
    // A draw with nothing left on the screen is still made, with all its triangles.
    if (tris.empty() && culled) {
        strayKept = false;
        emitAll(false);
    }
    if (strayKept) verts.push_back(stray);
    // Farther first, equal depths in the mesh's order. Depths that are not numbers do not order at
    // all; those keep the stable sort's own result.
    if (nanDepth)
        std::stable_sort(tris.begin(), tris.end(),
                         [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    else
        SortFartherFirst(tris);
    std::vector<int>& indices = entry->indices;
    indices.clear();
    indices.reserve(tris.size() * 3);
    for (auto& t : tris) {
        const int f = static_cast<int>(t.first);
        indices.insert(indices.end(), {f, f + 1, f + 2});
    }
    entry->made = true;
    entry->revision = kept.revision;
    entry->key = key;
    if (!indices.empty())
        view.graphics->DrawGeometry(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                                    static_cast<int>(indices.size()));
}

}  // namespace engine
