#include "engine/render/TriangleFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners snap to whole pixels and are stepped in halves, as SDL does.
struct Point {
    int64_t x, y;
};

// Far enough out that the cross products still fit in 64 bits with a colour factor on top.
constexpr float c_Reach = 1048576.0f;

int64_t Cross(Point a, Point b, int64_t cx, int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Pixels exactly on a top or left edge belong to the triangle; on the others they do not.
bool IsTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// floor(n / d) for d > 0 through the reciprocal `inv` of d, made exact by a step either way; a
// quotient beyond any row is only kept beyond it.
inline int64_t FloorDivBy(int64_t n, int64_t d, double inv) {
    const double approx = static_cast<double>(n) * inv;
    if (approx > 4e9) return 4000000000;
    if (approx < -4e9) return -4000000000;
    auto q = static_cast<int64_t>(approx);
    while (q * d > n) --q;
    while ((q + 1) * d <= n) ++q;
    return q;
}

// One colour channel: the corner values weighted by the edge values, over the area, truncated.
// Along a run it is kept as quotient and remainder, so each pixel costs adds instead of a division.
struct Channel {
    int64_t rowSum = 0, stepX = 0, stepY = 0;  // weighted sums at the run's left and their steps
    int64_t dq = 0, dr = 0;                    // the x step over the area
    int64_t q = 0, r = 0;

    void Setup(const int64_t row[3], const int64_t sx[3], const int64_t sy[3], const uint8_t c[3],
               int64_t area) {
        rowSum = row[0] * c[0] + row[1] * c[1] + row[2] * c[2];
        stepX = sx[0] * c[0] + sx[1] * c[1] + sx[2] * c[2];
        stepY = sy[0] * c[0] + sy[1] * c[1] + sy[2] * c[2];
        dq = FloorDiv(stepX, area);
        dr = stepX - dq * area;
    }
    void Start(int64_t lo, int64_t area, double inv) {
        const int64_t n = rowSum + lo * stepX;
        q = FloorDivBy(n, area, inv);
        r = n - q * area;
    }
    void Next(int64_t area) {
        q += dq;
        r += dr;
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

// A colour over a pixel as SDL's blit blends a picture with alpha: each channel weighted by the
// alpha, or by 255 for the alpha channel itself, and shifted down by 8 rather than divided by 255.
inline uint32_t Blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 255) return 0xff000000u | (r << 16) | (g << 8) | b;
    const uint32_t inv = 255 - a;
    const uint32_t oa = ((a * 255) >> 8) + (((dst >> 24) * inv) >> 8);
    const uint32_t orr = ((r * a) >> 8) + ((((dst >> 16) & 0xffu) * inv) >> 8);
    const uint32_t og = ((g * a) >> 8) + ((((dst >> 8) & 0xffu) * inv) >> 8);
    const uint32_t ob = ((b * a) >> 8) + (((dst & 0xffu) * inv) >> 8);
    return (oa << 24) | (orr << 16) | (og << 8) | ob;
}

bool InReach(const SDL_Vertex& v) {
    return std::fabs(v.position.x) < c_Reach && std::fabs(v.position.y) < c_Reach;
}

}  // namespace

bool TriangleInReach(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return InReach(a) && InReach(b) && InReach(c);
}

bool FillTriangle(const FillSurface32& target, const SDL_Vertex& va, const SDL_Vertex& vb,
                  const SDL_Vertex& vc) {
    if (!TriangleInReach(va, vb, vc)) return false;
    const SDL_Vertex* v[3] = {&va, &vb, &vc};
    Point p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = {int64_t{static_cast<int>(v[i]->position.x)} * 2,
                int64_t{static_cast<int>(v[i]->position.y)} * 2};
    int64_t area = Cross(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return true;

    const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}) / 2,
                  maxX = std::max({p[0].x, p[1].x, p[2].x}) / 2;
    const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}) / 2,
                  maxY = std::max({p[0].y, p[1].y, p[2].y}) / 2;
    const int64_t x0 = std::max<int64_t>(minX, target.clipX),
                  x1 = std::min<int64_t>(maxX, target.clipX + target.clipW);
    const int64_t y0 = std::max<int64_t>(minY, target.clipY),
                  y1 = std::min<int64_t>(maxY, target.clipY + target.clipH);
    if (x1 <= x0 || y1 <= y0) return true;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge k is the one facing corner k; its value is corner k's weight times the area.
    const Point& p0 = p[0];
    const Point& p1 = p[1];
    const Point& p2 = p[2];
    int64_t stepX[3] = {(p1.y - p2.y) * 2 * sign, (p2.y - p0.y) * 2 * sign, (p0.y - p1.y) * 2 * sign};
    int64_t stepY[3] = {(p2.x - p1.x) * 2 * sign, (p0.x - p2.x) * 2 * sign, (p1.x - p0.x) * 2 * sign};
    const int64_t sx = x0 * 2 + 1, sy = y0 * 2 + 1;  // pixel centres
    int64_t row[3] = {Cross(p1, p2, sx, sy) * sign, Cross(p2, p0, sx, sy) * sign,
                      Cross(p0, p1, sx, sy) * sign};
    const int64_t least[3] = {IsTopLeft(p1, p2, clockwise) ? 0 : 1, IsTopLeft(p2, p0, clockwise) ? 0 : 1,
                              IsTopLeft(p0, p1, clockwise) ? 0 : 1};

    const SDL_Color c[3] = {va.color, vb.color, vc.color};
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    const bool uniform = same(c[0], c[1]) && same(c[1], c[2]);
    const bool opaque = c[0].a == 255 && c[1].a == 255 && c[2].a == 255;
    if (uniform && c[0].a == 0) return true;  // SDL's blit skips clear pixels
    const uint32_t flat =
        (uint32_t{c[0].a} << 24) | (uint32_t{c[0].r} << 16) | (uint32_t{c[0].g} << 8) | c[0].b;
    Channel ch[4];
    if (!uniform) {
        const uint8_t rs[3] = {c[0].r, c[1].r, c[2].r}, gs[3] = {c[0].g, c[1].g, c[2].g};
        const uint8_t bs[3] = {c[0].b, c[1].b, c[2].b}, as[3] = {c[0].a, c[1].a, c[2].a};
        ch[0].Setup(row, stepX, stepY, rs, area);
        ch[1].Setup(row, stepX, stepY, gs, area);
        ch[2].Setup(row, stepX, stepY, bs, area);
        ch[3].Setup(row, stepX, stepY, as, area);
    }
    const double invArea = 1.0 / static_cast<double>(area);
    double invStep[3];
    for (int k = 0; k < 3; ++k)
        invStep[k] = stepX[k] != 0 ? 1.0 / static_cast<double>(std::llabs(stepX[k])) : 0.0;

    const int64_t width = x1 - x0;
    uint32_t* line = target.pixels + y0 * target.pitch + x0;
    for (int64_t y = y0; y < y1; ++y, line += target.pitch) {
        // The row's run inside all three edges: x * step >= least - value at the left.
        int64_t lo = 0, hi = width - 1;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            const int64_t need = least[k] - row[k];
            if (stepX[k] > 0)
                lo = std::max(lo, -FloorDivBy(-need, stepX[k], invStep[k]));
            else if (stepX[k] < 0)
                hi = std::min(hi, FloorDivBy(-need, -stepX[k], invStep[k]));
            else if (need > 0)
                hi = -1;
        }
        if (lo <= hi) {
            uint32_t* px = line + lo;
            uint32_t* const end = line + hi + 1;
            if (uniform && opaque) {
                std::fill(px, end, flat);
            } else if (uniform) {
                for (; px != end; ++px) *px = Blend(*px, c[0].r, c[0].g, c[0].b, c[0].a);
            } else if (opaque) {
                for (int i = 0; i < 3; ++i) ch[i].Start(lo, area, invArea);
                for (; px != end; ++px) {
                    *px = 0xff000000u | static_cast<uint32_t>(ch[0].q << 16) |
                          static_cast<uint32_t>(ch[1].q << 8) | static_cast<uint32_t>(ch[2].q);
                    ch[0].Next(area);
                    ch[1].Next(area);
                    ch[2].Next(area);
                }
            } else {
                for (auto& k : ch) k.Start(lo, area, invArea);
                for (; px != end; ++px) {
                    const auto a = static_cast<uint32_t>(ch[3].q);
                    if (a != 0)
                        *px = Blend(*px, static_cast<uint32_t>(ch[0].q), static_cast<uint32_t>(ch[1].q),
                                    static_cast<uint32_t>(ch[2].q), a);
                    for (auto& k : ch) k.Next(area);
                }
            }
        }
        for (int k = 0; k < 3; ++k) row[k] += stepY[k];
        if (!uniform)
            for (auto& k : ch) k.rowSum += k.stepY;
    }
    return true;
}

}  // namespace engine
