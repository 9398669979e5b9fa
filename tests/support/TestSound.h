#pragma once

#include <cstdint>
#include <string>

// Sound files for tests, made in memory.
class TestSound {
public:
    // A RIFF WAVE file of `seconds` of 16-bit mono silence at `rate`.
    static std::string Wav(float seconds, uint32_t rate = 8000) {
        auto le = [](std::string& s, uint32_t v, int n) {
            for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        uint32_t data = static_cast<uint32_t>(seconds * static_cast<float>(rate)) * 2;
        std::string s = "RIFF";
        le(s, 36 + data, 4);
        s += "WAVEfmt ";
        le(s, 16, 4);
        le(s, 1, 2);
        le(s, 1, 2);
        le(s, rate, 4);
        le(s, rate * 2, 4);
        le(s, 2, 2);
        le(s, 16, 2);
        s += "data";
        le(s, data, 4);
        s.append(data, '\0');
        return s;
    }

    // `frames` MPEG-1 Layer III frames at 128 kbit/s and 44.1 kHz (417 bytes each), behind an
    // empty ID3v2 tag.
    static std::string Mpeg(int frames = 3) {
        std::string s("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
        for (int i = 0; i < frames; ++i) {
            std::string frame(417, '\0');
            frame[0] = '\xFF';
            frame[1] = '\xFB';
            frame[2] = '\x90';
            frame[3] = '\x64';
            s += frame;
        }
        return s;
    }
};
