/*
 * Covers loading of textures and sounds through the shared file loader, from the request by path
 * to the decoded texture, sprite or clip. Each test registers names with ReadList, places bytes on
 * the server, requests a load and runs frames until the returned id is loaded. The id is then the
 * key for every query and for the unload. Loaded also covers failed loads, so success has to be
 * checked separately with isError or by the result itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/Texture.h"
#include "net/AssetBundleMgr.h"
#include "net/DownloadMgr.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "net/FileNetTest.h"
#include "net/SoundLoadMgr.h"
#include "net/TextureLoadMgr.h"
#include "support/TestBundle.h"
#include "support/TestImage.h"
#include "support/TestSound.h"

namespace {

class TextureLoadMgrTest : public FileNetTest {
protected:
    // Polls the server's count for up to 200 waits of 10 ms, about two seconds, until it reaches
    // atLeast. The real count is returned, so a caller expecting 1 still fails on 2 or on a
    // timeout at 0. With the default of 0 it answers at once.
    int FileRequests(const std::string& path, int atLeast = 0) {
        for (int i = 0; i < 200 && Requests("res/" + path) < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Requests("res/" + path);
    }
    bool WaitLoaded(int id) {
        return RunUntil([id] { return FileLoadMgr::isLoaded(id); });
    }
};

TEST_F(TextureLoadMgrTest, AddressesLieUnderTextureAndUnderAndroidSound) {
    // An empty path yields the bare base address, so the expected values hold for whatever port or
    // host the test server uses.
    const std::string base = DownloadMgr::CreateURL("");
    struct Case {
        std::string url, expected;
    };
    for (const Case& c :
         {Case{TextureLoadMgr::GetUrl("ItemIcon/abc.png"), base + "texture/ItemIcon/abc.png"},
          Case{TextureLoadMgr::GetUrl("Banner/b01.jpg"), base + "texture/Banner/b01.jpg"},
          Case{SoundLoadMgr::CreateURL("se_common.asb"), base + "android/Sound/se_common.asb"},
          Case{SoundLoadMgr::CreateURL("bgm01.ogg"), AssetBundleMgr::CreateURL("Sound/bgm01.ogg")}}) {
        EXPECT_EQ(c.url, c.expected);
    }
    EXPECT_NE(base.find("/res/"), std::string::npos);
}

TEST_F(TextureLoadMgrTest, AnItemIconAndItsPathShareOneLoadWithTwoReferences) {
    // The list names files without folder or extension: abc stands for texture/ItemIcon/abc.png.
    ReadList({{"abc", 1}, {"mon01", 1}});
    PutFile("texture/ItemIcon/abc.png", TestImage::Make(4, 4));
    const int icon = TextureLoadMgr::LoadReq_ItemIcon("abc");
    // The helper adds the folder and the .png ending, so both calls name the same file and get the
    // same id. Each call still counts as one reference.
    EXPECT_EQ(TextureLoadMgr::LoadReq("ItemIcon/abc.png"), icon);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(icon)->GetType(), FileLoadMgr::eType::Texture);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(icon)->GetUrl(), TextureLoadMgr::GetUrl("ItemIcon/abc.png"));
    const int thumb = TextureLoadMgr::LoadReq_MonsterThumbnail("mon01");
    EXPECT_NE(thumb, icon);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(thumb)->GetUrl(), TextureLoadMgr::GetUrl("MonsterThumbnail/mon01.png"));

    ASSERT_TRUE(WaitLoaded(icon));
    TextureLoadMgr::Unload(icon, false);
    // Two requests need two unloads: the first takes the references from 2 to 1 and the image
    // stays, the second takes them to 0 and releases it.
    EXPECT_TRUE(TextureLoadMgr::isLoaded(icon));
    TextureLoadMgr::Unload(icon, false);
    EXPECT_FALSE(TextureLoadMgr::isLoaded(icon));
    EXPECT_EQ(TextureLoadMgr::GetTexture(icon), nullptr);
}

TEST_F(TextureLoadMgrTest, AFinishedImageGivesATextureAndACentredSpriteOfItsSize) {
    ReadList({{"wide", 1}});
    PutFile("texture/Banner/wide.png", TestImage::Make(128, 64));
    const int id = TextureLoadMgr::LoadReq("Banner/wide.png");
    ASSERT_TRUE(WaitLoaded(id));
    EXPECT_FALSE(TextureLoadMgr::isError(id));

    std::shared_ptr<engine::Texture> tex = TextureLoadMgr::GetTexture(id);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetWidth(), 128);
    EXPECT_EQ(tex->GetHeight(), 64);
    EXPECT_FALSE(tex->IsReadable());

    std::shared_ptr<engine::Sprite> sprite = TextureLoadMgr::GetSprite(id);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->rect.x, 0.0f);
    EXPECT_EQ(sprite->rect.y, 0.0f);
    EXPECT_EQ(sprite->rect.width, 128.0f);
    EXPECT_EQ(sprite->rect.height, 64.0f);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_EQ(sprite->pivot.y, 0.5f);

    // The target starts at 256 by 256, so finding 128 by 64 afterwards shows that the image sets
    // the size and does not merely fill the existing area.
    engine::Texture into(256, 256);
    TextureLoadMgr::LoadImageIntoTexture(id, into);
    EXPECT_EQ(into.GetWidth(), 128);
    EXPECT_EQ(into.GetHeight(), 64);

    // Read back from the cache the same.
    TextureLoadMgr::Unload(id, true);
    const int again = TextureLoadMgr::LoadReq("Banner/wide.png");
    ASSERT_TRUE(WaitLoaded(again));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(again)->isFromCache());
    ASSERT_NE(TextureLoadMgr::GetTexture(again), nullptr);
    EXPECT_EQ(TextureLoadMgr::GetTexture(again)->GetWidth(), 128);
    // One request in total for both loads: the second was served from the cache. Waiting for at
    // least 1 avoids reading the count too early.
    EXPECT_EQ(FileRequests("texture/Banner/wide.png", 1), 1);
}

TEST_F(TextureLoadMgrTest, WithoutATransferOrAnImageThereIsNoTexture) {
    ReadList({{"junk", 1}});
    // These 500 bytes arrive as a normal download but are no image, so this case fails at
    // decoding, whereas missing.png fails in the transfer.
    PutFile("texture/Banner/junk.png", std::string(500, 'j'));
    const int junk = TextureLoadMgr::LoadReq("Banner/junk.png");
    const int missing = TextureLoadMgr::LoadReq("Banner/missing.png");
    ASSERT_TRUE(WaitLoaded(junk));
    ASSERT_TRUE(WaitLoaded(missing));
    EXPECT_TRUE(TextureLoadMgr::isError(missing));
    // The ids -1 and 99 were not returned by the requests above; they must be answered like a
    // failed load, with null and no crash.
    for (int id : {junk, missing, -1, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TextureLoadMgr::GetTexture(id), nullptr);
        EXPECT_EQ(TextureLoadMgr::GetSprite(id), nullptr);
        // An odd size that no image here has, so an unchanged 3 by 2 shows the texture was left
        // alone.
        engine::Texture tex(3, 2);
        TextureLoadMgr::LoadImageIntoTexture(id, tex);
        EXPECT_EQ(tex.GetWidth(), 3);
        EXPECT_EQ(tex.GetHeight(), 2);
    }
}

TEST_F(TextureLoadMgrTest, AnImageIntoTextureLoadFillsTheGivenTextureWhenItEnds) {
    ReadList({{"face", 1}});
    PutFile("texture/Portrait/face.png", TestImage::Make(32, 16));
    auto tex = std::make_shared<engine::Texture>(256, 256);
    const int id = TextureLoadMgr::LoadReq_ImageIntoTexture(tex, "Portrait/face.png");
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id)->GetType(), FileLoadMgr::eType::Texture);
    // Still the old size right after the request: the texture is filled when the load ends, not
    // when it is asked for.
    EXPECT_EQ(tex->GetWidth(), 256);
    ASSERT_TRUE(WaitLoaded(id));
    EXPECT_EQ(tex->GetWidth(), 32);
    EXPECT_EQ(tex->GetHeight(), 16);

    // The scene change releases the load and its hold on the texture; the caller keeps it.
    FileLoadMgr::UnloadAll(true);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id), nullptr);
    // A count of 1 means the test's own pointer is the last one. A higher count would mean the
    // loader still kept the texture alive.
    EXPECT_EQ(tex.use_count(), 1);
}

TEST_F(TextureLoadMgrTest, SoundBanksGiveTheirSoundAssetsAsClips) {
    ReadList({{"se_common", 1}});
    // The sounds differ in length and letter, so the byte comparisons below show which asset a
    // clip came from. The json asset is there to be refused as a clip.
    PutFile("android/Sound/se_common.asb", TestBundle::Make({{"se_common", "sound", std::string(300, 's')},
                                                             {"se_click", "sound", std::string(200, 'c')},
                                                             {"se_data", "json", R"({"a":1})"}}));
    const int id = SoundLoadMgr::LoadReq("se_common.asb");
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id)->GetType(), FileLoadMgr::eType::Asb);
    ASSERT_TRUE(WaitLoaded(id));
    ASSERT_FALSE(SoundLoadMgr::isError(id));

    // Without a name the clip is se_common, the asset called like the bundle file; other assets
    // have to be asked for by name.
    auto clip = SoundLoadMgr::GetAudioClip(id);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "se_common");
    EXPECT_EQ(clip->bytes, std::string(300, 's'));
    EXPECT_FALSE(clip->stream);
    auto click = SoundLoadMgr::GetAudioClip(id, "se_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->bytes, std::string(200, 'c'));
    EXPECT_EQ(SoundLoadMgr::GetAudioClip(id, "se_data"), nullptr);  // not a sound
    EXPECT_EQ(SoundLoadMgr::GetAudioClip(id, "se_none"), nullptr);
    EXPECT_EQ(SoundLoadMgr::GetAudioClip(99), nullptr);
    EXPECT_EQ(SoundLoadMgr::GetStreamClip(id), nullptr);  // a bundle keeps no transfer
    SoundLoadMgr::Unload(id, false);
    EXPECT_FALSE(SoundLoadMgr::isLoaded(id));
}

TEST_F(TextureLoadMgrTest, StreamedMusicIsReadBackFromTheCacheTheSecondTime) {
    ReadList({{"bgm01", 3}});
    const std::string music = TestSound::Mpeg(10);
    PutFile("android/Sound/bgm01.mp3", music);
    const int id = SoundLoadMgr::LoadReqStream("bgm01.mp3");
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id)->GetType(), FileLoadMgr::eType::Bgm);
    ASSERT_TRUE(WaitLoaded(id));
    ASSERT_FALSE(SoundLoadMgr::isError(id));
    auto clip = SoundLoadMgr::GetStreamClip(id);
    ASSERT_NE(clip, nullptr);
    // A streamed clip is named after the whole file name with its ending, unlike a bundle clip,
    // which carries its asset name.
    EXPECT_EQ(clip->name, "bgm01.mp3");
    EXPECT_EQ(clip->bytes, music);
    EXPECT_TRUE(clip->stream);
    EXPECT_TRUE(clip->is2D);
    EXPECT_EQ(clip->format, engine::AudioClip::eFormat::Mpeg);
    SoundLoadMgr::Unload(id, true);
    EXPECT_EQ(SoundLoadMgr::GetStreamClip(id), nullptr);

    const int again = SoundLoadMgr::LoadReqStream("bgm01.mp3");
    // A load from the cache may already be complete when the request returns, so both an immediate
    // and a later finish are accepted.
    EXPECT_TRUE(SoundLoadMgr::isLoaded(again) || WaitLoaded(again));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(again)->isFromCache());
    ASSERT_NE(SoundLoadMgr::GetStreamClip(again), nullptr);
    EXPECT_EQ(SoundLoadMgr::GetStreamClip(again)->bytes, music);
    EXPECT_EQ(FileRequests("android/Sound/bgm01.mp3", 1), 1);
}

}  // namespace
