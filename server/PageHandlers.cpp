/*
 * Builds a set of Japanese HTML pages as strings and serves them over HTTP together with the
 * pictures they show. Each page function fills a body and wraps it with Page, and Table keeps the
 * finished pages under their path. A request is matched by a route from RegisterRoutes, looked up
 * through GamePage and answered with the stored text or a 404. Pictures take a separate route that
 * reads from the DownloadTree, which therefore has to outlive the server.
 */
#include "server/PageHandlers.h"

#include <httplib.h>

#include <map>

#include "server/DownloadTree.h"

namespace pages {

namespace {

// One look for every page: the game's warm paper colours, sized for the phone's 540-wide layout.
constexpr const char* kStyle = R"css(
html { background: #fbf7ee; }
body { margin: 0; padding: 12px 14px 24px; background: #fbf7ee; color: #3a3040; font-size: 15px; line-height: 1.6; }
h1 { font-size: 20px; color: #8a5a3a; border-bottom: 2px solid #c8a07a; padding-bottom: 4px; margin: 0 0 12px; }
h2 { font-size: 16px; color: #ffffff; background: #8a5a3a; padding: 4px 8px; margin: 18px 0 8px; }
p { margin: 0 0 10px; }
ol, ul { margin: 0 0 10px; padding-left: 22px; }
li { margin-bottom: 4px; }
a { color: #2a62b8; }
.date { color: #8a7a6a; font-size: 13px; }
.item { background: #ffffff; border: 1px solid #e0d4bc; padding: 8px 10px; margin-bottom: 10px; }
.item img { display: block; width: 100%; height: auto; margin-bottom: 6px; }
.q { font-weight: bold; color: #8a5a3a; margin-bottom: 2px; }
.a { margin: 0 0 12px 12px; }
table { width: 100%; border-collapse: collapse; }
th { background: #8a5a3a; color: #ffffff; padding: 4px; }
td { border-bottom: 1px solid #e0d4bc; padding: 4px; text-align: center; }
.nav { text-align: center; margin-top: 14px; }
.nav a { margin: 0 14px; }
.small { font-size: 12px; color: #8a7a6a; }
)css";

// Title and body are inserted as they are, so the body can carry markup and a caller must escape
// any plain text beforehand. The title appears twice, in the head and as the page's h1.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" +
           title + "</title><style>" + kStyle + "</style></head>\n<body><h1>" + title + "</h1>\n" + body +
           "\n</body></html>\n";
}

// From a page two folders below html/Game/ to the download server's pictures.
constexpr const char* kPictures = "../../../res/texture/";

// Both news pages share the same entries; first only puts a greeting above them.
std::string News(bool first) {
    std::string body = first ? "<p>ようこそ！ 最新のお知らせをご確認ください。</p>\n" : "";
    // The browser resolves the picture path against the page address: from html/Game/info/ the
    // three steps up reach the prefix, giving res/texture/Banner/banner_01.png, which the picture
    // route below serves. The std::string around the first literal is needed because two character
    // pointers cannot be added.
    body += std::string(R"(<div class="item"><img src=")") + kPictures +
            R"(Banner/banner_01.png" alt="">
<p class="date">2026/12/18 15:00</p>
<p><b>冬の大感謝祭を開催中！</b><br>期間中はクエストの獲得経験値が2倍になります。この機会にモンスターを育てましょう。</p>
</div>
<div class="item"><img src=")" +
            kPictures + R"(Banner/banner_02.png" alt="">
<p class="date">2026/12/15 12:00</p>
<p><b>新モンスター登場</b><br>召喚に新しいモンスターが加わりました。提供割合は召喚画面の「提供割合」から確認できます。</p>
</div>
<div class="item"><p class="date">2026/12/10 10:00</p>
<p><b>メンテナンス完了のお知らせ</b><br>12月10日のメンテナンスは予定どおり終了しました。ご協力ありがとうございました。</p></div>
<div class="item"><p class="date">2026/12/01 00:00</p>
<p><b>ログインボーナス更新</b><br>12月のログインボーナスが始まりました。毎日ログインして報酬を受け取りましょう。</p></div>
<p><a href="../help/help.php">ヘルプを見る</a></p>
<p class="small">このページは開発用サーバーのお知らせです。</p>)";
    return Page("お知らせ", body);
}

std::string Terms() {
    std::string body =
        "<p>この利用規約（以下「本規約」）は、本ゲームの利用条件を定めるものです。"
        "ご利用の前に必ずお読みください。</p>\n";
    // Pairs of heading and text. Neighbouring literals are joined by the compiler, so a sentence
    // split over two source lines reads as one.
    const char* articles[][2] = {
        {"第1条（適用）", "本規約は、利用者と運営者との間の本ゲームの利用に関わる一切の関係に適用されます。"},
        {"第2条（アカウント）",
         "利用者は、自己の責任においてアカウントを管理するものとします。引き継ぎ用のパスワードは第三者に知ら"
         "れないよう大切に保管してください。"},
        {"第3条（禁止事項）",
         "利用者は、不正な手段によるゲームデータの改変、他の利用者への迷惑行為、運営を妨げる行為をしてはなり"
         "ません。"},
        {"第4条（有償アイテム）",
         "有償で購入したアイテムは、法令に定める場合を除き、返金には応じられません。購入の前に内容をご確認く"
         "ださい。"},
        {"第5条（サービスの変更・停止）",
         "運営者は、事前の告知をもって本ゲームの内容を変更し、または提供を停止することがあります。"},
        {"第6条（免責）",
         "運営者は、通信環境や端末の不具合によって生じた損害について、運営者の故意または重過失による場合を除"
         "き責任を負いません。"},
        {"第7条（個人情報）",
         "運営者は、利用者の個人情報を別に定めるプライバシーポリシーに従って取り扱います。"},
        {"第8条（規約の変更）",
         "運営者は、必要に応じて本規約を変更できるものとします。変更後の規約は、本ページに掲載した時点から効"
         "力を生じます。"},
        {"第9条（準拠法・管轄）",
         "本規約は日本法に準拠し、本ゲームに関する紛争は東京地方裁判所を第一審の専属的合意管轄裁判所とします"
         "。"},
    };
    // The array order is the page order. The article numbers are part of the headings, so an
    // article put in the middle means renumbering those after it.
    for (const auto& a : articles) body += std::string("<h2>") + a[0] + "</h2>\n<p>" + a[1] + "</p>\n";
    body += "<p class=\"small\">2026年12月1日 制定（開発用サーバーの利用規約です）</p>";
    return Page("利用規約", body);
}

std::string Help() {
    // The close link names an app scheme and not a path, so whatever displays the page has to act
    // on it; no route here answers it.
    return Page("ヘルプ", R"(<p>ゲームの遊び方を説明します。</p>
<h2>クエスト</h2>
<p>ホーム画面の「クエスト」からステージを選んで出発します。スタミナを消費して挑戦し、クリアすると経験値と報酬が手に入ります。</p>
<h2>バトル</h2>
<ol><li>行動するモンスターを選びます。</li><li>スキルを選んで攻撃します。</li><li>敵をすべて倒すと勝利です。</li></ol>
<h2>モンスターの育成</h2>
<p>モンスターは合成で強化できます。同じ属性の素材を使うと、より多くの経験値が得られます。</p>
<h2>召喚</h2>
<p>魔石を使って新しいモンスターを召喚できます。提供割合は召喚画面から確認できます。</p>
<h2>困ったときは</h2>
<ul><li><a id="faq" href="../faq/index.php">よくある質問</a></li><li><a href="../contact/contact.php">お問い合わせ</a></li></ul>
<p class="nav"><a href="vandrel-app:close">閉じる</a></p>)");
}

std::string Faq() {
    std::string body = "<p>お問い合わせの多いご質問をまとめました。</p>\n";
    const char* qa[][2] = {
        {"データの引き継ぎはできますか？",
         "タイトル画面の「引き継ぎ」から、発行したIDとパスワードで引き継げます。"},
        {"スタミナはどのくらいで回復しますか？",
         "スタミナは3分ごとに1ずつ回復します。魔石を使うと全回復できます。"},
        {"購入した魔石が反映されません。",
         "通信状態の良い場所でアプリを再起動してください。解決しない場合はお問い合わせください。"},
        {"推奨環境を教えてください。",
         "最新のOSの端末を推奨しています。空き容量が1GB以上あることをご確認ください。"},
    };
    // The q and a classes are what kStyle uses to tell question from answer, so renaming them here
    // loses the styling.
    for (const auto& q : qa)
        body += std::string("<p class=\"q\">Q. ") + q[0] + "</p>\n<p class=\"a\">A. " + q[1] + "</p>\n";
    return Page("よくある質問", body);
}

std::string Licenses() {
    return Page("ライセンス", R"(<p>本ゲームは以下のオープンソースソフトウェアを利用しています。</p>
<h2>SDL2</h2><p class="small">zlib License. Copyright (C) 1997-2022 Sam Lantinga.</p>
<h2>litehtml</h2><p class="small">BSD 3-Clause License. Copyright (c) 2013, Yuri Kobets.</p>
<h2>libcurl</h2><p class="small">curl License. Copyright (c) 1996 - 2022, Daniel Stenberg.</p>
<h2>SQLite</h2><p class="small">Public Domain.</p>
<h2>nlohmann/json</h2><p class="small">MIT License. Copyright (c) 2013-2022 Niels Lohmann.</p>
<h2>Noto Sans CJK</h2><p class="small">SIL Open Font License 1.1.</p>)");
}

std::string Ranking() {
    std::string rows;
    const char* names[] = {"ゆうしゃ", "まもの使い", "ドラゴン", "はやて",
                           "こはる",   "しずく",     "つばさ",   "ほむら"};
    int points = 12850;
    // The loop count must equal the number of names, or the loop reads past the array or drops
    // players. Points fall by 730 a row, from 12850 in first place to 7740 in eighth.
    for (int i = 0; i < 8; ++i, points -= 730)
        rows += "<tr><td>" + std::to_string(i + 1) + "位</td><td>" + names[i] + "</td><td>" +
                std::to_string(points) + "pt</td></tr>\n";
    return Page("ランキング",
                "<p>アリーナの現在の順位です（1時間ごとに更新）。</p>\n<table><tr><th>順位</th><th>名前</th>"
                "<th>ポイント</th></tr>\n" +
                    rows +
                    "</table>\n<p class=\"nav\"><a href=\"vandrel-app:prev?page=0\">前へ</a>"
                    "<a id=\"next\" href=\"vandrel-app:next?page=2\">次へ</a><a "
                    "href=\"vandrel-app:close\">閉じる</a></p>");
}

const std::map<std::string, std::string>& Table() {
    // Built once, on the first call, and constant afterwards, so later requests only read it, even
    // from several threads. The keys are the part of the address after html/Game/, and an entry
    // here is all a new page needs to be reachable.
    static const std::map<std::string, std::string> table = {
        {"info/index.php", News(false)},
        {"info/index_first.php", News(true)},
        {"help/help.php", Help()},
        {"faq/index.php", Faq()},
        {"legal/userpolicy.php", Terms()},
        {"legal/tokutei.php", Page("特定商取引法に基づく表記",
                                   "<h2>販売事業者</h2><p>開発用サーバー運営者</p><h2>販売価格</"
                                   "h2><p>各商品の購入画面に表示します。</p>"
                                   "<h2>支払方法</h2><p>各ストアの定める方法によります。</p><h2>返品</"
                                   "h2><p>商品の性質上、返品には応じられません。</p>")},
        {"legal/gacha.php",
         Page("召喚の提供割合",
              "<table><tr><th>レア度</th><th>提供割合</th></tr><tr><td>★5</td><td>3.00%</td></tr>"
              "<tr><td>★4</td><td>12.00%</td></tr><tr><td>★3</td><td>85.00%</td></tr></table>")},
        {"contact/contact.php",
         Page("お問い合わせ",
              "<p>ゲームに関するお問い合わせは、ゲーム内の「お問い合わせ」からお送りください。</p>"
              "<p>回答までに数日かかる場合があります。</p>")},
        {"license/index.php", Licenses()},
        {"event/ranking.php", Ranking()},
    };
    return table;
}

bool IsPicture(const std::string& path) {
    // The length test keeps the subtraction from wrapping and also turns down a bare ".png". The
    // comparison is case sensitive, so a name ending in ".PNG" does not count as a picture.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

}  // namespace

std::string PageHtml(const std::string& title, const std::string& body) {
    // Gives callers outside this file the same frame and style, since Page itself is hidden in the
    // unnamed namespace.
    return Page(title, body);
}

std::optional<std::string> GamePage(const std::string& path) {
    // The match is exact, with no default page for a folder: "help" alone finds nothing. Table
    // returns a reference to one map, which is what makes comparing it with end() valid.
    auto it = Table().find(path);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

void RegisterRoutes(httplib::Server& http, const std::string& prefix, const DownloadTree& downloads) {
    auto page = [](const httplib::Request& req, httplib::Response& res) {
        // matches[1] is the text caught by the (.+) in the route, the same form as the keys in
        // Table.
        auto html = GamePage(req.matches[1]);
        if (!html) {
            res.status = 404;
            return;
        }
        res.set_content(*html, "text/html; charset=utf-8");
    };
    // GET and POST get the same answer, as the handler never looks at a request body. The prefix
    // becomes part of a regular expression, so special signs in it would be read as such.
    http.Get(prefix + "/html/Game/(.+)", page);
    http.Post(prefix + "/html/Game/(.+)", page);
    // What pages show: pictures only, so the rest of the tree keeps its form-checked POST.
    http.Get(prefix + "/res/(.+)", [&downloads](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        std::string body;
        // Tested before the read, so a request for anything but a picture ends in a 404 without
        // touching the tree.
        if (!IsPicture(path)) {
            res.status = 404;
            return;
        }
        const DownloadTree::eResult read = downloads.Read(path, body);
        // The body is moved into the response to avoid copying a whole picture. Any other result
        // sets only the status that HttpStatus assigns to it.
        if (read == DownloadTree::eResult::Ok)
            res.set_content(std::move(body), "image/png");
        else
            res.status = DownloadTree::HttpStatus(read);
    });
}

}  // namespace pages
