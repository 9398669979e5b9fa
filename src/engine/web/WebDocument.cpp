/*
 * Shows HTML pages with litehtml, which parses, styles and lays them out and calls back into
 * Container for fonts, pictures, word splitting and painting. Load parses a page, and Layout must
 * follow before it can be measured or drawn. Pictures are requested by address through a callback
 * and handed back later with SetImage, which makes the next Layout run again. Layout works in page
 * pixels, and Draw scales those to the screen. Click replays a mouse click and returns the address
 * of the link that was hit, made absolute by Resolve.
 */
#include "engine/web/WebDocument.h"

#include <SDL.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreaker.h"

namespace engine {

namespace {

// The user agent's own style: what a browser gives the elements the pages use before their own
// sheets apply.
constexpr const char* kMasterCss = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4,
h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav,
main, aside, figure, figcaption, details, summary { display: block; }
head, style, script, title, meta, link, template { display: none; }
html { background-color: #ffffff; }
body { margin: 8px; color: #000000; font-size: 16px; line-height: 1.5; }
h1 { font-size: 2em; font-weight: bold; margin: .67em 0; }
h2 { font-size: 1.5em; font-weight: bold; margin: .75em 0; }
h3 { font-size: 1.17em; font-weight: bold; margin: .83em 0; }
h4, h5, h6 { font-weight: bold; margin: 1em 0; }
p, blockquote, ul, ol, dl, figure { margin: 1em 0; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
dd { margin-left: 40px; }
b, strong, th, dt { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, del, strike { text-decoration: line-through; }
small { font-size: .83em; }
big { font-size: 1.17em; }
pre, code, kbd, samp, tt { white-space: pre; }
pre { margin: 1em 0; }
hr { border: 1px solid #c0c0c0; margin: .5em 0; }
a:link, a { color: #1a56c8; text-decoration: underline; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
center { text-align: center; }
br { display: block; }
)css";

// Built on the first call and shared by every document, so the master sheet is parsed once. It is
// never deleted, so a document destroyed late in program exit still finds it alive.
litehtml::context& Context() {
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(kMasterCss);
        return c;
    }();
    return *context;
}

// What a litehtml font handle points to. Sizes are in page pixels; draw_text applies the scale of
// the draw.
struct WebFont {
    int size = 16;
    bool bold = false;
    unsigned decoration = 0;
    int ascent = 0;
    int height = 0;
};

Color32 ToColor(const litehtml::web_color& c) {
    return Color32(c.red, c.green, c.blue, c.alpha);
}

// Characters of the scripts written without spaces: a line may break beside any of them.
bool IsCjk(char32_t c) {
    // Kana such as U+3042 fall in the first range. So does the ideographic space U+3000, which
    // split_text therefore treats as a character and not as a space.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The no-break space U+00A0 is not listed, so it stays inside its word and holds its neighbours
// together.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

// An inline element has no box of its own: the one around what it holds.
litehtml::position InlineBox(const litehtml::element::ptr& el) {
    // The flag is needed because an empty box sits at 0,0: joining the first child to it would
    // stretch the result to the page's corner.
    litehtml::position box;
    bool any = false;
    for (size_t i = 0; i < el->get_children_count(); ++i) {
        const litehtml::element::ptr child = el->get_child(static_cast<int>(i));
        litehtml::position p = child->get_placement();
        // A child without a size may itself be inline, so its own children are asked before it is
        // skipped.
        if (p.width == 0 && p.height == 0) p = InlineBox(child);
        if (p.width == 0 && p.height == 0) continue;
        if (!any) {
            box = p;
            any = true;
            continue;
        }
        // Both far edges are taken before x and y move, since right() and bottom() are computed
        // from them. Boxes at x 10 width 20 and x 25 width 30 give right 55, x 10 and width 45.
        const int right = std::max(box.right(), p.right()), bottom = std::max(box.bottom(), p.bottom());
        box.x = std::min(box.x, p.x);
        box.y = std::min(box.y, p.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    return box;
}

// Removes "." and ".." segments from an absolute path.
std::string RemoveDots(const std::string& path) {
    // Expects a path that starts with a slash, which the scan skips. "/a/b/../c" becomes "/a/c",
    // and ".." at the top is dropped because there is nothing to pop.
    std::vector<std::string> out;
    size_t pos = 1;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        const std::string seg = path.substr(pos, slash - pos);
        const bool last = slash == path.size();
        if (seg == "..") {
            if (!out.empty()) out.pop_back();
            // A final ".." or "." names a directory, so an empty segment is added to keep the
            // closing slash: "/a/b/.." becomes "/a/".
            if (last) out.emplace_back();
        } else if (seg == ".") {
            if (last) out.emplace_back();
        } else {
            out.push_back(seg);
        }
        pos = slash + 1;
    }
    std::string result;
    for (const std::string& seg : out) result += "/" + seg;
    return result.empty() ? "/" : result;
}

// True when letters, digits, "+", "-" or "." run from a leading letter up to the first colon.
// "img/a:b.png" has none, because the slash comes before the colon.
bool HasScheme(const std::string& s) {
    const size_t colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(s[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

// The host that litehtml calls back, holding the state of one page and of the draw in progress.
// The painting callbacks return at once while m_Graphics is null, which it is outside Draw.
class WebDocument::Container final : public litehtml::document_container {
public:
    explicit Container(ImageRequest request) : m_Request(std::move(request)) {}
    ~Container() {
        // The document frees its fonts through us; it goes first.
        m_Doc.reset();
    }

    litehtml::document::ptr m_Doc;
    // The address relative links and pictures are resolved against: the one given to Load until
    // the page names its own base.
    std::string m_BaseUrl;
    std::string m_Title;
    // The size of the last Layout in page pixels; -1 until the first one, which Draw and
    // ContentHeight test for.
    int m_Width = -1;
    int m_Height = -1;
    // Makes the next Layout run even at an unchanged size: set by a new page or by a picture that
    // has arrived.
    bool m_Reflow = true;
    std::map<std::string, std::shared_ptr<Texture>> m_Images;  // null: asked for, not (yet) there
    // The draw in progress.
    Graphics* m_Graphics = nullptr;
    // The view's place on the render target; its top left corner is where page position 0,0 lands
    // after scrolling.
    SDL_Rect m_Screen{};
    float m_Scale = 1.0f;
    // A stack in screen pixels. The first entry is the whole view, and each later one is cut to
    // the one below it.
    std::vector<SDL_Rect> m_Clips;
    std::string m_Clicked;

    // Rounds the two edges and subtracts, so boxes that touch on the page also touch on screen. At
    // scale 1.5 a box at x 1 width 1 covers 1 to 3, and its neighbour at x 2 covers 3 to 4;
    // rounding widths separately could leave gaps or overlaps.
    SDL_Rect ToScreen(const litehtml::position& p) const {
        const int x0 = m_Screen.x + static_cast<int>(std::floor(p.x * m_Scale));
        const int y0 = m_Screen.y + static_cast<int>(std::floor(p.y * m_Scale));
        const int x1 = m_Screen.x + static_cast<int>(std::floor((p.x + p.width) * m_Scale));
        const int y1 = m_Screen.y + static_cast<int>(std::floor((p.y + p.height) * m_Scale));
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }

    // Needs a non-empty stack, which Draw sets up before litehtml starts to paint.
    void ApplyClip() { SDL_RenderSetClipRect(m_Graphics->Renderer(), &m_Clips.back()); }

    void Fill(const SDL_Rect& r, Color32 color) {
        // Sizes can be negative here: draw_borders subtracts the top and bottom widths from the
        // height of the side bars.
        if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
        m_Graphics->FillRect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                             static_cast<float>(r.h), color, color.a != 255);
    }

    // The key of m_Images. Loading, measuring and painting all build it here, so that different
    // spellings of one address find the same entry.
    std::string Key(const char* src, const char* baseurl) const {
        return Resolve(baseurl && *baseurl ? baseurl : m_BaseUrl, src ? src : "");
    }

    // Fonts ---------------------------------------------------------------------------------------
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        // The handle belongs to litehtml until it passes it to delete_font. The face name and the
        // font style are ignored, so weight, size and decoration alone tell fonts apart.
        auto* font = new WebFont;
        font->size = std::max(1, size);
        font->bold = weight >= 600;
        font->decoration = decoration;
        font->ascent = Font::Ascent(font->size);
        font->height = Font::LineSkip(font->size);
        if (fm) {
            fm->ascent = font->ascent;
            fm->height = font->height;
            fm->descent = std::max(0, font->height - font->ascent);
            fm->x_height = font->size / 2;
            // Asks litehtml to pass spaces to draw_text too when the font is decorated, so that an
            // underline runs on across the gaps between words.
            fm->draw_spaces = decoration != 0;
        }
        return reinterpret_cast<litehtml::uint_ptr>(font);
    }
    void delete_font(litehtml::uint_ptr hFont) override { delete reinterpret_cast<WebFont*>(hFont); }

    // Adds fractional advances and rounds up once at the end, so the error does not grow with each
    // character. Three advances of 7.4 make 22.2, hence 23, or 24 in bold, where the extra pixel
    // holds the shifted second copy made by draw_text.
    int text_width(const char* text, litehtml::uint_ptr hFont) override {
        const auto* font = reinterpret_cast<const WebFont*>(hFont);
        float width = 0;
        for (char32_t c : Utf8::CodePoints(text)) width += Font::Advance(font->size, c);
        return static_cast<int>(std::ceil(width)) + (font->bold ? 1 : 0);
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override {
        if (!m_Graphics) return;
        const auto* font = reinterpret_cast<const WebFont*>(hFont);
        // The text is rendered at its final size instead of being stretched: size 16 at scale 1.5
        // is rendered at 24.
        const int px = std::max(1, static_cast<int>(std::lround(font->size * m_Scale)));
        const SDL_Rect at = ToScreen(pos);
        const Color32 c = ToColor(color);
        std::string_view s(text);
        // Spaces are drawn only where a decoration runs under them.
        const bool blank = s.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (!blank) {
            Font::Line line = Font::Render(*m_Graphics, s, px, c);
            if (line.texture) {
                SDL_SetTextureAlphaMod(line.texture, c.a);
                // Takes its size from the rendered line and not from the laid out box, so glyphs
                // keep their shape when the two differ slightly.
                SDL_FRect dst{static_cast<float>(at.x), static_cast<float>(at.y),
                              static_cast<float>(line.width), static_cast<float>(line.height)};
                m_Graphics->CopyTexture(line.texture, nullptr, &dst);
                // Bold is made by drawing the same line again one screen pixel to the right.
                if (font->bold) {
                    dst.x += 1;
                    m_Graphics->CopyTexture(line.texture, nullptr, &dst);
                }
                // The alpha stays with the texture, so it is put back; otherwise a later copy of
                // the same texture would come out faded.
                SDL_SetTextureAlphaMod(line.texture, 255);
            }
        }
        // At 28 pixels the line is 28 / 14 = 2 thick, the underline starts 2 below the baseline
        // and the strike-through 28 * 3 / 10 = 8 above it. Lines span the laid out width, so those
        // of neighbouring words meet.
        const int thickness = std::max(1, px / 14);
        const int baseline = at.y + static_cast<int>(std::lround(font->ascent * m_Scale));
        if (font->decoration & litehtml::font_decoration_underline)
            Fill(SDL_Rect{at.x, baseline + thickness, at.w, thickness}, c);
        if (font->decoration & litehtml::font_decoration_linethrough)
            Fill(SDL_Rect{at.x, baseline - px * 3 / 10, at.w, thickness}, c);
        if (font->decoration & litehtml::font_decoration_overline)
            Fill(SDL_Rect{at.x, at.y, at.w, thickness}, c);
    }

    // Uses 96 pixels and 72 points to the inch and drops the fraction: 12 points give 16 pixels,
    // 10 give 13.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        if (!m_Graphics) return;
        SDL_Rect r = ToScreen(marker.pos);
        const Color32 c = ToColor(marker.color);
        // A circle is drawn as a hollow square made of four bars; other types except none become a
        // filled square.
        if (marker.marker_type == litehtml::list_style_type_circle) {
            const int t = std::max(1, r.w / 5);
            Fill(SDL_Rect{r.x, r.y, r.w, t}, c);
            Fill(SDL_Rect{r.x, r.y + r.h - t, r.w, t}, c);
            Fill(SDL_Rect{r.x, r.y, t, r.h}, c);
            Fill(SDL_Rect{r.x + r.w - t, r.y, t, r.h}, c);
        } else if (marker.marker_type != litehtml::list_style_type_none) {
            Fill(r, c);
        }
    }

    // Images --------------------------------------------------------------------------------------
    void load_image(const char* src, const char* baseurl, bool) override {
        const std::string url = Key(src, baseurl);
        if (url.empty() || m_Images.count(url)) return;
        // The empty entry goes in before the request: it keeps a second use of the picture from
        // asking again, and SetImage, which ignores unknown addresses, finds it even if the
        // callback answers at once.
        m_Images[url] = nullptr;
        if (m_Request) m_Request(url);
    }

    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override {
        auto it = m_Images.find(Key(src, baseurl));
        // A picture still missing measures zero. When it arrives, SetImage forces a new layout,
        // which asks again and gets the real size.
        if (it == m_Images.end() || !it->second) {
            sz.width = sz.height = 0;
            return;
        }
        sz.width = it->second->GetWidth();
        sz.height = it->second->GetHeight();
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (!m_Graphics) return;
        const SDL_Rect clip = ToScreen(bg.clip_box);
        SDL_Rect inter{0, 0, 0, 0};
        // A box outside the current clip paints nothing, except the root, whose colour fills the
        // whole view wherever its own box lies.
        if (!SDL_IntersectRect(&clip, &m_Clips.back(), &inter) && !bg.is_root) return;
        if (bg.image.empty()) {
            // The root's colour is the whole view's, as a browser paints its canvas.
            Fill(bg.is_root ? m_Clips.front() : inter, ToColor(bg.color));
            return;
        }
        auto it = m_Images.find(Key(bg.image.c_str(), bg.baseurl.c_str()));
        if (it == m_Images.end() || !it->second) return;
        SDL_Texture* tex = m_Graphics->Upload(it->second);
        if (!tex) return;
        // Narrows the clip so that a picture larger than its box is cut at the box's edge;
        // ApplyClip then restores the top of the stack.
        SDL_RenderSetClipRect(m_Graphics->Renderer(), &inter);
        const SDL_Rect dst = ToScreen(
            litehtml::position(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height));
        const SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                             static_cast<float>(dst.h)};
        m_Graphics->CopyTexture(tex, nullptr, &fdst);
        ApplyClip();
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& pos,
                      bool) override {
        if (!m_Graphics) return;
        const SDL_Rect r = ToScreen(pos);
        // Zero for a side that is not to be painted, otherwise at least one pixel, so a thin
        // border survives a small scale: 1 at scale 0.4 rounds to 0 and is raised to 1.
        auto width = [this](const litehtml::border& side) {
            if (side.width <= 0 || side.style == litehtml::border_style_none ||
                side.style == litehtml::border_style_hidden)
                return 0;
            return std::max(1, static_cast<int>(std::lround(side.width * m_Scale)));
        };
        const int l = width(b.left), t = width(b.top), rt = width(b.right), bt = width(b.bottom);
        if (t) Fill(SDL_Rect{r.x, r.y, r.w, t}, ToColor(b.top.color));
        if (bt) Fill(SDL_Rect{r.x, r.y + r.h - bt, r.w, bt}, ToColor(b.bottom.color));
        // The side bars fit between the top and bottom ones, so a translucent border does not
        // paint its corners twice.
        if (l) Fill(SDL_Rect{r.x, r.y + t, l, r.h - t - bt}, ToColor(b.left.color));
        if (rt) Fill(SDL_Rect{r.x + r.w - rt, r.y + t, rt, r.h - t - bt}, ToColor(b.right.color));
    }

    // Document ------------------------------------------------------------------------------------
    void set_caption(const char* caption) override { m_Title = caption ? caption : ""; }
    void set_base_url(const char* base) override {
        // The new base is itself resolved against the current one, so a page may give a relative
        // base; an empty one changes nothing.
        if (base && *base) m_BaseUrl = Resolve(m_BaseUrl, base);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Only records the address; Click returns it once the mouse events have been delivered.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override {
        m_Clicked = url ? Resolve(m_BaseUrl, url) : std::string();
    }
    void set_cursor(const char*) override {}
    // Works byte by byte. In the C locale only ASCII letters change, and the bytes of longer UTF-8
    // sequences pass through intact. The casts matter because toupper and tolower are undefined
    // for negative values.
    void transform_text(std::string& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase)
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_lowercase)
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Pages carry their style inline; a linked sheet is not fetched.
    void import_css(std::string&, const std::string&, std::string&) override {}

    // Cuts the new clip to the one in force, so a nested box cannot paint outside its parents.
    // Corner radii are ignored.
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
        if (!m_Graphics) return;
        const SDL_Rect r = ToScreen(pos);
        SDL_Rect inter{0, 0, 0, 0};
        SDL_IntersectRect(&r, &m_Clips.back(), &inter);
        m_Clips.push_back(inter);
        ApplyClip();
    }
    void del_clip() override {
        // The first entry, the view itself, is never popped, because ApplyClip and draw_background
        // read the top of the stack.
        if (!m_Graphics || m_Clips.size() <= 1) return;
        m_Clips.pop_back();
        ApplyClip();
    }

    void get_client_rect(litehtml::position& client) const override {
        // Raises the -1 of a page not yet laid out to zero, as litehtml may ask while Load is
        // still parsing.
        client = litehtml::position(0, 0, std::max(0, m_Width), std::max(0, m_Height));
    }
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null makes litehtml create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        // Media queries see the size given to Layout as both the view and the device.
        media.width = media.device_width = std::max(0, m_Width);
        media.height = media.device_height = std::max(0, m_Height);
        media.color = 8;
        media.color_index = 256;
        media.monochrome = 0;
        media.resolution = 96;
    }
    void get_language(std::string& language, std::string& culture) const override {
        language = "ja";
        culture = "JP";
    }

    // Words: runs between spaces, and every character of the scripts written without spaces, held
    // to its neighbour where the line-start and line-end rules forbid a break.
    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override {
        // Collects bytes until a break is allowed, then reports them as one word. "ab漢字。" comes
        // out as "ab", "漢" and "字。" when the full stop may not start a line.
        std::string word;
        char32_t prev = 0;
        bool prevCjk = false;
        const std::string_view s(text);
        auto it = Utf8::CodePoints(s).begin();
        const auto end = Utf8::CodePoints(s).end();
        while (it != end) {
            const char32_t c = *it;
            const size_t from = it.Offset();
            ++it;
            // The iterator's offsets before and after the step bound the character's bytes, so
            // they are copied without encoding it again.
            const std::string_view bytes = s.substr(from, it.Offset() - from);
            if (IsSpace(c)) {
                if (!word.empty()) on_word(word.c_str());
                word.clear();
                // The view is not null-terminated, so a temporary string is made for the callback.
                on_space(std::string(bytes).c_str());
                prev = 0;
                prevCjk = false;
                continue;
            }
            const bool cjk = IsCjk(c);
            // A break needs a pending word and a spaceless script on at least one side, and both
            // rules must allow it: this character may start a line and the previous one may end
            // it.
            if (!word.empty() && (cjk || prevCjk) && !LineBreaker::IsLineStartForbidden(c) &&
                !LineBreaker::IsLineEndForbidden(prev)) {
                on_word(word.c_str());
                word.clear();
            }
            word.append(bytes);
            prev = c;
            prevCjk = cjk;
        }
        if (!word.empty()) on_word(word.c_str());
    }

private:
    ImageRequest m_Request;
};

WebDocument::WebDocument(ImageRequest requestImage)
    : m_Container(std::make_unique<Container>(std::move(requestImage))) {}

// Defined after Container, since deleting it needs the complete type.
WebDocument::~WebDocument() = default;

void WebDocument::Load(const std::string& html, const std::string& baseUrl) {
    Container& c = *m_Container;
    // The old page goes before the state it uses is cleared. The base address must be in place
    // before parsing, which already resolves addresses against it. Layout has to be called again
    // after each Load.
    c.m_Doc.reset();
    c.m_Images.clear();
    c.m_Title.clear();
    c.m_BaseUrl = baseUrl;
    c.m_Doc = litehtml::document::createFromUTF8(html.c_str(), &c, &Context());
    c.m_Reflow = true;
    // Copied back after parsing, because the page may have changed its base.
    m_BaseUrl = c.m_BaseUrl;
}

bool WebDocument::IsLoaded() const {
    return m_Container->m_Doc != nullptr;
}

const std::string& WebDocument::Title() const {
    return m_Container->m_Title;
}

void WebDocument::Layout(int width, int height) {
    Container& c = *m_Container;
    if (!c.m_Doc) return;
    // Cheap to call every frame: nothing is done while the size is the same and no page or picture
    // is new.
    if (!c.m_Reflow && width == c.m_Width && height == c.m_Height) return;
    c.m_Width = width;
    c.m_Height = height;
    // Media queries are evaluated again for the new size first, so that render uses the rules that
    // now apply.
    c.m_Doc->media_changed();
    c.m_Doc->render(std::max(1, width));
    c.m_Reflow = false;
}

int WebDocument::ContentHeight() const {
    const Container& c = *m_Container;
    // In page pixels, without the draw scale; 0 before the first Layout.
    return c.m_Doc && c.m_Width >= 0 ? c.m_Doc->height() : 0;
}

void WebDocument::SetImage(const std::string& url, std::shared_ptr<Texture> texture) {
    Container& c = *m_Container;
    auto it = c.m_Images.find(url);
    // The address must be one passed to the request callback. Load empties the map, so a late
    // answer for an earlier page is dropped unless the current page asked for the same address.
    if (it == c.m_Images.end()) return;
    it->second = std::move(texture);
    // A null texture leaves the entry as missing and the layout untouched.
    if (it->second) c.m_Reflow = true;
}

bool WebDocument::HasImage(const std::string& url) const {
    auto it = m_Container->m_Images.find(url);
    return it != m_Container->m_Images.end() && it->second;
}

void WebDocument::Draw(Graphics& graphics, const SDL_Rect& screen, int scrollY, float scale) {
    Container& c = *m_Container;
    if (!c.m_Doc || !graphics.Renderer() || c.m_Width < 0) return;
    c.m_Graphics = &graphics;
    c.m_Screen = screen;
    c.m_Scale = scale > 0 ? scale : 1.0f;
    // The view is the bottom of the clip stack and must be there before litehtml paints, as the
    // callbacks read the top entry.
    c.m_Clips.assign(1, screen);
    c.ApplyClip();
    const litehtml::position clip(0, 0, c.m_Width, c.m_Height);
    // Scrolling shifts the page up before scaling: with scrollY 100 and scale 2, a box at y 130 is
    // drawn at (130 - 100) * 2 = 60 below the top of the view.
    c.m_Doc->draw(0, 0, -scrollY, &clip);
    // The clip is lifted for whatever is drawn next, and the pointer is cleared so that callbacks
    // outside a draw do not paint.
    SDL_RenderSetClipRect(graphics.Renderer(), nullptr);
    c.m_Graphics = nullptr;
    c.m_Clips.clear();
}

// Gives the first match in page pixels, without scroll or scale. On false the outputs keep their
// old values.
bool WebDocument::Find(const std::string& selector, int& x, int& y, int& width, int& height) const {
    const Container& c = *m_Container;
    if (!c.m_Doc || !c.m_Doc->root()) return false;
    litehtml::element::ptr el = c.m_Doc->root()->select_one(selector);
    if (!el) return false;
    litehtml::position p = el->get_placement();
    if (p.width == 0 && p.height == 0) p = InlineBox(el);
    x = p.x;
    y = p.y;
    width = p.width;
    height = p.height;
    return true;
}

std::string WebDocument::Click(int x, int y, int scrollY) {
    Container& c = *m_Container;
    if (!c.m_Doc) return {};
    // Cleared first, so a click that hits no link returns an empty string and not the previous
    // address.
    c.m_Clicked.clear();
    litehtml::position::vector redraw;
    // Takes view positions in page pixels; litehtml wants both the page position, with the scroll
    // added, and the view position. The hover comes first because press and release act on the
    // element under the pointer, and the leave at the end drops the hover again. The redraw boxes
    // are not used, as Draw paints the whole view.
    c.m_Doc->on_mouse_over(x, y + scrollY, x, y, redraw);
    c.m_Doc->on_lbutton_down(x, y + scrollY, x, y, redraw);
    c.m_Doc->on_lbutton_up(x, y + scrollY, x, y, redraw);
    c.m_Doc->on_mouse_leave(redraw);
    return c.m_Clicked;
}

std::string WebDocument::Resolve(const std::string& base, const std::string& href) {
    if (href.empty()) return base;
    // An href with its own scheme is already absolute, and without an absolute base there is
    // nothing to resolve against, so both come back unchanged.
    if (HasScheme(href) || base.empty() || !HasScheme(base)) return href;
    const size_t schemeEnd = base.find(':');
    const std::string scheme = base.substr(0, schemeEnd + 1);
    if (href.rfind("//", 0) == 0) return scheme + href;
    // The base's authority ("//host:port") and path, without its query and fragment.
    size_t pathStart = schemeEnd + 1;
    // Skips the authority, so its slashes are not taken for the path. A base that ends after the
    // host has an empty path.
    if (base.compare(pathStart, 2, "//") == 0) pathStart = base.find_first_of("/?#", pathStart + 2);
    if (pathStart == std::string::npos) pathStart = base.size();
    const std::string origin = base.substr(0, pathStart);
    const size_t pathEnd = base.find_first_of("?#", pathStart);
    const std::string basePath =
        base.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    // Replaces only the fragment and keeps the base's query, while an href that starts with "?"
    // replaces both.
    if (href[0] == '#') return base.substr(0, base.find('#')) + href;
    if (href[0] == '?') return origin + basePath + href;
    // The query and fragment are set aside so that dots and slashes in them are not treated as
    // path segments.
    const size_t tailAt = href.find_first_of("?#");
    const std::string refPath = href.substr(0, tailAt);
    const std::string tail = tailAt == std::string::npos ? std::string() : href.substr(tailAt);
    if (refPath.empty()) return origin + basePath + tail;
    if (refPath[0] == '/') return origin + RemoveDots(refPath) + tail;
    // The reference replaces what follows the last slash of the base path: "/a/b.html" with
    // "../c.png?x" merges to "/a/../c.png", shrinks to "/c.png" and gets "?x" back. A base without
    // a path counts as "/".
    const size_t dir = basePath.rfind('/');
    const std::string merged =
        (dir == std::string::npos ? std::string("/") : basePath.substr(0, dir + 1)) + refPath;
    return origin + RemoveDots(merged) + tail;
}

}  // namespace engine
