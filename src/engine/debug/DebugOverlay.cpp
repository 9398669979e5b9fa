#include "engine/debug/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/assets/Texture.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

// ImGui's key slots for the keys its widgets use, and the engine's key codes that fill them.
struct KeySlot {
    ImGuiKey key;
    int32_t code;
};
constexpr KeySlot kKeys[] = {
    {ImGuiKey_Tab, eKeyCode::Tab},
    {ImGuiKey_LeftArrow, eKeyCode::LeftArrow},
    {ImGuiKey_RightArrow, eKeyCode::RightArrow},
    {ImGuiKey_UpArrow, eKeyCode::UpArrow},
    {ImGuiKey_DownArrow, eKeyCode::DownArrow},
    {ImGuiKey_Backspace, eKeyCode::Backspace},
    {ImGuiKey_Delete, eKeyCode::Delete},
    {ImGuiKey_Enter, eKeyCode::Return},
    {ImGuiKey_Escape, eKeyCode::Escape},
    {ImGuiKey_Space, eKeyCode::Space},
};

}  // namespace

ImmediateGuiClient::~ImmediateGuiClient() {
    DebugOverlay::Remove(this);
}

void DebugOverlay::Add(ImmediateGuiClient* client) {
    if (client && std::find(s_Clients.begin(), s_Clients.end(), client) == s_Clients.end())
        s_Clients.push_back(client);
}

void DebugOverlay::Remove(ImmediateGuiClient* client) {
    // Left as a hole while a frame is built over the list; holes go when it is done.
    for (auto& c : s_Clients)
        if (c == client) c = nullptr;
}

void DebugOverlay::AddGlyphs(std::string_view utf8) {
    s_ExtraGlyphs += utf8;
}

// The built-in font has ASCII only: the glyphs the developer screens need beyond it come from the
// game's own font, as few as asked for, so the atlas stays small.
void DebugOverlay::MergeExtraGlyphs() {
    if (s_ExtraGlyphs.empty()) return;
    const std::string& path = Font::Path();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
    // The atlas keeps a pointer to its ranges: they outlive every overlay.
    static ImVector<ImWchar> ranges;
    ranges.clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddText(s_ExtraGlyphs.c_str());
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.MergeMode = true;
    config.PixelSnapH = true;
    ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), 13.0f, &config, ranges.Data);
}

DebugOverlay::DebugOverlay(Graphics& graphics) : m_Graphics(graphics) {
    IMGUI_CHECKVERSION();
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written beside the program: window places start anew every run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "vandrel";
    io.BackendRendererName = "vandrel";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeyMap[kKeys[i].key] = static_cast<int>(i);
    ImGui::StyleColorsDark();

    io.Fonts->AddFontDefault();
    MergeExtraGlyphs();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    m_FontAtlas = std::make_shared<Texture>(w, h);
    std::memcpy(m_FontAtlas->MutablePixels().data(), pixels,
                static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    m_FontAtlas->Apply();
    io.Fonts->SetTexID(static_cast<ImTextureID>(m_FontAtlas.get()));
    s_Current = this;
    EventSystem::SetPressClaim([this](Vector2 screen) { return Covers(screen); });
}

bool DebugOverlay::Covers(Vector2 screen) const {
    // The windows of the last frame that take input.
    const ImVec2 p(screen.x, static_cast<float>(Screen::height()) - screen.y);
    for (ImGuiWindow* w : m_Context->Windows)
        if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_NoMouseInputs) && w->Rect().Contains(p))
            return true;
    return false;
}

DebugOverlay::~DebugOverlay() {
    if (s_Current == this) s_Current = nullptr;
    EventSystem::SetPressClaim(nullptr);
    ImGui::DestroyContext(m_Context);
}

void DebugOverlay::OnInput() {
    if (Input::GetKeyDown(kToggleKey) && m_Toggle) m_Toggle();
}

void DebugOverlay::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // The screen size also where nothing is drawn, so the widgets lie where a window would show them.
    const int w = std::max(Screen::width(), 1), h = std::max(Screen::height(), 1);
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1.0f / 1000.0f);
    const InputPointer& p = Input::GetPointer(0);
    // The engine's pointer counts from the bottom left.
    io.MousePos = ImVec2(p.position.x, static_cast<float>(h) - p.position.y);
    // A tap down and up within one frame reaches the widgets as a press, then a release.
    if (m_ReleasePending) {
        io.MouseDown[0] = false;
        m_ReleasePending = false;
    } else {
        io.MouseDown[0] = p.down || p.pressed;
        m_ReleasePending = p.pressed && !p.down;
    }
    io.MouseWheel = Input::mouseScrollDelta().y;
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeysDown[i] = Input::GetKey(kKeys[i].code);
    io.KeyCtrl = Input::GetKey(eKeyCode::LeftControl);
    io.KeyShift = Input::GetKey(eKeyCode::LeftShift);
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

void DebugOverlay::BuildFrame() {
    ImGui::SetCurrentContext(m_Context);
    FeedInput();
    ImGui::NewFrame();
    const size_t n = s_Clients.size();
    for (size_t i = 0; i < n; ++i)
        if (ImmediateGuiClient* c = s_Clients[i]) c->OnImmediateGui();
    std::erase(s_Clients, nullptr);
    ImGui::Render();
    m_HasFrame = true;
}

void DebugOverlay::OnRender() {
    BuildFrame();
}

void DebugOverlay::DrawOverlay(Graphics& graphics) {
    m_LastVertices = 0;
    // Another presentation's overlay may have made its own context current since this frame.
    ImGui::SetCurrentContext(m_Context);
    ImDrawData* data = m_HasFrame ? ImGui::GetDrawData() : nullptr;
    SDL_Renderer* r = graphics.Renderer();
    if (!data || !r || data->CmdListsCount == 0) return;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(r, &clip);
            vertices.clear();
            indices.clear();
            // The command's vertices, from its offset to the last one its indices name.
            unsigned last = 0;
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                last = std::max<unsigned>(last, list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]);
            for (unsigned v = cmd.VtxOffset;
                 v <= cmd.VtxOffset + last && v < static_cast<unsigned>(list->VtxBuffer.Size); ++v) {
                const ImDrawVert& d = list->VtxBuffer[static_cast<int>(v)];
                SDL_Vertex s;
                s.position = SDL_FPoint{d.pos.x, d.pos.y};
                s.color = SDL_Color{static_cast<Uint8>(d.col >> IM_COL32_R_SHIFT),
                                    static_cast<Uint8>(d.col >> IM_COL32_G_SHIFT),
                                    static_cast<Uint8>(d.col >> IM_COL32_B_SHIFT),
                                    static_cast<Uint8>(d.col >> IM_COL32_A_SHIFT)};
                s.tex_coord = SDL_FPoint{d.uv.x, d.uv.y};
                vertices.push_back(s);
            }
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices.push_back(static_cast<int>(list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]));
            SDL_Texture* texture = nullptr;
            if (cmd.TextureId == static_cast<ImTextureID>(m_FontAtlas.get()))
                texture = graphics.Upload(m_FontAtlas);
            graphics.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                  static_cast<int>(indices.size()));
            m_LastVertices += static_cast<int>(vertices.size());
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace engine
