/*
 * Loads web pages and their pictures over HTTP and turns taps into link visits or messages.
 * LoadURL, LoadURLPost and FollowLink meet in Navigate, which drops the old page's state and
 * starts a request. Update polls that request, builds the WebDocument when the body arrives, and
 * hands over pictures as they finish. Page lays the document out for the current screen and
 * margins before scrolling or a click uses it. The presenter, address policy and request options
 * are static and so shared by all views; without a policy every address is refused.
 */
#include "engine/device/WebViewObject.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/device/PluginHost.h"
#include "engine/io/HttpForm.h"
#include "engine/web/WebDocument.h"

namespace engine {

namespace {

// Only the text is lowered, not the prefix, so the prefix has to be given in lower case.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A text file (the licence text the game writes) is shown as it is written, not as markup.
bool IsPlainText(const std::string& url) {
    const size_t end = url.find_first_of("?#");
    const std::string path = url.substr(0, end);
    return path.size() >= 4 && StartsWithNoCase(path.substr(path.size() - 4), ".txt");
}

// The three characters that could start markup are escaped, so the text cannot open a tag or an
// entity. The pre-wrap style keeps its line breaks and still wraps long lines.
std::string PlainTextPage(const std::string& text) {
    std::string out = "<html><body><pre style=\"white-space: pre-wrap; font-size: 13px\">";
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out + "</pre></body></html>";
}

}  // namespace

WebViewObject::WebViewObject() = default;

WebViewObject::~WebViewObject() {
    // The presenter was given a reference to this view, so it is told to let go before the object
    // is gone.
    if (m_Visible && s_Presenter) s_Presenter->Hide(*this);
}

bool WebViewObject::IsFetchable(const std::string& url, bool fromPage) {
    const bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    if (!web && (fromPage || !StartsWithNoCase(url, "file://"))) return false;
    return s_Policy && s_Policy(url, fromPage);
}

void WebViewObject::Init(MessageHandler handler, bool transparent) {
    m_Handler = std::move(handler);
    m_Transparent = transparent;
    m_Initialized = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
    Changed();
}

void WebViewObject::SetVisibility(bool visible) {
    if (m_Visible == visible) return;
    m_Visible = visible;
    if (!s_Presenter) return;
    if (visible)
        s_Presenter->Show(*this);
    else
        s_Presenter->Hide(*this);
}

void WebViewObject::LoadURL(const std::string& url) {
    // Only the game's own loads are recorded, and refused ones too, since this comes before the
    // address check. Followed links do not show up here.
    m_Loads.push_back(Load{url, eMethod::Get, {}});
    Navigate(url, nullptr, false);
}

void WebViewObject::LoadURLPost(const std::string& url, const HttpForm& form) {
    m_Loads.push_back(Load{url, eMethod::Post, form.Encode()});
    Navigate(url, &form, false);
}

void WebViewObject::EvaluateJS(const std::string& script) {
    m_Scripts.push_back(script);
}

void WebViewObject::ReportClicks(std::string message) {
    m_ClickMessage = std::move(message);
}

void WebViewObject::FollowLink(const std::string& url) {
    Navigate(url, nullptr, true);
}

void WebViewObject::SendFromPage(const std::string& message) {
    // The page address is copied now: by the time the handler runs, m_PageUrl may already name the
    // next page.
    PluginHost::Post(IfAlive(this, [message, page = m_PageUrl](WebViewObject& view) {
        if (view.m_Handler) view.m_Handler(message, page);
    }));
}

void WebViewObject::Navigate(const std::string& url, const HttpForm* form, bool fromPage) {
    // Old requests go first, so a late answer for the previous page cannot be taken for the new
    // one.
    ReleaseRequests();
    m_PageUrl = url;
    m_Scripts.clear();
    m_ClickMessage.clear();
    m_ScrollY = 0;
    m_Page.reset();
    if (!IsFetchable(url, fromPage)) {
        // A page must not make the client read local files or reach hosts it does not know.
        Log::Warning("web view: address refused: " + url);
        // m_PageUrl already holds the refused address, and no document is left to show.
        m_Refused.push_back(url);
        m_State = ePage::Refused;
    } else {
        HttpClient& http = HttpClient::Default();
        const HttpRequestOptions options = RequestOptions();
        // A null form means GET.
        m_PageRequest = form ? http.PostForm(url, *form, options) : http.Get(url, options);
        m_State = ePage::Loading;
    }
    // Reached on both paths, so a visible view is refreshed for a refused page as well as for a
    // loading one.
    Changed();
}

void WebViewObject::RequestImage(const std::string& url) {
    if (!IsFetchable(url, true)) {
        Log::Warning("web view: picture address refused: " + url);
        m_Refused.push_back(url);
        return;
    }
    // An id that tests false is not stored, so Poll has no request to wait for.
    if (HttpRequestId id = HttpClient::Default().Get(url, RequestOptions())) m_ImageRequests[id.value] = url;
}

void WebViewObject::Update() {
    Poll();
}

void WebViewObject::Poll() {
    HttpClient& http = HttpClient::Default();
    if (m_PageRequest && http.IsDone(m_PageRequest)) {
        const HttpResult* result = http.Result(m_PageRequest);
        if (result && result->IsOk()) {
            // The document asks for its pictures through RequestImage, which fills the map that
            // the loop below works through.
            m_Page = std::make_unique<WebDocument>(IfAlive(this, &WebViewObject::RequestImage));
            m_Page->Load(IsPlainText(m_PageUrl) ? PlainTextPage(result->body) : result->body, m_PageUrl);
            m_State = ePage::Shown;
        } else {
            Log::Warning("web view: page not loaded: " + m_PageUrl + (result ? ": " + result->error : ""));
            m_State = ePage::Failed;
        }
        // Released only after the body or the error text has been used, as result points to data
        // held by the client. Clearing the id keeps the next Poll from handling the same answer
        // again.
        http.Release(m_PageRequest);
        m_PageRequest = {};
        Changed();
    }
    for (auto it = m_ImageRequests.begin(); it != m_ImageRequests.end();) {
        const HttpRequestId id{it->first};
        if (!http.IsDone(id)) {
            ++it;
            continue;
        }
        std::shared_ptr<Texture> texture;
        if (const HttpResult* result = http.Result(id); result && result->IsOk()) {
            if (auto decoded = Texture::FromImage(result->body))
                texture = *decoded;
            else
                Log::Warning("web view: not a picture: " + it->second);
        } else {
            Log::Warning("web view: picture not loaded: " + it->second);
        }
        // A failed or undecodable picture is passed on as a null texture, so the document hears
        // about each finished request.
        if (m_Page) m_Page->SetImage(it->second, std::move(texture));
        http.Release(id);
        it = m_ImageRequests.erase(it);
    }
}

WebDocument* WebViewObject::Page() {
    // Laid out again on each access, so a changed margin or screen size takes effect without any
    // notice.
    if (m_Page) Laid();
    return m_Page.get();
}

float WebViewObject::PixelScale() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The smaller ratio is used, so the whole layout fits: a 1080 x 2400 screen gives min(2, 2.5)
    // = 2. A screen without size falls back to 1, because callers divide by the result.
    const float scale = std::min(w / kLayoutWidth, h / kLayoutHeight);
    return scale > 0 ? scale : 1.0f;
}

void WebViewObject::ViewRect(int& x, int& y, int& width, int& height) const {
    x = m_Left;
    y = m_Top;
    // Margins larger than the screen give an empty view and not a negative size.
    width = std::max(0, Screen::width() - m_Left - m_Right);
    height = std::max(0, Screen::height() - m_Top - m_Bottom);
}

// Needs m_Page to be set. The document works in CSS pixels: at scale 2 a view 1080 pixels wide is
// laid out as 540.
void WebViewObject::Laid() {
    int x, y, w, h;
    ViewRect(x, y, w, h);
    const float scale = PixelScale();
    m_Page->Layout(static_cast<int>(w / scale), static_cast<int>(h / scale));
}

int WebViewObject::MaxScrollY() {
    WebDocument* page = Page();
    if (!page) return 0;
    int x, y, w, h;
    ViewRect(x, y, w, h);
    // In CSS pixels: content 1500 high in a 1920 pixel view at scale 2 gives 1500 - 960 = 540. A
    // page shorter than the view gives 0.
    return std::max(0, page->ContentHeight() - static_cast<int>(h / PixelScale()));
}

void WebViewObject::ScrollBy(float pixels) {
    const int max = MaxScrollY();
    // Screen pixels become CSS pixels with the fraction cut: 5 pixels at scale 2 move the page by
    // 2. Without a page the limit is 0, so the offset stays 0.
    m_ScrollY = std::clamp(m_ScrollY + static_cast<int>(pixels / PixelScale()), 0, max);
}

void WebViewObject::Click(int x, int y) {
    WebDocument* page = Page();
    if (!page) return;
    const float scale = PixelScale();
    const std::string href = page->Click(static_cast<int>(x / scale), static_cast<int>(y / scale), m_ScrollY);
    // Sent before the link is followed, because Navigate clears the click message and changes the
    // page address. It goes out for clicks beside a link too, so a click on a message link sends
    // two messages.
    if (!m_ClickMessage.empty()) SendFromPage(m_ClickMessage);
    if (href.empty()) return;
    if (StartsWithNoCase(href, kMessageScheme)) {
        // "vandrel-app:select?id=3" reaches the handler as "select?id=3", and the page stays where
        // it is.
        SendFromPage(href.substr(std::string_view(kMessageScheme).size()));
        return;
    }
    FollowLink(href);
}

HttpRequestOptions WebViewObject::RequestOptions() {
    // The source is asked again for each request, so changed options apply from the next one on.
    HttpRequestOptions options = s_Options ? s_Options() : HttpRequestOptions{};
    if (options.timeoutMs <= 0) options.timeoutMs = kRequestTimeoutMs;
    return options;
}

void WebViewObject::ReleaseRequests() {
    HttpClient& http = HttpClient::Default();
    if (m_PageRequest) http.Release(m_PageRequest);
    m_PageRequest = {};
    for (const auto& [id, url] : m_ImageRequests) http.Release(HttpRequestId{id});
    // Forgotten along with the release, so Poll does not ask the client about ids it has given
    // back.
    m_ImageRequests.clear();
}

void WebViewObject::OnDestroy() {
    ReleaseRequests();
}

void WebViewObject::Changed() {
    // A hidden view is left alone: SetVisibility calls Show itself once the view appears, with the
    // margins and page of that moment.
    if (m_Visible && s_Presenter) s_Presenter->Show(*this);
}

}  // namespace engine
