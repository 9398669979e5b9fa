#include "server/PageHandlers.h"

#include <map>

namespace pages {

namespace {

std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" +
           title + "</title></head>\n<body><h1>" + title + "</h1>\n" + body + "\n</body></html>\n";
}

const std::map<std::string, std::string>& Table() {
    static const std::map<std::string, std::string> table = {
        {"info/index.php", Page("お知らせ", "<p>開発用サーバーのお知らせです。</p>")},
        {"help/help.php", Page("ヘルプ", "<p>遊び方の説明です。</p>")},
        {"faq/index.php", Page("よくある質問", "<p>よくある質問と答えです。</p>")},
        {"legal/userpolicy.php", Page("利用規約", "<p>開発用サーバーの利用規約です。</p>")},
        {"legal/tokutei.php", Page("特定商取引法に基づく表記", "<p>開発用の表記です。</p>")},
        {"legal/gacha.php", Page("召喚の提供割合", "<p>開発用の提供割合です。</p>")},
        {"contact/contact.php", Page("お問い合わせ", "<p>開発用のお問い合わせページです。</p>")},
    };
    return table;
}

}  // namespace

std::optional<std::string> GamePage(const std::string& path) {
    auto it = Table().find(path);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

}  // namespace pages
