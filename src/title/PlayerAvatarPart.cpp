#include "title/PlayerAvatarPart.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "title/PlayerAvatarMasterInfo.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

PlayerAvatarPartRenderer::PlayerAvatarPartRenderer(const PlayerAvatarPartRenderer& other)
    : Renderer(other), pieces(other.pieces) {
    // A copy draws with materials of its own, so colouring one avatar leaves the others alone.
    for (const auto& m : other.materials)
        materials.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
}

Color PlayerAvatarPartRenderer::PieceColor(const Piece& piece) const {
    Color c = piece.color;
    if (!piece.colorName.empty() && piece.material < materials.size() && materials[piece.material])
        c = c * materials[piece.material]->GetColor(piece.colorName);
    return c;
}

float PlayerAvatarPartRenderer::ViewDepth(const engine::RenderView& view) const {
    return Renderer::ViewDepth(view);
}

void PlayerAvatarPartRenderer::Draw(const engine::RenderView& view) {
    struct Quad {
        std::array<SDL_Vertex, 4> v;
        SDL_Texture* tex = nullptr;
        float depth = 0;
    };
    const engine::Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<Quad> quads;
    quads.reserve(pieces.size());
    for (const Piece& p : pieces) {
        const float hw = p.size.x / 2, hh = p.size.y / 2;
        const Vector3 corners[4] = {{p.center.x - hw, p.center.y - hh, p.center.z},
                                    {p.center.x + hw, p.center.y - hh, p.center.z},
                                    {p.center.x + hw, p.center.y + hh, p.center.z},
                                    {p.center.x - hw, p.center.y + hh, p.center.z}};
        // Texture fractions of the corners, v from the bottom; a face piece shows the part of its
        // texture that the material's offset and tiling pick (one expression of four).
        float us[4] = {0, 1, 1, 0};
        float vs[4] = {0, 0, 1, 1};
        const engine::Material* material =
            p.face && p.material < materials.size() ? materials[p.material].get() : nullptr;
        if (material)
            for (int i = 0; i < 4; ++i) {
                us[i] = material->mainTextureOffset.x + us[i] * material->mainTextureScale.x;
                vs[i] = material->mainTextureOffset.y + vs[i] * material->mainTextureScale.y;
            }
        Quad q;
        engine::Color32 c(PieceColor(p));
        bool visible = true;
        for (int i = 0; i < 4 && visible; ++i) {
            float depth = 0;
            visible =
                view.Project(m.MultiplyPoint3x4(corners[i]), q.v[i].position.x, q.v[i].position.y, depth);
            q.depth += depth;
            q.v[i].color = SDL_Color{c.r, c.g, c.b, c.a};
            q.v[i].tex_coord = SDL_FPoint{us[i], 1.0f - vs[i]};
        }
        if (!visible) continue;
        if (material)
            if (auto tex = material->GetTexture("_Sampler")) q.tex = view.graphics->Upload(tex);
        quads.push_back(q);
    }
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.depth > b.depth; });
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    view.graphics->Land();
    for (const Quad& q : quads) SDL_RenderGeometry(view.renderer, q.tex, q.v.data(), 4, indices, 6);
}

namespace PlayerAvatarPart {

namespace {

// A face texture holds four expressions as quarters; the face shows one of them.
const Vector2 kFaceTiling(0.5f, 0.5f);

engine::GameObject* Node(const char* name, engine::Transform* parent, Vector3 local) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

// The skeleton of a garment: hip, chest and head bone, with the thigh node of a one-piece.
void Skeleton(engine::GameObject* root, bool upperBody, bool onePiece) {
    engine::GameObject* reference = Node("Reference", root->transform(), {0, 0, 0});
    if (!upperBody) return;
    engine::GameObject* koshi = Node("koshi", reference->transform(), {0, 0.85f, 0});
    engine::GameObject* mune = Node("mune", koshi->transform(), {0, 0.3f, 0});
    Node("atama", mune->transform(), {0, 0.33f, 0});
    if (onePiece) Node("momo_L", koshi->transform(), {0.1f, -0.1f, 0});
}

Color Cloth(const engine::JsonNode& color, int dataID) {
    float rgb[3] = {0.6f, 0.6f, 0.6f};
    for (size_t i = 0; i < 3 && i < color.size(); ++i) rgb[i] = color[i].get<float>() / 255.0f;
    // Part numbers of one kind differ in shade, so every choice shows.
    const float shade = 1.0f - 0.09f * static_cast<float>(dataID % 6);
    return {rgb[0] * shade, rgb[1] * shade, rgb[2] * shade, 1.0f};
}

using Piece = PlayerAvatarPartRenderer::Piece;

Piece Skin(Vector3 center, Vector2 size) {
    return Piece{center, size, Color::white, 0, "_skincol", false};
}

Piece Plain(Vector3 center, Vector2 size, Color color) {
    return Piece{center, size, color, 0, "", false};
}

// A hair piece: centre and size from the head bone, and a shade of the hair colour.
struct Lock {
    float x, y, z, w, h, shade = 1.0f;
};

// The hair styles by part number, each its own outline: the back of the hair behind the face, the
// fringe and whatever sticks out in front of it.
const std::vector<Lock>& HairStyle(int dataID, bool female) {
    static const std::vector<Lock> c_male[] = {
        // short
        {{0, 0.19f, -0.03f, 0.38f, 0.38f}, {0, 0.30f, 0.03f, 0.34f, 0.06f}},
        // two-block: a full top over close-cut sides
        {{0, 0.17f, -0.03f, 0.34f, 0.34f, 0.6f},
         {0, 0.34f, 0.0f, 0.42f, 0.12f},
         {0.07f, 0.28f, 0.03f, 0.22f, 0.06f}},
        // shaved
        {{0, 0.18f, -0.03f, 0.32f, 0.32f, 0.7f}, {0, 0.31f, 0.01f, 0.30f, 0.03f, 0.7f}},
        // slicked back: the forehead free, the hair swept up and back
        {{0, 0.20f, -0.03f, 0.36f, 0.40f},
         {0, 0.37f, 0.0f, 0.32f, 0.10f},
         {0, 0.33f, -0.01f, 0.40f, 0.06f, 0.8f}},
        // curly: tufts all over the top
        {{0, 0.18f, -0.03f, 0.40f, 0.40f},
         {-0.15f, 0.33f, 0.02f, 0.11f, 0.11f},
         {-0.05f, 0.36f, 0.02f, 0.11f, 0.11f},
         {0.05f, 0.33f, 0.02f, 0.11f, 0.11f},
         {0.15f, 0.36f, 0.02f, 0.11f, 0.11f},
         {-0.21f, 0.22f, 0.01f, 0.09f, 0.11f},
         {0.21f, 0.22f, 0.01f, 0.09f, 0.11f}},
        // wolf: layered, long at the nape
        {{0, 0.14f, -0.03f, 0.42f, 0.48f},
         {-0.18f, -0.06f, -0.02f, 0.08f, 0.18f},
         {0.18f, -0.06f, -0.02f, 0.08f, 0.18f},
         {-0.09f, 0.28f, 0.03f, 0.10f, 0.10f},
         {0.03f, 0.29f, 0.03f, 0.10f, 0.08f},
         {0.12f, 0.27f, 0.03f, 0.08f, 0.12f}},
        // mushroom: a round bowl down to the brows
        {{0, 0.22f, -0.03f, 0.42f, 0.36f},
         {0, 0.29f, 0.03f, 0.40f, 0.10f},
         {-0.19f, 0.18f, 0.02f, 0.08f, 0.14f},
         {0.19f, 0.18f, 0.02f, 0.08f, 0.14f}},
        // long: down to the shoulders
        {{0, 0.05f, -0.03f, 0.42f, 0.62f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {-0.18f, 0.06f, 0.02f, 0.06f, 0.40f},
         {0.18f, 0.06f, 0.02f, 0.06f, 0.40f}},
    };
    static const std::vector<Lock> c_female[] = {
        // bob: a full fringe, cut straight at the chin
        {{0, 0.14f, -0.03f, 0.42f, 0.40f},
         {0, 0.29f, 0.03f, 0.34f, 0.08f},
         {-0.18f, 0.10f, 0.02f, 0.08f, 0.26f},
         {0.18f, 0.10f, 0.02f, 0.08f, 0.26f}},
        // long: down the back
        {{0, -0.04f, -0.03f, 0.42f, 0.76f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {-0.18f, 0.0f, 0.02f, 0.07f, 0.52f},
         {0.18f, 0.0f, 0.02f, 0.07f, 0.52f}},
        // ponytail: tied high, the tail to one side
        {{0, 0.19f, -0.03f, 0.38f, 0.38f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {0.25f, 0.10f, -0.04f, 0.10f, 0.38f},
         {0.21f, 0.30f, -0.035f, 0.08f, 0.08f, 0.5f}},
        // twin tails: one on each side
        {{0, 0.19f, -0.03f, 0.38f, 0.38f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {-0.27f, 0.06f, -0.02f, 0.10f, 0.40f},
         {0.27f, 0.06f, -0.02f, 0.10f, 0.40f},
         {-0.22f, 0.26f, -0.015f, 0.07f, 0.07f, 0.5f},
         {0.22f, 0.26f, -0.015f, 0.07f, 0.07f, 0.5f}},
        // bun: a knot on top
        {{0, 0.19f, -0.03f, 0.38f, 0.38f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {0, 0.44f, -0.02f, 0.18f, 0.14f},
         {0, 0.38f, -0.015f, 0.10f, 0.03f, 0.5f}},
        // short: close to the head, a side-swept fringe
        {{0, 0.19f, -0.03f, 0.36f, 0.36f},
         {-0.06f, 0.29f, 0.03f, 0.24f, 0.07f},
         {0.11f, 0.31f, 0.03f, 0.12f, 0.04f}},
        // braids: two plaits in front of the shoulders
        {{0, 0.19f, -0.03f, 0.38f, 0.38f},
         {0, 0.30f, 0.03f, 0.34f, 0.06f},
         {-0.17f, 0.04f, 0.025f, 0.07f, 0.10f},
         {0.17f, 0.04f, 0.025f, 0.07f, 0.10f},
         {-0.17f, -0.06f, 0.025f, 0.06f, 0.10f, 0.8f},
         {0.17f, -0.06f, 0.025f, 0.06f, 0.10f, 0.8f},
         {-0.17f, -0.15f, 0.025f, 0.05f, 0.08f},
         {0.17f, -0.15f, 0.025f, 0.05f, 0.08f},
         {-0.17f, -0.20f, 0.026f, 0.06f, 0.03f, 0.5f},
         {0.17f, -0.20f, 0.026f, 0.06f, 0.03f, 0.5f}},
        // fluffy: wide soft waves
        {{0, 0.12f, -0.03f, 0.50f, 0.48f},
         {0, 0.30f, 0.03f, 0.36f, 0.07f},
         {-0.25f, 0.16f, -0.02f, 0.10f, 0.12f},
         {0.25f, 0.16f, -0.02f, 0.10f, 0.12f},
         {-0.27f, 0.0f, -0.02f, 0.10f, 0.12f},
         {0.27f, 0.0f, -0.02f, 0.10f, 0.12f},
         {-0.22f, -0.14f, -0.02f, 0.10f, 0.10f},
         {0.22f, -0.14f, -0.02f, 0.10f, 0.10f}},
    };
    const size_t style = static_cast<size_t>(dataID < 0 ? 0 : dataID % 8);
    return female ? c_female[style] : c_male[style];
}

void Head(std::vector<Piece>& pieces, int dataID, bool female) {
    // Pieces are placed from the head bone; the front of the avatar is +z.
    pieces.push_back(Piece{{0, 0.14f, 0}, {0.30f, 0.32f}, Color::white, 0, "_skincol", true});
    for (float x : {-0.07f, 0.07f})
        pieces.push_back(Piece{{x, 0.16f, 0.02f}, {0.05f, 0.06f}, Color::white, 0, "_eyecol", false});
    for (const Lock& l : HairStyle(dataID, female))
        pieces.push_back(
            Piece{{l.x, l.y, l.z}, {l.w, l.h}, {l.shade, l.shade, l.shade, 1.0f}, 0, "_col", false});
}

}  // namespace

engine::GameObject* Build(const std::string& descriptor, engine::Transform* parent) {
    engine::JsonNode d = engine::JsonNode::parse(descriptor, nullptr, false);
    if (!d.is_object() || !d.contains("part") || !d["part"].is_number_integer()) return nullptr;
    const auto part = static_cast<ePart>(d["part"].get<int>());
    const int dataID = d.value("dataID", 0);
    const bool female = d.value("gender", 0) == 1;
    const Color cloth =
        Cloth(d.contains("color") && d["color"].is_array() ? d["color"] : engine::JsonNode::array(), dataID);

    static const char* const c_names[] = {"pl_up", "pl_dw", "pl_op", "pl_hd", "pl_ht", "pl_hl"};
    const int index = static_cast<int>(part);
    if (index < 0 || index > 5) return nullptr;
    engine::GameObject* root = engine::GameObject::Create(c_names[index], parent);
    auto* r = root->AddComponent<PlayerAvatarPartRenderer>();
    auto material = std::make_shared<engine::Material>();
    r->materials.push_back(material);

    switch (part) {
        case ePart::Upper:
            material->name = "up_body";
            Skeleton(root, true, false);
            r->pieces.push_back(Plain({0, 1.15f, 0}, {0.42f, 0.56f}, cloth));
            for (float x : {-0.27f, 0.27f}) {
                r->pieces.push_back(Plain({x, 1.13f, 0}, {0.11f, 0.48f}, cloth));
                r->pieces.push_back(Skin({x, 0.85f, 0}, {0.09f, 0.09f}));
            }
            break;
        case ePart::Lower:
            material->name = "dw_body";
            Skeleton(root, false, false);
            for (float x : {-0.1f, 0.1f}) {
                r->pieces.push_back(Plain({x, 0.45f, 0}, {0.17f, 0.82f}, cloth));
                r->pieces.push_back(Plain({x, 0.04f, 0.01f}, {0.19f, 0.08f}, {0.25f, 0.2f, 0.18f, 1}));
            }
            if (female && dataID % 2 == 0)
                r->pieces.push_back(Plain({0, 0.72f, 0.01f}, {0.5f, 0.34f}, cloth));
            break;
        case ePart::OnePiece:
            material->name = "op_body";
            Skeleton(root, true, true);
            r->pieces.push_back(Plain({0, 1.1f, 0}, {0.42f, 0.66f}, cloth));
            r->pieces.push_back(Plain({0, 0.62f, 0.01f}, {0.56f, 0.42f}, cloth));
            for (float x : {-0.1f, 0.1f}) {
                r->pieces.push_back(Skin({x, 0.25f, 0}, {0.13f, 0.5f}));
                r->pieces.push_back(Plain({x, 0.04f, 0.01f}, {0.17f, 0.08f}, {0.3f, 0.2f, 0.16f, 1}));
            }
            for (float x : {-0.27f, 0.27f}) r->pieces.push_back(Skin({x, 1.1f, 0}, {0.1f, 0.5f}));
            break;
        case ePart::Head:
            material->name = "hd_me";
            material->mainTextureScale = kFaceTiling;
            Head(r->pieces, dataID, female);
            break;
        case ePart::Hat:
            material->name = "ht_body";
            r->pieces.push_back(Plain({0, 0.36f, 0.04f}, {0.46f, 0.16f}, cloth));
            break;
        case ePart::Helmet:
            material->name = "hl_me";
            material->mainTextureScale = kFaceTiling;
            r->pieces.push_back(Plain({0, 0.2f, -0.03f}, {0.42f, 0.46f}, cloth));
            r->pieces.push_back(Piece{{0, 0.12f, 0}, {0.28f, 0.22f}, Color::white, 0, "_skincol", true});
            break;
    }
    return root;
}

engine::GameObject* BuildShadow(engine::Transform* parent) {
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", parent);
    // Flat on the ground.
    shadow->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* r = shadow->AddComponent<PlayerAvatarPartRenderer>();
    r->materials.push_back(std::make_shared<engine::Material>());
    r->pieces.push_back(Plain({0, 0, 0}, {0.6f, 0.3f}, {0, 0, 0, 0.35f}));
    return shadow;
}

std::shared_ptr<engine::Sprite> HairStyleIcon(int dataID, bool female) {
    constexpr int kSize = 96;
    // The part of the head bone's space the icon shows: a portrait, every style's top and sides
    // whole, long hair running out at the bottom.
    constexpr float kLeft = -0.36f, kTop = 0.54f, kPixelsPerUnit = kSize / 0.72f;
    const Color hair(0.42f, 0.29f, 0.2f, 1.0f), skin(1.0f, 0.86f, 0.74f, 1.0f), eye(0.2f, 0.14f, 0.12f, 1.0f);

    std::vector<Piece> pieces;
    Head(pieces, dataID, female);
    // Painted back to front, as the preview's depth sort draws them.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.center.z < b.center.z; });
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    auto& px = texture->MutablePixels();
    for (const Piece& p : pieces) {
        const Color c = p.colorName == "_skincol" ? skin : p.colorName == "_eyecol" ? eye : p.color * hair;
        const engine::Color32 c32(c);
        // The preview shows the avatar's front, so its left is the icon's right.
        const float x0 = -p.center.x - p.size.x / 2, y0 = p.center.y + p.size.y / 2;
        const int left = std::max(0, static_cast<int>(std::lround((x0 - kLeft) * kPixelsPerUnit)));
        const int right =
            std::min(kSize, static_cast<int>(std::lround((x0 + p.size.x - kLeft) * kPixelsPerUnit)));
        const int top = std::max(0, static_cast<int>(std::lround((kTop - y0) * kPixelsPerUnit)));
        const int bottom =
            std::min(kSize, static_cast<int>(std::lround((kTop - y0 + p.size.y) * kPixelsPerUnit)));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                auto* q = &px[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
                q[0] = c32.r, q[1] = c32.g, q[2] = c32.b, q[3] = 255;
            }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, kSize, kSize), {0.5f, 0.5f});
}

}  // namespace PlayerAvatarPart
