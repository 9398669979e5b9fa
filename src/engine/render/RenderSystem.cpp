#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RowBands.h"

namespace engine {

void RenderSystem::RequestScreenshot(std::string path, int64_t frame) {
    m_ShotPath = std::move(path);
    m_ShotFrame = frame;
    m_ShotDone = false;
}

void RenderSystem::OnRender() {
    Render();
    if (m_ShotFrame >= 0 && !m_ShotDone && Time::frameCount() >= m_ShotFrame) {
        m_ShotDone = true;
        m_ShotResult = m_Graphics.IsDrawing()
                           ? m_Graphics.SavePng(m_ShotPath)
                           : Result<>::Fail("screenshot: nothing is drawn without a renderer");
        if (m_ShotResult)
            Log::Info("screenshot: " + m_ShotPath);
        else
            Log::Error(m_ShotResult.Error());
    }
    m_Graphics.Present();
}

void RenderSystem::Render() {
    if (!m_Graphics.Renderer()) return;
    m_Graphics.Collect();
    // Effects read the picture back while it is drawn, so their frames are drawn whole unless
    // each pixel they make comes from that pixel alone.
    bool effects = false;
    for (Camera* c : Camera::allCameras())
        for (auto* effect : c->gameObject()->GetComponents<ImageEffect>())
            effects = effects || (effect->IsActiveAndEnabled() && effect->material && !effect->Pixelwise());
    RowBands::BeginFrame();
    m_Graphics.BeginFrame(!effects);
    DrawFrame();
    if (!m_Graphics.EndFrame()) {
        // The draws left out were not hidden after all: the frame again, whole, with the effects'
        // inputs as this frame set them.
        m_Graphics.BeginFrame(false);
        m_Redrawing = true;
        DrawFrame();
        m_Redrawing = false;
        m_Graphics.EndFrame();
    }
    RowBands::EndFrame();
    ++m_FramesDrawn;
}

namespace {
// The drawing passes of every render system, counted: a pass number is never used twice.
uint64_t s_Pass = 0;
}  // namespace

void RenderSystem::DrawFrame() {
    ++s_Pass;
    SDL_Renderer* r = m_Graphics.Renderer();
    // Through Graphics: paints still queued for another target land first.
    m_Graphics.SetTarget(nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Cameras that fill render textures first, so screen cameras and images show this frame's picture.
    const auto screen = std::stable_partition(cameras.begin(), cameras.end(),
                                              [](Camera* c) { return c->targetTexture != nullptr; });
    // The black under the picture, unless the first screen camera clears the whole screen anyway.
    const Rect full(0, 0, static_cast<float>(m_Graphics.Width()), static_cast<float>(m_Graphics.Height()));
    const bool covered = screen != cameras.end() && (*screen)->clearFlags != Camera::eClearFlags::Depth &&
                         (*screen)->clearFlags != Camera::eClearFlags::Nothing &&
                         (*screen)->pixelRect() == full;
    if (!covered) m_Graphics.FillRect(0, 0, full.width, full.height, Color32(0, 0, 0, 255), false);
    for (Camera* c : cameras) RenderCamera(*c);

    m_Graphics.SetTarget(nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    if (m_Overlay) m_Overlay->DrawOverlay(m_Graphics);
    if (m_TopOverlay) {
        SDL_RenderSetClipRect(r, nullptr);
        m_TopOverlay->DrawOverlay(m_Graphics);
    }
}

void RenderSystem::ApplyEffects(Camera& camera, const SDL_Rect& clip) {
    SDL_Renderer* r = m_Graphics.Renderer();
    for (auto* effect : camera.gameObject()->GetComponents<ImageEffect>()) {
        if (!effect->IsActiveAndEnabled() || !effect->material) continue;
        if (!m_Redrawing) effect->OnRenderImage(*effect->material);
        if (!effect->material->shader || clip.w <= 0 || clip.h <= 0) continue;
        // The picture is read back, shaded and put back in place.
        std::vector<uint8_t> pixels(static_cast<size_t>(clip.w) * static_cast<size_t>(clip.h) * 4u);
        m_Graphics.Land();
        if (SDL_RenderReadPixels(r, &clip, SDL_PIXELFORMAT_RGBA32, pixels.data(), clip.w * 4) != 0) continue;
        effect->material->shader(pixels, clip.w, clip.h, *effect->material);
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, clip.w, clip.h);
        if (!t) continue;
        SDL_UpdateTexture(t, nullptr, pixels.data(), clip.w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, t, nullptr, &clip);
        SDL_DestroyTexture(t);
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    SDL_Renderer* r = m_Graphics.Renderer();
    m_Graphics.SetTarget(camera.targetTexture);
    const float targetH = camera.targetTexture ? static_cast<float>(camera.targetTexture->GetHeight())
                                               : static_cast<float>(m_Graphics.Height());
    const Rect pr = camera.pixelRect();
    SDL_Rect clip{static_cast<int>(std::lround(pr.x)),
                  static_cast<int>(std::lround(targetH - pr.y - pr.height)),
                  static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    SDL_RenderSetClipRect(r, &clip);

    RenderView view;
    view.graphics = &m_Graphics;
    view.renderer = r;
    view.camera = &camera;
    view.targetHeight = targetH;
    view.worldToCamera = camera.transform()->worldToLocalMatrix();
    view.pixelRect = pr;
    view.aspect = camera.aspect();
    view.tanHalfFov = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    view.pass = s_Pass;

    struct Item {
        Renderer* renderer;
        float depth;
    };
    std::vector<Item> items;
    for (Renderer* rd : Renderer::All()) {
        if (!camera.Films(rd->gameObject()->GetLayer())) continue;
        items.push_back({rd, rd->ViewDepth(view)});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    size_t drawn = 0;
    if (camera.clearFlags == Camera::eClearFlags::SolidColor ||
        camera.clearFlags == Camera::eClearFlags::Skybox) {
        const float x = static_cast<float>(clip.x), y = static_cast<float>(clip.y);
        const float w = static_cast<float>(clip.w), h = static_cast<float>(clip.h);
        // A mesh drawn first (a stage) draws through Graphics alone, so the rows it covers need no
        // clear, and the rows the next mesh (the ground) covers need neither.
        if (!items.empty() && dynamic_cast<MeshRenderer*>(items.front().renderer)) {
            m_Graphics.FillRectUnder(x, y, w, h, Color32(camera.backgroundColor));
            m_Graphics.HoldNextMesh();
            items.front().renderer->Draw(view);
            drawn = 1;
        } else {
            m_Graphics.FillRect(x, y, w, h, Color32(camera.backgroundColor), false);
        }
    }
    for (; drawn < items.size(); ++drawn) items[drawn].renderer->Draw(view);
    m_Graphics.LandFill();
    ApplyEffects(camera, clip);

    if (m_Overlay) m_Overlay->DrawForCamera(camera, m_Graphics);
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace engine
