/*
 * Turns a UTF-8 string with optional colour tags into coloured runs on wrapped lines and draws
 * them in a rect. Layout decodes the text, ParseRich strips the tags, LineBreaker picks the
 * breaks, and each line is cut into runs of one colour, held in m_Lines. Draw and PreferredHeight
 * both call Layout first and share its one-entry cache, so a call with another size or wrap width
 * replaces the lines. Layout works in font pixels at the canvas scale; Draw maps these to target
 * pixels with y down.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreaker.h"

namespace engine {

namespace {
struct Glyph {
    char32_t c;
    int colorIndex;  // -1: the component's colour
};

// Takes # and six or eight digits of either case; the length test means the pair loop never reads
// past the end. Alpha stays 255 without the last pair, so #ff8000 gives 255, 128, 0, 255. `out` is
// written only on success.
bool ParseHexColor(std::u32string_view v, Color32& out) {
    if (v.empty() || v[0] != U'#' || (v.size() != 7 && v.size() != 9)) return false;
    uint8_t b[4] = {0, 0, 0, 255};
    for (size_t i = 1; i + 1 < v.size() + 1 && i < v.size(); i += 2) {
        int value = 0;
        for (size_t k = 0; k < 2; ++k) {
            char32_t c = v[i + k];
            value <<= 4;
            if (c >= U'0' && c <= U'9')
                value |= static_cast<int>(c - U'0');
            else if (c >= U'a' && c <= U'f')
                value |= static_cast<int>(c - U'a' + 10);
            else if (c >= U'A' && c <= U'F')
                value |= static_cast<int>(c - U'A' + 10);
            else
                return false;
        }
        b[(i - 1) / 2] = static_cast<uint8_t>(value);
    }
    out = Color32(b[0], b[1], b[2], b[3]);
    return true;
}

bool NamedColor(std::u32string_view v, Color32& out) {
    struct N {
        std::u32string_view name;
        Color32 c;
    };
    static const N names[] = {{U"white", {255, 255, 255, 255}}, {U"black", {0, 0, 0, 255}},
                              {U"red", {255, 0, 0, 255}},       {U"green", {0, 128, 0, 255}},
                              {U"blue", {0, 0, 255, 255}},      {U"yellow", {255, 255, 0, 255}},
                              {U"orange", {255, 165, 0, 255}},  {U"grey", {128, 128, 128, 255}}};
    for (auto& n : names)
        if (n.name == v) return out = n.c, true;
    return false;
}

// Visible characters with their colours; well-formed tags are taken out, anything else stays.
void ParseRich(const std::u32string& s, bool rich, std::vector<Glyph>& glyphs, std::vector<Color32>& colors) {
    // Indices into `colors` of the open colour tags, innermost last. `colors` only grows, so an
    // index stored in a glyph stays valid after its tag closes.
    std::vector<int> stack;
    for (size_t i = 0; i < s.size(); ++i) {
        if (rich && s[i] == U'<') {
            size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                std::u32string_view tag(s.data() + i + 1, close - i - 1);
                Color32 c;
                // A colour neither parser knows fails every branch, so the tag stays as visible
                // text.
                if (tag.starts_with(U"color=") &&
                    (ParseHexColor(tag.substr(6), c) || NamedColor(tag.substr(6), c))) {
                    colors.push_back(c);
                    stack.push_back(static_cast<int>(colors.size()) - 1);
                    i = close;
                    continue;
                }
                if (tag == U"/color") {
                    // A closing tag with nothing open is still taken out.
                    if (!stack.empty()) stack.pop_back();
                    i = close;
                    continue;
                }
                if (tag == U"b" || tag == U"/b" || tag == U"i" || tag == U"/i" || tag == U"/size" ||
                    tag.starts_with(U"size=")) {
                    i = close;
                    continue;
                }
            }
        }
        glyphs.push_back({s[i], stack.empty() ? -1 : stack.back()});
    }
}
}  // namespace

void Text::Layout(int pixelSize, float maxWidthPx) {
    const bool wrap = horizontalOverflow == eHorizontalWrap::Wrap;
    // Without wrapping the width has no effect on the lines, so a change of it alone keeps the
    // cache.
    if (m_LaidSize == pixelSize && m_LaidText == text && m_LaidRich == supportRichText &&
        m_LaidWrap == wrap && (!wrap || m_LaidWidth == maxWidthPx))
        return;
    m_LaidText = text;
    m_LaidSize = pixelSize;
    m_LaidWidth = maxWidthPx;
    m_LaidRich = supportRichText;
    m_LaidWrap = wrap;
    m_Lines.clear();

    std::vector<Glyph> glyphs;
    std::vector<Color32> colors;
    ParseRich(DecodeUtf8(text), supportRichText, glyphs, colors);
    std::u32string visible;
    visible.reserve(glyphs.size());
    for (auto& g : glyphs) visible.push_back(g.c);
    auto advance = [pixelSize](char32_t c) { return Font::Advance(pixelSize, c); };
    auto lines = LineBreaker::Break(visible, wrap ? maxWidthPx : 1e30f, advance);
    for (auto& l : lines) {
        LaidLine laid;
        float x = 0;
        // Neighbouring glyphs with one colour index form a run; `glyphs` and `visible` match one
        // to one, so the breaker's indices fit both. With only b coloured in abc, the runs are a,
        // b and c, at x 0, the width of a, and the widths of a and b summed.
        for (size_t i = l.begin; i < l.end;) {
            int ci = glyphs[i].colorIndex;
            Run run;
            run.hasColor = ci >= 0;
            if (ci >= 0) run.color = colors[static_cast<size_t>(ci)];
            run.x = x;
            while (i < l.end && glyphs[i].colorIndex == ci) {
                AppendUtf8(run.utf8, glyphs[i].c);
                run.width += advance(glyphs[i].c);
                ++i;
            }
            x += run.width;
            laid.runs.push_back(std::move(run));
        }
        laid.width = x;
        m_Lines.push_back(std::move(laid));
    }
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> out;
    for (auto& l : m_Lines) {
        std::string s;
        for (auto& r : l.runs) s += r.utf8;
        out.push_back(std::move(s));
    }
    return out;
}

float Text::PreferredHeight(float width, float scale) {
    // Font size 14 at scale 1.5 gives 21 pixels; lines are measured at that size and the total is
    // divided by the scale to return layout units.
    int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    Layout(px, width * scale);
    return static_cast<float>(m_Lines.size()) * static_cast<float>(Font::LineSkip(px)) * lineSpacing / scale;
}

void Text::Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) {
    m_LastFit = {};
    if (text.empty()) return;
    // Pixels per layout unit here: the canvas scale times this element's own scale.
    const float unit = std::fabs(world(0, 0)) > 0 ? std::fabs(world(0, 0)) : ctx.scale;
    // The glyph size follows the canvas scale only. An element's own scale goes into k, so
    // animating it stretches the textures and keeps the cached layout.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ctx.scale)));
    const float k = unit / ctx.scale;  // extra scale of animated elements
    Layout(px, rect.width * ctx.scale);
    if (m_Lines.empty()) return;

    const float lineH = static_cast<float>(Font::LineSkip(px)) * lineSpacing;
    const int anchor = static_cast<int>(alignment);
    // Column and row of the anchor as 0, 0.5 or 1: value 5 gives ax 1 and ay 0.5, flush right and
    // halfway down.
    const float ax = static_cast<float>(anchor % 3) * 0.5f, ay = static_cast<float>(anchor / 3) * 0.5f;
    // Rect corners in target pixels.
    Vector3 tl = world.MultiplyPoint3x4(Vector3(rect.XMin(), rect.YMax(), 0));
    const float left = tl.x, top = ctx.targetHeight - tl.y;
    const float width = rect.width * unit, height = rect.height * unit;
    size_t count = m_Lines.size();
    if (verticalOverflow == eVerticalWrap::Truncate && lineH > 0) {
        // Half a pixel of slack keeps rounding from dropping a line: height 59.6 with lines of 20
        // fits 3, not 2.
        size_t fit = static_cast<size_t>(std::floor((height + 0.5f) / (lineH * k)));
        // The first line shows even in a rect too low for it, as a label squeezed by a layout would.
        count = std::min(count, std::max<size_t>(fit, 1));
    }
    const float blockH = static_cast<float>(count) * lineH * k;
    // A block taller than the rect makes this offset negative, so centred text spills evenly above
    // and below.
    float y = top + (height - blockH) * ay;
    float widest = 0;
    for (size_t li = 0; li < count; ++li) widest = std::max(widest, m_Lines[li].width * k);
    m_LastFit.drawn = true;
    m_LastFit.rect = Rect(left, top, width, height);
    m_LastFit.glyphs = Rect(left + (width - widest) * ax, y, widest, blockH);
    m_LastFit.hiddenLines = m_Lines.size() - count;
    const Color tinted = color * ctx.tint;
    // Glyphs are rendered opaque; alpha is applied once, through the texture below.
    const Color32 base(Color(tinted.r, tinted.g, tinted.b, 1.0f));
    const float alpha = std::clamp(tinted.a * ctx.alpha, 0.0f, 1.0f);
    for (size_t li = 0; li < count; ++li) {
        const LaidLine& line = m_Lines[li];
        float x = left + (width - line.width * k) * ax;
        for (const Run& run : line.runs) {
            Color32 c = run.hasColor ? Color32(run.color.r, run.color.g, run.color.b, 255) : base;
            float runAlpha = alpha * (run.hasColor ? run.color.a / 255.0f : 1.0f);
            Font::Line r = Font::Render(*ctx.graphics, run.utf8, px, c);
            if (r.texture) {
                SDL_FRect dst{std::round(x + run.x * k), std::round(y), static_cast<float>(r.width) * k,
                              static_cast<float>(r.height) * k};
                // SDL keeps this value on the texture, so it is set before each copy.
                SDL_SetTextureAlphaMod(r.texture, static_cast<uint8_t>(runAlpha * 255.0f));
                ctx.graphics->CopyTexture(r.texture, nullptr, &dst);
            }
        }
        y += lineH * k;
    }
}

}  // namespace engine
