#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/io/HttpClient.h"

namespace engine {

class HttpForm;
class WebDocument;
class WebViewObject;

// Shows a visible web view on the screen (the game's screens install one); without it the view
// still loads, lays out and answers clicks, which is all headless runs need.
class WebViewPresenter {
public:
    virtual ~WebViewPresenter() = default;
    // The view became visible, or its place (margins) or page changed while visible.
    virtual void Show(WebViewObject& view) = 0;
    virtual void Hide(WebViewObject& view) = 0;
};

// Host stand-in of the platform web view on a scene object. Pages and their pictures are fetched
// through the game's HTTP client from addresses the address policy accepts: a page's links and
// pictures over http(s) only, the game's own loads also from local files (file://), then laid out and drawn
// by WebDocument at the view's pixel margins. The view scrolls, follows links, and sends page messages: a
// link of the message scheme ("vandrel-app:select?id=3") sends what follows the scheme, and, once the click
// reporter is on, every click sends its message. Messages reach the handler on a later frame. There is no
// script engine: scripts are kept, not run.
class WebViewObject : public Behaviour {
    ENGINE_COMPONENT_NOCOPY(WebViewObject)
public:
    // A message from the page, with the address of the page that sent it.
    using MessageHandler = std::function<void(const std::string& message, const std::string& pageUrl)>;
    // Whether an address may be fetched: `fromPage` for links and pictures a page asks for, false
    // for the game's own loads. None set: nothing is fetched.
    using AddressPolicy = std::function<bool(const std::string& url, bool fromPage)>;

    static constexpr const char* kMessageScheme = "vandrel-app:";
    // Layout units of the 540 x 960 layout: CSS pixels are drawn at its scale.
    static constexpr int kLayoutWidth = 540;
    static constexpr int kLayoutHeight = 960;

    enum class eMethod { None, Get, Post };
    struct Load {
        std::string url;
        eMethod method = eMethod::None;
        std::string body;
    };
    enum class ePage { None, Loading, Shown, Failed, Refused };

    WebViewObject();
    ~WebViewObject() override;

    void Init(MessageHandler handler, bool transparent);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    void LoadURL(const std::string& url);
    void LoadURLPost(const std::string& url, const HttpForm& form);
    void EvaluateJS(const std::string& script);
    // The built-in click reporter: from now on every click in the page sends `message` (empty:
    // none). A new page starts without it, as it starts without the old page's scripts.
    void ReportClicks(std::string message);

    bool IsInitialized() const { return m_Initialized; }
    bool IsTransparent() const { return m_Transparent; }
    bool IsVisible() const { return m_Visible; }
    int MarginLeft() const { return m_Left; }
    int MarginTop() const { return m_Top; }
    int MarginRight() const { return m_Right; }
    int MarginBottom() const { return m_Bottom; }
    // The page shown now: the last load, or where a followed link led.
    const std::string& PageUrl() const { return m_PageUrl; }
    const std::vector<Load>& Loads() const { return m_Loads; }
    const std::vector<std::string>& Scripts() const { return m_Scripts; }
    const std::string& ClickMessage() const { return m_ClickMessage; }
    // Addresses the page asked for that were not fetched (scheme or host refused), in order.
    const std::vector<std::string>& Refused() const { return m_Refused; }

    // The page: its state, the laid-out document (null until one arrived) and the scroll offset.
    ePage PageState() const { return m_State; }
    // Whether the page or one of its pictures is still on its way.
    bool IsLoading() const { return m_PageRequest || !m_ImageRequests.empty(); }
    WebDocument* Page();
    // Target pixels per CSS pixel.
    float PixelScale() const;
    // The view's place on the screen in pixels from the top-left: x, y, width, height.
    void ViewRect(int& x, int& y, int& width, int& height) const;
    int ScrollY() const { return m_ScrollY; }
    int MaxScrollY();
    // Scrolls by screen pixels (positive: further down the page), held inside the page.
    void ScrollBy(float pixels);
    // A tap at a point of the view, in pixels from its top-left.
    void Click(int x, int y);

    // The page's side: a link to another address loads it in place (and drops the old page's
    // scripts); a message goes to the handler on a later frame, tagged with the page it came from.
    void FollowLink(const std::string& url);
    void SendFromPage(const std::string& message);

    static void SetPresenter(WebViewPresenter* presenter) { s_Presenter = presenter; }
    static void SetAddressPolicy(AddressPolicy policy) { s_Policy = std::move(policy); }
    // The options of every page and picture request (the authorities the game's hosts use); a
    // request without a time limit of its own gets kRequestTimeoutMs.
    static void SetRequestOptions(std::function<HttpRequestOptions()> source) {
        s_Options = std::move(source);
    }
    static constexpr long kRequestTimeoutMs = 30000;
    // Whether the scheme is allowed (http(s); file only for the game's own loads) and the policy
    // accepts the address.
    static bool IsFetchable(const std::string& url, bool fromPage);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Navigate(const std::string& url, const HttpForm* form, bool fromPage);
    void RequestImage(const std::string& url);
    void Poll();
    void Laid();
    void ReleaseRequests();
    static HttpRequestOptions RequestOptions();
    void Changed();

    MessageHandler m_Handler;
    bool m_Initialized = false;
    bool m_Transparent = false;
    bool m_Visible = false;
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
    std::string m_PageUrl;
    std::vector<Load> m_Loads;
    std::vector<std::string> m_Scripts;
    std::string m_ClickMessage;
    std::vector<std::string> m_Refused;

    ePage m_State = ePage::None;
    std::unique_ptr<WebDocument> m_Page;
    HttpRequestId m_PageRequest;
    std::map<std::uint64_t, std::string> m_ImageRequests;
    int m_ScrollY = 0;

    static inline WebViewPresenter* s_Presenter = nullptr;
    static inline AddressPolicy s_Policy;
    static inline std::function<HttpRequestOptions()> s_Options;
};

}  // namespace engine
