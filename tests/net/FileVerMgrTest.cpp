/*
 * Exercises the file version list from start to lookup: a JSON object of names and versions comes
 * from a cache file or from the devserver, is parsed into a table, and then answers by name or by
 * URL. A test lays out the cache, the served list and the server's faults first, calls Initialize
 * with a list version, and runs frames until isReady. What happened is then read from three
 * places: the answers of the manager, the text of the cache files, and the requests in the
 * server's log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/FileNetTest.h"
#include "net/FileVerMgr.h"
#include "support/LogCapture.h"

namespace {

using Table = FileVerMgr::Table;
using eState = FileVerMgr::eState;

class FileVerMgrTest : public FileNetTest {
protected:
    // Delays and hangs of the server take their real time.
    FileVerMgrTest() { transferWaitSec = 0.0; }
    static std::string ListPath() {
        return engine::Format("v{0}/{1}", GlobalMgr::GetPHPVer(), FileVerMgr::c_path);
    }
    // The requests for the list, once the server has logged them.
    int ListRequests(int atLeast = 0) {
        // Waits on the server's log alone and runs no frames, for about two seconds at most. With
        // the default of 0 the condition fails at once, so the count is taken without waiting.
        for (int i = 0; i < 200 && Requests(ListPath()) < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Counted afresh, so a surplus request shows as well as a lacking one.
        return Requests(ListPath());
    }
    static std::string CacheText(int ver) {
        // A file that cannot be read gives an empty string, so the caller's comparison fails
        // instead of an empty result being dereferenced.
        engine::Result<std::string> text = Cache().ReadText(FileVerMgr::GetCacheFileName(ver));
        return text ? *text : std::string();
    }
};

std::int64_t Int(const Table& t, const std::string& key) {
    // Both a missing key and a value of another type throw, which fails the test, so the type is
    // checked along with the number.
    return std::get<std::int64_t>(t.at(key).v);
}

TEST(FileVerMgrJsonTest, JsonToHashKeepsTheMembersOfTheOuterObject) {
    auto table = FileVerMgr::JsonToHash(
        R"({"bd_ad0001":3,"big":12345678901,"f":1.5,"s":"x","b":true,"gone":null,)"
        R"("list":[1,"two",null,3.5],"nested":{"a":1,"deeper":{"b":2}},"dup":1,"dup":2,"kept":4,"kept":null})");
    ASSERT_NE(table, nullptr);
    const Table& t = *table;
    EXPECT_EQ(Int(t, "bd_ad0001"), 3);
    // Larger than 32 bits can hold: the table keeps it whole, and the range matters only once a
    // version is asked for.
    EXPECT_EQ(Int(t, "big"), 12345678901);
    EXPECT_EQ(std::get<double>(t.at("f").v), 1.5);
    EXPECT_EQ(std::get<std::string>(t.at("s").v), "x");
    EXPECT_TRUE(std::get<bool>(t.at("b").v));
    EXPECT_EQ(t.count("gone"), 0u);
    const auto& list = *std::get<std::shared_ptr<FileVerMgr::List>>(t.at("list").v);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(list.size(), 3u);  // the null is skipped
    EXPECT_EQ(std::get<std::int64_t>(list[0].v), 1);
    EXPECT_EQ(std::get<std::string>(list[1].v), "two");
    const Table& nested = *std::get<std::shared_ptr<Table>>(t.at("nested").v);
    EXPECT_EQ(Int(nested, "a"), 1);
    EXPECT_EQ(Int(*std::get<std::shared_ptr<Table>>(nested.at("deeper").v), "b"), 2);
    EXPECT_EQ(t.count("a"), 0u);   // nested members stay in their own table
    EXPECT_EQ(Int(t, "dup"), 2);   // a later value replaces an earlier one
    EXPECT_EQ(Int(t, "kept"), 4);  // a null replaces nothing

    // Valid JSON without an outer object gives an empty table, and the object inside the array
    // does not count as one. Text that does not parse gives nullptr instead.
    EXPECT_TRUE(FileVerMgr::JsonToHash("[1,{\"a\":1}]")->empty());
    EXPECT_TRUE(FileVerMgr::JsonToHash("7")->empty());
    EXPECT_EQ(FileVerMgr::JsonToHash("{\"a\":"), nullptr);
    EXPECT_EQ(FileVerMgr::JsonToHash(""), nullptr);
    // One question mark stands for a whole character, not for each byte: 竜 takes three bytes in
    // UTF-8.
    EXPECT_EQ(FileVerMgr::ToAscii("{\"竜\":1,\"é\":2}"), "{\"?\":1,\"?\":2}");
}

TEST_F(FileVerMgrTest, ACachedListIsReadOnTheNextFrameWithoutARequest) {
    ASSERT_TRUE(Cache().WriteText("AsbVer_7", R"({"bd_ad0001":3,"text":"4","float":5.0,"list":[6],)"
                                              R"("obj":{"x":7},"huge":4294967296,"neg":-2,"nul":null})"));
    EXPECT_FALSE(FileVerMgr::isReady());
    EXPECT_EQ(FileVerMgr::GetVersion("bd_ad0001"), -1);

    FileVerMgr::Initialize(7);
    // Initialize alone reads nothing, even with the cache file in place; the frame after it does.
    EXPECT_FALSE(FileVerMgr::isReady());
    Frames(1);
    EXPECT_TRUE(FileVerMgr::isReady());
    EXPECT_EQ(FileVerMgr::GetInstance()->GetState(), eState::End);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);

    // Only top-level integers that fit are versions.
    struct Case {
        const char* name;
        int version;
    };
    // "huge" is 2 to the power of 32, which would become 0 if it were merely cut to 32 bits. "x"
    // exists only inside "obj". A negative version is handed out as it stands, so a stored -1
    // could not be told from a missing name.
    for (const Case& c :
         {Case{"bd_ad0001", 3}, Case{"neg", -2}, Case{"text", -1}, Case{"float", -1}, Case{"list", -1},
          Case{"obj", -1}, Case{"x", -1}, Case{"huge", -1}, Case{"nul", -1}, Case{"missing", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileVerMgr::GetVersion(c.name), c.version);
    }
    EXPECT_EQ(FileVerMgr::GetVersionFromURL("https://dl.example/appli/qz3/res/android/Monster/bd_ad0001.asb"),
              3);
    EXPECT_EQ(FileVerMgr::GetVersionFromURL("android/Monster/bd_ad0001"), 3);
    // Only the last extension is cut off: a cut at the first dot would leave bd_ad0001 and answer
    // 3.
    EXPECT_EQ(FileVerMgr::GetVersionFromURL("bd_ad0001.tar.asb"), -1);
    EXPECT_EQ(ListRequests(), 0);
}

TEST_F(FileVerMgrTest, FetchesTheListAndCachesTheReplyAsAscii) {
    PutList({{"bd_ad0001", 3}, {"竜", 5}});
    FileVerMgr::Initialize(4);
    ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    EXPECT_EQ(FileVerMgr::GetVersion("bd_ad0001"), 3);
    EXPECT_EQ(CacheText(4), R"({"bd_ad0001":3,"?":5})");
    // The fresh table is read from the text as cached, so a later run from the cache agrees.
    EXPECT_EQ(FileVerMgr::GetVersion("?"), 5);
    EXPECT_EQ(FileVerMgr::GetVersion("竜"), -1);
    // The reply can be in before the server's log shows the request, hence the wait for one; the
    // comparison then also rules out a second.
    EXPECT_EQ(ListRequests(1), 1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);

    // A new run finds the cached list.
    TearDown();
    // SetUp empties the cache, removes the served list and moves the start of the log count. The
    // cache file is therefore written again by hand, and the 3 below can come only from it.
    FileNetTest::SetUp();
    ASSERT_TRUE(Cache().WriteText("AsbVer_4", R"({"bd_ad0001":3})"));
    FileVerMgr::Initialize(4);
    Frames(1);
    EXPECT_EQ(FileVerMgr::GetVersion("bd_ad0001"), 3);
    EXPECT_EQ(ListRequests(), 0);
}

TEST_F(FileVerMgrTest, ANewVersionKeepsTheOldTableUntilItsOwnIsRead) {
    ReadList({{"a", 1}}, 1);
    PutList({{"a", 2}});
    // Holds list 2 back long enough for several frames to ask while only list 1 is there.
    s_Server->SetFaults({{FileVerMgr::c_path, "delay=400"}});
    FileVerMgr::Initialize(2);
    int oldAnswers = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Checked on every poll, so readiness may not drop even briefly while the new list is on
        // its way.
        EXPECT_TRUE(FileVerMgr::isReady());
        int v = FileVerMgr::GetVersion("a");
        if (v == 1) ++oldAnswers;
        return v == 2;
    }));
    EXPECT_GT(oldAnswers, 1);
    EXPECT_EQ(CacheText(1), R"({"a":1})");
    EXPECT_EQ(CacheText(2), R"({"a":2})");
}

TEST_F(FileVerMgrTest, AReplyForAnEarlierVersionFillsOnlyItsOwnCacheFile) {
    PutList({{"a", 2}});
    // The first request gets a=1 from the fault and the next gets a=2 from the served list, so
    // each reply can be told by its value.
    s_Server->SetFaults({{FileVerMgr::c_path, {{"fault", R"(text={"a":1})"}, {"once", true}}}});
    FileVerMgr::Initialize(1);
    // The request for list 1 reaches the server (and takes the fault) before list 2 is asked for.
    for (int i = 0; i < 500 && Requests(ListPath()) < 1; ++i) {
        // The frame lets the client work, the sleep gives the server real time.
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Fatal, since otherwise the request for list 2 could take the single fault and the replies
    // would be swapped.
    ASSERT_EQ(Requests(ListPath()), 1);
    FileVerMgr::Initialize(2);
    ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    EXPECT_EQ(FileVerMgr::GetVersion("a"), 2);
    // The reply for list 1 may arrive after list 2 is ready, so its cache file is waited for
    // separately.
    ASSERT_TRUE(RunUntil([] { return Cache().Exists("AsbVer_1"); }));
    EXPECT_EQ(CacheText(1), R"({"a":1})");
    EXPECT_EQ(CacheText(2), R"({"a":2})");
}

TEST_F(FileVerMgrTest, AListErrorShowsTheErrorDialogAndLeadsToTheTitle) {
    LogCapture log;
    s_Server->SetFaults({{FileVerMgr::c_path, "error=10005"}});
    FileVerMgr::Initialize(3);
    ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr; }));
    EXPECT_EQ(Dialog()->text, engine::Format(TextManager::GetText(AllText::NetError_Default), 10005));
    EXPECT_TRUE(log.ContainsGameLog("Get AsbVer :Error"));
    EXPECT_FALSE(FileVerMgr::isReady());
    // An error reply stored here would be taken for the list by the next run.
    EXPECT_FALSE(Cache().Exists("AsbVer_3"));
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);

    EXPECT_TRUE(TapOK());
    Frames(2);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
    // The manager outlives the scene change and starts over when asked again.
    s_Server->ClearFaults();
    PutList({{"a", 1}});
    // The same version as the one that failed: the error must not stick to it, and with no cache
    // file the list has to be requested again.
    FileVerMgr::Initialize(3);
    ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    EXPECT_EQ(FileVerMgr::GetVersion("a"), 1);
}

TEST_F(FileVerMgrTest, ADamagedCacheFileIsFetchedAgainOnce) {
    LogCapture log;
    // Cut off after the colon, so it does not parse. The 9 expected below exists only on the
    // server.
    ASSERT_TRUE(Cache().WriteText("AsbVer_5", R"({"bd_ad0001":)"));
    PutList({{"bd_ad0001", 9}});
    FileVerMgr::Initialize(5);
    ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    EXPECT_EQ(FileVerMgr::GetVersion("bd_ad0001"), 9);
    // The fetched list replaces the damaged text, so the next run can read the cache.
    EXPECT_EQ(CacheText(5), R"({"bd_ad0001":9})");
    EXPECT_EQ(ListRequests(1), 1);
    EXPECT_TRUE(log.ContainsGameLog("AsbVer cache unreadable"));
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(FileVerMgrTest, AListThatCannotBeCachedIsStillUsed) {
    LogCapture log;
    // A folder in the way of the cache file: the write fails, the reply in hand serves.
    std::filesystem::create_directories(Cache().Root() / "AsbVer_6");
    PutList({{"a", 6}});
    FileVerMgr::Initialize(6);
    ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    EXPECT_EQ(FileVerMgr::GetVersion("a"), 6);
    EXPECT_TRUE(log.ContainsGameLog("SaveAsbVer Exception"));
    // Removed so that the folder does not stand in the way of a later list 6.
    std::filesystem::remove_all(Cache().Root() / "AsbVer_6");
}

TEST_F(FileVerMgrTest, ADestroyedManagerWarnsAndIsMadeAgainByInitialize) {
    ASSERT_TRUE(Cache().WriteText("AsbVer_1", R"({"a":1})"));
    FileVerMgr::Initialize(1);
    Frames(1);
    ASSERT_TRUE(FileVerMgr::isReady());
    engine::Object::Destroy(FileVerMgr::GetInstance()->gameObject());
    Frames(1);

    LogCapture log;
    EXPECT_FALSE(FileVerMgr::isReady());
    EXPECT_EQ(FileVerMgr::GetVersion("a"), -1);
    EXPECT_EQ(FileVerMgr::GetVersionFromURL("x/a.asb"), -1);
    EXPECT_EQ(FileVerMgr::GetInstance(), nullptr);
    if (LogCapture::c_gameLogShown) {
        // Four calls were made since the capture began, but they leave three lines in all.
        EXPECT_EQ(log.Lines().size(), 3u);
    }
    EXPECT_TRUE(log.ContainsGameLog("FileVerMgr is already Destroied."));

    // The cache file is still there and no list is served, so the new instance can get its answer
    // only from the cache.
    FileVerMgr::Initialize(1);
    ASSERT_NE(FileVerMgr::GetInstance(), nullptr);
    EXPECT_FALSE(FileVerMgr::isReady());  // a new instance has read nothing yet
    Frames(1);
    EXPECT_EQ(FileVerMgr::GetVersion("a"), 1);
}

}  // namespace
