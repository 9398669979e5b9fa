#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// The same in eight 16-bit lanes: x * 0x8081 >> 23 is x / 255 rounded down for every 16-bit x.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Four ARGB pixels laid over four as SDL's blit blends a picture with alpha: each channel weighted
// by the source alpha (the alpha channel by 255) and shifted down by 8 rather than divided by 255;
// clear source pixels leave the target, opaque ones replace it.
inline __m128i PixelAlphaFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0), full = _mm_set1_epi16(255);
    auto two = [&](__m128i s16, __m128i d16) {
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i mult = _mm_or_si128(_mm_andnot_si128(alphaMask, a), alphaLane);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, mult), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8));
    };
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
    const __m128i out = _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    return _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), out),
                        _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}
#endif

}  // namespace engine
