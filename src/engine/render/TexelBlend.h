#pragma once

// The per-pixel arithmetic of SDL's generated blits of ARGB8888 onto ARGB8888, which its textured
// triangles share: a texel modulated by a colour, then blended over the target or replacing it.
// The mode is a template argument, so each row runs one straight loop; rows under one colour go
// four texels at a time.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/render/PixelMath.h"

namespace engine::texel {

// A modulating colour, one byte a channel.
struct Mod {
    uint32_t r = 255, g = 255, b = 255, a = 255;
};

template <bool kBlend, bool kModColor, bool kModAlpha>
inline uint32_t Over(uint32_t s, uint32_t d, const Mod& m) {
    uint32_t r = (s >> 16) & 0xffu, g = (s >> 8) & 0xffu, b = s & 0xffu, a = s >> 24;
    if constexpr (kModColor) {
        r = Div255(r * m.r);
        g = Div255(g * m.g);
        b = Div255(b * m.b);
    }
    if constexpr (kModAlpha) a = Div255(a * m.a);
    if constexpr (kBlend) {
        const uint32_t inv = 255 - a;
        r = Div255(r * a) + Div255(((d >> 16) & 0xffu) * inv);
        g = Div255(g * a) + Div255(((d >> 8) & 0xffu) * inv);
        b = Div255(b * a) + Div255((d & 0xffu) * inv);
        a = a + Div255((d >> 24) * inv);
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Two texels in 16-bit lanes over two target pixels, as Over does them.
template <bool kBlend, bool kMod>
inline __m128i OverTwo(__m128i s, __m128i d, __m128i mod) {
    if constexpr (kMod) s = Div255x8(_mm_mullo_epi16(s, mod));
    if constexpr (!kBlend) {
        return s;
    } else {
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // The colours are multiplied by the alpha, the alpha by 255 (itself).
        const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const __m128i premul = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_srli_epi16(alphaLane, 8));
        const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
        return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, premul)), Div255x8(_mm_mullo_epi16(d, inv)));
    }
}
#endif

// n texels under one colour onto n target pixels.
template <bool kBlend, bool kModColor, bool kModAlpha>
void OverRow(uint32_t* dst, const uint32_t* src, int n, const Mod& m) {
    if constexpr (!kBlend && !kModColor && !kModAlpha) {
        std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    } else {
        int i = 0;
#if defined(__SSE2__)
        constexpr bool kMod = kModColor || kModAlpha;
        const __m128i zero = _mm_setzero_si128();
        // Unmodulated lanes multiply by 255 and divide it out again, exactly.
        const __m128i mod =
            _mm_set_epi16(static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                          static_cast<short>(m.b), static_cast<short>(m.a), static_cast<short>(m.r),
                          static_cast<short>(m.g), static_cast<short>(m.b));
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            if constexpr (kBlend) {
                // A clear texel leaves the target as it is, modulated or not; an opaque one
                // without a mod replaces it: the arithmetic gives exactly that.
                const __m128i a = _mm_srli_epi32(s, 24);
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
                if constexpr (!kMod) {
                    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                        continue;
                    }
                }
            }
            __m128i dl = zero, dh = zero;
            if constexpr (kBlend) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
                dl = _mm_unpacklo_epi8(d, zero);
                dh = _mm_unpackhi_epi8(d, zero);
            }
            const __m128i out = _mm_packus_epi16(OverTwo<kBlend, kMod>(_mm_unpacklo_epi8(s, zero), dl, mod),
                                                 OverTwo<kBlend, kMod>(_mm_unpackhi_epi8(s, zero), dh, mod));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
        }
#endif
        for (; i < n; ++i) dst[i] = Over<kBlend, kModColor, kModAlpha>(src[i], dst[i], m);
    }
}

// Calls f(blend, modColor, modAlpha) with the three as std::bool_constant, so its body is made
// once for each mode.
template <class F>
void WithMode(bool blend, bool modColor, bool modAlpha, F&& f) {
    auto alpha = [&](auto b, auto c) {
        if (modAlpha)
            f(b, c, std::true_type{});
        else
            f(b, c, std::false_type{});
    };
    auto color = [&](auto b) {
        if (modColor)
            alpha(b, std::true_type{});
        else
            alpha(b, std::false_type{});
    };
    if (blend)
        color(std::true_type{});
    else
        color(std::false_type{});
}

}  // namespace engine::texel
