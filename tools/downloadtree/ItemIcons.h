#pragma once

#include <optional>

#include "engine/assets/Texture.h"

namespace placeholder {

// The picture of one item of the demo masters, by its ID: each kind of item its own drawing (a
// carrot, a bunch of grapes, a fire crystal, a raid ticket), with no text on it. Nothing for an ID
// the demo masters do not hold, so the caller can fall back on a drawing of the item's category.
std::optional<engine::Texture> DrawItemIcon(int size, int itemID);

}  // namespace placeholder
