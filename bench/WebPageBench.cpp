// The devserver's pages laid out and drawn in the web view's place at 540 x 960, and a scrolled
// frame of a laid-out page.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "OffscreenWorld.h"
#include "engine/assets/Texture.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Font.h"
#include "engine/web/WebDocument.h"
#include "server/PageHandlers.h"

using namespace engine;

namespace {

constexpr const char* kBase = "https://127.0.0.1:8443/appli/qz3/html/Game/";
// The benchmarks' first argument is an index into this list, so a new page also needs the ranges
// in both registrations below extended.
const char* const kPages[] = {"info/index.php", "legal/userpolicy.php", "help/help.php"};

// The web view of the page windows at 540 x 960: margins 47, 112, 47, 112.
constexpr SDL_Rect kView{47, 112, 446, 736};

std::string Picture() {
    const std::filesystem::path path =
        std::filesystem::path(VANDREL_GENERATED_DEVDATA_DIR) / "download/texture/Banner/banner_01.png";
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A page made, given its pictures (all the same banner), laid out for the view.
std::unique_ptr<WebDocument> MakePage(const std::string& path, const std::shared_ptr<Texture>& picture) {
    std::vector<std::string> asked;
    // The callback fetches nothing; it only notes the addresses the page asks for.
    auto page = std::make_unique<WebDocument>([&asked](const std::string& url) { asked.push_back(url); });
    // The page text comes straight from pages::GamePage, without a request, and kBase only
    // completes the address. The result is dereferenced at once, so path must be one that GamePage
    // knows.
    page->Load(*pages::GamePage(path), kBase + path);
    // Pictures go in after Load, which fills asked, and before Layout, so that they are in place
    // when the page is laid out.
    for (const std::string& url : asked) page->SetImage(url, picture);
    page->Layout(kView.w, kView.h);
    return page;
}

void BM_PageLaidOutAndDrawn(benchmark::State& state) {
    OffscreenWorld world(540, 960);
    Graphics& g = world.presentation->GetGraphics();
    const std::string path = kPages[state.range(0)];
    const bool coldText = state.range(1) != 0;
    auto picture = Texture::FromImage(Picture()).ValueOr(nullptr);
    for (auto _ : state) {
        // Cleared inside the timed loop, so each cold iteration prepares its text again and the
        // clearing itself is counted too.
        if (coldText) Font::ClearCache();
        // Loading, handing over pictures and layout are all timed here; BM_PageScrolledFrame does
        // them once, ahead of its loop.
        auto page = MakePage(path, picture);
        g.FillRect(0, 0, 540, 960, Color32(40, 40, 48, 255), false);
        page->Draw(g, kView, 0, 1.0f);
        benchmark::DoNotOptimize(page->ContentHeight());
    }
    state.SetLabel(path + (coldText ? " (text not cached)" : ""));
}
BENCHMARK(BM_PageLaidOutAndDrawn)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_PageScrolledFrame(benchmark::State& state) {
    OffscreenWorld world(540, 960);
    Graphics& g = world.presentation->GetGraphics();
    const std::string path = kPages[state.range(0)];
    auto page = MakePage(path, Texture::FromImage(Picture()).ValueOr(nullptr));
    // The lower bound of 1 keeps the modulo below from dividing by zero when the page fits the
    // view: a content height of 736 gives 0, raised to 1, and scroll then stays 0.
    const int max = std::max(1, page->ContentHeight() - kView.h);
    int scroll = 0;
    for (auto _ : state) {
        // Moves 7 pixels a frame and wraps below max: with max 1000, 994 is followed by 1, so the
        // next pass visits different offsets.
        scroll = (scroll + 7) % max;
        g.FillRect(0, 0, 540, 960, Color32(40, 40, 48, 255), false);
        page->Draw(g, kView, scroll, 1.0f);
    }
    state.SetLabel(path);
}
BENCHMARK(BM_PageScrolledFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
