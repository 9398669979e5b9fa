#pragma once

#include <string>

#include "engine/assets/Texture.h"

namespace placeholder {

// A talk portrait: the head and shoulders of a drawn character, each of the story's cast with its
// own hair, headwear, clothes and expression. A key the cast does not know gets a plain look in the
// colour of `index` of `count`.
engine::Texture DrawPortrait(int size, const std::string& key, int index, int count);

}  // namespace placeholder
