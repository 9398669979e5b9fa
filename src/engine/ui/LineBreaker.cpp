#include "engine/ui/LineBreaker.h"

#include <algorithm>
#include <string_view>

namespace engine {

using namespace std::string_view_literals;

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

enum class Script { Other, Latin, Digit, Hiragana, Katakana, Kanji };

Script ScriptOf(char32_t c) {
    if ((c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19)) return Script::Digit;
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        c == U'々' || c == U'〆' || c == U'ヶ')
        return Script::Kanji;
    if (IsWordChar(c) || (c >= 0xFF21 && c <= 0xFF5A)) return Script::Latin;
    return Script::Other;
}

// Punctuation after which a phrase has ended.
bool EndsPhrase(char32_t c) {
    return U"、。，．！？!?：；」』）】〕］｝〉》”’…‥"sv.find(c) != std::u32string_view::npos;
}

// How good a place the break before s[i] is: 0 never, 1 inside a word (only when the line offers
// nothing better), 2 between words. Without a dictionary, words are runs of one script: a change
// from kana to kanji or katakana starts a new phrase, while kana after kanji or katakana are its
// endings and particles and stay with it; "を" always ends a phrase.
int BreakQuality(const std::u32string& s, size_t i) {
    if (i == 0 || i >= s.size()) return 0;
    const char32_t prev = s[i - 1], cur = s[i];
    if (IsSpace(cur)) return 0;  // spaces hang at the end of the line
    if (LineBreaker::IsLineStartForbidden(cur)) return 0;
    if (LineBreaker::IsLineEndForbidden(prev)) return 0;
    if (IsSpace(prev)) return 2;
    if (IsWordChar(prev) && IsWordChar(cur)) return 0;
    const Script a = ScriptOf(prev), b = ScriptOf(cur);
    // A particle after a closing bracket stays with it: 「同意する」を.
    if (EndsPhrase(prev))
        return b == Script::Hiragana && U"、。，．！？!?"sv.find(prev) == std::u32string_view::npos ? 1 : 2;
    if (LineBreaker::IsLineEndForbidden(cur)) return 2;
    if (prev == U'を') return 2;
    // The polite prefix belongs to the word after it: お読み, ご確認.
    const bool prefix =
        i + 1 < s.size() && (cur == U'お' || cur == U'ご') && ScriptOf(s[i + 1]) == Script::Kanji;
    if (prefix) return 2;
    if ((prev == U'お' || prev == U'ご') && b == Script::Kanji) return 1;
    if (a == b) return 1;
    switch (b) {
        case Script::Hiragana:
            // Endings and particles: 読み, コードを, 10から.
            return a == Script::Kanji || a == Script::Katakana || a == Script::Digit || a == Script::Latin
                       ? 1
                       : 2;
        case Script::Kanji:
            // Counters and units after a number: 10個, 3回.
            return a == Script::Digit ? 1 : 2;
        case Script::Digit:
            return a == Script::Kanji ? 1 : 2;  // 第1
        default:
            return 2;
    }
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
    // The last allowed break on the current line of each quality (0: none).
    size_t lastWordBreak = 0, lastAnyBreak = 0;
    auto note = [&](size_t i) {
        const int q = i > start ? BreakQuality(s, i) : 0;
        if (q >= 1) lastAnyBreak = i;
        if (q >= 2) lastWordBreak = i;
    };
    float x = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'\n') {
            emit(start, i);
            start = i + 1;
            lastWordBreak = lastAnyBreak = 0;
            x = 0;
            continue;
        }
        note(i);
        float w = advance(c);
        if (x + w > maxWidth && i > start && !IsSpace(c)) {
            size_t at = lastWordBreak > start ? lastWordBreak : lastAnyBreak > start ? lastAnyBreak : i;
            emit(start, at);
            start = at;
            while (start < i && IsSpace(s[start])) ++start;
            lastWordBreak = lastAnyBreak = 0;
            x = 0;
            for (size_t k = start; k < i; ++k) {
                note(k);
                x += advance(s[k]);
            }
            note(i);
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
