/*
 * Loads small HTML pages into a WebDocument and checks line breaking, link clicks, picture loading
 * and address resolution. A page is loaded first, which may ask for pictures through a callback,
 * and is then laid out at a given width before its elements are measured or clicked. A picture is
 * handed in later under the address that was asked for, and the page must be laid out again before
 * its new positions are read.
 */
#include "engine/web/WebDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace {

using engine::WebDocument;

constexpr const char* kBase = "https://game.example/appli/html/Game/info/index.php";

// The callback writes to asked through this, so asked is declared before doc and exists before any
// request can come. Loading happens in the constructor, which lets a test read the requests
// straight away. A copied Page would still report to the first one's list.
struct Page {
    std::vector<std::string> asked;
    WebDocument doc{[this](const std::string& url) { asked.push_back(url); }};
    explicit Page(const std::string& body) {
        doc.Load("<html><head><title>題名</title></head><body style=\"margin:0\">" + body + "</body></html>",
                 kBase);
    }
};

TEST(WebDocumentTest, JapaneseTextBreaksBetweenItsCharactersToFitTheWidth) {
    // No spaces anywhere: a browser still breaks the line between the characters.
    Page page(
        "<p style=\"margin:0;font-size:16px;line-height:20px\">"
        "これは改行の確認のための長い日本語の文章です。句読点は行の先頭に来ません。"
        "ひらがなとカタカナとカンジが混ざっていても、幅に合わせて折り返されます。</p>");
    page.doc.Layout(2000, 400);
    const int oneLine = page.doc.ContentHeight();
    // The 73 characters at 16 px need about 1170 px, so 2000 holds them in one line. A height
    // under 30 rules out a second line of 20.
    EXPECT_GE(oneLine, 20);
    EXPECT_LT(oneLine, 30);
    page.doc.Layout(160, 400);
    // At ten characters a line, 73 characters need eight lines; asking for seven leaves one line
    // of slack.
    EXPECT_GE(page.doc.ContentHeight(), 20 * 7);  // ten characters a line at most
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(page.doc.Find("p", x, y, w, h));
    EXPECT_LE(w, 160);
    EXPECT_EQ(page.doc.Title(), "題名");
}

TEST(WebDocumentTest, AClickGivesTheResolvedAddressOfTheLinkUnderIt) {
    Page page(
        "<p style=\"margin:0;line-height:40px\"><a id=\"msg\" "
        "href=\"vandrel-app:select?id=3&amp;tab=a\">選ぶ</a></p>"
        "<p style=\"margin:0;line-height:40px\"><a id=\"rel\" href=\"../help/help.php\">ヘルプ</a></p>"
        "<p style=\"margin:0;height:400px\">本文</p>");
    page.doc.Layout(300, 200);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(page.doc.Find("#msg", x, y, w, h));
    // The point is in the view, and the last argument is how far the page is scrolled. The entity
    // in the href is decoded, so the address holds a plain ampersand.
    EXPECT_EQ(page.doc.Click(x + w / 2, y + h / 2, 0), "vandrel-app:select?id=3&tab=a");
    ASSERT_TRUE(page.doc.Find("#rel", x, y, w, h));
    EXPECT_EQ(page.doc.Click(x + w / 2, y + h / 2, 0), "https://game.example/appli/html/Game/help/help.php");
    // Scrolled by 40 pixels, the second link lies where the first was.
    ASSERT_TRUE(page.doc.Find("#msg", x, y, w, h));
    EXPECT_EQ(page.doc.Click(x + w / 2, y + h / 2, 40), "https://game.example/appli/html/Game/help/help.php");
    EXPECT_EQ(page.doc.Click(5, 150, 0), "");  // plain text
}

TEST(WebDocumentTest, APictureIsAskedForOnceAndReflowsThePageWhenItArrives) {
    Page page("<img src=\"../../../res/texture/a.png\"><img src=\"/appli/res/texture/a.png\"><p>下</p>");
    // Both sources lead to the same address: three steps up from /appli/html/Game/info/ reach
    // /appli/. One request therefore serves both images, and it is made before any layout.
    EXPECT_EQ(page.asked, (std::vector<std::string>{"https://game.example/appli/res/texture/a.png"}));
    page.doc.Layout(300, 200);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(page.doc.Find("p", x, y, w, h));
    const int before = y;
    page.doc.SetImage(page.asked[0], std::make_shared<engine::Texture>(40, 120));
    EXPECT_TRUE(page.doc.HasImage(page.asked[0]));
    page.doc.Layout(300, 200);
    ASSERT_TRUE(page.doc.Find("p", x, y, w, h));
    // The picture is 120 high, and the bound of 100 allows for the room the line took before it
    // arrived.
    EXPECT_GE(y, before + 100);
    // A picture that failed stays blank and takes no room.
    Page failed("<img src=\"x.png\"><p>下</p>");
    // A null texture reports the failed download. Using at(0) throws if no request was made, where
    // an index would read past the list.
    failed.doc.SetImage(failed.asked.at(0), nullptr);
    EXPECT_FALSE(failed.doc.HasImage(failed.asked[0]));
}

TEST(WebDocumentTest, AddressesResolveAsInABrowser) {
    // A relative path replaces index.php, while a bare query or fragment keeps it. In
    // ./a/./b/../c.png the b is undone, leaving a/c.png. Six steps up from a folder four levels
    // deep stop at the root.
    const std::pair<const char*, const char*> cases[] = {
        {"../faq/index.php", "https://game.example/appli/html/Game/faq/index.php"},
        {"/appli/res/a.png", "https://game.example/appli/res/a.png"},
        {"https://other.example/x", "https://other.example/x"},
        {"vandrel-app:close", "vandrel-app:close"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"./a/./b/../c.png?x=1#y", "https://game.example/appli/html/Game/info/a/c.png?x=1#y"},
        {"../../../../../../etc", "https://game.example/etc"},
        {"?page=2", "https://game.example/appli/html/Game/info/index.php?page=2"},
        {"#top", "https://game.example/appli/html/Game/info/index.php#top"},
        {"//cdn.example/a.png", "https://cdn.example/a.png"},
    };
    for (const auto& [href, resolved] : cases) EXPECT_EQ(WebDocument::Resolve(kBase, href), resolved) << href;
}

}  // namespace
