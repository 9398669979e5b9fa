#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
class GameObject;
struct Sprite;
class Transform;
}  // namespace engine

// Draws an avatar part as flat, coloured pieces. Each piece takes its tint from a named colour of
// its material ("_skincol", "_eyecol", "_col"), or keeps its own colour, and a face piece shows
// the material's "_Sampler" texture: the colours and the face the avatar sets on the materials
// show up at the next frame.
class PlayerAvatarPartRenderer : public engine::Renderer {
    ENGINE_COMPONENT(PlayerAvatarPartRenderer)
public:
    struct Piece {
        engine::Vector3 center;
        engine::Vector2 size;
        engine::Color color = engine::Color::white;
        size_t material = 0;
        std::string colorName;  // empty: the piece's own colour
        bool face = false;
    };

    PlayerAvatarPartRenderer() = default;
    PlayerAvatarPartRenderer(const PlayerAvatarPartRenderer& other);

    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<Piece> pieces;

    // The colour a piece is drawn with now.
    engine::Color PieceColor(const Piece& piece) const;

    float ViewDepth(const engine::RenderView& view) const override;
    void Draw(const engine::RenderView& view) override;
};

// The placeholder avatar parts of our download tree: a part bundle holds a small descriptor
// ({"part", "gender", "dataID", "color"}) from which the part's object is built, with the node
// names the avatar's assembly relies on ("Reference/koshi/mune/atama" and the like).
namespace PlayerAvatarPart {

// A part object from a bundle's main asset; none when the text is not such a descriptor.
engine::GameObject* Build(const std::string& descriptor, engine::Transform* parent);
// The ground shadow the avatar makes when no template is given.
engine::GameObject* BuildShadow(engine::Transform* parent);
// A choice icon of a hair style: the head drawn from the front in a plain brown.
std::shared_ptr<engine::Sprite> HairStyleIcon(int dataID, bool female);

}  // namespace PlayerAvatarPart
