#include "engine/render/TriangleFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PixelMath.h"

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
    q -= static_cast<int64_t>(static_cast<double>(q) > approx);  // truncated toward minus infinity
    // Within the quotients kept the product is off by far less than one: a step either way at most.
    q -= static_cast<int64_t>(q * d > n);
    q += static_cast<int64_t>((q + 1) * d <= n);
    return q;
}

// floor(n / d) for d > 0 of a value that grows by a fixed step: quotient and remainder stepped,
// so each step costs adds instead of a division.
// Left unset until Start: every triangle's channels would be cleared otherwise, shaded or not.
struct Stepped {
    int64_t q, r, dq, dr;

    void Start(int64_t n, int64_t step, int64_t d) {
        q = FloorDiv(n, d);
        r = n - q * d;
        dq = FloorDiv(step, d);
        dr = step - dq * d;
    }
    void Next(int64_t d) {
        // Without a branch: whether the remainder carries changes from step to step.
        r += dr;
        const int64_t carry = -static_cast<int64_t>(r >= d);
        r -= d & carry;
        q += dq - carry;
    }
};

// One colour channel: the corner values weighted by the edge values, over the area, truncated.
// Along a run it is kept as quotient and remainder, so each pixel costs adds instead of a division.
struct Channel {
    int64_t rowSum, stepX, stepY;  // weighted sums at the row's left and their steps (set by Setup)
    Stepped run;
    int64_t dq4, dr4;  // four pixels' step, as quotient and remainder

    void Setup(const int64_t row[3], const int64_t sx[3], const int64_t sy[3], const uint8_t c[3],
               int64_t area) {
        rowSum = row[0] * c[0] + row[1] * c[1] + row[2] * c[2];
        stepX = sx[0] * c[0] + sx[1] * c[1] + sx[2] * c[2];
        stepY = sy[0] * c[0] + sy[1] * c[1] + sy[2] * c[2];
        run.dq = FloorDiv(stepX, area);
        run.dr = stepX - run.dq * area;
        dq4 = run.dq * 4;
        dr4 = run.dr * 4;
        for (; dr4 >= area; dr4 -= area) ++dq4;
    }
    void Start(int64_t lo, int64_t area, double inv) {
        const int64_t n = rowSum + lo * stepX;
        run.q = FloorDivBy(n, area, inv);
        run.r = n - run.q * area;
    }
    uint32_t Value() const { return static_cast<uint32_t>(run.q); }
    void Next(int64_t area) { run.Next(area); }
};

// Where an edge cuts the rows: its value at a row's left, less the least it must reach, over its
// step along x, floored and stepped from row to row. Edges along x keep the bare value instead.
// Left unset until Setup, like Shape: clearing them was a measurable part of a small triangle.
struct EdgeCut {
    int side;  // +1: bounds the run on the left, -1: on the right, 0: the whole row in or out
    Stepped cut;
    int64_t value, stepY, step;

    void Setup(int64_t rowValue, int64_t least, int64_t stepX, int64_t stepYIn) {
        value = rowValue - least;
        stepY = stepYIn;
        side = stepX > 0 ? 1 : stepX < 0 ? -1 : 0;
        step = std::llabs(stepX);
        if (side != 0) cut.Start(value, stepY, step);
    }
    // Narrows the row's run [lo, hi]: x * step >= least - value at the left.
    void Clip(int64_t& lo, int64_t& hi) const {
        if (side > 0)
            lo = std::max(lo, -cut.q);
        else if (side < 0)
            hi = std::min(hi, cut.q);
        else if (value < 0)
            hi = -1;
    }
    void NextRow() {
        if (side != 0)
            cut.Next(step);
        else
            value += stepY;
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

namespace {

#if defined(__SSE2__)
// The four channels of a shaded run in 32-bit lanes, blue lowest as in the pixel, stepped all at
// once; exact while the remainders plus a step stay within 31 bits.
constexpr int64_t c_LaneArea = int64_t{1} << 30;

// One step of quotients and remainders in the lanes: the remainder carries at most once.
inline void LaneStep(__m128i& q, __m128i& r, __m128i dq, __m128i dr, __m128i area, __m128i areaLess1) {
    r = _mm_add_epi32(r, dr);
    const __m128i over = _mm_cmpgt_epi32(r, areaLess1);
    r = _mm_sub_epi32(r, _mm_and_si128(over, area));
    q = _mm_sub_epi32(_mm_add_epi32(q, dq), over);
}

// The channels of a pixel in the lanes' order, blue lowest as in the pixel.
template <typename F>
__m128i InLanes(const Channel ch[4], F&& field) {
    return _mm_set_epi32(static_cast<int>(field(ch[3])), static_cast<int>(field(ch[0])),
                         static_cast<int>(field(ch[1])), static_cast<int>(field(ch[2])));
}

// A triangle's steps along a run, one pixel's and four pixels' (when they fit the lanes).
struct LaneSteps {
    __m128i dq{}, dr{}, dq4{}, dr4{}, area{}, areaLess1{};
    bool four = false;

    LaneSteps() = default;
    LaneSteps(const Channel ch[4], int64_t area64) {
        dq = InLanes(ch, [](const Channel& c) { return c.run.dq; });
        dr = InLanes(ch, [](const Channel& c) { return c.run.dr; });
        dq4 = InLanes(ch, [](const Channel& c) { return c.dq4; });
        dr4 = InLanes(ch, [](const Channel& c) { return c.dr4; });
        area = _mm_set1_epi32(static_cast<int>(area64));
        areaLess1 = _mm_set1_epi32(static_cast<int>(area64 - 1));
        four = true;
        for (int i = 0; i < 4; ++i) four = four && std::llabs(ch[i].dq4) < (int64_t{1} << 28);
    }
};

// A shaded run. Four pixels at a time where it is long enough: each of four lanes steps four
// pixels on its own, so no pixel waits on the one before it.
template <bool Blended>
void ShadedRun(uint32_t* px, uint32_t* end, const Channel ch[4], const LaneSteps& k) {
    __m128i q = InLanes(ch, [](const Channel& c) { return c.run.q; });
    __m128i r = InLanes(ch, [](const Channel& c) { return c.run.r; });
    if (k.four && end - px >= 8) {
        __m128i q1 = q, r1 = r;
        LaneStep(q1, r1, k.dq, k.dr, k.area, k.areaLess1);
        __m128i q2 = q1, r2 = r1;
        LaneStep(q2, r2, k.dq, k.dr, k.area, k.areaLess1);
        __m128i q3 = q2, r3 = r2;
        LaneStep(q3, r3, k.dq, k.dr, k.area, k.areaLess1);
        for (; end - px >= 4; px += 4) {
            const __m128i s = _mm_packus_epi16(_mm_packs_epi32(q, q1), _mm_packs_epi32(q2, q3));
            auto* at = reinterpret_cast<__m128i*>(px);
            if constexpr (Blended)
                _mm_storeu_si128(at, PixelAlphaFour(s, _mm_loadu_si128(at)));
            else
                _mm_storeu_si128(at, s);
            LaneStep(q, r, k.dq4, k.dr4, k.area, k.areaLess1);
            LaneStep(q1, r1, k.dq4, k.dr4, k.area, k.areaLess1);
            LaneStep(q2, r2, k.dq4, k.dr4, k.area, k.areaLess1);
            LaneStep(q3, r3, k.dq4, k.dr4, k.area, k.areaLess1);
        }
    }
    for (; px != end; ++px, LaneStep(q, r, k.dq, k.dr, k.area, k.areaLess1)) {
        const __m128i w = _mm_packs_epi32(q, q);
        const auto s = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(w, w)));
        if constexpr (Blended) {
            const uint32_t a = s >> 24;
            if (a != 0) *px = Blend(*px, (s >> 16) & 0xffu, (s >> 8) & 0xffu, s & 0xffu, a);
        } else {
            *px = s;
        }
    }
}
#endif

// A run of one colour with alpha (neither clear nor opaque), blended as Blend does.
void FlatBlendRun(uint32_t* px, uint32_t* end, SDL_Color c) {
#if defined(__SSE2__)
    const uint32_t a = c.a;
    const auto add = [&](uint32_t v) { return static_cast<short>((v * a) >> 8); };
    const __m128i over =
        _mm_set_epi16(add(255), add(c.r), add(c.g), add(c.b), add(255), add(c.r), add(c.g), add(c.b));
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a)), zero = _mm_setzero_si128();
    for (; end - px >= 4; px += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
        const __m128i lo =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv), 8), over);
        const __m128i hi =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv), 8), over);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; px != end; ++px) *px = Blend(*px, c.r, c.g, c.b, c.a);
}

}  // namespace

namespace {

// A triangle snapped and clipped as it is filled: its rows, and the edges that bound each row's run.
// Its fields are set by Setup, and read only after it returned true.
struct Shape {
    int64_t area;  // twice the area in half pixels, positive
    int64_t x0, x1, y0, y1;
    int64_t stepX[3], stepY[3], row[3];
    EdgeCut edge[3];

    // False: nothing of it lands in the clip.
    bool Setup(const FillSurface32& target, const SDL_Vertex& va, const SDL_Vertex& vb,
               const SDL_Vertex& vc) {
        const SDL_Vertex* v[3] = {&va, &vb, &vc};
        Point p[3];
        for (int i = 0; i < 3; ++i)
            p[i] = {int64_t{static_cast<int>(v[i]->position.x)} * 2,
                    int64_t{static_cast<int>(v[i]->position.y)} * 2};
        area = Cross(p[0], p[1], p[2].x, p[2].y);
        if (area == 0) return false;

        const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}) / 2,
                      maxX = std::max({p[0].x, p[1].x, p[2].x}) / 2;
        const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}) / 2,
                      maxY = std::max({p[0].y, p[1].y, p[2].y}) / 2;
        x0 = std::max<int64_t>(minX, target.clipX);
        x1 = std::min<int64_t>(maxX, target.clipX + target.clipW);
        y0 = std::max<int64_t>(minY, target.clipY);
        y1 = std::min<int64_t>(maxY, target.clipY + target.clipH);
        if (x1 <= x0 || y1 <= y0) return false;

        const bool clockwise = area > 0;
        const int64_t sign = clockwise ? 1 : -1;
        area *= sign;
        // Edge k is the one facing corner k; its value is corner k's weight times the area.
        const Point& p0 = p[0];
        const Point& p1 = p[1];
        const Point& p2 = p[2];
        const int64_t sx[3] = {(p1.y - p2.y) * 2 * sign, (p2.y - p0.y) * 2 * sign, (p0.y - p1.y) * 2 * sign};
        const int64_t sy[3] = {(p2.x - p1.x) * 2 * sign, (p0.x - p2.x) * 2 * sign, (p1.x - p0.x) * 2 * sign};
        const int64_t cx = x0 * 2 + 1, cy = y0 * 2 + 1;  // pixel centres
        const int64_t r[3] = {Cross(p1, p2, cx, cy) * sign, Cross(p2, p0, cx, cy) * sign,
                              Cross(p0, p1, cx, cy) * sign};
        for (int k = 0; k < 3; ++k) {
            stepX[k] = sx[k];
            stepY[k] = sy[k];
            row[k] = r[k];
        }
        edge[0].Setup(row[0], IsTopLeft(p1, p2, clockwise) ? 0 : 1, stepX[0], stepY[0]);
        edge[1].Setup(row[1], IsTopLeft(p2, p0, clockwise) ? 0 : 1, stepX[1], stepY[1]);
        edge[2].Setup(row[2], IsTopLeft(p0, p1, clockwise) ? 0 : 1, stepX[2], stepY[2]);
        return true;
    }
    // The next row's run [lo, hi] from the clip's left column x0 (empty when lo > hi).
    void NextRow(int64_t& lo, int64_t& hi) {
        lo = 0;
        hi = x1 - x0 - 1;
        for (const EdgeCut& e : edge) e.Clip(lo, hi);
        for (EdgeCut& e : edge) e.NextRow();
    }
};

}  // namespace

bool TriangleRuns(const FillSurface32& target, const SDL_Vertex& va, const SDL_Vertex& vb,
                  const SDL_Vertex& vc, RunFn fn, void* ctx) {
    if (!TriangleInReach(va, vb, vc)) return false;
    Shape shape;
    if (!shape.Setup(target, va, vb, vc)) return true;
    for (int64_t y = shape.y0; y < shape.y1; ++y) {
        int64_t lo = 0, hi = 0;
        shape.NextRow(lo, hi);
        if (lo <= hi)
            fn(ctx, static_cast<int>(y), static_cast<int>(shape.x0 + lo), static_cast<int>(shape.x0 + hi));
    }
    return true;
}

namespace {

// A triangle's colours laid on its rows: flat, or shaded channel by channel from the corners.
struct Painter {
    const Shape& shape;
    bool uniform, opaque;
    SDL_Color flatColor;
    uint32_t flat;
    double invArea;
    Channel ch[4];
    int64_t rowSum0[4];      // the channels' sums at the shape's first row
    bool levelRows = false;  // shaded only from row to row: every run is one colour
#if defined(__SSE2__)
    bool lanes;
    LaneSteps steps;
#endif

    Painter(const Shape& s, const SDL_Color c[3], bool uniformIn, bool opaqueIn)
        : shape(s), uniform(uniformIn), opaque(opaqueIn), flatColor(c[0]) {
        flat = (uint32_t{c[0].a} << 24) | (uint32_t{c[0].r} << 16) | (uint32_t{c[0].g} << 8) | c[0].b;
        invArea = 1.0 / static_cast<double>(shape.area);
        if (!uniform) {
            const uint8_t rs[3] = {c[0].r, c[1].r, c[2].r}, gs[3] = {c[0].g, c[1].g, c[2].g};
            const uint8_t bs[3] = {c[0].b, c[1].b, c[2].b}, as[3] = {c[0].a, c[1].a, c[2].a};
            ch[0].Setup(shape.row, shape.stepX, shape.stepY, rs, shape.area);
            ch[1].Setup(shape.row, shape.stepX, shape.stepY, gs, shape.area);
            ch[2].Setup(shape.row, shape.stepX, shape.stepY, bs, shape.area);
            ch[3].Setup(shape.row, shape.stepX, shape.stepY, as, shape.area);
            for (int k = 0; k < 4; ++k) rowSum0[k] = ch[k].rowSum;
            levelRows = true;
            for (const Channel& k : ch) levelRows = levelRows && k.run.dq == 0 && k.run.dr == 0;
        }
#if defined(__SSE2__)
        lanes = !uniform && shape.area < c_LaneArea;
        steps = lanes ? LaneSteps(ch, shape.area) : LaneSteps();
#endif
    }
    // The channels at row y (every row's sum is the first row's plus whole steps).
    void AtRow(int64_t y) {
        if (!uniform)
            for (int k = 0; k < 4; ++k) ch[k].rowSum = rowSum0[k] + (y - shape.y0) * ch[k].stepY;
    }
    void NextRow() {
        if (!uniform)
            for (auto& k : ch) k.rowSum += k.stepY;
    }
    // A shaded run whose channels do not change along it: the pixel of its first column, as the
    // shaded paths would lay it on each (the lanes saturate their values to bytes, the rest do not).
    void LevelRun(uint32_t* px, uint32_t* end) const {
        uint32_t v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = ch[k].Value();
#if defined(__SSE2__)
            if (lanes) v[k] = static_cast<uint32_t>(std::clamp<int64_t>(ch[k].run.q, 0, 255));
#endif
        }
        if (opaque) {
            std::fill(px, end, 0xff000000u | (v[0] << 16) | (v[1] << 8) | v[2]);
            return;
        }
        const uint32_t a = v[3];
        if (a == 0) return;
        if (a == 255) {
            std::fill(px, end, (a << 24) | (v[0] << 16) | (v[1] << 8) | v[2]);
            return;
        }
        FlatBlendRun(px, end,
                     SDL_Color{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                               static_cast<uint8_t>(v[2]), static_cast<uint8_t>(a)});
    }
    // Columns [lo, hi] from the clip's left of the row `line` points at, the channels at its row.
    void Run(uint32_t* line, int64_t lo, int64_t hi) {
        uint32_t* px = line + lo;
        uint32_t* const end = line + hi + 1;
        if (uniform) {
            if (opaque)
                std::fill(px, end, flat);
            else
                FlatBlendRun(px, end, flatColor);
            return;
        }
        const int64_t area = shape.area;
        for (auto& k : ch) k.Start(lo, area, invArea);
        if (levelRows) {
            LevelRun(px, end);
            return;
        }
#if defined(__SSE2__)
        if (lanes) {
            if (opaque)
                ShadedRun<false>(px, end, ch, steps);
            else
                ShadedRun<true>(px, end, ch, steps);
            return;
        }
#endif
        for (; px != end; ++px) {
            const uint32_t a = ch[3].Value();
            if (opaque)
                *px = 0xff000000u | (ch[0].Value() << 16) | (ch[1].Value() << 8) | ch[2].Value();
            else if (a != 0)
                *px = Blend(*px, ch[0].Value(), ch[1].Value(), ch[2].Value(), a);
            for (auto& k : ch) k.Next(area);
        }
    }
};

// Whether a triangle of these colours draws anything (SDL's blit skips clear pixels).
bool Drawn(const SDL_Color c[3], bool& uniform, bool& opaque) {
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    uniform = same(c[0], c[1]) && same(c[1], c[2]);
    opaque = c[0].a == 255 && c[1].a == 255 && c[2].a == 255;
    return !(uniform && c[0].a == 0);
}

}  // namespace

bool FillTriangle(const FillSurface32& target, const SDL_Vertex& va, const SDL_Vertex& vb,
                  const SDL_Vertex& vc) {
    if (!TriangleInReach(va, vb, vc)) return false;
    const SDL_Color c[3] = {va.color, vb.color, vc.color};
    bool uniform = false, opaque = false;
    if (!Drawn(c, uniform, opaque)) return true;
    Shape shape;
    if (!shape.Setup(target, va, vb, vc)) return true;

    // Rows before the first with pixels are passed over before any channel is set up: many small
    // triangles have none at all.
    int64_t y = shape.y0, lo = 0, hi = -1;
    for (; y < shape.y1 && lo > hi; ++y) shape.NextRow(lo, hi);
    if (lo > hi) return true;
    --y;  // the row of that first run

    Painter paint(shape, c, uniform, opaque);
    paint.AtRow(y);
    uint32_t* line = target.pixels + y * target.pitch + shape.x0;
    for (bool first = true; y < shape.y1; ++y, line += target.pitch, first = false) {
        if (!first) shape.NextRow(lo, hi);
        if (lo <= hi) paint.Run(line, lo, hi);
        paint.NextRow();
    }
    return true;
}

void FillTriangleRuns(const FillSurface32& target, const SDL_Vertex& va, const SDL_Vertex& vb,
                      const SDL_Vertex& vc, const TriangleRun* runs, size_t count) {
    if (count == 0 || !TriangleInReach(va, vb, vc)) return;
    const SDL_Color c[3] = {va.color, vb.color, vc.color};
    bool uniform = false, opaque = false;
    if (!Drawn(c, uniform, opaque)) return;
    Shape shape;
    if (!shape.Setup(target, va, vb, vc)) return;
    Painter paint(shape, c, uniform, opaque);
    for (size_t i = 0; i < count; ++i) {
        const TriangleRun& r = runs[i];
        paint.AtRow(r.row);
        paint.Run(target.pixels + int64_t{r.row} * target.pitch + shape.x0, r.first - shape.x0,
                  r.last - shape.x0);
    }
}

}  // namespace engine
