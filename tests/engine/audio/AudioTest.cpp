#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/PresentationTest.h"

using namespace engine;

namespace {
// A RIFF WAVE file of `seconds` of 16-bit mono silence at `rate`.
std::string Wav(float seconds, uint32_t rate = 8000) {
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

using AudioTest = PresentationTest;
}  // namespace

TEST_F(AudioTest, ClipLengthFromTheFile) {
    EXPECT_NEAR(AudioClip::Create("a", Wav(0.5f))->length, 0.5f, 1e-4f);
    EXPECT_EQ(AudioClip::Create("b", "not a wave")->length, 0.0f);
    // A data size past the end of the file counts only what is there.
    std::string cut = Wav(1.0f).substr(0, 44 + 8000);
    EXPECT_NEAR(AudioClip::Create("c", cut)->length, 0.5f, 1e-4f);
}

TEST_F(AudioTest, NullBackendRecordsPlaysAndEnds) {
    AudioSystem& audio = presentation->Audio();
    ASSERT_FALSE(audio.HasDevice());
    auto* src = GameObject::Create("bgm")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("bgm01", Wav(0.2f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(5);
    EXPECT_TRUE(src->isPlaying());
    Frames(2);  // past 0.2 s
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->volume = 0.8f;
    src->Play();
    src->PlayOneShot(AudioClip::Create("se01", Wav(0.1f)), 0.5f);
    Frames(30);
    EXPECT_TRUE(src->isPlaying());
    src->FadeTo(0.0f, 0.5f, true);
    Frames(8);
    EXPECT_NEAR(src->volume, 0.8f * (1 - 8.0f / 15), 1e-3f);
    Frames(8);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume, 0.0f);

    ASSERT_EQ(audio.Log().size(), 4u);
    EXPECT_EQ(audio.Log()[0].clip, "bgm01");
    EXPECT_EQ(audio.Log()[1].event, AudioSystem::eEvent::Play);
    EXPECT_TRUE(audio.Log()[1].loop);
    EXPECT_EQ(audio.Log()[2].event, AudioSystem::eEvent::PlayOneShot);
    EXPECT_FLOAT_EQ(audio.Log()[2].volume, 0.4f);
    EXPECT_EQ(audio.Log()[3].event, AudioSystem::eEvent::Stop);
}

TEST_F(AudioTest, DummyDeviceOpensAndPlays) {
    AudioSystem& audio = presentation->Audio();
    if (!audio.Open(true)) GTEST_SKIP() << "no audio driver";
    auto* src = GameObject::Create("se")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("se02", Wav(0.3f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(audio.Log().back().clip, "se02");
    src->Stop();
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
}
