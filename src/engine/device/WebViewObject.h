#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class WebViewObject;

// Draws the web view's stand-in: a framed panel over the game screen at the view's margins that
// names the page address and offers to open it in the system browser (OpenInBrowser). The game's
// screens install one; without it the view is state only, which is all headless runs need.
class WebViewPresenter {
public:
    virtual ~WebViewPresenter() = default;
    // The view became visible, or what it shows (address, margins) changed while visible.
    virtual void Show(WebViewObject& view) = 0;
    virtual void Hide(WebViewObject& view) = 0;
};

// Host stand-in of the platform web view on a scene object. No page is rendered: it keeps what it
// was asked (margins, visibility, loads, scripts), tracks the address of the page it shows, and
// lets a test or a presenter play the page's side: following a link and sending messages through
// the page-to-application bridge, which reach the handler on a later frame.
class WebViewObject : public Component {
    ENGINE_COMPONENT_NOCOPY(WebViewObject)
public:
    // A message from the page, with the address of the page that sent it.
    using MessageHandler = std::function<void(const std::string& message, const std::string& pageUrl)>;

    enum class eMethod { None, Get, Post };
    struct Load {
        std::string url;
        eMethod method = eMethod::None;
        std::string body;
    };

    ~WebViewObject() override;

    void Init(MessageHandler handler, bool transparent);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    void LoadURL(const std::string& url);
    void LoadURLPost(const std::string& url, const std::string& body);
    void EvaluateJS(const std::string& script);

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

    // The page's side. A link to another address replaces the page (and drops its scripts);
    // a message goes to the handler on a later frame, tagged with the page it came from.
    void FollowLink(const std::string& url);
    void SendFromPage(const std::string& message);
    // The address shown, handed to the system browser.
    void OpenInBrowser() const;

    static void SetPresenter(WebViewPresenter* presenter) { s_Presenter = presenter; }

private:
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

    static inline WebViewPresenter* s_Presenter = nullptr;
};

}  // namespace engine
