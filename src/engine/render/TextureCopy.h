#pragma once

#include <cstdint>

#include "engine/render/TriangleFill.h"

namespace engine {

// An ARGB8888 picture read by a copy.
struct CopySource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;
};

// How a copy lands: colour and alpha mod, and blended or replacing.
struct CopyMode {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool blend = true;
};

// The rows of the target a paint may write, [first, end): a band of the screen, apart from the clip,
// which is part of SDL's arithmetic. The pixels in them are the ones the whole paint gives there.
struct RowWindow {
    int first = -(1 << 30), end = 1 << 30;
};

// A rect of the target in pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Rects of the target that a later draw replaces whole: a copy leaves out its rows that lie in one
// of them from end to end.
struct HiddenRects {
    const PixelRect* rects = nullptr;
    int count = 0;
};

// Copies a rect of the source (already inside it, not empty) to a rect of the target, scaled by
// nearest pixel, with the pixels SDL's software renderer gives for a copy of an ARGB8888 texture
// to an ARGB8888 surface of width x height: its clipping and rounding, its choice between a
// straight, scaled or intermediate blit, and each blit's own blend arithmetic.
// False, with nothing drawn, for a size SDL's blits refuse or do not step exactly: SDL draws it.
// `written` (when given) is set to the rect whose every pixel the copy lays down, hidden rows
// included (empty when it lays down none). `flip` (SDL's flags, angle 0) mirrors the picture as
// SDL_RenderCopyEx does: stretched whole to the rect's size, flipped, then blitted and clipped.
bool CopyRect(const FillSurface32& target, int surfaceWidth, int surfaceHeight, const CopySource& source,
              int srcX, int srcY, int srcW, int srcH, int dstX, int dstY, int dstW, int dstH, CopyMode mode,
              const HiddenRects& hidden = {}, PixelRect* written = nullptr, int flip = 0,
              RowWindow rows = {});

// Draws one textured triangle, its texture picked by nearest pixel and modulated by the corner
// colours, with the pixels SDL's software renderer gives for it onto an ARGB8888 surface of width x
// height (same snapping, edge rule, texture steps and blend), without its per-pixel divisions.
// False, with nothing drawn, for corners too far out for SDL's 32-bit steps or texture corners at
// its edge that SDL reads past: SDL draws that one.
bool CopyTriangle(const FillSurface32& target, int surfaceWidth, int surfaceHeight, const CopySource& source,
                  const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, bool blend,
                  RowWindow rows = {});

// Draws two textured triangles that SDL's software renderer draws one after the other, when
// together they make an upright rect of one colour whose texture follows the screen's axes (as
// tiles do, flipped or turned by quarters): the pixels of the two CopyTriangle calls, in one pass
// over the rect. False, with nothing drawn, for any other pair: they are drawn one by one.
bool CopyTrianglePair(const FillSurface32& target, int surfaceWidth, int surfaceHeight,
                      const CopySource& source, const SDL_Vertex* const first[3],
                      const SDL_Vertex* const second[3], bool blend, RowWindow rows = {});

}  // namespace engine
