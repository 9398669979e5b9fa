/*
 * Checks four device features against recorded or simulated plugins: movie playback, the location
 * fix, the community link and the licence text. Movies are handed to the plugin by a cache path
 * built from name and listed version. The location manager polls a simulated service until it gets
 * a fix, fails or finds location switched off. The community link chooses between the installed
 * app and the web page, using settings that the tests override. The plugin records are static, so
 * the fixtures reset them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceSettings.h"
#include "device/LobiObject.h"
#include "device/LocationMgr.h"
#include "device/MoviePlayer.h"
#include "device/OpenSourceSoftwareLicenseUtil.h"
#include "engine/core/GameObject.h"
#include "engine/device/AppIntents.h"
#include "engine/device/LocationService.h"
#include "engine/device/MoviePlugin.h"
#include "engine/device/OpenURL.h"
#include "engine/io/CacheFolder.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "support/EngineTest.h"

namespace {

using engine::MoviePlugin;

// Has no behaviour of its own; it gives the movie routine a component to run on.
class Host : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(Host)
};

class MoviePlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MoviePlugin::ClearRequests();
    }
};

TEST_F(MoviePlayerTest, MoviesPlayFromTheirCachePathAtTheListedVersion) {
    // The 5 in the file name is the version passed to Initialize, so the file has to be written
    // before that call. It lists tutorial_01 at version 4.
    ASSERT_TRUE(engine::CacheFolder::Temporary().WriteText("AsbVer_5", R"({"tutorial_01":4})"));
    FileVerMgr::Initialize(5);
    // The list is read within this frame, and the versions are known after it.
    Frames(1);
    ASSERT_EQ(FileVerMgr::GetVersion("tutorial_01"), 4);
    const std::string path = MoviePlayer::GetLocalPath("tutorial_01");
    EXPECT_EQ(path, FileCacheMgr::GetPath("tutorial_01.mp4", 4));
    // Name and version are joined in the file name: tutorial_01 at version 4 gives
    // tutorial_01_4.mp4.
    EXPECT_NE(path.find("tutorial_01_4.mp4"), std::string::npos);

    // Not in the cache: still handed over at its cache path.
    MoviePlayer::Play("tutorial_01", true);
    // An empty name makes no request, so the count below stays at one.
    MoviePlayer::Play("", true);
    ASSERT_EQ(MoviePlugin::Requests().size(), 1u);
    const auto& r = MoviePlugin::Requests()[0];
    EXPECT_EQ(r.path, path);
    EXPECT_FALSE(r.fileFound);
    // The second argument of Play picks the control mode: true hides the controls, false lets
    // input cancel the movie.
    EXPECT_EQ(r.controlMode, engine::eMovieControlMode::Hidden);
    EXPECT_EQ(r.scalingMode, engine::eMovieScalingMode::AspectFit);
    EXPECT_EQ(r.background.r, 0.0f);
    EXPECT_EQ(r.background.a, 1.0f);
    MoviePlayer::Play("tutorial_01", false);
    EXPECT_EQ(MoviePlugin::Requests().back().controlMode, engine::eMovieControlMode::CancelOnInput);
}

TEST_F(MoviePlayerTest, TheRoutineCallsBackAfterPlayingAndNeverForAnEmptyName) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(MoviePlayer::Play("", true, [&] { ++calls; }));
    host->StartRoutine(MoviePlayer::Play("tutorial_02", true, [&] { ++calls; }));
    // The movie is requested as soon as the routine starts, before a frame has run; just the
    // callback has to wait.
    EXPECT_EQ(MoviePlugin::Requests().size(), 1u);
    EXPECT_EQ(calls, 0);
    Frames(3);
    // The one call comes from the named movie. The routine with the empty name ends without its
    // callback, and the further frames show that nothing calls twice.
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

class LocationMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LocationService::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset after the engine is down, so that whatever the tear-down does to the service is
        // wiped as well.
        engine::LocationService::Reset();
    }
    // Describes the simulated device: whether location is on, how long the service takes to start,
    // and a fixed place to report. The tests use a negative startup time for a service that never
    // gets running.
    static void Source(bool enabled, float startupSec) {
        engine::HostLocationSource s;
        s.enabled = enabled;
        s.startupSec = startupSec;
        s.latitude = 34.25;
        s.longitude = 135.5;
        engine::LocationService::SetSource(s);
    }
};

TEST_F(LocationMgrTest, AFixIsTakenOnceTheServiceRunsAndTheServiceIsStopped) {
    Source(true, 2.5f);
    LocationMgr::Initialize();
    EXPECT_FALSE(LocationMgr::isEnd());
    EXPECT_FALSE(LocationMgr::isDisable());
    // The position reads as 0 until a fix is taken, so callers have to ask isEnd before using it.
    EXPECT_EQ(LocationMgr::GetInfo().latitude, 0.0f);
    Frames(150);
    ASSERT_TRUE(LocationMgr::isEnd());
    // Polled at once and then once a second: the fourth poll finds it running.
    EXPECT_EQ(LocationMgr::Instance()->GetInitCount(), 3);
    EXPECT_FLOAT_EQ(LocationMgr::GetInfo().latitude, 34.25f);
    EXPECT_FLOAT_EQ(LocationMgr::GetInfo().longitude, 135.5f);
    EXPECT_EQ(engine::LocationService::status(), engine::eLocationServiceStatus::Stopped);
}

TEST_F(LocationMgrTest, AServiceThatNeverStartsEndsInErrorAtTheTenthPoll) {
    Source(true, -1.0f);
    LocationMgr::Initialize();
    // 31 frames are allowed for each one-second wait. One poll at the start and eight more make
    // nine, so the error is still one poll away.
    Frames(8 * 31);
    EXPECT_FALSE(LocationMgr::isError());
    EXPECT_EQ(engine::LocationService::status(), engine::eLocationServiceStatus::Initializing);
    // Two more waits bring the count to ten, where the manager gives up and stops the service
    // itself.
    Frames(2 * 31);
    EXPECT_TRUE(LocationMgr::isError());
    EXPECT_EQ(LocationMgr::Instance()->GetInitCount(), 10);
    EXPECT_EQ(engine::LocationService::status(), engine::eLocationServiceStatus::Stopped);
    EXPECT_EQ(LocationMgr::GetInfo().latitude, 0.0f);

    // A new start begins again from waiting.
    Source(true, 0.0f);
    LocationMgr::Initialize();
    Frames(2);
    EXPECT_TRUE(LocationMgr::isEnd());
}

TEST_F(LocationMgrTest, LocationOffOrNoManagerReadsAsDisabled) {
    EXPECT_TRUE(LocationMgr::isDisable());  // no manager at all
    EXPECT_FALSE(LocationMgr::isError());
    Source(false, 0.0f);
    LocationMgr::Initialize();
    EXPECT_TRUE(LocationMgr::isDisable());
    EXPECT_EQ(LocationMgr::Instance()->GetState(), LocationMgr::eState::Disable);
    // Long enough for a second poll, which must not turn the disabled state into a fix.
    Frames(40);
    EXPECT_FALSE(LocationMgr::isEnd());
    EXPECT_EQ(LocationMgr::GetInfo().latitude, 0.0f);
    // With location off the service is not even started.
    EXPECT_EQ(engine::LocationService::StartCount(), 0);
}

TEST_F(LocationMgrTest, TheManagerGoesWithItsScene) {
    Source(true, 0.0f);
    LocationMgr::Initialize();
    app->Scenes().LoadScene("Empty");
    Frames(1);
    // The manager is destroyed with the scene, and the static queries then answer as if location
    // were disabled, so callers need no check of their own.
    EXPECT_FALSE(LocationMgr::Exists());
    EXPECT_TRUE(LocationMgr::isDisable());
}

class LobiObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AppIntents::Reset();
        engine::OpenURL::ClearRequests();
        // The fields are the app's package id, its deep link and the web page, where {0} takes the
        // game's id.
        DeviceSettings::Override({"com.communityapp.example", "communityapp://game/community",
                                  "https://community.example/game/{0}"});
    }
    void TearDown() override {
        engine::AppIntents::Reset();
        engine::OpenURL::ClearRequests();
        EngineTest::TearDown();
    }
};

TEST_F(LobiObjectTest, TheCommunityOpensInItsAppWhenInstalledElseOnTheWeb) {
    // No package is installed after the reset, so the request goes to the web page.
    LobiObject::officialCommunityHandler();
    EXPECT_TRUE(engine::AppIntents::ViewIntents().empty());
    EXPECT_EQ(engine::OpenURL::Requests(),
              std::vector<std::string>{"https://community.example/game/ravonet"});

    engine::AppIntents::SetInstalledPackages({"com.communityapp.example"});
    LobiObject::OpenOfficialCommunity_android();
    EXPECT_EQ(engine::AppIntents::ViewIntents(),
              std::vector<std::string>{"communityapp://game/community?gameId=ravonet"});
    // Still the one request from before: opening the app does not open the page as well.
    EXPECT_EQ(engine::OpenURL::Requests().size(), 1u);

    DeviceSettings::Override({"p", "communityapp://open?src=game", ""});
    // The id is joined with & because this link already has a query; the link above had none and
    // got a question mark.
    EXPECT_EQ(LobiObject::CommunityDeepLink(), "communityapp://open?src=game&gameId=ravonet");
}

TEST(DeviceSettingsTest, PackedSettingsNameTheCommunityService) {
    // Drops the overrides of other tests, so the packed values are read. No engine is started for
    // this test.
    DeviceSettings::Reset();
    EXPECT_FALSE(DeviceSettings::Get().communityPackageId.empty());
    // The id is appended by the code, so a link that already held gameId would carry it twice.
    EXPECT_EQ(DeviceSettings::Get().communityDeepLink.find("gameId"), std::string::npos);
    EXPECT_NE(DeviceSettings::Get().communityLandingPage.find("{0}"), std::string::npos);
}

TEST(LicenceTextTest, AndroidGivesTheLibrariesNoticeAndIPhoneNothing) {
    auto text = OpenSourceSoftwareLicenseUtil::GetOpenSourceSoftwareLicenseInfo();
    // Asserted first, because the text is an optional and is dereferenced below.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text, AndroidGooglePlayServiceUtil::GetOpenSourceSoftwareLicenseInfo());
    EXPECT_NE(text->find("MIT"), std::string::npos);
    EXPECT_EQ(iOSFirebaseUtil::GetOpenSourceSoftwareLicenseInfo(), "");
}

}  // namespace
