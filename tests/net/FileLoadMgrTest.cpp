/*
 * Exercises the loader that turns file addresses into numbered, reference-counted loads, using a
 * test server and a real cache. A typical test puts files on the server and reads a version list,
 * since loads wait until that list is known. LoadReq then hands back an id at once, and frames are
 * run until isLoaded is true for it. The checks that follow look at the error flag, the content,
 * the cache entry and the number of requests the server saw. A finished load is shared by later
 * requests for its address, so a test must release it before it can observe a cache read or a
 * second download.
 */
#include <gtest/gtest.h>

#include "engine/text/Format.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "net/AssetBundleMgr.h"
#include "net/FileCacheMgr.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "net/FileNetTest.h"
#include "support/LogCapture.h"
#include "support/TestBundle.h"
#include "support/TestImage.h"
#include "support/TestSound.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace {

using eType = FileLoadMgr::eType;

// Fixture for the loader tests; its helpers pair what the loader reports with what the server log
// and the cache hold, so a test can tell a download from a cache read.
class FileLoadMgrTest : public FileNetTest {
protected:
    // Delays and hangs of the server take their real time.
    FileLoadMgrTest() { transferWaitSec = 0.0; }
    // Polls up to 200 times, 10 ms apart, until the server has counted atLeast requests, so about
    // two seconds at most. The default of 0 never waits, because a count cannot be below it. The
    // count is returned as it stands, so a request too many still fails an equality check.
    int FileRequests(const std::string& path, int atLeast = 0) {
        for (int i = 0; i < 200 && Requests("res/" + path) < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Requests("res/" + path);
    }
    static std::string Url(const std::string& path) { return DownloadMgr::CreateURL(path); }
    // A failed load counts as loaded too, so true here says nothing about success; callers check
    // isError separately.
    bool WaitLoaded(int id) {
        return RunUntil([id] { return FileLoadMgr::isLoaded(id); });
    }
    // A file that cannot be read gives an empty string, so a comparison with the expected content
    // fails cleanly. The path must be one that GetFileName accepts, as its result is dereferenced
    // unchecked.
    static std::string Cached(const std::string& path, int ver) {
        engine::Result<std::string> text = Cache().ReadText(*FileCacheMgr::GetFileName(path, ver));
        return text ? *text : std::string();
    }
    // Packs two entries: a JSON asset named like the bundle and a 64-byte image entry with _tex
    // added. This lets a test look up an asset by the bundle's own name as well as by another one.
    static std::string Bundle(const std::string& name, const std::string& data = R"({"model":1})") {
        return TestBundle::Make({{name, "json", data}, {name + "_tex", "image/png", std::string(64, 'p')}});
    }
};

TEST_F(FileLoadMgrTest, LoadsOfOneAddressShareAnIdWithAReferenceCount) {
    ReadList({{"a", 1}});
    PutFile("a.png", "0123456789");
    const int a = FileLoadMgr::LoadReq(Url("a.png"), eType::Texture);
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("a.png"), eType::Asb), a);  // whatever the type
    ASSERT_TRUE(WaitLoaded(a));
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("a.png"), eType::Texture), a);  // a finished load too

    // Three requests hold three references here. Two releases leave one and the load stays; the
    // third brings the count to zero and drops the object.
    FileLoadMgr::Unload(a, false);
    FileLoadMgr::Unload(a, false);
    EXPECT_TRUE(FileLoadMgr::isLoaded(a));
    FileLoadMgr::Unload(a, false);
    EXPECT_FALSE(FileLoadMgr::isLoaded(a));
    EXPECT_EQ(FileLoadMgr::GetLoadObj(a), nullptr);

    // A request placed into a released slot starts with one reference; force ignores the count.
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("a.png"), eType::Texture), a);
    // A single release is enough, which shows that the new load did not inherit the count of the
    // one before it in this slot.
    FileLoadMgr::Unload(a, false);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(a), nullptr);
    const int b = FileLoadMgr::LoadReq(Url("a.png"), eType::Texture);
    FileLoadMgr::LoadReq(Url("a.png"), eType::Texture);
    // Two references are held at this point, so a plain release would have left the load in place.
    FileLoadMgr::Unload(b, true);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(b), nullptr);

    // Unknown ids are ignored.
    FileLoadMgr::Unload(-1, true);
    FileLoadMgr::Unload(99, false);
    // With no load behind an id both queries answer false, so a false isError does not by itself
    // mean that a load succeeded.
    EXPECT_FALSE(FileLoadMgr::isLoaded(99));
    EXPECT_FALSE(FileLoadMgr::isError(-1));
    EXPECT_EQ(FileLoadMgr::GetAssetBundle(99, ""), nullptr);
}

// Ids are slot numbers and are reused. With 0, 1 and 2 taken, releasing 1 gives it to the next
// request, and the one after that gets 3. No files are needed, as LoadReq returns the id before
// anything is fetched.
TEST_F(FileLoadMgrTest, AReleasedIdGoesToTheNextRequest) {
    ReadList({{"a", 1}});
    const int a = FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture);
    const int b = FileLoadMgr::LoadReq(Url("b.txt"), eType::Texture);
    const int c = FileLoadMgr::LoadReq(Url("c.txt"), eType::Texture);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0, 1, 2}));
    FileLoadMgr::Unload(b, false);
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("d.txt"), eType::Texture), 1);
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("e.txt"), eType::Texture), 3);
}

TEST_F(FileLoadMgrTest, OneFileAtATimeInIdOrderFromTheNetworkThenFromTheCache) {
    ReadList({{"f0", 2}, {"f1", 2}, {"f2", 2}});
    for (int i = 0; i < 3; ++i) PutFile(engine::Format("f{0}.txt", i), engine::Format("content of f{0}", i));
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(FileLoadMgr::LoadReq(Url(engine::Format("f{0}.txt", i)), eType::Texture));
    std::vector<int> finishOrder;
    // The condition does the checking as well: each time it is evaluated it counts the loads in
    // progress and notes the ids that have newly finished. The ids stay referenced meanwhile, so
    // GetLoadObj can be dereferenced.
    ASSERT_TRUE(RunUntil([&] {
        int loading = 0;
        for (int id : ids) {
            if (FileLoadMgr::GetLoadObj(id)->GetState() == FileLoadObj::eState::Load) ++loading;
            if (FileLoadMgr::isLoaded(id) &&
                std::find(finishOrder.begin(), finishOrder.end(), id) == finishOrder.end())
                finishOrder.push_back(id);
        }
        EXPECT_LE(loading, 1);
        return finishOrder.size() == ids.size();
    }));
    EXPECT_EQ(finishOrder, ids);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(FileLoadMgr::isError(ids[static_cast<size_t>(i)]));
        // A download is stored in the cache under the list's version, 2, yet the load still
        // reports the network as its source.
        EXPECT_FALSE(FileLoadMgr::GetLoadObj(ids[static_cast<size_t>(i)])->isFromCache());
        EXPECT_EQ(Cached(engine::Format("f{0}.txt", i), 2), engine::Format("content of f{0}", i));
    }
    const engine::HttpResult* bytes = engine::HttpClient::Default().Result(FileLoadMgr::GetWWW(ids[1]));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->body, "content of f1");

    // Once released, the next load of the file reads the cache.
    FileLoadMgr::Unload(ids[0], true);
    // Without the release above, this request would just have shared the finished download and
    // never touched the cache.
    const int again = FileLoadMgr::LoadReq(Url("f0.txt"), eType::Texture);
    ASSERT_TRUE(WaitLoaded(again));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(again)->isFromCache());
    EXPECT_EQ(engine::HttpClient::Default().Result(FileLoadMgr::GetWWW(again))->body, "content of f0");
    // Waits for the first download to show in the log; the count staying at 1 proves that the
    // second load sent nothing.
    EXPECT_EQ(FileRequests("f0.txt", 1), 1);
}

TEST_F(FileLoadMgrTest, ARequestBeforeTheListWaitsAndThenReadsTheCachedFile) {
    // The list is only placed on the server here; the client does not read it until
    // FileVerMgr::Initialize below.
    PutList({{"a", 3}});
    FileCacheMgr::Save("a.txt", 3, engine::AsBytes(std::string("cached at three")));
    // Server and cache hold different text, so the body alone tells which of them was read.
    PutFile("a.txt", "from the server");
    const int id = FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture);
    Frames(5);
    // Without the list the version is unknown, and so is the cache file to look for; the load has
    // to stay in Wait.
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id)->GetState(), FileLoadObj::eState::Wait);
    FileVerMgr::Initialize(1);
    ASSERT_TRUE(WaitLoaded(id));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(id)->isFromCache());
    EXPECT_EQ(FileLoadMgr::GetLoadObj(id)->GetVer(), 3);
    EXPECT_EQ(engine::HttpClient::Default().Result(FileLoadMgr::GetWWW(id))->body, "cached at three");
    EXPECT_EQ(FileRequests("a.txt"), 0);
}

TEST_F(FileLoadMgrTest, FailedLoadsEndLoadedAndKeepTheirSlot) {
    ReadList({{"short", 1}, {"nine", 1}});
    // The two files straddle the size limit: 8 bytes are rejected as too short, 9 bytes are
    // accepted.
    PutFile("short.bin", "12345678");
    PutFile("nine.bin", "123456789");
    PutFile("noext", "a file without extension");
    LogCapture log;
    const int shortId = FileLoadMgr::LoadReq(Url("short.bin"), eType::Texture);
    const int nine = FileLoadMgr::LoadReq(Url("nine.bin"), eType::Texture);
    const int missing = FileLoadMgr::LoadReq(Url("missing.bin"), eType::Texture);
    const int noext = FileLoadMgr::LoadReq(Url("noext"), eType::Texture);
    for (int id : {shortId, nine, missing, noext}) ASSERT_TRUE(WaitLoaded(id));

    EXPECT_TRUE(FileLoadMgr::isError(shortId));
    EXPECT_TRUE(log.ContainsGameLog("download is error: byte lendth is invalid url: " + Url("short.bin")));
    EXPECT_FALSE(FileLoadMgr::isError(nine));
    EXPECT_TRUE(FileLoadMgr::isError(missing));
    EXPECT_TRUE(log.ContainsGameLog("download is error: 404"));
    EXPECT_FALSE(FileLoadMgr::isError(noext));
    // noext is not in the list, so it is stored with version -1, and its cache name has no
    // extension to carry over.
    EXPECT_TRUE(Cache().Exists("noext_-1"));
    EXPECT_FALSE(FileCacheMgr::isExist(Url("short.bin"), 1));

    // A failed load is shared like any other until its last release.
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("missing.bin"), eType::Texture), missing);
    // The repeated request made it two references, so the error stays readable after the first
    // release. After the second, isError turns false because the load is gone, not because it
    // succeeded.
    FileLoadMgr::Unload(missing, false);
    EXPECT_TRUE(FileLoadMgr::isError(missing));
    FileLoadMgr::Unload(missing, false);
    EXPECT_FALSE(FileLoadMgr::isError(missing));
    EXPECT_EQ(FileRequests("missing.bin", 1), 1);  // nothing is retried
}

TEST_F(FileLoadMgrTest, BundlesGiveTheirAssetsThroughTheBundleLoader) {
    // The list is keyed by the bare file name, without folder or extension. The files themselves
    // lie under android/, which AssetBundleMgr puts in front of the paths it is given.
    ReadList({{"bd_ad0012", 2}, {"adbd_ac", 1}, {"wo_ch0003", 1}});
    PutFile("android/Monster/bd_ad0012.asb", Bundle("bd_ad0012"));
    PutFile("android/Motion/adbd_ac.asb", TestBundle::Make({{"adbd_ac", "json", R"({"layers":[]})"}}));
    PutFile("android/Monster/wo_ch0003.asb", TestBundle::Make({{"wo_ch0003", "text", "not a controller"}}));

    // Bird, Adult and 12 must lead to Monster/bd_ad0012.asb for the model and to
    // Motion/adbd_ac.asb for the animator controller, whose name carries no model number.
    MonsterModelIDMasterInfo bird(eMonsterModelCategory::Bird, eMonsterModelGeneration::Adult, 12);
    const int model = AssetBundleMgr::LoadReq_Monster(bird);
    const int motion = AssetBundleMgr::LoadReq_AnimatorCtrl(bird);
    const int other = AssetBundleMgr::LoadReq("Monster/wo_ch0003.asb");
    for (int id : {model, motion, other})
        ASSERT_TRUE(RunUntil([id] { return AssetBundleMgr::isLoaded(id); }));

    ASSERT_FALSE(AssetBundleMgr::isError(model));
    // No asset name is passed; the entry named like the bundle is returned, not the _tex one
    // beside it.
    auto asset = AssetBundleMgr::GetAsset_Monster(model);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name, "bd_ad0012");
    EXPECT_EQ(asset->bytes, R"({"model":1})");
    EXPECT_EQ(FileLoadMgr::GetAssetBundle(model, "bd_ad0012_tex")->kind, engine::AssetBundle::eKind::Image);
    // A name the bundle lacks gives null even though the bundle itself loaded well.
    EXPECT_EQ(FileLoadMgr::GetAssetBundle(model, "nothing"), nullptr);
    EXPECT_TRUE(Cache().Exists(*FileCacheMgr::GetFileName("android/Monster/bd_ad0012.asb", 2)));
    ASSERT_NE(AssetBundleMgr::GetAsset_AnimatorCtrl(motion), nullptr);
    EXPECT_EQ(AssetBundleMgr::GetAsset_AnimatorCtrl(other), nullptr);  // a text asset is no controller
    EXPECT_NE(AssetBundleMgr::GetAsset(other), nullptr);

    // An asset already taken outlives even a forced release of its bundle.
    AssetBundleMgr::Unload(model, true);
    EXPECT_EQ(AssetBundleMgr::GetAsset(model), nullptr);
    EXPECT_EQ(asset->bytes, R"({"model":1})");
    AssetBundleMgr::UnloadAll(true);
    EXPECT_FALSE(AssetBundleMgr::isLoaded(motion));
}

TEST_F(FileLoadMgrTest, ADamagedBundleFromTheNetworkFailsAndIsNotCached) {
    ReadList({{"bad", 1}});
    // At 100 bytes the file passes the size check, so the failure must come from opening it as a
    // bundle, as the log message below confirms.
    PutFile("android/bad.asb", std::string(100, 'x'));
    LogCapture log;
    const int id = AssetBundleMgr::LoadReq("bad.asb");
    ASSERT_TRUE(WaitLoaded(id));
    EXPECT_TRUE(FileLoadMgr::isError(id));
    EXPECT_EQ(AssetBundleMgr::GetAsset(id), nullptr);
    EXPECT_TRUE(log.ContainsGameLog("download is error: asseBundle is null url: " +
                                    AssetBundleMgr::CreateURL("bad.asb")));
    EXPECT_FALSE(FileCacheMgr::isExist(AssetBundleMgr::CreateURL("bad.asb"), 1));
}

TEST_F(FileLoadMgrTest, ADamagedCacheFileIsDeletedAndFetchedAgainOnce) {
    // The list says version 4 for each file and the cache copies are saved as version 4, so the
    // loader finds the damaged copies first.
    ReadList({{"m", 4}, {"t", 4}, {"p", 4}, {"i", 4}, {"s", 4}});
    const std::string good = Bundle("m");
    const std::string picture = TestImage::Make(4, 2);
    const std::string music = TestSound::Mpeg();
    PutFile("android/m.asb", good);
    PutFile("t.txt", "a whole text file");
    PutFile("p.png", picture);
    PutFile("i.png", picture);
    PutFile("android/Sound/s.mp3", music);
    // Cut off, or what a server in maintenance answered in place of the file.
    const std::string maintenance = "game_server_error^maintenance^本日メンテナンス中です";
    // The damage differs by kind: a bundle missing its last 10 bytes, a 3-byte text below the size
    // limit, half a picture, and a maintenance message. That message is long enough to pass the
    // size check, so only a look at the content can reject it.
    FileCacheMgr::Save("android/m.asb", 4, engine::AsBytes(good.substr(0, good.size() - 10)));
    FileCacheMgr::Save("t.txt", 4, engine::AsBytes(std::string("cut")));
    FileCacheMgr::Save("p.png", 4, engine::AsBytes(maintenance));
    FileCacheMgr::Save("i.png", 4, engine::AsBytes(picture.substr(0, picture.size() / 2)));
    FileCacheMgr::Save("android/Sound/s.mp3", 4, engine::AsBytes(maintenance));

    const int bundle = AssetBundleMgr::LoadReq("m.asb");
    const int text = FileLoadMgr::LoadReq(Url("t.txt"), eType::None);
    const int image = FileLoadMgr::LoadReq(Url("p.png"), eType::Texture);
    // The target starts as 1x1; a width of 4 later proves that the picture fetched again was
    // decoded into the caller's own texture.
    auto target = std::make_shared<engine::Texture>(1, 1);
    const int into = FileLoadMgr::LoadReq_ImageIntoTexture(target, Url("i.png"));
    const int stream = FileLoadMgr::LoadReq(AssetBundleMgr::CreateURL("Sound/s.mp3"), eType::Bgm);
    for (int id : {bundle, text, image, into, stream}) {
        ASSERT_TRUE(WaitLoaded(id));
        EXPECT_FALSE(FileLoadMgr::isError(id)) << FileLoadMgr::GetLoadObj(id)->GetUrl();
    }
    EXPECT_NE(AssetBundleMgr::GetAsset(bundle), nullptr);
    // The fresh copy has replaced the damaged one under the same version, so the next load can use
    // the cache.
    EXPECT_EQ(Cached("android/m.asb", 4), good);
    EXPECT_EQ(Cached("t.txt", 4), "a whole text file");
    EXPECT_EQ(Cached("p.png", 4), picture);
    EXPECT_EQ(Cached("i.png", 4), picture);
    EXPECT_EQ(target->GetWidth(), 4);
    EXPECT_EQ(Cached("android/Sound/s.mp3", 4), music);
    EXPECT_EQ(FileRequests("android/m.asb", 1), 1);
    EXPECT_EQ(FileRequests("t.txt", 1), 1);
    EXPECT_EQ(FileRequests("p.png", 1), 1);
    EXPECT_EQ(FileRequests("i.png", 1), 1);
    EXPECT_EQ(FileRequests("android/Sound/s.mp3", 1), 1);

    // When the server's copy is damaged too, the load fails after that one fetch.
    AssetBundleMgr::UnloadAll(true);
    PutFile("android/m.asb", "damaged on the server as well");
    // m.asb was released just above; otherwise the request below would share the good load that
    // had already finished.
    FileCacheMgr::Save("android/m.asb", 4, engine::AsBytes(std::string("damaged in the cache")));
    const int again = AssetBundleMgr::LoadReq("m.asb");
    ASSERT_TRUE(WaitLoaded(again));
    EXPECT_TRUE(FileLoadMgr::isError(again));
    // One fetch from the first half of the test plus one now: a damaged download does not trigger
    // another attempt.
    EXPECT_EQ(FileRequests("android/m.asb", 2), 2);
    // Neither damaged copy remains: the cached one was deleted and the downloaded one was not
    // stored.
    EXPECT_FALSE(FileCacheMgr::isExist(AssetBundleMgr::CreateURL("m.asb"), 4));
}

TEST_F(FileLoadMgrTest, AnswersThatAreNoFileOfTheLoadsKindFailItAndAreNotCached) {
    ReadList({{"p", 1}, {"s", 1}, {"b", 1}});
    // The files on the server are good, so any failure below comes from the fault set for that
    // round.
    PutFile("p.png", TestImage::Make(2, 2));
    PutFile("android/Sound/s.mp3", TestSound::Mpeg());
    PutFile("android/b.asb", Bundle("b"));
    const std::string maintenance = "text=game_server_error^maintenance^本日メンテナンス中です";
    // Three ways to get no usable file: a text in place of the content, an error, and a 304
    // status, which brings no file with it.
    for (const std::string& fault : {maintenance, std::string("error=100"), std::string("status=304")}) {
        SCOPED_TRACE(fault);
        s_Server->SetFaults(
            {{"res/p.png", fault}, {"res/android/Sound/s.mp3", fault}, {"res/android/b.asb", fault}});
        const int image = FileLoadMgr::LoadReq(Url("p.png"), eType::Texture);
        const int stream = FileLoadMgr::LoadReq(AssetBundleMgr::CreateURL("Sound/s.mp3"), eType::Bgm);
        const int bundle = AssetBundleMgr::LoadReq("b.asb");
        for (int id : {image, stream, bundle}) {
            ASSERT_TRUE(WaitLoaded(id));
            EXPECT_TRUE(FileLoadMgr::isError(id)) << FileLoadMgr::GetLoadObj(id)->GetUrl();
        }
        EXPECT_FALSE(FileCacheMgr::isExist(Url("p.png"), 1));
        EXPECT_FALSE(FileCacheMgr::isExist(AssetBundleMgr::CreateURL("Sound/s.mp3"), 1));
        EXPECT_FALSE(FileCacheMgr::isExist(AssetBundleMgr::CreateURL("b.asb"), 1));
        // Failed loads are shared as well, so without this the next round would get the old
        // failures back instead of sending new requests.
        FileLoadMgr::UnloadAll(true);
    }
}

TEST_F(FileLoadMgrTest, AddressesThatCouldLeaveTheirFolderAreRefused) {
    ReadList({{"x", 1}});
    PutFile("x.txt", "x");
    const std::string top = NetworkMgr::GetDLURLTop() + "/res/";
    // Covers parent folders, empty path segments, a backslash, the bare folder, an empty address
    // and an embedded zero character. The last one needs its explicit length of 6, as a plain
    // literal would end at the zero and leave just "x".
    const std::vector<std::string> urls = {top + "../x.txt",
                                           top + "a/../../x.txt",
                                           top + "/x.txt",
                                           top + "a\\x.txt",
                                           top + "a//x.txt",
                                           top,
                                           "",
                                           top + std::string("x\0.txt", 6)};
    std::vector<int> ids;
    for (const std::string& url : urls) ids.push_back(FileLoadMgr::LoadReq(url, eType::Texture));
    ids.push_back(AssetBundleMgr::LoadReq_Effect("../../x.txt"));
    for (int id : ids) {
        SCOPED_TRACE(id);
        // No frame has run since the requests, so the refusal happens inside LoadReq and such a
        // load is finished from the start.
        EXPECT_TRUE(FileLoadMgr::isLoaded(id));
        EXPECT_TRUE(FileLoadMgr::isError(id));
    }
    Frames(3);
    // The frames before this give a wrongly queued request time to go out. The search begins at
    // m_LogStart, which leaves out earlier log entries.
    EXPECT_EQ(s_Server->Log().find("/res/", m_LogStart), std::string::npos);
}

TEST_F(FileLoadMgrTest, FilesOfOneNameInDifferentFoldersAreKeptApart) {
    // One list entry covers both files because the folder is not part of the key; the cache name
    // must therefore include the folder, or one file would overwrite the other.
    ReadList({{"same", 1}});
    PutFile("android/Monster/same.asb", Bundle("same", "monster"));
    PutFile("android/Map/same.asb", Bundle("same", "map"));
    const int monster = AssetBundleMgr::LoadReq("Monster/same.asb");
    const int map = AssetBundleMgr::LoadReq("Map/same.asb");
    ASSERT_NE(monster, map);
    ASSERT_TRUE(WaitLoaded(monster));
    ASSERT_TRUE(WaitLoaded(map));
    AssetBundleMgr::UnloadAll(true);

    // Read back from the cache, each from its own file.
    const int monster2 = AssetBundleMgr::LoadReq("Monster/same.asb");
    const int map2 = AssetBundleMgr::LoadReq("Map/same.asb");
    ASSERT_TRUE(WaitLoaded(monster2));
    ASSERT_TRUE(WaitLoaded(map2));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(monster2)->isFromCache());
    EXPECT_EQ(AssetBundleMgr::GetAsset(monster2)->bytes, "monster");
    EXPECT_EQ(AssetBundleMgr::GetAsset(map2)->bytes, "map");
}

TEST_F(FileLoadMgrTest, StreamedMusicIsFetchedOnceAndThenPlaysFromTheCache) {
    ReadList({{"bgm01", 2}});
    const std::string music = TestSound::Wav(0.5f);
    PutFile("android/Sound/bgm01.ogg", music);
    const int id = FileLoadMgr::LoadReq(AssetBundleMgr::CreateURL("Sound/bgm01.ogg"), eType::Bgm);
    ASSERT_TRUE(WaitLoaded(id));
    EXPECT_FALSE(FileLoadMgr::isError(id));
    // Unlike a plain file, music counts as coming from the cache even on its first load: it is
    // downloaded into the cache and then opened from there.
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(id)->isFromCache());
    EXPECT_EQ(Cached("android/Sound/bgm01.ogg", 2), music);
    FileLoadMgr::Unload(id, true);

    const int again = FileLoadMgr::LoadReq(AssetBundleMgr::CreateURL("Sound/bgm01.ogg"), eType::Bgm);
    ASSERT_TRUE(WaitLoaded(again));
    EXPECT_TRUE(FileLoadMgr::GetLoadObj(again)->isFromCache());
    // Both loads together caused a single request.
    EXPECT_EQ(FileRequests("android/Sound/bgm01.ogg", 1), 1);
}

TEST_F(FileLoadMgrTest, AStalledTransferFailsTheLoadAndFreesTheQueue) {
    ReadList({{"a", 1}, {"b", 1}});
    PutFile("a.txt", "first file");
    PutFile("b.txt", "second file");
    s_Server->SetFaults({{"res/a.txt", "hang"}});
    const int a = FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture);
    const int b = FileLoadMgr::LoadReq(Url("b.txt"), eType::Texture);
    // Waiting for b is enough: files load one at a time in id order, so b can finish only after
    // the hanging a has been given up. The limit is raised to 30 seconds to leave room for that
    // timeout.
    ASSERT_TRUE(RunUntil([b] { return FileLoadMgr::isLoaded(b); }, 30.0));
    EXPECT_TRUE(FileLoadMgr::isError(a));
    EXPECT_FALSE(FileLoadMgr::isError(b));
}

TEST_F(FileLoadMgrTest, ASceneChangeReleasesEveryLoad) {
    ReadList({{"a", 1}});
    PutFile("a.txt", "0123456789");
    const int id = FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture);
    FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture);
    ASSERT_TRUE(WaitLoaded(id));
    // Two references are still held here; the scene change drops the load regardless of the count.
    app->Scenes().LoadScene("QuestDataPrefabExporter");  // a scene that sends nothing
    Frames(1);
    EXPECT_EQ(FileLoadMgr::GetInstance(), nullptr);
    // The query can be made with no loader present and simply answers false.
    EXPECT_FALSE(FileLoadMgr::isLoaded(id));
    // The next scene's loader starts from id 0 again.
    EXPECT_EQ(FileLoadMgr::LoadReq(Url("a.txt"), eType::Texture), 0);
    // The request of the old scene is gone from the HTTP client, and the new LoadReq has only
    // queued its load, since no frame has run yet.
    EXPECT_EQ(engine::HttpClient::Default().RequestCount(), 0u);
}

}  // namespace
