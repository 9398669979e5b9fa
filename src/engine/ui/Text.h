#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Text in the UI font: size in layout units, colour, alignment in its rect, wrapping with the
// Japanese line rules, and rich-text colour tags (<color=#rrggbb>...</color>, also
// #rrggbbaa; other tags such as <b> and <size> are taken out).
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    enum class eHorizontalWrap { Wrap = 0, Overflow = 1 };
    enum class eVerticalWrap { Truncate = 0, Overflow = 1 };

    Text() = default;
    Text(const Text&) = default;

    std::string text;
    int fontSize = 14;
    eTextAnchor alignment = eTextAnchor::UpperLeft;
    eHorizontalWrap horizontalOverflow = eHorizontalWrap::Wrap;
    eVerticalWrap verticalOverflow = eVerticalWrap::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    FIELDS(color, raycastTarget, text, fontSize, alignment, horizontalOverflow, verticalOverflow, lineSpacing,
           supportRichText)

    void Draw(UIDrawContext& ctx, const Matrix4x4& world, const Rect& rect) override;

    // The lines as laid out for the last draw (visible text, tags removed).
    std::vector<std::string> Lines() const;
    // Size of the laid-out text in layout units, for the given rect width (wrap) and scale.
    float PreferredHeight(float width, float scale = 1.0f);

    // How the last draw fitted its rect, in target pixels from the top-left: the box the glyphs
    // covered, the rect, and the lines the rect's height left out.
    struct DrawnFit {
        bool drawn = false;
        Rect glyphs;
        Rect rect;
        size_t hiddenLines = 0;
    };
    const DrawnFit& LastFit() const { return m_LastFit; }

    struct Run {
        std::string utf8;
        bool hasColor = false;
        Color32 color;
        float x = 0;  // pixels from the line start
        float width = 0;
    };
    struct LaidLine {
        std::vector<Run> runs;
        float width = 0;
    };

private:
    void Layout(int pixelSize, float maxWidthPx);

    // Layout cache: kept while text, size, width and rich flag stay the same.
    std::string m_LaidText;
    int m_LaidSize = -1;
    float m_LaidWidth = -1;
    bool m_LaidRich = false;
    bool m_LaidWrap = false;
    std::vector<LaidLine> m_Lines;
    DrawnFit m_LastFit;
};

}  // namespace engine
