#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Window;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Texture;
class RenderTexture;
struct FillSurface32;
struct PixelRect;

// The drawing device over SDL2's renderer: a window, an offscreen surface (headless runs and
// screenshots, no video driver needed) or none (nothing is drawn). One at a time.
class Graphics {
public:
    enum class eBackend { None, Offscreen, Window };

    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics* Current() { return s_Current; }

    // Opens the backend with an output of width x height pixels and makes it current; the
    // screen size follows. A window that cannot open is reported, not replaced.
    Result<> Open(eBackend backend, int width, int height, const std::string& title = "vandrel");
    void Close();

    eBackend Backend() const { return m_Backend; }
    bool IsDrawing() const { return m_Renderer != nullptr; }
    SDL_Renderer* Renderer() const { return m_Renderer; }
    SDL_Window* Window() const { return m_Window; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // The uploaded copy of a texture (made or refreshed when its pixels changed).
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    SDL_Texture* TargetOf(const std::shared_ptr<RenderTexture>& target);
    // Whether an uploaded texture has no transparent pixel (it may then be copied unblended).
    bool IsOpaque(SDL_Texture* uploaded) const;
    // Draws into a render texture (none: the screen).
    void SetTarget(const std::shared_ptr<RenderTexture>& target);

    // Fills a rect of the current target with one colour, replacing the pixels or blended over
    // them, inside the renderer's clip rect; the same pixels as SDL_RenderFillRectF.
    void FillRect(float x, float y, float w, float h, Color32 color, bool blend);
    // An opaque fill the next draw may partly leave unmade: where that draw is an untextured mesh
    // whose opaque triangles replace whole rows of the fill, those rows are not filled first. Every
    // other call makes the fill whole first; so does LandFill, called once that draw is made.
    void FillRectUnder(float x, float y, float w, float h, Color32 color);
    void LandFill();
    // Within a frame the offscreen surface's in-place paints wait in a queue, painted band by band
    // by the fill threads while the frame goes on (each band runs its paints in order), and whole
    // at the end or before anything else reads or writes the surface. Land paints what is left and
    // waits for it; it is called before every SDL draw or read on the renderer, so code that draws
    // through SDL itself calls it first.
    void Land();
    // Whether paints wait for the bands (the default) or are made at once, for tests and benchmarks
    // that weigh the two.
    static void SetBanded(bool banded) { s_Banded = banded; }
    // The next draw, where it is an untextured mesh filled in place, waits for the one after it:
    // the rows that one's opaque triangles replace from end to end are then left out of it (and of
    // a fill under it). Any other call makes it whole first.
    void HoldNextMesh();

    // Copies a rect of a texture (none: all of it) to a rect of the current target (none: all of
    // it), with the texture's colour and alpha mod and blend mode, as SDL_RenderCopyF does (flipped
    // by SDL's flip flags as SDL_RenderCopyExF does at angle 0); on the offscreen surface in place,
    // with the same pixels, where SDL's own blits can be followed.
    void CopyTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, int flip = 0);

    // Draws indexed triangles, textured or by vertex colour alone, as SDL_RenderGeometry does;
    // untextured ones on the offscreen surface are filled in place, with the same pixels.
    void DrawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);

    // A frame drawn to the offscreen surface may leave out the draws its last opaque full-screen
    // fill hides, guessing that fill's place from the frame before, and the parts of fills and
    // copies that later opaque rects replace, guessing those from the two frames before (and not
    // for a while after such a guess missed). EndFrame tells whether the guesses held; where they
    // did not, the frame must be drawn again with `hideCovered` off.
    void BeginFrame(bool hideCovered);
    bool EndFrame();
    // Draws left out so far, by every device, and draws some part of which was left out.
    static uint64_t HiddenDraws() { return s_HiddenDraws; }
    static uint64_t PartlyCoveredDraws() { return s_PartlyCovered; }

    // The screen's pixels as RGBA rows from the top.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    Result<> SavePng(const std::string& path);
    void Present();

    // Frees uploaded copies whose textures are gone (called once per frame).
    void Collect();
    // Called before any renderer closes, so caches of its textures can drop them.
    static void AddCloseHook(void (*hook)());
    size_t UploadCount() const { return m_Uploads.size(); }
    // Copies drawn in place on offscreen surfaces so far, by every device.
    static uint64_t SurfaceCopies() { return s_SurfaceCopies; }
    // Whether textured draws on offscreen surfaces are made in place (the default) or left to SDL,
    // for benchmarks that weigh the two.
    static void SetSurfaceCopies(bool inPlace) { s_CopyInPlace = inPlace; }

private:
    // The offscreen surface filled in place: SDL's own fill streams past the cache, so the blends
    // that follow read the frame back from memory.
    bool FillSurface(float x, float y, float w, float h, Color32 color, bool blend, bool defer = false);
    void FillRectMade(float x, float y, float w, float h, Color32 color, bool blend, bool defer);
    struct PendingFill;
    // Rows [first, end) of a fill left for the next draw.
    void FillPendingRows(const PendingFill& fill, int first, int end);
    // A paint of screen rows [top, bottom): rows(first, end) paints the rows of a band, the same
    // pixels the whole paint gives there. Queued within a frame, else made at once.
    template <class F>
    void Queue(int top, int bottom, int64_t pixels, F&& rows);
    struct Paint;
    struct PaintBlock;
    static constexpr uint32_t kPaintBlock = 256, kPaintBlocks = 256;
    Paint& PaintAt(uint32_t index) const;
    void LandPaints();
    // Paints [from, to) of the queue on rows [first, end) of a band.
    static void PaintRange(void* self, uint32_t from, uint32_t to, int first, int end);
    std::array<std::unique_ptr<PaintBlock>, kPaintBlocks> m_PaintBlocks;
    uint32_t m_PaintCount = 0;
    // Paints the fill threads may have taken; they paint while the queue is open.
    uint32_t m_Published = 0;
    bool m_QueueOpen = false;
    static inline bool s_Banded = true;
    // The copy done in place; false where SDL must draw it.
    bool CopySurface(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, int flip);
    // Textured triangles as the software renderer draws them, in place where its arithmetic can be
    // followed (the texture locked once for the whole draw), its upright rects copied.
    void DrawTexturedGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount);
    // Counts a draw of the frame; true where it may be left out, its pixels hidden by the cover to come.
    bool Hidden(bool hideable);
    // The rows [first, end) of a pending fill that the draw's opaque triangles leave partly showing.
    void FillUncovered(const FillSurface32& rows, const PendingFill& under, const SDL_Vertex* vertices,
                       const int* indices, int indexCount, int first, int end) const;
    // The rows [first, end) of an untextured draw (and of a pending fill under it) with the pixels
    // later opaque large triangles replace left unmade.
    void FillFrontToBack(const FillSurface32& rows, const PendingFill& under, const SDL_Vertex* vertices,
                         const int* indices, int indexCount, const std::pair<int, int>* triangleRows,
                         const uint8_t* large, int first, int end) const;
    // Whether draws may write the offscreen surface directly (no target, scale or viewport in the
    // way), and the part of it they may change.
    bool SurfaceWritable(SDL_Rect& area) const;

    struct Uploaded {
        std::weak_ptr<const Texture> texture;
        SDL_Texture* handle = nullptr;
        uint64_t revision = 0;
        bool opaque = false;
    };
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        SDL_Texture* handle = nullptr;
    };

    static inline Graphics* s_Current = nullptr;
    static inline std::vector<void (*)()> s_CloseHooks;
    static inline uint64_t s_SurfaceCopies = 0;
    static inline bool s_CopyInPlace = true;
    eBackend m_Backend = eBackend::None;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    std::unordered_map<const Texture*, Uploaded> m_Uploads;
    std::unordered_map<const RenderTexture*, Target> m_Targets;
    std::unordered_map<const SDL_Texture*, bool> m_Opaque;
    bool m_VideoInit = false;
    // Draws are numbered from 1 in a frame; the one that fills the whole screen opaquely last.
    bool m_InFrame = false;
    uint64_t m_Draw = 0;
    uint64_t m_LastCover = 0;      // in this frame
    uint64_t m_ExpectedCover = 0;  // guessed from the frame before; 0: nothing hidden
    bool m_CoverMissed = false;    // the guessed draw did not cover the screen
    struct PendingFill {
        bool active = false;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t pixel = 0;
    };
    PendingFill m_Pending;  // see FillRectUnder
    // Rects of the surface a draw replaced whole, whatever was under them, by draw number.
    struct Cover {
        uint64_t draw = 0;
        int x = 0, y = 0, w = 0, h = 0;
        bool used = false;     // something was left out under it
        uint64_t lastUse = 0;  // by the draw of this number, the last one
    };
    std::vector<Cover> m_Covers;        // this frame's
    std::vector<Cover> m_LastCovers;    // the frame before's
    std::vector<Cover> m_CoversBefore;  // and the one before that
    std::vector<Cover> m_Expected;      // the ones both made the same, left out under in this frame
    // Frames drawn whole after a missed guess, the next wait, and the frames that held since.
    int m_CoverWait = 0, m_CoverBackoff = 1, m_CoverHeld = 0;
    // Places of rects whose guess missed lately (any width: bars grow and shrink), not guessed.
    struct Distrust {
        int x = 0, y = 0, h = 0;
        int frames = 0;
    };
    std::vector<Distrust> m_Distrust;
    // Whether this frame replaced an expected cover's rect again after the last draw left out under it.
    bool CoverMade(const Cover& expected) const;
    // Notes a rect the current draw replaced whole.
    void NoteCover(int x, int y, int w, int h);
    // An untextured draw filled in place over `area`, less the rows marked in hiddenRows (one per
    // row of the area; none: every row), and where `expected` less the rows later covers replace.
    void FillMesh(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& area,
                  const uint8_t* hiddenRows, bool expected);
    // Whether two untextured triangles of one opaque colour make an upright rect (a tile): its pixels.
    bool OpaqueTile(const SDL_Vertex* vertices, const int* indices, int indexCount, SDL_Rect& tile) const;
    // Which rows of the area the large opaque triangles of a draw replace from end to end.
    void OpaqueRows(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& area,
                    std::vector<uint8_t>& replaced) const;
    struct PendingMesh;
    std::unique_ptr<PendingMesh> m_PendingMesh;  // see HoldNextMesh
    bool m_HoldMesh = false;
    // The expected covers of later draws that meet the rect, marked used.
    void LaterCovers(int x, int y, int w, int h, std::vector<Cover*>& out);
    // The parts of a rect of the surface no expected later cover replaces.
    const std::vector<PixelRect>& UncoveredParts(const SDL_Rect& rect);
    static inline uint64_t s_HiddenDraws = 0;
    static inline uint64_t s_PartlyCovered = 0;
};

}  // namespace engine
