/*
 * Plays effects and music on a null audio backend that logs events, with sound files served by the
 * base fixture's file net. Calls enter through SoundManager: effects go on to SEManager, which
 * gives each sound ID a slot with its own source, while music uses a single source that fades
 * between tracks. Loading and starting happen in later frames, so the tests either poll with
 * RunUntil or step a fixed number of frames. The master lists, the download list and the files
 * have to agree on names, and the fixture sets up all three.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "net/FileNetTest.h"
#include "net/SoundLoadMgr.h"
#include "support/TestBundle.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"
#include "ui/SoundManager.h"

namespace {

// A mono 16-bit PCM tone of that many seconds, whose length the engine reads from its header.
std::string Wav(float seconds) {
    const uint32_t rate = 8000;
    const uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::string b;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for the WAVE tag, 24 for the format chunk and 8
    // for the data header make 36, plus two bytes per sample. Half a second is 4000 samples, so
    // 8036.
    u32(36 + samples * 2);
    b += "WAVEfmt ";
    u32(16);
    // Format 1 is uncompressed PCM, and the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample. These must match each
    // other, as a reader may work out the length from them.
    u32(rate * 2);
    u16(2);
    u16(16);
    b += "data";
    u32(samples * 2);
    // A square wave with a period of 20 samples, which is 400 Hz at this rate. The cast keeps the
    // two's complement bits of -3000.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 20 < 10) ? 3000 : -3000));
    return b;
}

class SoundManagerTest : public FileNetTest {
protected:
    void SetUp() override {
        FileNetTest::SetUp();
        audio.Open(false);  // the null backend: it records what played
        app->AddSystem(&audio);
        auto bgm = std::make_shared<std::vector<std::shared_ptr<SoundBGMMasterInfo>>>();
        bgm->push_back(
            std::make_shared<SoundBGMMasterInfo>(SoundBGMMasterInfo{1, "HOME01_Home", "bgm_home.mp3"}));
        bgm->push_back(
            std::make_shared<SoundBGMMasterInfo>(SoundBGMMasterInfo{2, "HOME02_Seisan", "bgm_farm.mp3"}));
        // This track has a master entry but is in neither the download list nor the files, which
        // makes its load fail.
        bgm->push_back(
            std::make_shared<SoundBGMMasterInfo>(SoundBGMMasterInfo{3, "MAP01_Sougen", "bgm_none.mp3"}));
        SoundDataManager::Instance()->SetSoundBGMMasterInfoList(bgm);
        auto se = std::make_shared<std::vector<std::shared_ptr<SoundSEMasterInfo>>>();
        // Effects get the IDs 100 to 149 and the names SE0 to SE49, enough to ask for one more
        // sound than there are sources.
        for (int i = 0; i < 50; ++i) {
            const std::string file = "se_" + std::to_string(i);
            se->push_back(std::make_shared<SoundSEMasterInfo>(
                SoundSEMasterInfo{100 + i, "SE" + std::to_string(i), file}));
        }
        SoundDataManager::Instance()->SetSoundSEMasterInfoList(se);
        nlohmann::json list = {{"bgm_home", 1}, {"bgm_farm", 1}};
        for (int i = 0; i < 50; ++i) list["se_" + std::to_string(i)] = 1;
        ReadList(list);
        PutFile("android/Sound/bgm_home.mp3", Wav(3.0f));
        PutFile("android/Sound/bgm_farm.mp3", Wav(3.0f));
        for (int i = 0; i < 50; ++i) {
            const std::string name = "se_" + std::to_string(i);
            // An effect is packed in a bundle whose asset has the same name as the file, while
            // music is stored as a bare sound file.
            PutFile("android/Sound/" + name + ".asb", TestBundle::Make({{name, "sound", Wav(0.5f)}}));
        }
    }
    void TearDown() override {
        // The audio system is a member of the fixture and registered by address, so it is taken
        // out before the base class tears the app down.
        app->RemoveSystem(&audio);
        FileNetTest::TearDown();
    }

    // The log is not cleared between steps, so this counts every start since the test began.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& r : audio.Log())
            if (r.event == engine::AudioSystem::eEvent::Play && r.clip == clip) ++n;
        return n;
    }
    engine::AudioSource* Music() { return SoundManager::Instance()->GetBGMSource(); }
    std::string MusicClip() { return Music()->clip ? Music()->clip->name : ""; }

    engine::AudioSystem audio;
};

TEST_F(SoundManagerTest, RequestsInOneFramePlayOnceAndAReplayRestarts) {
    SoundManager::PlaySE("SE1", false);
    // Stops as soon as the clip is loaded, while the first request still waits to be played. It
    // can then merge with the three requests below.
    ASSERT_TRUE(RunUntil([] {
        return SEManager::Instance()->GetSource(SEManager::Instance()->FindSlot(101))->clip != nullptr;
    }));
    SoundManager::PlaySE("SE1", false);
    SoundManager::PlaySE("SE1", false);
    // 101 is the ID of SE1, so a request by ID lands in the same slot as one by name.
    SoundManager::PlaySE(101, false);
    Frames(2);
    EXPECT_EQ(Plays("se_1"), 1);  // the waiting request and the three of the next frame: one play
    engine::AudioSource* src = SEManager::Instance()->GetSource(SEManager::Instance()->FindSlot(101));
    EXPECT_TRUE(src->isPlaying());
    SoundManager::PlaySE("SE1", false);  // while it sounds: from the start again
    Frames(1);
    EXPECT_EQ(Plays("se_1"), 2);
    EXPECT_TRUE(src->isPlaying());
    SoundManager::PlaySE("SE1", true);  // the slot keeps the loop flag of its first request
    Frames(1);
    EXPECT_FALSE(src->loop);
    SoundManager::PlaySE("nothing", false);  // no master entry: nothing
}

TEST_F(SoundManagerTest, ANewSoundBeyondTheChannelsTakesTheStalestSlot) {
    for (int i = 0; i < SEManager::SE_SOURCE_NUM; ++i) SoundManager::PlaySE(100 + i, false);
    SoundManager::PlaySE(100, false);  // used again: no longer the stalest
    // All sources are taken at this point. Sound 100 was just used again, which leaves 101 as the
    // one unused for longest, and it loses its slot to 148.
    SoundManager::PlaySE(100 + 48, false);
    EXPECT_GE(SEManager::Instance()->FindSlot(148), 0);
    EXPECT_GE(SEManager::Instance()->FindSlot(100), 0);
    EXPECT_LT(SEManager::Instance()->FindSlot(101), 0);
    ASSERT_TRUE(RunUntil([] {
        return SEManager::Instance()->GetSource(SEManager::Instance()->FindSlot(148))->clip != nullptr;
    }));
    Frames(1);
    EXPECT_EQ(Plays("se_48"), 1);
}

TEST_F(SoundManagerTest, NewMusicFadesTheOldOutOverASecondThenStarts) {
    SoundManager::PlayBGM("HOME01_Home", true);
    EXPECT_TRUE(SoundManager::IsPlayingBGM());  // loading counts as playing
    EXPECT_EQ(SoundManager::GetPlayBGMSoundID(), 1);
    ASSERT_TRUE(RunUntil([&] { return Music()->isPlaying(); }));
    EXPECT_EQ(MusicClip(), "bgm_home.mp3");

    SoundManager::PlayBGM(2, true);
    // Frames run at 30 a second here, so 15 of them end in the middle of the one-second fade, with
    // the old track still on the source.
    Frames(15);  // half the fade
    EXPECT_EQ(MusicClip(), "bgm_home.mp3");
    EXPECT_GT(Music()->volume, 0.0f);
    EXPECT_LT(Music()->volume, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return MusicClip() == "bgm_farm.mp3" && Music()->isPlaying(); }));
    EXPECT_FLOAT_EQ(Music()->volume, 1.0f);
    EXPECT_EQ(SoundManager::GetPlayBGMSoundID(), 2);

    SoundManager::StopBGM(false, 3.0f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->GetBGMFadeSecBase(), 3.0f);
    // Three seconds are 90 frames: after 60 the music must still sound, and after 95 it must have
    // stopped.
    Frames(60);
    EXPECT_TRUE(Music()->isPlaying());
    Frames(35);
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, AForcedStopCancelsMusicStillLoadingAndAFailedLoadIsNotPlaying) {
    SoundManager::PlayBGM("HOME01_Home", true);
    SoundManager::StopBGM(true, 0.0f);
    EXPECT_FALSE(SoundManager::IsPlayingBGM());
    // Gives the cancelled load time to finish, to show that its arrival no longer starts the
    // music.
    Frames(30);
    EXPECT_FALSE(Music()->isPlaying());

    SoundManager::PlayBGM("MAP01_Sougen", true);  // not in the file list: the download fails
    EXPECT_TRUE(SoundManager::IsPlayingBGM());
    // Loading counts as playing, so a failed load has to end that state or it would last forever.
    ASSERT_TRUE(RunUntil([] { return !SoundManager::IsPlayingBGM(); }));
}

}  // namespace
