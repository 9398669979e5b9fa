/*
 * Shows web pages over the game and turns click messages from them into callbacks. Awake installs
 * the address policy and prepares the view, Open loads a page and remembers the callback, and
 * OnPageMessage parses a message and passes it on. Both the policy and the message path rest on
 * IsGamePage, which compares a page's origin with those of the two configured server addresses.
 */
#include "device/WebView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Screen.h"
#include "engine/io/Paths.h"
#include "frame/Debug.h"
#include "net/FileCacheMgr.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "scheme://host:port" of an http(s) address, the port always written out; none for anything else.
std::optional<std::string> Origin(const std::string& address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    const std::string scheme = Lower(address.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") return std::nullopt;
    const size_t start = schemeEnd + 3;
    // The authority is cut off first, so an "@" or ":" in the path or query cannot be taken for
    // part of the host. Under https, "u@Host" yields the host "host" and port 443.
    const size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Anything before an "@" is user information, not the host.
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    std::string port = scheme == "https" ? "443" : "80";
    // In "[::1]" the last colon is followed by "]" and belongs to the address; in "[::1]:8080" it
    // starts the port.
    if (size_t colon = authority.rfind(':');
        colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        host = authority.substr(0, colon);
        // A colon with nothing after it keeps the scheme's default port.
        if (colon + 1 < authority.size()) port = authority.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    return scheme + "://" + Lower(host) + ":" + port;
}

}  // namespace

void WebView::Awake() {
    // Pages and their pictures come from the game's own servers only.
    engine::WebViewObject::SetAddressPolicy(&WebView::MayFetch);
    engine::WebViewObject::SetRequestOptions([] {
        engine::HttpRequestOptions options;
        options.caFile = NetworkSettings::CAFile();
        return options;
    });
    webViewObject = GetComponent<engine::WebViewObject>();
    if (!webViewObject) webViewObject = gameObject()->AddComponent<engine::WebViewObject>();
    webViewObject->Init(engine::IfAlive(this, &WebView::OnPageMessage), false);
    // SetMargins takes layout units and leaves screen pixels in these members, so they must not be
    // passed through it a second time.
    SetMargins(m_Left, m_Top, m_Right, m_Bottom);
}

// Converts margins of a 540 by 960 layout, scaled to fit and centred, into pixels. On a 1080 by
// 2160 screen the scale is min(2, 2.25) = 2, so a left margin of 20 becomes 540 - 250 * 2 = 40 and
// a top margin of 100 becomes 1080 - 380 * 2 = 320. A margin of 0 stays 0 and reaches the screen
// edge even where the layout does not.
void WebView::SetMargins(int left, int top, int right, int bottom) {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float scale = std::min(static_cast<float>(w) / 540.0f, static_cast<float>(h) / 960.0f);
    auto convert = [scale](int margin, int half, int layoutHalf) {
        return margin == 0 ? 0 : half - static_cast<int>(static_cast<float>(layoutHalf - margin) * scale);
    };
    m_Left = convert(left, w / 2, 270);
    m_Right = convert(right, w / 2, 270);
    m_Top = convert(top, h / 2, 480);
    m_Bottom = convert(bottom, h / 2, 480);
}

void WebView::Open(const std::string& address, CallFromJS cb, const engine::HttpForm* form) {
    Close();
    engine::WebViewObject* view = webViewObject.Get();
    if (!view) return;
    // The view gets the margins only here, so a later SetMargins shows at the next Open.
    view->SetMargins(m_Left, m_Top, m_Right, m_Bottom);
    view->SetVisibility(true);
    url = address;
    // Set before loading starts, so that a message from the new page finds its own callback.
    callback = std::move(cb);
    if (form)
        view->LoadURLPost(address, *form);
    else
        view->LoadURL(address);
    // The host web view runs no scripts; its click reporter is built in.
    view->ReportClicks(CLICKED_MESSAGE);
}

void WebView::Close() {
    // Only hides the view; the address and the callback stay until the next Open.
    if (engine::WebViewObject* view = webViewObject.Get()) view->SetVisibility(false);
}

// Splits "name?key=value&key=value" without percent-decoding. For "buy?a=1&b&c=2=3" the name is
// "buy" and the parameters are a = "1", b = "" and c = "2".
WebView::Message WebView::ParseMessage(const std::string& message) {
    Message out;
    const size_t q = message.find('?');
    if (q == std::string::npos) {
        out.name = message;
        return out;
    }
    out.name = message.substr(0, q);
    const std::string rest = message.substr(q + 1);
    size_t pos = 0;
    // A position equal to the size is still allowed and yields an empty piece, which is skipped;
    // after the last piece the position is one past the size and the loop ends.
    while (pos <= rest.size()) {
        size_t amp = rest.find('&', pos);
        if (amp == std::string::npos) amp = rest.size();
        const std::string piece = rest.substr(pos, amp - pos);
        pos = amp + 1;
        if (piece.empty()) continue;
        const size_t eq = piece.find('=');
        if (eq == std::string::npos) {
            out.param[piece] = "";
            continue;
        }
        const size_t eq2 = piece.find('=', eq + 1);
        // Text after a second "=" is dropped, and a repeated key keeps its last value.
        out.param[piece.substr(0, eq)] =
            piece.substr(eq + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq - 1);
    }
    return out;
}

bool WebView::IsGamePage(const std::string& pageUrl) {
    const auto page = Origin(pageUrl);
    if (!page) return false;
    for (const std::string& top : {NetworkMgr::GetURLTop(), NetworkMgr::GetDLURLTop()}) {
        if (top.empty()) continue;
        // Whole origins are compared, so scheme and port have to match as well, and a host that
        // merely begins with the game's host name does not pass.
        if (auto host = Origin(top); host && *host == *page) return true;
    }
    return false;
}

bool WebView::MayFetch(const std::string& address, bool fromPage) {
    if (IsGamePage(address)) return true;
    // A page itself can never reach local files; only a load that does not come from a page goes
    // on to the cache folder check.
    if (fromPage || Lower(address.substr(0, 7)) != "file://") return false;
    // Only a file directly in the cache folder, named without any way out of it.
    const std::filesystem::path file(address.substr(7));
    const std::filesystem::path folder = std::filesystem::path(FileCacheMgr::CachePath()).parent_path();
    if (folder.empty() || !file.is_absolute() || file.parent_path() != folder) return false;
    return engine::Paths::IsSafeFileName(file.filename().string());
}

void WebView::OnPageMessage(const std::string& message, const std::string& pageUrl) {
    Debug::Log(message);
    // A page that left the game's hosts (a link, a redirect) must not drive the game.
    if (!IsGamePage(pageUrl)) {
        Debug::Log("WebView: message from a page outside the game's hosts dropped");
        return;
    }
    if (!callback) return;
    Message parsed = ParseMessage(message);
    callback(parsed.name, parsed.param);
}
