/*
 * Builds one silent MP3 frame, a four-byte header followed by zeros, and repeats it to fill the
 * time.
 */
#include "tools/downloadtree/SilentMp3.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int c_samplesPerFrame = 1152;
constexpr int c_sampleRate = 44100;
// 144 * 128000 / 44100, without padding.
constexpr int c_frameBytes = 417;

}  // namespace

std::string SilentMp3(double seconds) {
    // One second gives 44100 / 1152 = 38.28, so 38 frames or 15846 bytes; zero seconds still gives
    // one frame.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * c_sampleRate / c_samplesPerFrame)));
    std::string frame(c_frameBytes, '\0');
    // Sync, MPEG-1, Layer III, no CRC; 128 kbit/s, 44.1 kHz, no padding; mono.
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    std::string out;
    out.reserve(static_cast<size_t>(frames) * c_frameBytes);
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}
