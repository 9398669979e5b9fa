#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_Vertex;

namespace engine {

// A 32-bit ARGB picture written in place, and the rect of it that may change.
struct FillSurface32 {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

// Fills one untextured, vertex-coloured triangle blended over the picture, with the pixels SDL's
// software renderer gives for it (same snapping, edge rule, colour steps and blend), without its
// per-pixel divisions and scratch surface. Its steps are 64-bit: where corners lie more than about
// 8000 pixels out SDL's 32-bit steps overflow and its picture breaks up, this one stays whole.
// False, with nothing drawn, for a triangle too far out even for these steps: SDL draws that one.
bool FillTriangle(const FillSurface32& target, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
// The run of columns [first, last] FillTriangle fills on each row of the clip the triangle reaches:
// fn(ctx, row, first, last), rows in order. False, with nothing called, where FillTriangle is.
using RunFn = void (*)(void* ctx, int row, int first, int last);
bool TriangleRuns(const FillSurface32& target, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  RunFn fn, void* ctx);
// Part of a row of a triangle: columns [first, last] of one of the runs TriangleRuns reports.
struct TriangleRun {
    int row, first, last;
};
// Fills only the given parts of the triangle's runs, with the pixels FillTriangle gives there. For a
// triangle FillTriangle draws (in reach, same clip); runs in any order.
void FillTriangleRuns(const FillSurface32& target, const SDL_Vertex& a, const SDL_Vertex& b,
                      const SDL_Vertex& c, const TriangleRun* runs, size_t count);
// Whether FillTriangle draws the triangle with these corners (rather than leave it to SDL).
bool TriangleInReach(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

}  // namespace engine
