#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// On a camera: every picture the camera draws passes through the material's shader before
// anything else is drawn over it. Subclasses set the material's inputs per frame.
class ImageEffect : public Behaviour {
public:
    std::shared_ptr<Material> material;

    // Called once per drawn frame, before the shader runs.
    virtual void OnRenderImage(Material& /*material*/) {}
    // Whether the shader makes each pixel from that pixel alone. A frame may then leave out what
    // later draws replace: the junk read back there is shaded into junk the same draws replace.
    virtual bool Pixelwise() const { return false; }

protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;
};

}  // namespace engine
