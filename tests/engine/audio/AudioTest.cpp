/*
 * Covers sound from bytes to playback: the clip length read from a file, the verdict of
 * CheckSoundData on good and damaged files, and AudioSource driven frame by frame. Sources report
 * to the AudioSystem of the presentation, whose log keeps plays and stops, so playback can be
 * checked without a device. Time moves only through Frames, at 1/30 s a frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/PresentationTest.h"
#include "support/TestSound.h"

using namespace engine;

namespace {
std::string Wav(float seconds) {
    return TestSound::Wav(seconds);
}

using AudioTest = PresentationTest;
}  // namespace

TEST_F(AudioTest, ClipLengthFromTheFile) {
    EXPECT_NEAR(AudioClip::Create("a", Wav(0.5f))->length, 0.5f, 1e-4f);
    // Unreadable bytes still give a clip that can be dereferenced, with length 0.
    EXPECT_EQ(AudioClip::Create("b", "not a wave")->length, 0.0f);
    // A data size past the end of the file counts only what is there.
    std::string cut = Wav(1.0f).substr(0, 44 + 8000);
    // 8000 data bytes after the 44-byte header last 0.5 s, as the generated sound takes 16000
    // bytes per second.
    EXPECT_NEAR(AudioClip::Create("c", cut)->length, 0.5f, 1e-4f);
}

TEST(SoundData, FilesThatReadAsASoundPassAndOthersFail) {
    const std::string wav = Wav(0.2f);
    const std::string mpeg = TestSound::Mpeg();
    // The explicit length keeps the zero byte inside the literal, which would otherwise end the
    // string after "OggS".
    std::string ogg("OggS\0\x02", 6);
    ogg += std::string(20, '\0') + '\x01' + '\x05' + "vorbi";  // one segment of 5 bytes
    const std::string bareMpeg = mpeg.substr(10);
    // The first MPEG frame begins at offset 10 and is 417 bytes long. Alone at the end of the data
    // it passes; with two stray bytes behind it, it is among the bad cases below.
    for (const std::string& good : {wav, mpeg, ogg, bareMpeg, bareMpeg.substr(0, 417)})
        EXPECT_TRUE(CheckSoundData(good)) << good.substr(0, 4);

    // 36 bytes hold the RIFF header and the format chunk but stop before the data chunk.
    std::string noData = wav.substr(0, 36);
    std::string badRate = wav;
    // Bytes 24 to 27 of the wave header are the sample rate.
    badRate[24] = badRate[25] = badRate[26] = badRate[27] = '\0';
    std::string badFrame = mpeg;
    badFrame[10 + 2] = '\xF0';  // bitrate index 15
    // The Ogg page cut to 30 bytes keeps its 28-byte header and only 2 of the 5 bytes its segment
    // table announces.
    const std::string bad[] = {"",
                               "game_server_error^maintenance^本日メンテナンス中です",
                               "{\"Error\":100}",
                               std::string(5000, 'm'),
                               wav.substr(0, wav.size() - 10),  // cut off
                               noData,
                               badRate,
                               badFrame,
                               mpeg.substr(0, 10 + 417 + 2),  // a frame followed by no other
                               ogg.substr(0, 30)};
    for (const std::string& b : bad) EXPECT_FALSE(CheckSoundData(b)) << b.substr(0, 20);
}

TEST_F(AudioTest, NullBackendRecordsPlaysAndEnds) {
    AudioSystem& audio = presentation->Audio();
    ASSERT_FALSE(audio.HasDevice());
    auto* src = GameObject::Create("bgm")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("bgm01", Wav(0.2f));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // 5 frames are 0.167 s of the 0.2 s clip; the two further ones bring it to 0.233 s.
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
    // 0.5 s are 15 frames, so after 8 of them 7/15 of the volume is left, about 0.373. The 16th
    // frame is past the end, and the looping source has stopped.
    src->FadeTo(0.0f, 0.5f, true);
    Frames(8);
    EXPECT_NEAR(src->volume, 0.8f * (1 - 8.0f / 15), 1e-3f);
    Frames(8);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume, 0.0f);

    // The first clip running out by itself adds no entry; only the stop after the fade does.
    ASSERT_EQ(audio.Log().size(), 4u);
    EXPECT_EQ(audio.Log()[0].clip, "bgm01");
    EXPECT_EQ(audio.Log()[1].event, AudioSystem::eEvent::Play);
    EXPECT_TRUE(audio.Log()[1].loop);
    EXPECT_EQ(audio.Log()[2].event, AudioSystem::eEvent::PlayOneShot);
    // Source volume 0.8 times the one-shot's 0.5, taken before the fade began.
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
