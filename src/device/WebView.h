#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device/WebViewObject.h"
#include "engine/io/HttpForm.h"
#include "engine/math/Rect.h"
#include "ui/UIBehaviour.h"

// Drives one platform web view laid over the game screen: places it by margins in the 540 x 960
// layout's units, shows and hides it, loads a page by GET or by POST with a form, and hands the
// messages that pages of the game's own hosts send to the caller as a name and a parameter map.
class WebView : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(WebView)
public:
    using CallFromJS =
        std::function<void(const std::string& name, const std::map<std::string, std::string>& param)>;

    struct Message {
        std::string name;
        std::map<std::string, std::string> param;
    };

    // The page's click report, sent through the bridge.
    static constexpr const char* CLICKED_MESSAGE = "clicked";

    // Layout units in, screen pixels kept; an open view keeps its place until the next Open.
    void SetMargins(int left, int top, int right, int bottom);
    void Open(const std::string& url, CallFromJS callback, const engine::HttpForm* form = nullptr);
    void Close();
    const std::string& GetURL() const { return url; }

    // "name?key=value&key=value"; no percent-decoding. A piece without "=" is a key with an empty
    // value; empty pieces are skipped.
    static Message ParseMessage(const std::string& message);
    // Whether a page address belongs to the game server or the download server of the server type
    // in use (same scheme, host and port).
    static bool IsGamePage(const std::string& pageUrl);
    // What the web view may fetch: pages and pictures of the game's hosts, and, for the game's own
    // loads, files of the game's cache folder (the licence text).
    static bool MayFetch(const std::string& address, bool fromPage);

    engine::WebViewObject* GetWebViewObject() const { return webViewObject.Get(); }
    int GetMarginLeft() const { return m_Left; }
    int GetMarginTop() const { return m_Top; }
    int GetMarginRight() const { return m_Right; }
    int GetMarginBottom() const { return m_Bottom; }

protected:
    void Awake() override;

private:
    void OnPageMessage(const std::string& message, const std::string& pageUrl);

    std::string url;
    CallFromJS callback;
    engine::Ref<engine::WebViewObject> webViewObject;
    engine::Rect m_ButtonRect;
    engine::Rect m_ButtonBackRect;
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 114;
};
