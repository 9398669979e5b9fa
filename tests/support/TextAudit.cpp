#include "support/TextAudit.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Text.h"

using Drawn = engine::UISystem::DrawnGraphic;

namespace {

using engine::Rect;

// Pixels of slack: rounding of glyph positions and of scaled rects.
constexpr float kSlack = 1.5f;
// An overlap smaller than this in either direction is an antialiased edge, not a covered glyph.
constexpr float kOverlap = 3.0f;
// How far up the hierarchy two elements may meet to count as parts of one control.
constexpr int kNearLevels = 2;

std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (; go; go = go->GetParent()) path = go->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.XMin() >= outer.XMin() - kSlack && inner.YMin() >= outer.YMin() - kSlack &&
           inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

bool IsAncestor(const engine::GameObject* maybe, const engine::GameObject* of) {
    for (const engine::GameObject* go = of ? of->GetParent() : nullptr; go; go = go->GetParent())
        if (go == maybe) return true;
    return false;
}

// Whether the two meet within a few levels: the icon and the label of one button, say.
bool Near(const engine::GameObject* a, const engine::GameObject* b) {
    const engine::GameObject* up = a;
    for (int i = 0; i <= kNearLevels && up; ++i, up = up->GetParent()) {
        const engine::GameObject* other = b;
        for (int k = 0; k <= kNearLevels && other; ++k, other = other->GetParent())
            if (other == up) return true;
    }
    return false;
}

bool Visible(const Drawn& d) {
    const engine::Graphic* g = d.graphic.Get();
    return g && d.alpha * g->color.a > 0.05f && d.clip.width > 0 && d.clip.height > 0;
}

}  // namespace

// A text wholly under an opaque panel drawn later (a window over the screen) is not shown at all.
bool TextAudit::HiddenByLaterPanel(const Drawn& d, const Rect& glyphs) const {
    for (size_t o = static_cast<size_t>(&d - m_Record.data()) + 1; o < m_Record.size(); ++o) {
        const Drawn& later = m_Record[o];
        const engine::Graphic* g = later.graphic.Get();
        // Much larger than the text: a small picture over it covers it, a window hides it.
        const bool panel = later.clip.width * later.clip.height >= 16 * glyphs.width * glyphs.height;
        if (g && !dynamic_cast<const engine::Text*>(g) && later.alpha * g->color.a > 0.95f && panel &&
            Contains(later.clip, glyphs))
            return true;
    }
    return false;
}

TextAudit::TextAudit() {
    engine::UISystem::RecordDraws(&m_Record);
    s_Current = this;
}

TextAudit::~TextAudit() {
    engine::UISystem::RecordDraws(nullptr);
    s_Current = nullptr;
}

std::vector<std::string> TextAudit::Faults() const {
    std::vector<std::string> faults;
    for (const Drawn& d : m_Record) {
        auto* text = dynamic_cast<const engine::Text*>(d.graphic.Get());
        if (!text || !Visible(d)) continue;
        const auto& fit = text->LastFit();
        if (!fit.drawn) continue;
        const engine::GameObject* go = text->gameObject();
        if (HiddenByLaterPanel(d, fit.glyphs)) continue;
        const std::string where = PathOf(go) + " \"" + text->text + "\"";
        if (fit.hiddenLines > 0)
            faults.push_back(where + ": " + std::to_string(fit.hiddenLines) + " line(s) cut off by the rect");
        // Under a mask that cuts it, a wide text is a ticker scrolled through its label.
        const bool masked = d.clip.width + kSlack < fit.glyphs.width;
        if (!masked && fit.glyphs.width > fit.rect.width + kSlack) {
            std::ostringstream s;
            s << where << ": " << fit.glyphs.width << " px wide in a rect of " << fit.rect.width;
            faults.push_back(s.str());
        }
        const auto lines = text->Lines();
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::u32string line = engine::DecodeUtf8(lines[i]);
            if (!line.empty() && engine::LineBreaker::IsLineStartForbidden(line[0]))
                faults.push_back(where + ": line " + std::to_string(i + 1) + " starts with \"" +
                                 lines[i].substr(0, lines[i].find_first_of(' ')) + "\"");
        }
        // What lies behind the text's own frame (the nearest enclosing picture above it in the
        // hierarchy) cannot cover it.
        const size_t self = static_cast<size_t>(&d - m_Record.data());
        size_t firstAbove = 0;
        for (size_t o = self; o-- > 0;) {
            const Drawn& back = m_Record[o];
            if (Visible(back) && !dynamic_cast<const engine::Text*>(back.graphic.Get()) &&
                IsAncestor(back.graphic.Get()->gameObject(), go) && Contains(back.clip, fit.glyphs)) {
                firstAbove = o + 1;
                break;
            }
        }
        for (size_t o = firstAbove; o < m_Record.size(); ++o) {
            const Drawn& other = m_Record[o];
            if (&other == &d || !Visible(other)) continue;
            const engine::GameObject* og = other.graphic.Get()->gameObject();
            if (og == go || IsAncestor(og, go) || IsAncestor(go, og) || !Near(go, og)) continue;
            Rect box = fit.glyphs;
            Rect theirs = other.clip;
            if (auto* otherText = dynamic_cast<const engine::Text*>(other.graphic.Get())) {
                if (!otherText->LastFit().drawn) continue;
                theirs = Intersect(otherText->LastFit().glyphs, other.clip);
            } else if (Contains(theirs, box)) {
                continue;  // a frame behind the text, or a panel laid over the whole of it
            }
            const Rect both = Intersect(box, theirs);
            if (both.width < kOverlap || both.height < kOverlap) continue;
            // Each pair of texts is told once.
            if (dynamic_cast<const engine::Text*>(other.graphic.Get()) && &other < &d) continue;
            faults.push_back(where + ": overlapped by " + PathOf(og));
        }
    }
    return faults;
}
