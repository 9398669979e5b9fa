/*
 * Checks, measures and loads sound files without decoding them. CheckSoundData picks a container
 * by its leading bytes and walks just enough of its structure to accept or reject it, with MPEG
 * audio as the fallback for unrecognised bytes. LoadAsset is separate from those checks: it finds
 * a file, wraps its bytes with AudioClip::Create, which measures WAVE data, and keeps the clip in
 * a cache for the life of the program.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
// Reads a little-endian 32-bit value; the caller must ensure four bytes at `at`. Going through
// unsigned char keeps bytes of 0x80 and above from being sign-extended into the higher bits.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
}  // namespace

float WavLength(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0.0f;
    uint32_t byteRate = 0;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. The
    // rate comes from the format chunk, so data found before any format gives 0.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 16 <= b.size() && size >= 16)
            byteRate = Le32(b, at + 8 + 8);
        if (b.compare(at, 4, "data") == 0) {
            // A data chunk that claims more than the file holds is measured by the bytes present:
            // 88200 bytes left at 176400 bytes per second give 0.5 seconds.
            uint32_t available = static_cast<uint32_t>(std::min<size_t>(size, b.size() - at - 8));
            return byteRate > 0 ? static_cast<float>(available) / static_cast<float>(byteRate) : 0.0f;
        }
        // Stopping at a size larger than the file also keeps the 32-bit sum below from wrapping
        // round, which could stall the walk.
        if (size > b.size()) break;
        // Chunks are padded to an even length: a chunk of size 5 advances by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return 0.0f;
}

namespace {

Result<> CheckWav(std::string_view b) {
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b, at + 4);
        // The loop condition guarantees at + 8 <= b.size(), so the subtraction cannot wrap. Unlike
        // WavLength, a truncated chunk is an error here.
        if (size > b.size() - at - 8) return Result<>::Fail("a WAVE chunk runs past the end of the file");
        std::string_view id = b.substr(at, 4);
        if (id == "fmt ") {
            if (size < 16) return Result<>::Fail("the WAVE format chunk is too short");
            const auto u16 = [&](size_t k) {
                return static_cast<unsigned>(static_cast<unsigned char>(b[k])) |
                       static_cast<unsigned>(static_cast<unsigned char>(b[k + 1])) << 8;
            };
            const unsigned channels = u16(at + 10);
            const uint32_t rate = Le32(b, at + 12);
            const unsigned bits = u16(at + 22);
            if (channels == 0 || rate == 0 || bits == 0) return Result<>::Fail("the WAVE format is empty");
            format = true;
        } else if (id == "data") {
            if (!format) return Result<>::Fail("WAVE data before its format");
            return Result<>::Ok();
        }
        at += 8 + size + (size & 1);
    }
    return Result<>::Fail("a WAVE file without data");
}

// Length in bytes of the MPEG audio frame whose header is at `at`; 0 when there is none.
size_t MpegFrameLength(std::string_view b, size_t at) {
    if (at + 4 > b.size()) return 0;
    const auto h = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(b[at + k])); };
    if (h(0) != 0xFF || (h(1) & 0xE0) != 0xE0) return 0;
    const unsigned version = (h(1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = (h(1) >> 1) & 3;    // 1: III, 2: II, 3: I
    const unsigned bitrateIndex = h(2) >> 4;
    const unsigned rateIndex = (h(2) >> 2) & 3;
    const unsigned padding = (h(2) >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr unsigned kRates[] = {44100, 48000, 32000};
    // Lower MPEG versions halve or quarter the base rate: index 0 means 44100 Hz in version 1,
    // 22050 in version 2 and 11025 in version 2.5.
    const unsigned rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    static constexpr unsigned kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    const unsigned kbps = kBitrates[version == 3 ? 0 : 1][3 - layer][bitrateIndex];
    if (layer == 3) return (12 * kbps * 1000 / rate + padding) * 4;
    const unsigned factor = layer == 1 && version != 3 ? 72 : 144;
    return factor * kbps * 1000 / rate + padding;
}

Result<> CheckMpeg(std::string_view b) {
    size_t at = 0;
    if (b.substr(0, 3) == "ID3" && b.size() >= 10) {
        size_t tag = 0;
        // The tag size holds seven bits per byte: 00 00 02 01 is 2 * 128 + 1 = 257, which puts the
        // first frame at 267, or at 277 when the flag for a 10-byte footer is set.
        for (size_t k = 6; k < 10; ++k) tag = tag << 7 | (static_cast<unsigned char>(b[k]) & 0x7F);
        at = 10 + tag + ((static_cast<unsigned char>(b[5]) & 0x10) ? 10 : 0);
    }
    const size_t first = MpegFrameLength(b, at);
    if (first == 0) return Result<>::Fail("no MPEG audio frame");
    // The sync pattern can turn up by chance in other data, so one matching header is not enough;
    // the computed length must lead to a second header or exactly to the end.
    if (at + first == b.size() || MpegFrameLength(b, at + first) > 0) return Result<>::Ok();
    return Result<>::Fail("an MPEG audio frame not followed by another");
}

}  // namespace

Result<> CheckSoundData(std::string_view b) {
    if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE") return CheckWav(b);
    if (b.substr(0, 4) == "OggS") {
        // Version 0, then a page header of 27 bytes and its segment table.
        if (b.size() < 27 || b[4] != 0) return Result<>::Fail("a damaged Ogg page");
        const size_t segments = static_cast<unsigned char>(b[26]);
        if (b.size() < 27 + segments) return Result<>::Fail("a damaged Ogg page");
        size_t body = 0;
        // The page body is the sum of the segment table: entries 255, 255 and 10 make 520 bytes,
        // so the file needs at least 27 + 3 + 520.
        for (size_t k = 0; k < segments; ++k) body += static_cast<unsigned char>(b[27 + k]);
        if (b.size() < 27 + segments + body)
            return Result<>::Fail("an Ogg page runs past the end of the file");
        return Result<>::Ok();
    }
    return CheckMpeg(b);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->bytes = std::move(bytes);
    clip->length = WavLength(clip->bytes);
    return clip;
}

}  // namespace engine

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

bool LoadAsset(std::string_view path, std::shared_ptr<AudioClip>& out) {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<AudioClip>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return out = it->second, true;
    // The first extension that loads wins, so a .wav hides an .mp3 of the same name. The empty one
    // comes last and lets a path carry its own extension. Failures are not cached, so a missing
    // clip is looked up again on each call.
    for (const char* ext : {".wav", ".ogg", ".mp3", ""}) {
        if (auto bytes = Resources::LoadText(key + ext)) {
            size_t slash = key.rfind('/');
            out = AudioClip::Create(slash == std::string::npos ? key : key.substr(slash + 1),
                                    std::move(*bytes));
            if (std::string_view(ext) == ".mp3") out->format = AudioClip::eFormat::Mpeg;
            cache->emplace(key, out);
            return true;
        }
    }
    Log::Error("Audio: no clip " + key);
    return false;
}

}  // namespace engine
