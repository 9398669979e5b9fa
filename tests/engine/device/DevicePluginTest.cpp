/*
 * Drives the engine's device layer on a host machine: queued plugin calls, push tokens, the date
 * dialog, location, web views, URLs, movies, launch intents and the licence notice. Much of that
 * layer is static state, so the tests reset it, set or queue what the device would answer, and
 * then step time with Frames(n). Plugin messages land on a later frame, which is why many checks
 * come in pairs, before the step and after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/AppIntents.h"
#include "engine/device/DatePickerPlugin.h"
#include "engine/device/LocationService.h"
#include "engine/device/MoviePlugin.h"
#include "engine/device/OpenURL.h"
#include "engine/device/PlayServices.h"
#include "engine/device/PluginHost.h"
#include "engine/device/PushNotificationPlugin.h"
#include "engine/device/WebViewObject.h"
#include "engine/io/HttpForm.h"
#include "support/EngineTest.h"

namespace {

using engine::DatePickerPlugin;
using engine::eLocationServiceStatus;
using engine::LocationService;

// Records what PluginHost delivers to its game object as "method:arg" strings. With destroySelf
// set it destroys that object from inside the handler, so delivery has to cope with a receiver
// that goes away while being called.
class Receiver : public engine::Behaviour, public engine::PluginMessageReceiver {
    ENGINE_COMPONENT_NOCOPY(Receiver)
public:
    std::vector<std::string> got;
    std::vector<std::string>* copyTo = nullptr;  // outlives a receiver that destroys itself
    bool destroySelf = false;
    void OnPluginMessage(const std::string& method, const std::string& arg) override {
        got.push_back(method + ":" + arg);
        if (copyTo) copyTo->push_back(got.back());
        if (destroySelf) engine::Object::Destroy(gameObject());
    }
};

using PluginHostTest = EngineTest;

// Counts in two scales so that one number shows the order: the outer call adds 1, the nested one
// 10. The value is 0 right after Post, 1 after one frame, 11 after the second and still 11 three
// frames later, so a call is not repeated.
TEST_F(PluginHostTest, PostedCallsRunOnALaterFrameOnly) {
    int runs = 0;
    engine::PluginHost::Post([&] {
        ++runs;
        // Posted while delivering: waits for the frame after.
        engine::PluginHost::Post([&] { runs += 10; });
    });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 11);
    Frames(3);
    EXPECT_EQ(runs, 11);
}

TEST_F(PluginHostTest, MessagesReachEveryReceiverOnTheNamedObjectOnly) {
    auto* a = engine::GameObject::Create("Target")->AddComponent<Receiver>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<Receiver>();
    std::vector<std::string> aGot;
    a->copyTo = &aGot;
    a->destroySelf = true;  // a receiver may destroy its own object while handling
    engine::PluginHost::SendMessage("Target", "OnTokenNotify", "abc");
    engine::PluginHost::SendMessage("Nobody", "OnTokenNotify", "lost");
    EXPECT_TRUE(a->got.empty());
    Frames(1);
    EXPECT_EQ(aGot, std::vector<std::string>{"OnTokenNotify:abc"});
    EXPECT_TRUE(other->got.empty());
    // One more frame lets the destroy requested in the handler take effect before the name is
    // looked up again.
    Frames(1);
    // Gone now: a later message to the name finds nobody.
    EXPECT_EQ(engine::PluginHost::Deliver("Target", "OnTokenNotify", "x"), 0);
}

// The handler and the token are set separately, and the message needs both. An empty token counts
// as none, so registering the handler sends nothing; the later token goes out on the next frame
// without the handler being set again.
TEST_F(PluginHostTest, PushTokenIsReportedToTheNamedHandlerOnceBothExist) {
    engine::PushNotificationPlugin::Reset();
    auto* r = engine::GameObject::Create("PushTarget")->AddComponent<Receiver>();
    engine::PushNotificationPlugin::SetDeviceToken("");
    engine::PushNotificationPlugin::setTokenHandler("PushTarget", "OnTokenNotify");
    Frames(2);
    EXPECT_TRUE(r->got.empty());  // no token yet
    engine::PushNotificationPlugin::SetDeviceToken("tok-1");
    Frames(1);
    EXPECT_EQ(r->got, std::vector<std::string>{"OnTokenNotify:tok-1"});
    engine::PushNotificationPlugin::Reset();
}

class DatePickerPluginTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DatePickerPlugin::ClearRecords();
    }
    void TearDown() override {
        // The presenter is a local of the test that set it, so the static pointer must not be kept
        // beyond that test.
        DatePickerPlugin::SetPresenter(nullptr);
        EngineTest::TearDown();
    }
};

// The answer is queued before the dialog exists. Make() leaves the dialog open and reachable
// through Showing(); the queued answer is taken on the following frame, which fills in button and
// date and clears Showing().
TEST_F(DatePickerPluginTest, QueuedAnswerClosesTheDialogOnTheFrameAfterMake) {
    DatePickerPlugin p;
    DatePickerPlugin::QueueAnswer({DatePickerPlugin::kButtonConfirm, {1990, 7, 15}});
    p.Make();
    EXPECT_FALSE(p.IsEnd());
    EXPECT_EQ(DatePickerPlugin::Showing(), &p);
    Frames(1);
    ASSERT_TRUE(p.IsEnd());
    EXPECT_EQ(p.GetButtonIdx(), 1);
    EXPECT_EQ(p.GetYear(), 1990);
    EXPECT_EQ(p.GetMonth(), 7);
    EXPECT_EQ(p.GetDay(), 15);
    EXPECT_EQ(DatePickerPlugin::Showing(), nullptr);
}

// Answers a fresh dialog per row, starting at June 1995 with day 0 and limited to 1900-01-01
// through 2026-12-18. A confirmed 2030-01-01 is pulled back to the maximum, 1800-05-05 up to the
// minimum, and 31 February 2000 to the 29th, 2000 being a leap year. Button 2 drops the picked
// 1985-04-02, and 1995-06-01 remains.
TEST_F(DatePickerPluginTest, AnswersStayInsideTheBoundsAndDismissalKeepsTheStartingDate) {
    struct Case {
        int button;
        DatePickerPlugin::Date picked;
        DatePickerPlugin::Date expected;
    };
    const Case cases[] = {
        {1, {2030, 1, 1}, {2026, 12, 18}},  // after the maximum
        {1, {1800, 5, 5}, {1900, 1, 1}},    // before the minimum
        {1, {2000, 2, 31}, {2000, 2, 29}},  // no such day
        {1, {1985, 4, 2}, {1985, 4, 2}},
        {2, {1985, 4, 2}, {1995, 6, 1}},  // dismissed: day 0 starts on the 1st
    };
    for (const Case& c : cases) {
        DatePickerPlugin p;
        p.SetYear(1995);
        p.SetMonth(6);
        p.SetDay(0);
        p.SetMaxDate(2026, 12, 18);
        p.SetMinDate(1900, 1, 1);
        // A refused answer must also leave the dialog able to take the real one after Make().
        EXPECT_FALSE(p.Answer(c.button, c.picked));  // not shown yet
        p.Make();
        ASSERT_TRUE(p.Answer(c.button, c.picked));
        EXPECT_EQ(p.GetButtonIdx(), c.button);
        EXPECT_EQ(p.GetYear(), c.expected.year) << c.picked.year;
        EXPECT_EQ(p.GetMonth(), c.expected.month) << c.picked.year;
        EXPECT_EQ(p.GetDay(), c.expected.day) << c.picked.year;
    }
}

// No frame is stepped here: Make() calls Show before it returns, and Answer() closes the dialog
// and calls Hide within the call.
TEST_F(DatePickerPluginTest, APresenterIsShownTheDialogAndAnswersIt) {
    struct Presenter : engine::DatePickerPresenter {
        std::string shownTitle;
        int hides = 0;
        DatePickerPlugin* dialog = nullptr;
        void Show(DatePickerPlugin& d) override {
            shownTitle = d.Title();
            dialog = &d;
        }
        void Hide(DatePickerPlugin&) override { ++hides; }
    } presenter;
    DatePickerPlugin::SetPresenter(&presenter);
    DatePickerPlugin p;
    p.SetTitle("生年月日");
    p.Make();
    EXPECT_EQ(presenter.shownTitle, "生年月日");
    ASSERT_EQ(presenter.dialog, &p);
    presenter.dialog->Answer(DatePickerPlugin::kButtonConfirm, {2001, 3, 4});
    EXPECT_EQ(presenter.hides, 1);
    EXPECT_TRUE(p.IsEnd());
    EXPECT_EQ(p.GetYear(), 2001);
}

class LocationServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocationService::Reset();
    }
    void TearDown() override {
        LocationService::Reset();
        EngineTest::TearDown();
    }
};

// Start() moves to Initializing at once, and the position stays 0 until the start-up time has
// passed on the engine clock. At 30 frames a second, 15 frames come to just 0.5 s, so the test
// steps 16, about 0.533 s, to be clear of rounding.
TEST_F(LocationServiceTest, StartsAfterTheSourcesStartUpTimeOnTheVirtualClock) {
    engine::HostLocationSource src;
    src.startupSec = 0.5f;
    src.latitude = 35.5;
    src.longitude = 139.25;
    LocationService::SetSource(src);
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Stopped);
    LocationService::Start();
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Initializing);
    EXPECT_EQ(LocationService::lastData().latitude, 0.0f);
    Frames(16);  // 16/30 s
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Running);
    EXPECT_FLOAT_EQ(LocationService::lastData().latitude, 35.5f);
    EXPECT_FLOAT_EQ(LocationService::lastData().longitude, 139.25f);
    EXPECT_GT(LocationService::lastData().timestamp, 1.7e9);
    LocationService::Stop();
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Stopped);
}

// Two ways of getting no position, told apart by status: a source that is switched off leaves the
// service Stopped, while one that fails ends in Failed. With a start-up time of 0 the failure
// shows without a frame. The failing source's latitude of 1 must not appear in lastData().
TEST_F(LocationServiceTest, SwitchedOffNeverStartsAndAFailingSourceFails) {
    engine::HostLocationSource off;
    off.enabled = false;
    LocationService::SetSource(off);
    LocationService::Start();
    EXPECT_FALSE(LocationService::isEnabledByUser());
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Stopped);

    engine::HostLocationSource failing;
    failing.startupSec = 0.0f;
    failing.fails = true;
    failing.latitude = 1.0;
    LocationService::SetSource(failing);
    LocationService::Start();
    EXPECT_EQ(LocationService::status(), eLocationServiceStatus::Failed);
    EXPECT_EQ(LocationService::lastData().latitude, 0.0f);
}

// No source is set here, so Source() gives what Reset() in SetUp() leaves in force: enabled, with
// a latitude other than 0.
TEST_F(LocationServiceTest, PackedHostSettingsGiveAFix) {
    EXPECT_TRUE(LocationService::Source().enabled);
    EXPECT_NE(LocationService::Source().latitude, 0.0);
}

class WebViewObjectTest : public EngineTest {
protected:
    void TearDown() override {
        engine::WebViewObject::SetPresenter(nullptr);
        engine::OpenURL::ClearRequests();
        EngineTest::TearDown();
    }
};

// A message carries the address of the page shown when it was sent, not when it is delivered.
// "close" is sent from news.html and the view moves on before the frame, yet it arrives tagged
// news.html; "clicked" follows with the new address, in sending order.
TEST_F(WebViewObjectTest, PageMessagesArriveLaterTaggedWithThePageThatSentThem) {
    auto* view = engine::GameObject::Create("WebView")->AddComponent<engine::WebViewObject>();
    std::vector<std::string> got;
    view->Init([&](const std::string& m, const std::string& page) { got.push_back(m + "@" + page); }, false);
    view->LoadURL("https://game.example/html/Game/news.html");
    view->EvaluateJS("script");
    view->SendFromPage("close");
    view->FollowLink("https://elsewhere.example/");
    EXPECT_TRUE(view->Scripts().empty());  // a new page has none of the old one's scripts
    view->SendFromPage("clicked");
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"close@https://game.example/html/Game/news.html",
                                             "clicked@https://elsewhere.example/"}));
    // A message still on its way when the view goes is dropped.
    view->SendFromPage("late");
    engine::Object::DestroyImmediate(view->gameObject());
    Frames(2);
    EXPECT_EQ(got.size(), 2u);
}

// The presenter hears nothing while the view is hidden, then gets Show for the page already
// loaded. Following a link while visible calls Show again with the new address, without a Hide
// between.
TEST_F(WebViewObjectTest, PresenterFollowsVisibilityAndThePageShown) {
    struct Presenter : engine::WebViewPresenter {
        std::vector<std::string> events;
        void Show(engine::WebViewObject& v) override { events.push_back("show " + v.PageUrl()); }
        void Hide(engine::WebViewObject&) override { events.push_back("hide"); }
    } presenter;
    engine::WebViewObject::SetPresenter(&presenter);
    auto* view = engine::GameObject::Create("WebView")->AddComponent<engine::WebViewObject>();
    engine::HttpForm form;
    form.AddField("a", 1);
    view->LoadURLPost("https://game.example/rank", form);
    EXPECT_TRUE(presenter.events.empty());  // not visible yet
    view->SetVisibility(true);
    view->FollowLink("https://game.example/rank?page=2");
    view->SetVisibility(false);
    EXPECT_EQ(presenter.events, (std::vector<std::string>{"show https://game.example/rank",
                                                          "show https://game.example/rank?page=2", "hide"}));
    ASSERT_EQ(view->Loads().size(), 1u);
    EXPECT_EQ(view->Loads()[0].method, engine::WebViewObject::eMethod::Post);
    EXPECT_EQ(view->Loads()[0].body, "a=1");
    // Without an address policy nothing is fetched, and nothing goes to the desktop's browser.
    EXPECT_EQ(view->PageState(), engine::WebViewObject::ePage::Refused);
    EXPECT_TRUE(engine::OpenURL::Requests().empty());
}

// Accepts http and https addresses and refuses other schemes, text that starts like a command
// option, addresses holding a space or a line break, and the empty string. An opener could
// otherwise read such text as an option or a second argument.
TEST(OpenURLTest, OnlyPlainWebAddressesMayReachTheDesktopOpener) {
    const std::pair<const char*, bool> cases[] = {
        {"https://game.example/html/Game/help.html", true},
        {"http://game.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"https://a.example/ --new-window", false},
        {"https://a.example/\n", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(engine::OpenURL::IsLaunchable(url), ok) << url;
}

// A negative play time reads back as 0. Both requests are recorded, the one for a missing path
// too, and fileFound tells them apart.
TEST(MoviePluginTest, PlaybackEndsAtOnceByDefaultAndIsRecorded) {
    engine::MoviePlugin::ClearRequests();
    engine::MoviePlugin::SetPlaySeconds(-1.0f);
    EXPECT_EQ(engine::MoviePlugin::PlaySeconds(), 0.0f);
    const auto file = std::filesystem::temp_directory_path() / "vandrel-movie-test.mp4";
    // The unnamed stream closes at the end of this statement, so the file is on disk before
    // playback is asked for.
    std::ofstream(file) << "not really a movie";
    engine::MoviePlugin::PlayFullScreenMovie(file.string(), engine::Color(0, 0, 0, 1),
                                             engine::eMovieControlMode::Hidden,
                                             engine::eMovieScalingMode::AspectFit);
    engine::MoviePlugin::PlayFullScreenMovie("/nonexistent/movie.mp4", engine::Color(0, 0, 0, 1),
                                             engine::eMovieControlMode::CancelOnInput,
                                             engine::eMovieScalingMode::AspectFit);
    ASSERT_EQ(engine::MoviePlugin::Requests().size(), 2u);
    EXPECT_TRUE(engine::MoviePlugin::Requests()[0].fileFound);
    EXPECT_FALSE(engine::MoviePlugin::Requests()[1].fileFound);
    std::filesystem::remove(file);
}

// The installed list is static and empty after Reset(), so a package is unknown until it is
// listed. An empty name has no intent even with a package installed.
TEST(AppIntentsTest, OnlyInstalledPackagesHaveALaunchIntent) {
    engine::AppIntents::Reset();
    EXPECT_FALSE(engine::AppIntents::HasLaunchIntent("com.communityapp.example"));
    engine::AppIntents::SetInstalledPackages({"com.communityapp.example"});
    EXPECT_TRUE(engine::AppIntents::HasLaunchIntent("com.communityapp.example"));
    EXPECT_FALSE(engine::AppIntents::HasLaunchIntent(""));
    engine::AppIntents::Reset();
}

TEST(PlayServicesTest, LicenceNoticeNamesTheShippedLibraries) {
    auto text = engine::PlayServices::GetOpenSourceSoftwareLicenseInfo();
    ASSERT_TRUE(text.has_value());
    for (const char* name :
         {"SDL2", "libcurl", "OpenSSL", "SQLite", "nlohmann/json", "pugixml", "Noto Sans CJK"})
        EXPECT_NE(text->find(name), std::string::npos) << name;
}

}  // namespace
