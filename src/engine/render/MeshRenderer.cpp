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

// What a draw's vertices are made from besides the mesh and the view.
struct DrawSetting {
    Color tint;
    Vector2 offset, scale;
    SDL_Texture* tex;
    Color fogColor;
    bool perspective;
    float nearPlane, farPlane;
    Matrix4x4 m;  // mesh to camera space
    SDL_Rect clip;
    bool clipped;
};

DrawSetting ReadSetting(const RenderView& view, const Material* material, const Matrix4x4& localToWorld) {
    DrawSetting s;
    s.tint = material ? material->color : Color::white;
    s.offset = material ? material->mainTextureOffset : Vector2();
    s.scale = material ? material->mainTextureScale : Vector2(1, 1);
    s.tex = material && material->mainTexture ? view.graphics->Upload(material->mainTexture) : nullptr;
    s.fogColor = RenderSettings::fogColor;
    s.perspective = !view.camera->orthographic;
    s.nearPlane = view.camera->nearClipPlane;
    s.farPlane = view.camera->farClipPlane;
    s.m = view.worldToCamera * localToWorld;
    s.clip = SDL_Rect{0, 0, 0, 0};
    s.clipped = view.renderer && SDL_RenderIsClipEnabled(view.renderer);
    if (s.clipped) SDL_RenderGetClipRect(view.renderer, &s.clip);
    return s;
}

DrawKey MakeKey(const DrawSetting& s, const RenderView& view) {
    DrawKey key;
    for (float f : s.m.m) key.Add(f);
    key.Add(s.tint);
    key.Add(s.offset.x);
    key.Add(s.offset.y);
    key.Add(s.scale.x);
    key.Add(s.scale.y);
    key.Add(static_cast<int32_t>(s.perspective));
    key.Add(s.nearPlane);
    key.Add(s.farPlane);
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
    key.Add(s.fogColor);
    key.Add(static_cast<int32_t>(s.clipped));
    key.Add(s.clip.x);
    key.Add(s.clip.y);
    key.Add(s.clip.w);
    key.Add(s.clip.h);
    return key;
}

// Makes a draw's triangles from the mesh's corners in camera space: cut at the near plane, left out
// where wholly off the clip, placed and shaded.
class TriangleMaker {
public:
    TriangleMaker(const RenderView& view, const DrawSetting& s, const std::vector<Color>& colors,
                  const std::vector<Vector2>& uv, const std::vector<Vector3>& cam,
                  std::vector<SDL_Vertex>& projected, std::vector<uint8_t>& made,
                  std::vector<SDL_Vertex>& verts, std::vector<Tri>& tris)
        : m_View(view),
          m_S(s),
          m_Colors(colors),
          m_Uv(uv),
          m_Cam(cam),
          m_Projected(projected),
          m_Made(made),
          m_Verts(verts),
          m_Tris(tris),
          m_Reach(s.clip),
          m_Textured(s.tex != nullptr) {}

    // Fills the vertex and triangle lists; true when a depth is not a number.
    bool Make(const std::vector<std::array<uint32_t, 3>>& live, bool noStray) {
        // A mesh's corners are shared by several triangles: each is placed once, and shaded once
        // where a triangle of it is drawn.
        m_Projected.resize(m_Cam.size());
        m_Made.assign(m_Cam.size(), 0);
        m_NoStray = noStray;
        m_Verts.reserve(live.size() * 3);
        m_Tris.reserve(live.size());
        MakeAll(live, m_S.clipped);
        // A draw with nothing left on the screen is still made, with all its triangles.
        if (m_Tris.empty() && m_Culled) {
            m_StrayKept = false;
            MakeAll(live, false);
        }
        if (m_StrayKept) m_Verts.push_back(m_Stray);
        return m_NanDepth;
    }

private:
    static constexpr uint8_t kPlaced = 1, kShaded = 2;

    ClipVertex Clip(uint32_t i) const {
        return ClipVertex{m_Cam[i], m_S.tint * (i < m_Colors.size() ? m_Colors[i] : Color::white),
                          i < m_Uv.size() ? m_Uv[i] : Vector2()};
    }

    SDL_FPoint Place(const Vector3& c) const {
        float nx, ny;
        if (m_S.perspective) {
            nx = c.x / (c.z * m_View.tanHalfFov * m_View.aspect);
            ny = c.y / (c.z * m_View.tanHalfFov);
        } else {
            const float h = m_View.camera->orthographicSize;
            nx = c.x / (h * m_View.aspect);
            ny = c.y / h;
        }
        return SDL_FPoint{
            m_View.pixelRect.x + (nx * 0.5f + 0.5f) * m_View.pixelRect.width,
            m_View.targetHeight - (m_View.pixelRect.y + (ny * 0.5f + 0.5f) * m_View.pixelRect.height)};
    }

    SDL_FPoint TexCoordOf(const Vector2& uv) const { return TexCoord(uv, m_S.scale, m_S.offset); }

    void Shade(const ClipVertex& v, SDL_Vertex& out) const {
        const float keep = FogKeep(std::fabs(v.c.z));
        const Color fogged = keep < 1.0f ? Color::LerpUnclamped(m_S.fogColor, v.color, keep) : v.color;
        Color32 c32(Color(fogged.r, fogged.g, fogged.b, v.color.a));
        out.color = SDL_Color{c32.r, c32.g, c32.b, c32.a};
        out.tex_coord = TexCoordOf(v.uv);
    }

    SDL_Vertex Project(const ClipVertex& v) const {
        SDL_Vertex out;
        out.position = Place(v.c);
        Shade(v, out);
        return out;
    }

    const SDL_FPoint& Placed(uint32_t i) {
        if (!(m_Made[i] & kPlaced)) {
            m_Projected[i].position = Place(m_Cam[i]);
            m_Made[i] |= kPlaced;
        }
        return m_Projected[i].position;
    }

    const SDL_Vertex& Corner(uint32_t i) {
        if (!(m_Made[i] & kShaded)) {
            Placed(i);
            Shade(Clip(i), m_Projected[i]);
            m_Made[i] |= kShaded;
        }
        return m_Projected[i];
    }

    // Triangles wholly outside the clip draw nothing, and most of a moving camera's ground is off
    // the screen: they are left out before their corners are shaded. But a corner outside the
    // texture refuses the whole textured draw wherever it is, so the first such corner of a left-out
    // triangle stays in the list, drawn by no triangle.
    void KeepStray(const SDL_Vertex& v) {
        if (m_Textured && !m_StrayKept && OutsideTexture(v.tex_coord)) {
            m_Stray = v;
            m_StrayKept = true;
        }
    }

    void KeepStrayCorner(uint32_t i) {
        if (m_Textured && !m_StrayKept && OutsideTexture(TexCoordOf(i < m_Uv.size() ? m_Uv[i] : Vector2())))
            KeepStray(Corner(i));
    }

    void Record(float depth) {
        m_NanDepth = m_NanDepth || std::isnan(depth);
        m_Tris.push_back({m_Verts.size(), depth});
    }

    // A triangle of the mesh's own corners.
    void Emit(const std::array<uint32_t, 3>& t, bool cull) {
        if (cull && m_Reach.Outside(Placed(t[0]), Placed(t[1]), Placed(t[2]))) {
            m_Culled = true;
            if (m_Textured && !m_NoStray)
                for (const uint32_t i : t) KeepStrayCorner(i);
            return;
        }
        Record(m_Cam[t[0]].z + m_Cam[t[1]].z + m_Cam[t[2]].z);
        m_Verts.push_back(Corner(t[0]));
        m_Verts.push_back(Corner(t[1]));
        m_Verts.push_back(Corner(t[2]));
    }

    // A triangle with corners made by the near plane's cut.
    void EmitCut(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, bool cull) {
        const SDL_Vertex pa = Project(a), pb = Project(b), pc = Project(c);
        if (cull && m_Reach.Outside(pa.position, pb.position, pc.position)) {
            m_Culled = true;
            for (const SDL_Vertex* p : {&pa, &pb, &pc}) KeepStray(*p);
            return;
        }
        Record(a.c.z + b.c.z + c.c.z);
        m_Verts.push_back(pa);
        m_Verts.push_back(pb);
        m_Verts.push_back(pc);
    }

    // Cut at the near plane: the part in front is a triangle or a quad.
    void EmitNearCut(const std::array<uint32_t, 3>& t, bool cull) {
        const float nearPlane = m_S.nearPlane;
        const ClipVertex corners[3] = {Clip(t[0]), Clip(t[1]), Clip(t[2])};
        ClipVertex poly[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const ClipVertex& a = corners[i];
            const ClipVertex& b = corners[(i + 1) % 3];
            const bool aIn = a.c.z >= nearPlane, bIn = b.c.z >= nearPlane;
            if (aIn) poly[count++] = a;
            if (aIn != bIn) poly[count++] = Lerp(a, b, (nearPlane - a.c.z) / (b.c.z - a.c.z));
        }
        for (int i = 1; i + 1 < count; ++i) EmitCut(poly[0], poly[i], poly[i + 1], cull);
    }

    void MakeAll(const std::vector<std::array<uint32_t, 3>>& live, bool cull) {
        m_Verts.clear();
        m_Tris.clear();
        const float nearPlane = m_S.nearPlane, farPlane = m_S.farPlane;
        for (const std::array<uint32_t, 3>& t : live) {
            const Vector3* v[3] = {&m_Cam[t[0]], &m_Cam[t[1]], &m_Cam[t[2]]};
            if (!m_S.perspective) {
                bool inside = true;
                for (const Vector3* p : v) inside = inside && p->z <= farPlane && p->z >= -farPlane;
                if (inside) Emit(t, cull);
                continue;
            }
            int front = 0;
            bool beyond = true;
            for (const Vector3* p : v) {
                front += p->z >= nearPlane ? 1 : 0;
                beyond = beyond && p->z > farPlane;
            }
            if (front == 0 || beyond) continue;
            if (front == 3)
                Emit(t, cull);
            else
                EmitNearCut(t, cull);
        }
    }

    const RenderView& m_View;
    const DrawSetting& m_S;
    const std::vector<Color>& m_Colors;
    const std::vector<Vector2>& m_Uv;
    const std::vector<Vector3>& m_Cam;
    std::vector<SDL_Vertex>& m_Projected;
    std::vector<uint8_t>& m_Made;
    std::vector<SDL_Vertex>& m_Verts;
    std::vector<Tri>& m_Tris;
    const Reach m_Reach;
    const bool m_Textured;
    bool m_NoStray = false;
    bool m_StrayKept = false;
    SDL_Vertex m_Stray{};
    bool m_NanDepth = false;
    bool m_Culled = false;
};

// The draw's index list, farther triangles first, equal depths in the mesh's order. Depths that
// are not numbers do not order at all; those keep the stable sort's own result.
void ListFartherFirst(std::vector<Tri>& tris, bool nanDepth, std::vector<int>& indices) {
    if (nanDepth)
        std::stable_sort(tris.begin(), tris.end(),
                         [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    else
        SortFartherFirst(tris);
    indices.clear();
    indices.reserve(tris.size() * 3);
    for (auto& t : tris) {
        const int f = static_cast<int>(t.first);
        indices.insert(indices.end(), {f, f + 1, f + 2});
    }
}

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

    // The entry made from this key for the mesh as it is now, marked as used; none when there is none.
    const Entry* Reusable(const DrawKey& key) {
        for (Entry& e : entries) {
            if (!e.made || e.revision != revision || !(e.key == key)) continue;
            e.lastUse = ++uses;
            return &e;
        }
        return nullptr;
    }

    // The entry a draw is made into: this camera's last entry, else the one unused longest.
    Entry& EntryFor(const Camera* camera) {
        Entry* entry = &entries[0];
        for (Entry& e : entries) {
            if (e.camera == camera) {
                entry = &e;
                break;
            }
            if (e.lastUse < entry->lastUse) entry = &e;
        }
        entry->camera = camera;
        entry->made = false;
        entry->lastUse = ++uses;
        return *entry;
    }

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

    const DrawSetting s = ReadSetting(view, material.get(), transform()->localToWorldMatrix());
    const DrawKey key = MakeKey(s, view);

    if (!m_Kept || !s_Reuse) m_Kept = std::make_unique<Kept>();
    Kept& kept = *m_Kept;
    kept.Check(mesh, view.pass);
    if (const Kept::Entry* e = kept.Reusable(key)) {
        ++s_ReusedDraws;
        if (!e->indices.empty())
            view.graphics->DrawGeometry(s.tex, e->verts.data(), static_cast<int>(e->verts.size()),
                                        e->indices.data(), static_cast<int>(e->indices.size()));
        return;
    }
    kept.FindLive(s.tint.a);
    Kept::Entry& entry = kept.EntryFor(view.camera);

    // Kept from draw to draw: a frame draws many meshes, and allocating these was a visible part of it.
    static thread_local std::vector<Vector3> t_Corners;  // camera space
    static thread_local std::vector<SDL_Vertex> t_Projected;
    static thread_local std::vector<uint8_t> t_Made;
    std::vector<Vector3>& cam = t_Corners;
    cam.resize(n);
    // Only the corners of triangles that can show are placed.
    for (const uint32_t i : kept.liveCorners) cam[i] = s.m.MultiplyPoint3x4(kept.vertices[i]);

    const bool noStray = s.tex != nullptr && !kept.AnyOutsideTexture(s.scale, s.offset);
    TriangleMaker maker(view, s, kept.colors, kept.uv, cam, t_Projected, t_Made, entry.verts, entry.tris);
    const bool nanDepth = maker.Make(kept.live, noStray);
    ListFartherFirst(entry.tris, nanDepth, entry.indices);
    entry.made = true;
    entry.revision = kept.revision;
    entry.key = key;
    if (!entry.indices.empty())
        view.graphics->DrawGeometry(s.tex, entry.verts.data(), static_cast<int>(entry.verts.size()),
                                    entry.indices.data(), static_cast<int>(entry.indices.size()));
}

}  // namespace engine
