#include "engine/render/TextureCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PixelMath.h"
#include "engine/render/RowBands.h"
#include "engine/render/TexelBlend.h"

namespace engine {

namespace {

// The blits SDL picks for ARGB8888 onto ARGB8888.
enum class eOp {
    Copy,           // no blending, no mod: the pixels as they are
    PixelAlpha,     // unscaled blend without mod: its MMX blit, shifting by 8
    Modulate,       // no blending, with mod: the generated blit
    ModulateBlend,  // blending scaled, or with mod: the generated blit, dividing by 255
};

struct Kernel {
    eOp op = eOp::Copy;
    uint32_t mr = 255, mg = 255, mb = 255, ma = 255;
};

inline uint32_t ModulateOne(const Kernel& k, uint32_t s) {
    const uint32_t r = Div255(((s >> 16) & 0xffu) * k.mr), g = Div255(((s >> 8) & 0xffu) * k.mg);
    const uint32_t b = Div255((s & 0xffu) * k.mb), a = Div255((s >> 24) * k.ma);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t BlendOne(const Kernel& k, uint32_t s, uint32_t d) {
    s = ModulateOne(k, s);
    const uint32_t a = s >> 24, inv = 255 - a;
    // A colour times 255 over 255 is itself, so opaque pixels need no test of their own.
    const uint32_t r = Div255(((s >> 16) & 0xffu) * a) + Div255(((d >> 16) & 0xffu) * inv);
    const uint32_t g = Div255(((s >> 8) & 0xffu) * a) + Div255(((d >> 8) & 0xffu) * inv);
    const uint32_t b = Div255((s & 0xffu) * a) + Div255((d & 0xffu) * inv);
    const uint32_t oa = a + Div255((d >> 24) * inv);
    return (oa << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t PixelAlphaOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t inv = 255 - a;
    const uint32_t oa = ((a * 255) >> 8) + (((d >> 24) * inv) >> 8);
    const uint32_t r = ((((s >> 16) & 0xffu) * a) >> 8) + ((((d >> 16) & 0xffu) * inv) >> 8);
    const uint32_t g = ((((s >> 8) & 0xffu) * a) >> 8) + ((((d >> 8) & 0xffu) * inv) >> 8);
    const uint32_t b = (((s & 0xffu) * a) >> 8) + (((d & 0xffu) * inv) >> 8);
    return (oa << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels in 16-bit lanes, as the generated blit: mod, premultiply, blend.
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, bool blend) {
    s = Div255x8(_mm_mullo_epi16(s, mod));
    if (!blend) return s;
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i a = SpreadAlpha(s);
    const __m128i premul =
        _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), a), alphaLane);
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, premul)), Div255x8(_mm_mullo_epi16(d, inv)));
}

#endif

// The generated blit's blend in two halves: a source pixel modulated and premultiplied by its
// alpha (kept), then laid over the target. Rows stretched from one source row share the first.
inline uint32_t PremultiplyOne(const Kernel& k, uint32_t s) {
    s = ModulateOne(k, s);
    const uint32_t a = s >> 24;
    return (a << 24) | (Div255(((s >> 16) & 0xffu) * a) << 16) | (Div255(((s >> 8) & 0xffu) * a) << 8) |
           Div255((s & 0xffu) * a);
}

inline uint32_t OverOne(uint32_t p, uint32_t d) {
    const uint32_t inv = 255 - (p >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((p >> shift) & 0xffu) + Div255(((d >> shift) & 0xffu) * inv)) << shift;
    return out;
}

void PremultiplyRow(const Kernel& k, uint32_t* row, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod =
        _mm_set_epi16(static_cast<short>(k.ma), static_cast<short>(k.mr), static_cast<short>(k.mg),
                      static_cast<short>(k.mb), static_cast<short>(k.ma), static_cast<short>(k.mr),
                      static_cast<short>(k.mg), static_cast<short>(k.mb));
    const __m128i alphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto two = [&](__m128i s) {
        s = Div255x8(_mm_mullo_epi16(s, mod));
        const __m128i premul = _mm_or_si128(_mm_andnot_si128(alphaMask, SpreadAlpha(s)), alphaLane);
        return Div255x8(_mm_mullo_epi16(s, premul));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                         _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero)), two(_mm_unpackhi_epi8(s, zero))));
    }
#endif
    for (; i < n; ++i) row[i] = PremultiplyOne(k, row[i]);
}

// Premultiplied pixels over the target: clear ones leave it, opaque ones replace it.
void OverRow(uint32_t* dst, const uint32_t* pre, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pre + i));
        const int alpha = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), zero));
        if (alpha == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_set1_epi32(255))) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), p);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i plo = _mm_unpacklo_epi8(p, zero), phi = _mm_unpackhi_epi8(p, zero);
        const __m128i lo = _mm_add_epi16(
            plo,
            Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, SpreadAlpha(plo)))));
        const __m128i hi = _mm_add_epi16(
            phi,
            Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, SpreadAlpha(phi)))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) dst[i] = OverOne(pre[i], dst[i]);
}

// One row: n source pixels onto n target pixels.
void RunRow(const Kernel& k, uint32_t* dst, const uint32_t* src, int n) {
    if (k.op == eOp::Copy) {
        std::memcpy(dst, src, static_cast<size_t>(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if (k.op == eOp::PixelAlpha) {
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            // Clear source pixels leave the target unread.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), PixelAlphaFour(s, d));
        }
    } else {
        const __m128i mod =
            _mm_set_epi16(static_cast<short>(k.ma), static_cast<short>(k.mr), static_cast<short>(k.mg),
                          static_cast<short>(k.mb), static_cast<short>(k.ma), static_cast<short>(k.mr),
                          static_cast<short>(k.mg), static_cast<short>(k.mb));
        const bool blend = k.op == eOp::ModulateBlend;
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i out = _mm_packus_epi16(
                BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, blend),
                BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, blend));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
        }
    }
#endif
    switch (k.op) {
        case eOp::PixelAlpha:
            for (; i < n; ++i) dst[i] = PixelAlphaOne(src[i], dst[i]);
            break;
        case eOp::Modulate:
            for (; i < n; ++i) dst[i] = ModulateOne(k, src[i]);
            break;
        case eOp::ModulateBlend:
            for (; i < n; ++i) dst[i] = BlendOne(k, src[i], dst[i]);
            break;
        case eOp::Copy:
            break;
    }
}

struct IntRect {
    int x, y, w, h;
};

// SDL_IntersectRect, down to the sizes it leaves behind for rects that miss each other.
IntRect Intersect(const IntRect& a, const IntRect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {a.x, a.y, 0, 0};
    IntRect r;
    r.x = std::max(a.x, b.x);
    r.w = std::min(a.x + a.w, b.x + b.w) - r.x;
    r.y = std::max(a.y, b.y);
    r.h = std::min(a.y + a.h, b.y + b.h) - r.y;
    return r;
}

// A straight blit of w x h pixels from (sx, sy) of a picture of srcW x srcH, clipped as SDL_UpperBlit
// clips; `pick` maps the picture's pixels to the source (the identity, or an intermediate stretch).
template <typename Pick>
void StraightBlit(const FillSurface32& t, int srcW, int srcH, int sx, int sy, int dx, int dy, int w, int h,
                  const Kernel& k, Pick&& pick) {
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    w = std::min(w, srcW - sx);
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    h = std::min(h, srcH - sy);
    int d = t.clipX - dx;
    if (d > 0) {
        w -= d;
        dx += d;
        sx += d;
    }
    d = dx + w - t.clipX - t.clipW;
    if (d > 0) w -= d;
    d = t.clipY - dy;
    if (d > 0) {
        h -= d;
        dy += d;
        sy += d;
    }
    d = dy + h - t.clipY - t.clipH;
    if (d > 0) h -= d;
    if (w <= 0 || h <= 0) return;
    pick(sx, sy, w, h, dx, dy, k);
}

thread_local std::vector<uint32_t> t_Row;
thread_local std::vector<int> t_Cols;
thread_local std::vector<uint32_t> t_Span;

// Stretched rows [first, end) of a picture w wide, row j from source row rowOf(j) through the column
// map `cols`. A row that replaces the target from the same source row as the one above it is a copy
// of that one. Bands of rows share the work out among threads: every row is worked out on its own,
// so the bands give the same pixels.
template <typename RowOf, typename SrcRow, typename OutRow, typename Skip>
void StretchRows(const Kernel& k, int w, int first, int end, const int* cols, RowOf&& rowOf, SrcRow&& srcRow,
                 OutRow&& outRow, Skip&& skip) {
    if (first >= end) return;
    const bool replaces = k.op == eOp::Copy || k.op == eOp::Modulate;
    const bool premultiplied = k.op == eOp::ModulateBlend;
    // The source columns a row reads.
    const auto [firstCol, lastCol] = std::minmax_element(cols, cols + w);
    const int from = w > 0 ? *firstCol : 0, span = w > 0 ? *lastCol - from + 1 : 0;
    auto band = [&](int a, int b) {
        t_Row.resize(static_cast<size_t>(w));
        int lastY = -1;
        const uint32_t* last = nullptr;
        for (int j = a; j < b; ++j) {
            const int y = rowOf(j);
            if (skip(j)) {
                // The row above is no longer a copy to take.
                if (replaces) lastY = -1;
                continue;
            }
            uint32_t* o = outRow(j);
            if (replaces && y == lastY) {
                std::memcpy(o, last, static_cast<size_t>(w) * 4);
                continue;
            }
            if (premultiplied) {
                // The source row modulated and premultiplied once for every target row it lands on.
                if (y != lastY) {
                    const uint32_t* s = srcRow(y);
                    if (span <= w) {
                        // Widened: each source pixel once, then picked.
                        t_Span.assign(s + from, s + from + span);
                        PremultiplyRow(k, t_Span.data(), span);
                        for (int i = 0; i < w; ++i)
                            t_Row[static_cast<size_t>(i)] = t_Span[static_cast<size_t>(cols[i] - from)];
                    } else {
                        for (int i = 0; i < w; ++i) t_Row[static_cast<size_t>(i)] = s[cols[i]];
                        PremultiplyRow(k, t_Row.data(), w);
                    }
                    lastY = y;
                }
                OverRow(o, t_Row.data(), w);
                continue;
            }
            const uint32_t* s = srcRow(y);
            for (int i = 0; i < w; ++i) t_Row[static_cast<size_t>(i)] = s[cols[i]];
            RunRow(k, o, t_Row.data(), w);
            lastY = y;
            last = o;
        }
    };
    RowBands::Run(first, end, int64_t{w} * (end - first), band);
}

// The rows j of [0, h) whose target row dy + j lies in the window.
std::pair<int, int> WindowRows(const RowWindow& rows, int dy, int h) {
    return {std::clamp(rows.first - dy, 0, h), std::clamp(rows.end - dy, 0, h)};
}

// The source offset of a nearest-pixel stretch's n-th pixel: 16.16 steps from half a step in,
// wrapping as SDL's do.
inline int Stretched(uint32_t inc, int n) {
    return static_cast<int>((inc / 2 + static_cast<uint32_t>(n) * inc) >> 16);
}

// Whether columns [x, x + w) of target row y lie in one hidden rect.
bool RowHidden(const HiddenRects& hidden, int y, int x, int w) {
    for (int i = 0; i < hidden.count; ++i) {
        const PixelRect& r = hidden.rects[i];
        if (y >= r.y && y < r.y + r.h && x >= r.x && x + w <= r.x + r.w) return true;
    }
    return false;
}

}  // namespace

bool CopyRect(const FillSurface32& t, int surfaceW, int surfaceH, const CopySource& src, int srcX, int srcY,
              int srcW, int srcH, int dstX, int dstY, int dstW, int dstH, CopyMode mode,
              const HiddenRects& hidden, PixelRect* written, int flip, RowWindow rows) {
    if (written) *written = PixelRect{};
    // SDL's stretches step in 16.16 from an int shifted by 16, and refuse sizes past 16 bits.
    if (srcW <= 0 || srcH <= 0 || srcW >= 32768 || srcH >= 32768 || dstW > 65535 || dstH > 65535)
        return false;
    if (t.clipW <= 0 || t.clipH <= 0) return true;
    const bool modded = (mode.r & mode.g & mode.b) != 255 || mode.a != 255;
    Kernel k;
    k.mr = mode.r;
    k.mg = mode.g;
    k.mb = mode.b;
    k.ma = mode.a;
    const eOp straightOp =
        !mode.blend ? (modded ? eOp::Modulate : eOp::Copy) : (modded ? eOp::ModulateBlend : eOp::PixelAlpha);
    auto row = [&](int y) { return src.pixels + static_cast<size_t>(y) * static_cast<size_t>(src.pitch); };
    auto out = [&](int x, int y) {
        return t.pixels + static_cast<size_t>(y) * static_cast<size_t>(t.pitch) + x;
    };

    if (srcW == dstW && srcH == dstH && flip == 0) {
        k.op = straightOp;
        StraightBlit(t, src.width, src.height, srcX, srcY, dstX, dstY, srcW, srcH, k,
                     [&](int sx, int sy, int w, int h, int dx, int dy, const Kernel& kk) {
                         if (written) *written = PixelRect{dx, dy, w, h};
                         auto band = [&](int first, int end) {
                             for (int j = first; j < end; ++j)
                                 if (!RowHidden(hidden, dy + j, dx, w))
                                     RunRow(kk, out(dx, dy + j), row(sy + j) + sx, w);
                         };
                         const auto [first, end] = WindowRows(rows, dy, h);
                         RowBands::Run(first, end, int64_t{w} * (end - first), band);
                     });
        return true;
    }
    if (dstW <= 0 || dstH <= 0) return true;

    const auto incX = static_cast<uint32_t>((srcW << 16) / dstW);
    const auto incY = static_cast<uint32_t>((srcH << 16) / dstH);
    if (flip != 0 || dstX < 0 || dstY < 0 || dstX + dstW > surfaceW || dstY + dstH > surfaceH) {
        // Flipped, or partly off the surface: stretched whole into a picture of the rect's size
        // (mirrored), then blitted.
        const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
        k.op = straightOp;
        StraightBlit(t, dstW, dstH, 0, 0, dstX, dstY, dstW, dstH, k,
                     [&](int sx, int sy, int w, int h, int dx, int dy, const Kernel& kk) {
                         if (written) *written = PixelRect{dx, dy, w, h};
                         t_Cols.resize(static_cast<size_t>(w));
                         for (int i = 0; i < w; ++i)
                             t_Cols[static_cast<size_t>(i)] =
                                 srcX + Stretched(incX, flipX ? dstW - 1 - (sx + i) : sx + i);
                         const auto [first, end] = WindowRows(rows, dy, h);
                         StretchRows(
                             kk, w, first, end, t_Cols.data(),
                             [&](int j) { return Stretched(incY, flipY ? dstH - 1 - (sy + j) : sy + j); },
                             [&](int y) { return row(srcY + y); }, [&](int j) { return out(dx, dy + j); },
                             [&](int j) { return RowHidden(hidden, dy + j, dx, w); });
                     });
        return true;
    }

    // Stretched in place: the rects clipped in doubles and rounded, as SDL_BlitScaled does.
    const double scaleW = static_cast<double>(dstW) / srcW, scaleH = static_cast<double>(dstH) / srcH;
    double dx0 = dstX, dy0 = dstY, dx1 = dx0 + dstW, dy1 = dy0 + dstH;
    double sx0 = srcX, sy0 = srcY, sx1 = sx0 + srcW, sy1 = sy0 + srcH;
    if (sx0 < 0) {
        dx0 -= sx0 * scaleW;
        sx0 = 0;
    }
    if (sx1 > src.width) {
        dx1 -= (sx1 - src.width) * scaleW;
        sx1 = src.width;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleH;
        sy0 = 0;
    }
    if (sy1 > src.height) {
        dy1 -= (sy1 - src.height) * scaleH;
        sy1 = src.height;
    }
    dx0 -= t.clipX;
    dx1 -= t.clipX;
    dy0 -= t.clipY;
    dy1 -= t.clipY;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > t.clipW) {
        sx1 -= (dx1 - t.clipW) / scaleW;
        dx1 = t.clipW;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > t.clipH) {
        sy1 -= (dy1 - t.clipH) / scaleH;
        dy1 = t.clipH;
    }
    dx0 += t.clipX;
    dx1 += t.clipX;
    dy0 += t.clipY;
    dy1 += t.clipY;
    IntRect fs{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
               static_cast<int>(std::round(sx1 - sx0)), static_cast<int>(std::round(sy1 - sy0))};
    IntRect fd{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
               static_cast<int>(std::round(dx1 - dx0)), static_cast<int>(std::round(dy1 - dy0))};
    fs = Intersect(IntRect{0, 0, src.width, src.height}, fs);
    fd = Intersect(IntRect{t.clipX, t.clipY, t.clipW, t.clipH}, fd);
    if (fd.w <= 0 || fd.h <= 0 || fs.w <= 0 || fs.h <= 0) return true;

    k.op = !mode.blend ? (modded ? eOp::Modulate : eOp::Copy) : eOp::ModulateBlend;
    const auto stepX = static_cast<uint32_t>((fs.w << 16) / fd.w);
    const auto stepY = static_cast<uint32_t>((fs.h << 16) / fd.h);
    if (written) *written = PixelRect{fd.x, fd.y, fd.w, fd.h};
    t_Cols.resize(static_cast<size_t>(fd.w));
    for (int i = 0; i < fd.w; ++i) t_Cols[static_cast<size_t>(i)] = fs.x + Stretched(stepX, i);
    const auto [first, end] = WindowRows(rows, fd.y, fd.h);
    StretchRows(
        k, fd.w, first, end, t_Cols.data(), [&](int j) { return Stretched(stepY, j); },
        [&](int y) { return row(fs.y + y); }, [&](int j) { return out(fd.x, fd.y + j); },
        [&](int j) { return RowHidden(hidden, fd.y + j, fd.x, fd.w); });
    return true;
}

namespace {

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A value linear along the row, divided by the area: quotient and remainder stepped per pixel.
struct Stepped {
    int64_t q = 0, r = 0, dq = 0, dr = 0;
    void Start(int64_t value, int64_t step, int64_t area) {
        q = FloorDiv(value, area);
        r = value - q * area;
        dq = FloorDiv(step, area);
        dr = step - dq * area;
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

struct Corner {
    int32_t x, y;
};

int32_t Cross(Corner a, Corner b, int32_t cx, int32_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool IsTopLeft(Corner a, Corner b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A triangle as SDL's blit takes it: corners snapped to whole pixels and doubled, texture corners in
// pixels stepped back from the far edges, the signed doubled area.
struct TriangleSetup {
    Corner d[3], s[3];
    int32_t area = 0;
    SDL_Color c[3];
};

enum class eSetup { Draw, Nothing, LeftToSdl };

eSetup SetUp(const CopySource& src, const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
             TriangleSetup& t) {
    const SDL_Vertex* v[3] = {&va, &vb, &vc};
    // Within this reach SDL's 32-bit edge values cannot overflow.
    for (const SDL_Vertex* p : v)
        if (!(std::fabs(p->position.x) < 4096.0f && std::fabs(p->position.y) < 4096.0f))
            return eSetup::LeftToSdl;
    for (int i = 0; i < 3; ++i) {
        t.d[i] = {static_cast<int32_t>(v[i]->position.x) * 2, static_cast<int32_t>(v[i]->position.y) * 2};
        t.s[i] = {static_cast<int32_t>(v[i]->tex_coord.x * static_cast<float>(src.width)),
                  static_cast<int32_t>(v[i]->tex_coord.y * static_cast<float>(src.height))};
        t.c[i] = v[i]->color;
    }
    t.area = Cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y);
    if (t.area == 0) return eSetup::Nothing;
    // Texture corners on the far edge step back one pixel, as SDL's do.
    const int32_t maxX = std::max({t.s[0].x, t.s[1].x, t.s[2].x}),
                  minX = std::min({t.s[0].x, t.s[1].x, t.s[2].x});
    const int32_t maxY = std::max({t.s[0].y, t.s[1].y, t.s[2].y}),
                  minY = std::min({t.s[0].y, t.s[1].y, t.s[2].y});
    for (Corner& k : t.s) {
        if (maxX > minX && k.x == maxX) --k.x;
        if (maxY > minY && k.y == maxY) --k.y;
    }
    // SDL would read past the texture from these.
    for (const Corner& k : t.s)
        if (k.x < 0 || k.y < 0 || k.x >= src.width || k.y >= src.height) return eSetup::LeftToSdl;
    // SDL keeps a corner's texture coordinate times the area in 32 bits: past that its picture breaks.
    const int64_t area = std::abs(t.area);
    if (int64_t{t.s[2].x} * area > INT32_MAX || int64_t{t.s[2].y} * area > INT32_MAX)
        return eSetup::LeftToSdl;
    return eSetup::Draw;
}

// The box SDL draws a triangle or rect of doubled corners in: on the surface and inside the clip.
IntRect DrawBox(const FillSurface32& t, int surfaceW, int surfaceH, int32_t x0, int32_t y0, int32_t x1,
                int32_t y1) {
    IntRect rect{x0 >> 1, y0 >> 1, (x1 - x0) >> 1, (y1 - y0) >> 1};
    rect = Intersect(rect, IntRect{0, 0, surfaceW, surfaceH});
    return Intersect(rect, IntRect{t.clipX, t.clipY, t.clipW, t.clipH});
}

// The rows of a rect inside a window.
IntRect InWindow(const IntRect& rect, const RowWindow& rows) {
    const int y0 = std::max(rect.y, rows.first), y1 = std::min(rect.y + rect.h, rows.end);
    return {rect.x, y0, rect.w, std::max(y1 - y0, 0)};
}

texel::Mod ModOf(SDL_Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Texels of a row gathered before they land, so rows under one colour blend four at a time.
thread_local std::vector<uint32_t> t_Texels;

// The rows of a set-up triangle: each row's run inside the three edges, its texels stepped along
// the row without a division, then laid down in the mode of the template arguments.
template <bool kBlend, bool kModColor, bool kModAlpha, bool kShaded>
void RasterTriangle(const FillSurface32& t, const CopySource& src, const TriangleSetup& ts,
                    const IntRect& rect) {
    const Corner* d = ts.d;
    const Corner* s = ts.s;
    const SDL_Color* c = ts.c;
    const bool clockwise = ts.area > 0;
    const int64_t area = std::abs(ts.area);
    const int64_t sign = clockwise ? 1 : -1;
    // Edge k faces corner k; its value is corner k's weight times the area.
    const int64_t stepX[3] = {(d[1].y - d[2].y) * 2 * sign, (d[2].y - d[0].y) * 2 * sign,
                              (d[0].y - d[1].y) * 2 * sign};
    const int64_t stepY[3] = {(d[2].x - d[1].x) * 2 * sign, (d[0].x - d[2].x) * 2 * sign,
                              (d[1].x - d[0].x) * 2 * sign};
    const int32_t px = rect.x * 2 + 1, py = rect.y * 2 + 1;
    int64_t row[3] = {Cross(d[1], d[2], px, py) * sign, Cross(d[2], d[0], px, py) * sign,
                      Cross(d[0], d[1], px, py) * sign};
    const int64_t least[3] = {IsTopLeft(d[1], d[2], clockwise) ? 0 : 1,
                              IsTopLeft(d[2], d[0], clockwise) ? 0 : 1,
                              IsTopLeft(d[0], d[1], clockwise) ? 0 : 1};
    const int64_t s2x = int64_t{s[2].x} * area, s2y = int64_t{s[2].y} * area;
    const int64_t sxs[2] = {s[0].x - s[2].x, s[1].x - s[2].x}, sys[2] = {s[0].y - s[2].y, s[1].y - s[2].y};
    const int64_t pitch = src.pitch;
    const texel::Mod mod = ModOf(c[0]);
    t_Texels.resize(static_cast<size_t>(std::max(rect.w, 0)));
    uint32_t* texels = t_Texels.data();

    for (int y = 0; y < rect.h; ++y, row[0] += stepY[0], row[1] += stepY[1], row[2] += stepY[2]) {
        // The row's run inside all three edges: x * step >= least - value at the left.
        int64_t lo = 0, hi = rect.w - 1;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            const int64_t need = least[k] - row[k];
            if (stepX[k] > 0)
                lo = std::max(lo, -FloorDiv(-need, stepX[k]));
            else if (stepX[k] < 0)
                hi = std::min(hi, FloorDiv(-need, -stepX[k]));
            else if (need > 0)
                hi = -1;
        }
        if (lo > hi) continue;
        const int n = static_cast<int>(hi - lo + 1);
        const int64_t w0 = row[0] + lo * stepX[0], w1 = row[1] + lo * stepX[1], w2 = row[2] + lo * stepX[2];
        // The texel's place in the source, its column and row remainders carried as they pass the area.
        Stepped u, v;
        u.Start(w0 * sxs[0] + w1 * sxs[1] + s2x, stepX[0] * sxs[0] + stepX[1] * sxs[1], area);
        v.Start(w0 * sys[0] + w1 * sys[1] + s2y, stepX[0] * sys[0] + stepX[1] * sys[1], area);
        int64_t at = v.q * pitch + u.q, ur = u.r, vr = v.r;
        const int64_t step = v.dq * pitch + u.dq;
        for (int i = 0; i < n; ++i) {
            texels[i] = src.pixels[at];
            at += step;
            ur += u.dr;
            vr += v.dr;
            if (ur >= area) ur -= area, at += 1;
            if (vr >= area) vr -= area, at += pitch;
        }
        uint32_t* out =
            t.pixels + static_cast<size_t>(rect.y + y) * static_cast<size_t>(t.pitch) + rect.x + lo;
        if constexpr (!kShaded) {
            texel::OverRow<kBlend, kModColor, kModAlpha>(out, texels, n, mod);
        } else {
            Stepped cr, cg, cb, ca;
            auto start = [&](Stepped& ch, uint8_t a0, uint8_t a1, uint8_t a2) {
                ch.Start(w0 * a0 + w1 * a1 + w2 * a2, stepX[0] * a0 + stepX[1] * a1 + stepX[2] * a2, area);
            };
            start(cr, c[0].r, c[1].r, c[2].r);
            start(cg, c[0].g, c[1].g, c[2].g);
            start(cb, c[0].b, c[1].b, c[2].b);
            start(ca, c[0].a, c[1].a, c[2].a);
            for (int i = 0; i < n; ++i) {
                const texel::Mod m{static_cast<uint32_t>(cr.q), static_cast<uint32_t>(cg.q),
                                   static_cast<uint32_t>(cb.q), static_cast<uint32_t>(ca.q)};
                out[i] = texel::Over<kBlend, kModColor, kModAlpha>(texels[i], out[i], m);
                cr.Next(area);
                cg.Next(area);
                cb.Next(area);
                ca.Next(area);
            }
        }
    }
}

// Source offsets of a rect's texels, one part per column and one per row: for a texture
// coordinate that follows only the screen's x or only its y, floor((s0 * span + (centre - edge) *
// delta) / span) at each pixel centre, as the triangles' weights give it.
bool SplitTexelMap(int64_t s0, int64_t deltaX, int64_t deltaY, int64_t scale, const IntRect& rect, int32_t x0,
                   int32_t y0, int32_t wd, int32_t hd, std::vector<int64_t>& cols,
                   std::vector<int64_t>& rows) {
    if (deltaY == 0) {
        for (int i = 0; i < rect.w; ++i)
            cols[static_cast<size_t>(i)] +=
                scale * FloorDiv(s0 * wd + (2 * (rect.x + i) + 1 - x0) * deltaX, wd);
        return true;
    }
    if (deltaX != 0) return false;
    for (int j = 0; j < rect.h; ++j)
        rows[static_cast<size_t>(j)] += scale * FloorDiv(s0 * hd + (2 * (rect.y + j) + 1 - y0) * deltaY, hd);
    return true;
}

thread_local std::vector<int64_t> t_ColumnTexels, t_RowTexels;

}  // namespace

bool CopyTriangle(const FillSurface32& t, int surfaceW, int surfaceH, const CopySource& src,
                  const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc, bool blend,
                  RowWindow rows) {
    TriangleSetup ts;
    const eSetup setup = SetUp(src, va, vb, vc, ts);
    if (setup != eSetup::Draw) return setup == eSetup::Nothing;
    const SDL_Color* c = ts.c;
    const bool uniform = SameColor(c[0], c[1]) && SameColor(c[1], c[2]);
    const bool modColor =
        !(c[0].r == 255 && c[1].r == 255 && c[2].r == 255 && c[0].g == 255 && c[1].g == 255 &&
          c[2].g == 255 && c[0].b == 255 && c[1].b == 255 && c[2].b == 255);
    const bool modAlpha = !(c[0].a == 255 && c[1].a == 255 && c[2].a == 255);
    const IntRect rect =
        DrawBox(t, surfaceW, surfaceH, std::min({ts.d[0].x, ts.d[1].x, ts.d[2].x}),
                std::min({ts.d[0].y, ts.d[1].y, ts.d[2].y}), std::max({ts.d[0].x, ts.d[1].x, ts.d[2].x}),
                std::max({ts.d[0].y, ts.d[1].y, ts.d[2].y}));
    if (rect.w <= 0 || rect.h <= 0) return true;
    // Every row is worked out from the corners alone, so the window only narrows the rows.
    const IntRect band = InWindow(rect, rows);
    if (band.h <= 0) return true;
    texel::WithMode(blend, modColor, modAlpha, [&](auto b, auto mc, auto ma) {
        if (uniform)
            RasterTriangle<decltype(b)::value, decltype(mc)::value, decltype(ma)::value, false>(t, src, ts,
                                                                                                band);
        else
            RasterTriangle<decltype(b)::value, decltype(mc)::value, decltype(ma)::value, true>(t, src, ts,
                                                                                               band);
    });
    return true;
}

bool CopyTrianglePair(const FillSurface32& t, int surfaceW, int surfaceH, const CopySource& src,
                      const SDL_Vertex* const first[3], const SDL_Vertex* const second[3], bool blend,
                      RowWindow window) {
    TriangleSetup ts[2];
    if (SetUp(src, *first[0], *first[1], *first[2], ts[0]) != eSetup::Draw ||
        SetUp(src, *second[0], *second[1], *second[2], ts[1]) != eSetup::Draw)
        return false;
    const SDL_Color color = ts[0].c[0];
    for (const TriangleSetup& one : ts)
        for (const SDL_Color& k : one.c)
            if (!SameColor(k, color)) return false;
    // The rect's corners, numbered top left 0, top right 1, bottom left 2, bottom right 3.
    int32_t x0 = ts[0].d[0].x, x1 = x0, y0 = ts[0].d[0].y, y1 = y0;
    for (const TriangleSetup& one : ts)
        for (const Corner& k : one.d) {
            x0 = std::min(x0, k.x);
            x1 = std::max(x1, k.x);
            y0 = std::min(y0, k.y);
            y1 = std::max(y1, k.y);
        }
    Corner texel[4] = {};
    bool known[4] = {};
    int missing[2] = {};
    for (int i = 0; i < 2; ++i) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const Corner p = ts[i].d[k];
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
            const int corner = (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
            if (seen & (1 << corner)) return false;
            seen |= 1 << corner;
            const Corner st = ts[i].s[k];
            if (known[corner] && (texel[corner].x != st.x || texel[corner].y != st.y)) return false;
            texel[corner] = st;
            known[corner] = true;
        }
        missing[i] = seen == 0xe ? 0 : seen == 0xd ? 1 : seen == 0xb ? 2 : 3;
    }
    // Each triangle leaves out the corner facing the other's: they meet on a diagonal and cover the
    // rect once, the diagonal's pixels going to one by the edge rule. One texture mapping on both.
    if (missing[0] + missing[1] != 3) return false;
    if (texel[0].x + texel[3].x != texel[1].x + texel[2].x ||
        texel[0].y + texel[3].y != texel[1].y + texel[2].y)
        return false;
    const IntRect whole = DrawBox(t, surfaceW, surfaceH, x0, y0, x1, y1);
    if (whole.w <= 0 || whole.h <= 0) return true;
    // A texture coordinate that follows both of the screen's axes is no rect's.
    if ((texel[1].x != texel[0].x && texel[2].x != texel[0].x) ||
        (texel[1].y != texel[0].y && texel[2].y != texel[0].y))
        return false;
    // Each row's texels are worked out from the corners alone, so the window only narrows the rows.
    const IntRect rect = InWindow(whole, window);
    if (rect.h <= 0) return true;
    std::vector<int64_t>& cols = t_ColumnTexels;
    std::vector<int64_t>& rows = t_RowTexels;
    cols.assign(static_cast<size_t>(rect.w), 0);
    rows.assign(static_cast<size_t>(rect.h), 0);
    const int32_t wd = x1 - x0, hd = y1 - y0;
    if (!SplitTexelMap(texel[0].x, texel[1].x - texel[0].x, texel[2].x - texel[0].x, 1, rect, x0, y0, wd, hd,
                       cols, rows) ||
        !SplitTexelMap(texel[0].y, texel[1].y - texel[0].y, texel[2].y - texel[0].y, src.pitch, rect, x0, y0,
                       wd, hd, cols, rows))
        return false;
    const bool modColor = !(color.r == 255 && color.g == 255 && color.b == 255);
    const bool modAlpha = color.a != 255;
    const texel::Mod mod = ModOf(color);
    t_Texels.resize(static_cast<size_t>(rect.w));
    uint32_t* texels = t_Texels.data();
    texel::WithMode(blend, modColor, modAlpha, [&](auto b, auto mc, auto ma) {
        for (int j = 0; j < rect.h; ++j) {
            const uint32_t* line = src.pixels + rows[static_cast<size_t>(j)];
            // Rows from the same texels gather them once.
            if (j == 0 || rows[static_cast<size_t>(j)] != rows[static_cast<size_t>(j - 1)])
                for (int i = 0; i < rect.w; ++i) texels[i] = line[cols[static_cast<size_t>(i)]];
            uint32_t* out =
                t.pixels + static_cast<size_t>(rect.y + j) * static_cast<size_t>(t.pitch) + rect.x;
            texel::OverRow<decltype(b)::value, decltype(mc)::value, decltype(ma)::value>(out, texels, rect.w,
                                                                                         mod);
        }
    });
    return true;
}

}  // namespace engine
