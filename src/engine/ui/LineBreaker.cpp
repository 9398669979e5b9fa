#include "engine/ui/LineBreaker.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::u32string_view kLineStartForbidden =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー‐–—’”）〕］｝〉》」』】〙〗〟｠»ぁぃぅぇぉっゃゅょゎゕゖァィゥェォ"
    U"ッャュョヮヵヶ"
    U"…‥〜～！？）」』】,.:;!?)]}%'\"";
constexpr std::u32string_view kLineEndForbidden = U"（〔［｛〈《「『【〘〖〝｟«‘“([{￥＄$";

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Letters, digits and signs that belong to a Latin word (kept on one line where it fits).
bool IsWordChar(char32_t c) {
    return c > U' ' && c < 0x2E80 && !IsSpace(c);
}

bool CanBreakBefore(const std::u32string& s, size_t i) {
    if (i == 0 || i >= s.size()) return false;
    char32_t prev = s[i - 1], cur = s[i];
    if (IsSpace(cur)) return false;  // spaces hang at the end of the line
    if (LineBreaker::IsLineStartForbidden(cur)) return false;
    if (LineBreaker::IsLineEndForbidden(prev)) return false;
    if (IsSpace(prev)) return true;
    if (IsWordChar(prev) && IsWordChar(cur)) return false;
    return true;
}
}  // namespace

bool LineBreaker::IsLineStartForbidden(char32_t c) {
    return kLineStartForbidden.find(c) != std::u32string_view::npos;
}

bool LineBreaker::IsLineEndForbidden(char32_t c) {
    return kLineEndForbidden.find(c) != std::u32string_view::npos;
}

std::vector<LineBreaker::Line> LineBreaker::Break(const std::u32string& s, float maxWidth,
                                                  const std::function<float(char32_t)>& advance) {
    std::vector<Line> lines;
    auto emit = [&](size_t b, size_t e) {
        while (e > b && IsSpace(s[e - 1])) --e;
        lines.push_back({b, e});
    };
    size_t start = 0;
    size_t lastBreak = 0;  // 0: none on this line
    float x = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'\n') {
            emit(start, i);
            start = i + 1;
            lastBreak = 0;
            x = 0;
            continue;
        }
        if (i > start && CanBreakBefore(s, i)) lastBreak = i;
        float w = advance(c);
        if (x + w > maxWidth && i > start && !IsSpace(c)) {
            size_t at = lastBreak > start ? lastBreak : i;
            emit(start, at);
            start = at;
            while (start < i && IsSpace(s[start])) ++start;
            lastBreak = 0;
            x = 0;
            for (size_t k = start; k < i; ++k) x += advance(s[k]);
            if (i > start && CanBreakBefore(s, i)) lastBreak = i;
        }
        x += w;
    }
    if (start < s.size() || lines.empty() || (!s.empty() && s.back() == U'\n')) emit(start, s.size());
    return lines;
}

std::u32string DecodeUtf8(std::string_view t) {
    std::u32string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > t.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool bad = false;
        for (int k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(t[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) bad = true;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::vector<std::string> LineBreaker::BreakUtf8(std::string_view text, float maxWidth,
                                                const std::function<float(char32_t)>& advance) {
    std::u32string s = DecodeUtf8(text);
    std::vector<std::string> out;
    for (const Line& l : Break(s, maxWidth, advance)) {
        std::string line;
        for (size_t i = l.begin; i < l.end; ++i) AppendUtf8(line, s[i]);
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine
