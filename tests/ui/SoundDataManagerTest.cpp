/*
 * Follows the sound lists through their two sources: the JSON files under the content root, read
 * when the manager is first asked for, and a server reply applied later. The root must be set
 * before the first Instance call, because that call does the reading. Afterwards the same manager
 * object stays in use while its lists are exchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastSoundInfoResponse.h"
#include "support/EngineTest.h"
#include "ui/SoundDataManager.h"

namespace fs = std::filesystem;

namespace {

// A new run's manager reads the packed lists of the content root it finds on first use.
using SoundDataManagerTest = EngineTest;

TEST_F(SoundDataManagerTest, FirstUseStartsFromThePackedListsAndTheSoundSetReplacesThem) {
    // The process ID keeps test runs that go on side by side out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("vandrel-sound-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Test" / "Data");
    std::ofstream(root / "Test" / "Data" / "SoundBGMMast.json", std::ios::binary)
        << R"([{"soundID":2,"soundName":"HOME01_Home","fileName":"home.mp3"},)"
           R"({"soundID":1,"soundName":"TITLE01_MainThema","fileName":"title.mp3"}])";
    engine::Resources::SetRoot(root);

    SoundDataManager* sounds = SoundDataManager::Instance();
    // The root is reset and the directory deleted before any list is looked at, so the entries
    // below must already be in memory.
    engine::Resources::SetRoot({});
    fs::remove_all(root);

    const auto& bgm = sounds->GetSoundBGMMasterInfoList();
    ASSERT_TRUE(bgm);
    ASSERT_EQ(bgm->size(), 2u);
    // Entries keep the order of the file and are not sorted by ID.
    EXPECT_EQ((*bgm)[0]->soundID, 2);
    EXPECT_EQ((*bgm)[0]->soundName, "HOME01_Home");
    EXPECT_EQ((*bgm)[1]->fileName, "title.mp3");
    // No packed sound-effect list: empty, not none.
    ASSERT_TRUE(sounds->GetSoundSEMasterInfoList());
    EXPECT_TRUE(sounds->GetSoundSEMasterInfoList()->empty());

    auto reply = JsonWrapper::ToObject<GetMastSoundInfoResponse>(
        R"({"Error":0,"soundSEMasterInfoList":[{"soundID":3,"soundName":"COMMON_OK","fileName":"se_ok"}]})");
    ASSERT_TRUE(reply.IsOk()) << reply.Error();
    ApplyMastSoundInfo(*reply);
    EXPECT_EQ(sounds->GetSoundSEMasterInfoList(), reply->soundSEMasterInfoList);
    // The reply carries no music list, so the packed one is dropped and not kept beside the new
    // effects.
    EXPECT_EQ(sounds->GetSoundBGMMasterInfoList(), nullptr);
    EXPECT_EQ(SoundDataManager::Instance(), sounds);
}

}  // namespace
