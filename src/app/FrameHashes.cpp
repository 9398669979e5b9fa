/*
 * Boils a frame down to two 64-bit numbers and appends them to a text file. StateHash feeds one
 * Hasher with the frame number, the random state and then the scenes' object trees, while
 * PictureHash uses a separate one, so a mismatch shows whether state or drawing differs. The order
 * of feeding is part of the result: changing it makes earlier files useless for comparison. Open
 * must succeed first, or OnEndOfFrame writes nothing.
 */
#include "app/FrameHashes.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

// FNV-1a, 64 bits: stable across builds and machines.
struct Hasher {
    uint64_t value = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) {
            value ^= p[i];
            value *= 0x100000001b3ull;
        }
    }
    // Hashes the bytes as they lie in memory, so pass only types without padding or pointers. 0.0f
    // and -0.0f count as different.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    // The length goes in first, so "ab" then "c" differs from "a" then "bc".
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
};

// Depth first, parent before children; inactive objects are included.
void HashObject(Hasher& h, const engine::GameObject& go) {
    h.Text(go.GetName());
    h.Value(go.activeSelf());
    h.Value(go.GetLayer());
    if (const engine::Transform* t = go.transform()) {
        const engine::Vector3 p = t->localPosition();
        const engine::Quaternion r = t->localRotation();
        const engine::Vector3 s = t->localScale();
        for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) h.Value(f);
    }
    for (const auto& c : go.Components()) {
        h.Text(c->GetTypeName());
        if (const auto* b = dynamic_cast<const engine::Behaviour*>(c.get())) h.Value(b->IsEnabled());
        if (const auto* g = dynamic_cast<const engine::Graphic*>(c.get())) {
            for (float f : {g->color.r, g->color.g, g->color.b, g->color.a}) h.Value(f);
        }
        if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) h.Text(text->text);
    }
    // The count marks where a branch ends: without it, a grandchild and a second child could hash
    // alike.
    h.Value(go.Children().size());
    for (const auto& child : go.Children()) HashObject(h, *child);
}

}  // namespace

FrameHashes::~FrameHashes() {
    if (m_File) std::fclose(m_File);
}

engine::Result<> FrameHashes::Open(const std::string& path) {
    // Mode "w" empties a file that is already there.
    m_File = std::fopen(path.c_str(), "w");
    if (!m_File) return engine::Result<>::Fail("cannot write " + path + ": " + std::strerror(errno));
    return engine::Result<>::Ok();
}

uint64_t FrameHashes::StateHash(engine::Application& app) {
    Hasher h;
    h.Value(engine::Time::frameCount());
    const engine::Random::State random = engine::Random::GetState();
    h.Value(random);
    app.Scenes().ForEachScene([&](engine::Scene& scene) {
        h.Text(scene.GetName());
        h.Value(scene.RootCount());
        for (const auto& root : scene.GetRootGameObjects()) HashObject(h, *root);
    });
    return h.value;
}

// On false, hash is left untouched.
bool FrameHashes::PictureHash(uint64_t& hash) {
    engine::Graphics* graphics = engine::Graphics::Current();
    if (!graphics || graphics->Backend() != engine::Graphics::eBackend::Offscreen) return false;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!graphics->ReadPixels(pixels, width, height)) return false;
    Hasher h;
    // The size is included so that a 2x8 and a 4x4 picture with equal bytes differ.
    h.Value(width);
    h.Value(height);
    h.Bytes(pixels.data(), pixels.size());
    hash = h.value;
    return true;
}

void FrameHashes::OnEndOfFrame() {
    engine::Application* app = engine::Application::Current();
    if (!m_File || !app) return;
    // The casts match the printf formats on platforms where the fixed-width types are plain long.
    const auto frame = static_cast<long long>(engine::Time::frameCount());
    const auto state = static_cast<unsigned long long>(StateHash(*app));
    uint64_t picture = 0;
    if (PictureHash(picture))
        std::fprintf(m_File, "%lld %016llx %016llx\n", frame, state,
                     static_cast<unsigned long long>(picture));
    else
        std::fprintf(m_File, "%lld %016llx -\n", frame, state);
}
