/*
 * Checks the game's information pages and the pictures they show, partly by calling the page
 * builder directly and partly by GET requests to a running devserver. One server is started for
 * the whole suite and shared by the tests, while each request opens its own TLS connection and
 * verifies the certificate against the server's CA file.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>

#include "server/PageHandlers.h"
#include "support/DevServer.h"

namespace {

class PageHandlersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start());
    }
    // The server is stopped here and not left to the destruction of static objects at program
    // exit, whose order across source files is not fixed.
    static void TearDownTestSuite() { s_Server.reset(); }

    httplib::Result Get(const std::string& path) {
        httplib::SSLClient client("127.0.0.1", s_Server->Port());
        client.set_ca_cert_path(s_Server->CaFile().c_str());
        client.enable_server_certificate_verification(true);
        // The result is empty when the connection or the certificate check fails, so callers
        // assert it before they read the status.
        return client.Get(("/appli/qz3/" + path).c_str());
    }

    static inline std::unique_ptr<DevServer> s_Server;
};

TEST_F(PageHandlersTest, EveryPageIsAJapaneseDocumentWithItsTitle) {
    const std::pair<const char*, const char*> cases[] = {
        {"info/index.php", "お知らせ"},       {"info/index_first.php", "お知らせ"},
        {"help/help.php", "ヘルプ"},          {"faq/index.php", "よくある質問"},
        {"legal/userpolicy.php", "利用規約"}, {"license/index.php", "ライセンス"},
        {"event/ranking.php", "ランキング"},  {"contact/contact.php", "お問い合わせ"},
    };
    for (const auto& [path, title] : cases) {
        auto html = pages::GamePage(path);
        ASSERT_TRUE(html) << path;
        EXPECT_NE(html->find("<html lang=\"ja\">"), std::string::npos) << path;
        EXPECT_NE(html->find(std::string("<title>") + title + "</title>"), std::string::npos) << path;
    }
    // One page is also fetched over the network, since the status and the charset header exist
    // only there.
    auto page = Get("html/Game/help/help.php");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST_F(PageHandlersTest, PagesGetPicturesOfTheDownloadTreeAndNothingElseByGet) {
    auto picture = Get("res/texture/Banner/banner_01.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    const std::pair<const char*, int> refused[] = {
        {"res/texture/Banner/missing.png", 404},
        {"res/android/master.asb", 404},  // bundles keep their form-checked POST
        {"res/texture/../../master/Home.json", 404},
        {"res/texture/%2e%2e/%2e%2e/version.png", 403},
    };
    // The exact status is pinned, not just the refusal: the path with percent-encoded dots gets
    // 403, the others 404.
    for (const auto& [path, status] : refused) {
        auto reply = Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, status) << path;
    }
}

}  // namespace
