#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Rect;

namespace engine {

class Graphics;
class Texture;

// One HTML page laid out and drawn by litehtml with the UI font. Layout is in CSS pixels; a draw
// maps them onto the target at a scale. Images are asked for through a callback when the page
// names them and are drawn once handed back; until then they take no room unless sized in the page.
class WebDocument {
public:
    // Asked once per image address the page names (resolved against the page's address).
    using ImageRequest = std::function<void(const std::string& url)>;

    explicit WebDocument(ImageRequest requestImage);
    ~WebDocument();
    WebDocument(const WebDocument&) = delete;
    WebDocument& operator=(const WebDocument&) = delete;

    // Parses a page (UTF-8); relative addresses in it resolve against `baseUrl`.
    void Load(const std::string& html, const std::string& baseUrl);
    bool IsLoaded() const;
    const std::string& BaseUrl() const { return m_BaseUrl; }
    const std::string& Title() const;

    // Lays the page out for a viewport in CSS pixels; cheap when nothing changed since the last.
    void Layout(int width, int height);
    // The laid-out page's height in CSS pixels (0 before a layout).
    int ContentHeight() const;

    // Hands over an image asked for (none: it failed and stays blank); the next Layout reflows.
    void SetImage(const std::string& url, std::shared_ptr<Texture> texture);
    bool HasImage(const std::string& url) const;

    // Draws the viewport's part of the page, from `scrollY` CSS pixels down, into `screen`
    // (target pixels), `scale` target pixels to the CSS pixel. Leaves the renderer unclipped.
    void Draw(Graphics& graphics, const SDL_Rect& screen, int scrollY, float scale);

    // Where the first element matching a CSS selector lies on the laid-out page (CSS pixels from
    // the page's top-left); false when none matches.
    bool Find(const std::string& selector, int& x, int& y, int& width, int& height) const;

    // A click at a viewport point (CSS pixels): the resolved address of the link it hit, or empty.
    std::string Click(int x, int y, int scrollY);

    // `href` against `base`, as a page's links and images resolve.
    static std::string Resolve(const std::string& base, const std::string& href);

private:
    class Container;

    std::unique_ptr<Container> m_Container;
    std::string m_BaseUrl;
};

}  // namespace engine
