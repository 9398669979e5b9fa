#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSystem.h"

struct ImGuiContext;
struct ImDrawData;

namespace engine {

class Graphics;
class Texture;

// Something that draws immediate-mode widgets once per frame while it is registered.
class ImmediateGuiClient {
public:
    virtual ~ImmediateGuiClient();
    virtual void OnImmediateGui() = 0;
};

// The development build's immediate-mode GUI over the game: one frame of widgets is built after the
// game's late update (mouse and keys from the engine's input), and its triangles are drawn over
// everything else on the engine's geometry path, so windows and the offscreen surface show it alike.
class DebugOverlay : public FrameSystem, public OverlayLayer {
public:
    explicit DebugOverlay(Graphics& graphics);
    ~DebugOverlay() override;
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    static DebugOverlay* Current() { return s_Current; }

    // Clients draw in the order they were added; one may remove itself (or another) while drawing.
    static void Add(ImmediateGuiClient* client);
    static void Remove(ImmediateGuiClient* client);

    // Glyphs beyond ASCII that overlays made from now on can draw (UTF-8 text holding them).
    static void AddGlyphs(std::string_view utf8);

    // Called when the toggle key (F12) goes down in the window or an input script.
    void SetToggleAction(std::function<void()> action) { m_Toggle = std::move(action); }
    static constexpr int32_t kToggleKey = 0x40000045;

    void OnInput() override;
    void OnRender() override;
    void DrawForCamera(const Camera&, Graphics&) override {}
    void DrawOverlay(Graphics& graphics) override;

    // Triangles drawn by the last frame (tests).
    int LastVertexCount() const { return m_LastVertices; }
    // Whether a window of the last frame lies under a screen point (from the bottom left): a
    // press there is the overlay's, not the game UI's.
    bool Covers(Vector2 screen) const;

private:
    void FeedInput();
    void MergeExtraGlyphs();
    void BuildFrame();

    static inline DebugOverlay* s_Current = nullptr;
    static inline std::vector<ImmediateGuiClient*> s_Clients;
    static inline std::string s_ExtraGlyphs;

    Graphics& m_Graphics;
    ImGuiContext* m_Context = nullptr;
    std::shared_ptr<Texture> m_FontAtlas;
    std::function<void()> m_Toggle;
    bool m_ReleasePending = false;
    bool m_HasFrame = false;
    int m_LastVertices = 0;
};

}  // namespace engine
