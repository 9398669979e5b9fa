/*
 * Runs the download manager against a test server, from the choice of files through the four slots
 * to the cache. A typical test puts files on the server, has the version list read, sets faults,
 * adds paths and runs frames until the job ends; it then compares the cached text and the number
 * of requests the server logged. Between them the tests cover which files are skipped or refused,
 * how failed or wrong answers are retried, and how a file that keeps failing leads to the error
 * dialog.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/DownloadMgr.h"
#include "net/DownloadObj.h"
#include "net/FileCacheMgr.h"
#include "net/FileNetTest.h"
#include "support/LogCapture.h"
#include "support/TestBundle.h"
#include "support/TestImage.h"
#include "support/TestSound.h"

namespace {

class DownloadMgrTest : public FileNetTest {
protected:
    // Delays and hangs of the server take their real time.
    DownloadMgrTest() { transferWaitSec = 0.0; }
    // Requests for a file below "/res/", once the server has logged at least `atLeast` of them.
    int FileRequests(const std::string& path, int atLeast = 0) {
        // The server's log may trail the client, so this waits up to 200 times 10 ms, about two
        // seconds, for the expected count. It returns the real count even if that is higher, so a
        // request too many still fails the caller's check. With atLeast at 0 it does not wait.
        for (int i = 0; i < 200 && Requests("res/" + path) < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Requests("res/" + path);
    }
    static std::string Cached(const std::string& path, int ver) {
        engine::Result<std::string> text = Cache().ReadText(*FileCacheMgr::GetFileName(path, ver));
        // A file that cannot be read gives an empty string, so comparing with the expected content
        // also proves that the file is there.
        return text ? *text : std::string();
    }
    bool RunToEnd() {
        return RunUntil([] { return DownloadMgr::isEnd(); });
    }
};

TEST_F(DownloadMgrTest, DownloadsWhatIsNotCachedAtItsListedVersion) {
    // The list is keyed by the bare name, without folder or extension: "a" is the entry for
    // texture/a.png.
    ReadList({{"a", 3}, {"b", 1}, {"c", 2}});
    const std::string pictureA = TestImage::Make(2, 2);
    const std::string bundleB = TestBundle::Make({{"b", "text", "bundle b"}});
    PutFile("texture/a.png", pictureA);
    PutFile("android/Monster/b.asb", bundleB);
    PutFile("sound/c.ogg", "sound c");
    // Cached at its listed version already: not listed. At another version: downloaded.
    FileCacheMgr::Save("sound/c.ogg", 2, engine::AsBytes(std::string("sound c")));
    FileCacheMgr::Save("texture/a.png", 1, engine::AsBytes(std::string("old a")));

    DownloadMgr::AddList({"texture/a.png", "texture/a.png", "sound/c.ogg", "unlisted.txt"});
    // These paths are taken below the android folder, so this one is fetched and cached as
    // android/Monster/b.asb.
    DownloadMgr::AddList_Asb({"Monster/b.asb"});
    // Putting the file after it was added is still in time, because no slot exists until the first
    // frame.
    PutFile("unlisted.txt", "no version");
    // The doubled texture/a.png counts once and sound/c.ogg is already cached, which leaves a.png,
    // unlisted.txt and b.asb.
    EXPECT_EQ(DownloadMgr::GetAllNum(), 3);
    EXPECT_FALSE(DownloadMgr::isEnd());
    EXPECT_EQ(DownloadMgr::GetProgress(), 0.0f);  // no slots before the first frame

    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(DownloadMgr::GetDoneNum(), 3);
    EXPECT_EQ(DownloadMgr::GetProgress(), 1.0f);
    EXPECT_EQ(Cached("texture/a.png", 3), pictureA);
    EXPECT_EQ(Cached("android/Monster/b.asb", 1), bundleB);
    EXPECT_EQ(Cached("unlisted.txt", -1), "no version");  // a name the list lacks is version -1
    EXPECT_EQ(FileRequests("texture/a.png", 1), 1);
    EXPECT_EQ(FileRequests("android/Monster/b.asb", 1), 1);
    EXPECT_EQ(FileRequests("sound/c.ogg"), 0);

    // The slots are children of the manager, which ends with its scene and drops its list.
    DownloadMgr* mgr = DownloadMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->GetSlot(3)->gameObject()->GetName(), "DownloadObj_3");
    // The manager is destroyed with the scene, so mgr must not be used after this.
    app->Scenes().LoadScene("QuestDataPrefabExporter");  // a scene that sends nothing
    Frames(1);
    EXPECT_EQ(DownloadMgr::GetInstance(), nullptr);
}

TEST_F(DownloadMgrTest, EverythingCachedEndsAtOnce) {
    ReadList({{"a", 1}});
    FileCacheMgr::Save("a.txt", 1, engine::AsBytes(std::string("kept")));
    DownloadMgr::AddList({"a.txt"});
    // True before any frame has run: the cached file was dropped when the list was added, so there
    // is nothing to wait for.
    EXPECT_TRUE(DownloadMgr::isEnd());
    EXPECT_EQ(DownloadMgr::GetAllNum(), 0);
    DownloadMgr::AddList({});
    EXPECT_TRUE(DownloadMgr::isEnd());
    Frames(1);
    // An empty job reads as complete once a frame has run, although no file was counted.
    EXPECT_EQ(DownloadMgr::GetProgress(), 1.0f);
}

TEST_F(DownloadMgrTest, FourSlotsStartFilesInListOrder) {
    std::vector<std::string> paths;
    nlohmann::json list = nlohmann::json::object();
    for (int i = 0; i < 6; ++i) {
        paths.push_back(engine::Format("f{0}.txt", i));
        PutFile(paths.back(), engine::Format("file number {0}", i));
        // Six files for four slots, so files 4 and 5 have to wait until a slot is free again.
        list[engine::Format("f{0}", i)] = 1;
    }
    ReadList(list);
    nlohmann::json faults = nlohmann::json::object();
    // The first file ends long before the other three, even on a loaded machine.
    for (int i = 0; i < 4; ++i)
        faults["res/" + paths[static_cast<size_t>(i)]] =
            "delay=" + std::to_string(i == 0 ? 150 : 2000 + 150 * i);
    // File 0 is held back for 150 ms, files 1 to 3 for 2150, 2300 and 2450 ms, and the last two
    // not at all.
    s_Server->SetFaults(faults);

    DownloadMgr::AddList(paths);
    Frames(1);  // the slots are made, then the first pass fills them in order
    DownloadMgr* mgr = DownloadMgr::GetInstance();
    // The done number counts the files handed to slots and not those finished: it is 4 here while
    // the four slots are still loading.
    EXPECT_EQ(DownloadMgr::GetDoneNum(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mgr->GetSlot(i)->GetState(), DownloadObj::eState::Load);
        EXPECT_EQ(mgr->GetSlot(i)->GetUrl(), DownloadMgr::CreateURL(paths[static_cast<size_t>(i)]));
    }
    // The fifth waits for a slot; it goes to slot 0, whose file is first to finish.
    float last = 0.0f;
    // Progress is compared on each pass and must not fall, not even when a slot is given its next
    // file. The loop stops as soon as a fifth file has been handed out.
    ASSERT_TRUE(RunUntil([&] {
        float progress = DownloadMgr::GetProgress();
        EXPECT_GE(progress, last);
        last = progress;
        return DownloadMgr::GetDoneNum() > 4;
    }));
    EXPECT_EQ(mgr->GetSlot(0)->GetUrl(), DownloadMgr::CreateURL(paths[4]));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(mgr->GetSlot(i)->GetState(), DownloadObj::eState::Load);

    ASSERT_TRUE(RunToEnd());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Cached(paths[static_cast<size_t>(i)], 1), "file number " + std::to_string(i));
}

TEST_F(DownloadMgrTest, AFileCachedBeforeItsSlotStartsNeedsNoTransfer) {
    ReadList({{"late", 2}});
    PutFile("late.txt", "from the server");
    DownloadMgr::AddList({"late.txt"});
    // Saved after the path was added, so the file is part of the job and the slot itself must find
    // it in the cache. The text differs from the server's to show which copy was kept.
    FileCacheMgr::Save("late.txt", 2, engine::AsBytes(std::string("cached meanwhile")));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Cached("late.txt", 2), "cached meanwhile");
    EXPECT_EQ(FileRequests("late.txt"), 0);
}

TEST_F(DownloadMgrTest, NothingStartsBeforeTheVersionListIsRead) {
    PutFile("a.txt", "a");
    PutList({{"a", 4}});
    DownloadMgr::AddList({"a.txt"});
    Frames(5);
    // Five frames pass and the file is still not handed to a slot, since its version is not known
    // yet.
    EXPECT_EQ(DownloadMgr::GetDoneNum(), 0);
    // Reading the list is what lets the waiting job go on; the path does not have to be added
    // again.
    FileVerMgr::Initialize(1);
    ASSERT_TRUE(RunToEnd());
    // The version was looked up when the slot started, from the list read by then.
    EXPECT_EQ(Cached("a.txt", 4), "a");
}

TEST_F(DownloadMgrTest, AFileThatFailsFiveTimesIsFetchedOnTheSixthTry) {
    ReadList({{"a", 1}});
    const std::string bundle = TestBundle::Make({{"a", "text", "bundle"}});
    PutFile("android/a.asb", bundle);
    // The fault answers the first five requests with 503 and then lets the file through, so six
    // requests are the exact number expected.
    s_Server->SetFaults({{"res/android/a.asb", {{"fault", "status=503"}, {"times", 5}}}});
    LogCapture log;
    DownloadMgr::AddList_Asb({"a.asb"});
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Cached("android/a.asb", 1), bundle);
    EXPECT_EQ(FileRequests("android/a.asb", 6), 6);
    EXPECT_TRUE(log.ContainsGameLog("download is error: 503 Service Unavailablewww url: " +
                                    DownloadMgr::CreateURL("android/a.asb")));
    // Failures that a retry makes good reach the log only; the player sees no dialog.
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(DownloadMgrTest, AFileThatFailsEveryTryShowsTheErrorDialogAndLeadsToTheTitle) {
    ReadList({{"a", 1}, {"b", 1}});
    PutFile("a.txt", "a");
    PutFile("b.txt", "b");
    // Six failures use up the first try and its five retries. A seventh request would get the
    // file, so the check after the dialog would notice one.
    s_Server->SetFaults({{"res/a.txt", {{"fault", "status=503"}, {"times", 6}}}});
    DownloadMgr::AddList({"a.txt", "b.txt"});
    ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr; }));
    EXPECT_EQ(Dialog()->text, engine::Format(TextManager::GetText(AllText::NetError_Network),
                                             "サーバーでエラーが発生しました。HTTP 503"));
    EXPECT_EQ(FileRequests("a.txt", 6), 6);
    // The job stays open because a.txt was not delivered, whatever became of b.txt.
    EXPECT_FALSE(DownloadMgr::isEnd());
    Frames(10);
    EXPECT_EQ(FileRequests("a.txt"), 6);  // no seventh try

    // Confirming the dialog leads to the title scene, and the manager goes away with the scene it
    // belonged to.
    EXPECT_TRUE(TapOK());
    Frames(2);
    EXPECT_EQ(app->Scenes().GetActiveScene().GetName(), "Title");
    EXPECT_EQ(DownloadMgr::GetInstance(), nullptr);
}

TEST_F(DownloadMgrTest, AStalledTransferIsRetried) {
    ReadList({{"a", 1}});
    PutFile("a.txt", "a");
    // Only the first request hangs, so the second one, made once the stall is given up, gets the
    // file.
    s_Server->SetFaults({{"res/a.txt", {{"fault", "hang"}, {"once", true}}}});
    DownloadMgr::AddList({"a.txt"});
    // The longer limit leaves room for the stall to run out in real time before the retry.
    ASSERT_TRUE(RunUntil([] { return DownloadMgr::isEnd(); }, 30.0));
    EXPECT_EQ(Cached("a.txt", 1), "a");
    EXPECT_EQ(FileRequests("a.txt", 2), 2);
}

TEST_F(DownloadMgrTest, PathsThatCouldLeaveTheirFolderAreRefused) {
    ReadList({{"x", 1}});
    // The file exists on the server, so a path that slipped through could really be fetched and
    // would show in the log or the cache.
    PutFile("x.txt", "x");
    LogCapture log;
    // The list covers parent steps, absolute paths, backslashes, dot and empty segments, the empty
    // path and a trailing slash. The last entry is built with its length of 10 so that the zero
    // byte and the ".asb" behind it are kept; without the length the string would end at "x.txt",
    // a valid path.
    const std::vector<std::string> paths = {"../x.txt",
                                            "a/../../x.txt",
                                            "/etc/passwd",
                                            "a\\..\\x.txt",
                                            "./x.txt",
                                            "a//x.txt",
                                            "",
                                            "a/",
                                            std::string("x.txt\0.asb", 10)};
    DownloadMgr::AddList(paths);
    DownloadMgr::AddList_Asb({"../x.txt", "/x.txt", ".."});
    // A refused path is dropped when it is added, so the job stays empty and counts as ended.
    EXPECT_EQ(DownloadMgr::GetAllNum(), 0);
    EXPECT_TRUE(DownloadMgr::isEnd());
    EXPECT_TRUE(log.ContainsGameLog("download path refused: ../x.txt"));
    Frames(3);
    // The search starts at m_LogStart, so requests logged before that mark do not count.
    EXPECT_EQ(s_Server->Log().find("/res/", m_LogStart), std::string::npos);
    EXPECT_TRUE(Cache().List("*x*").empty());
}

TEST_F(DownloadMgrTest, FilesOfOneNameInDifferentFoldersAreCachedApart) {
    // One version entry serves both files, since the list knows only the bare name. The cache has
    // to tell them apart by folder, or the second would replace the first.
    ReadList({{"same", 1}});
    const std::string monster = TestBundle::Make({{"same", "text", "monster"}});
    const std::string map = TestBundle::Make({{"same", "text", "map"}});
    PutFile("android/Monster/same.asb", monster);
    PutFile("android/Map/same.asb", map);
    DownloadMgr::AddList_Asb({"Monster/same.asb", "Map/same.asb"});
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Cached("android/Monster/same.asb", 1), monster);
    EXPECT_EQ(Cached("android/Map/same.asb", 1), map);
    EXPECT_EQ(Cache().List("*same*").size(), 2u);
}

TEST_F(DownloadMgrTest, BodiesThatAreNoFileOfTheirKindAreRetriedAndNeverCached) {
    // A normal text body that holds the server's own error line, so the status alone does not give
    // it away.
    const std::string maintenance = "text=game_server_error^maintenance^本日メンテナンス中です";
    // Wrong answers for files whose content can be checked: an error line, a broken reply, an HTML
    // page, and statuses that bring no file.
    const std::vector<std::string> noFile = {maintenance,  "error=100", "malformed", "text=<html>502</html>",
                                             "status=204", "status=304"};
    struct Kind {
        std::string folder, extension, file;
        std::vector<std::string> faults;
    };
    const Kind kinds[] = {
        {"android/Monster/", ".asb", TestBundle::Make({{"m", "text", "a model"}}), noFile},
        {"texture/ItemIcon/", ".png", TestImage::Make(3, 3), noFile},
        {"android/Sound/", ".wav", TestSound::Wav(0.1f), noFile},
        {"android/Sound/", ".mp3", TestSound::Mpeg(), noFile},
        // Of a file of no known kind the client knows the status and the server's own error line.
        {"movie/", ".usm", "any bytes at all", {maintenance, "status=304"}},
    };
    // One file per kind and wrong answer: it gets that answer twice, then the file.
    struct Case {
        std::string path, file, fault;
    };
    std::vector<Case> cases;
    nlohmann::json list = nlohmann::json::object();
    nlohmann::json faults = nlohmann::json::object();
    std::vector<std::string> paths;
    for (const Kind& kind : kinds) {
        for (const std::string& fault : kind.faults) {
            // The stem is numbered by the cases so far, f0 to f25 (four kinds with six faults and
            // one with two), so each file has its own version entry and its own fault.
            const std::string stem = engine::Format("f{0}", cases.size());
            cases.push_back({kind.folder + stem + kind.extension, kind.file, fault});
            PutFile(cases.back().path, kind.file);
            list[stem] = 2;
            // The wrong answer comes twice and then the file, hence three requests for each path
            // further down.
            faults["res/" + cases.back().path] = {{"fault", fault}, {"times", 2}};
            paths.push_back(cases.back().path);
        }
    }
    s_Server->SetFaults(faults);
    ReadList(list);
    DownloadMgr::AddList(paths);
    ASSERT_TRUE(RunToEnd());
    for (const Case& c : cases) {
        // The right content at version 2 shows that neither of the wrong bodies was kept as the
        // file.
        EXPECT_EQ(Cached(c.path, 2), c.file) << c.path << " " << c.fault;
        EXPECT_EQ(FileRequests(c.path, 3), 3) << c.path << " " << c.fault;
    }
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(DownloadMgrTest, ABodyThatIsNeverAFileEndsInTheErrorDialogWithNothingCached) {
    ReadList({{"m", 1}});
    PutFile("android/Monster/m.asb", TestBundle::Make({{"m", "text", "a model"}}));
    // Given as plain text with no number of times, the fault holds for all six tries.
    s_Server->SetFaults(
        {{"res/android/Monster/m.asb", "text=game_server_error^maintenance^本日メンテナンス中です"}});
    DownloadMgr::AddList_Asb({"Monster/m.asb"});
    ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr; }));
    EXPECT_EQ(FileRequests("android/Monster/m.asb", 6), 6);
    EXPECT_FALSE(DownloadMgr::isEnd());
    // The pattern matches the name m with its version 1, so a stored error body would be found in
    // any folder.
    EXPECT_TRUE(Cache().List("*m_1*").empty());
}

}  // namespace
