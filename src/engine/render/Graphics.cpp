#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Graphics::~Graphics() {
    Close();
}

IoResult Graphics::Open(eBackend backend, int width, int height, const std::string& title) {
    Close();
    if (width <= 0 || height <= 0) return IoResult::Fail("Graphics: bad output size");
    m_Backend = backend;
    m_Width = width;
    m_Height = height;
    s_Current = this;
    Screen::SetSize(width, height);
    switch (backend) {
        case eBackend::None:
            return IoResult::Ok();
        case eBackend::Offscreen:
            // ARGB8888 like the font's line pictures and the uploads, so blits take SDL's
            // same-format blending path instead of converting every pixel.
            m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!m_Surface) return IoResult::Fail(std::string("Graphics: no surface: ") + SDL_GetError());
            m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
            if (!m_Renderer)
                return IoResult::Fail(std::string("Graphics: no software renderer: ") + SDL_GetError());
            break;
        case eBackend::Window:
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                return IoResult::Fail(std::string("Graphics: no video: ") + SDL_GetError());
            m_VideoInit = true;
            m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, 0);
            if (!m_Window) return IoResult::Fail(std::string("Graphics: no window: ") + SDL_GetError());
            m_Renderer =
                SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
            if (!m_Renderer) return IoResult::Fail(std::string("Graphics: no renderer: ") + SDL_GetError());
            break;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    return IoResult::Ok();
}

void Graphics::AddCloseHook(void (*hook)()) {
    for (auto h : s_CloseHooks)
        if (h == hook) return;
    s_CloseHooks.push_back(hook);
}

void Graphics::Close() {
    if (m_Renderer)
        for (auto hook : s_CloseHooks) hook();
    for (auto& [key, up] : m_Uploads)
        if (up.handle) SDL_DestroyTexture(up.handle);
    m_Uploads.clear();
    m_Opaque.clear();
    for (auto& [key, t] : m_Targets)
        if (t.handle) SDL_DestroyTexture(t.handle);
    m_Targets.clear();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    m_Renderer = nullptr;
    if (m_Surface) SDL_FreeSurface(m_Surface);
    m_Surface = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_VideoInit = false;
    m_Backend = eBackend::None;
    if (s_Current == this) s_Current = nullptr;
}

SDL_Texture* Graphics::Upload(const std::shared_ptr<Texture>& texture) {
    if (!m_Renderer || !texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return nullptr;
    Uploaded& up = m_Uploads[texture.get()];
    const bool same = up.handle && up.texture.lock() == texture;
    if (same && up.revision == texture->GetRevision()) return up.handle;
    if (up.handle) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.handle, nullptr, nullptr, &w, &h);
        // A texture at the address of a freed one, or resized: a new upload.
        if (!same || w != texture->GetWidth() || h != texture->GetHeight()) {
            m_Opaque.erase(up.handle);
            SDL_DestroyTexture(up.handle);
            up.handle = nullptr;
        }
    }
    if (!up.handle) {
        up.handle = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      texture->GetWidth(), texture->GetHeight());
        if (!up.handle) {
            m_Uploads.erase(texture.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.handle, SDL_BLENDMODE_BLEND);
    }
    const auto& px = texture->GetPixels();
    std::vector<uint8_t> argb(px.size());
    SDL_ConvertPixels(texture->GetWidth(), texture->GetHeight(), SDL_PIXELFORMAT_RGBA32, px.data(),
                      texture->GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      texture->GetWidth() * 4);
    SDL_UpdateTexture(up.handle, nullptr, argb.data(), texture->GetWidth() * 4);
    up.opaque = true;
    for (size_t i = 3; i < px.size() && up.opaque; i += 4) up.opaque = px[i] == 255;
    m_Opaque[up.handle] = up.opaque;
    up.texture = texture;
    up.revision = texture->GetRevision();
    return up.handle;
}

SDL_Texture* Graphics::TargetOf(const std::shared_ptr<RenderTexture>& target) {
    if (!m_Renderer || !target) return nullptr;
    Target& t = m_Targets[target.get()];
    if (t.handle && !t.texture.expired()) return t.handle;
    if (t.handle) SDL_DestroyTexture(t.handle);
    t.handle = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 target->GetWidth(), target->GetHeight());
    t.texture = target;
    if (!t.handle) {
        Log::Error(std::string("Graphics: no render texture: ") + SDL_GetError());
        m_Targets.erase(target.get());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.handle, SDL_BLENDMODE_BLEND);
    return t.handle;
}

bool Graphics::IsOpaque(SDL_Texture* uploaded) const {
    auto it = m_Opaque.find(uploaded);
    return it != m_Opaque.end() && it->second;
}

void Graphics::SetTarget(const std::shared_ptr<RenderTexture>& target) {
    if (!m_Renderer) return;
    SDL_SetRenderTarget(m_Renderer, target ? TargetOf(target) : nullptr);
}

bool Graphics::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!m_Renderer) return false;
    SDL_SetRenderTarget(m_Renderer, nullptr);
    width = m_Width;
    height = m_Height;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    return SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

IoResult Graphics::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return IoResult::Fail("Graphics: nothing drawn to save");
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return IoResult::Fail(std::string("Graphics: ") + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) return IoResult::Fail("Graphics: cannot write " + path + ": " + IMG_GetError());
    return IoResult::Ok();
}

void Graphics::Present() {
    if (m_Renderer && m_Window) SDL_RenderPresent(m_Renderer);
}

void Graphics::Collect() {
    for (auto it = m_Uploads.begin(); it != m_Uploads.end();) {
        if (it->second.texture.expired()) {
            m_Opaque.erase(it->second.handle);
            if (it->second.handle) SDL_DestroyTexture(it->second.handle);
            it = m_Uploads.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Targets.begin(); it != m_Targets.end();) {
        if (it->second.texture.expired()) {
            if (it->second.handle) SDL_DestroyTexture(it->second.handle);
            it = m_Targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
