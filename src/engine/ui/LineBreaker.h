#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text into lines that fit a width. Never before a character that must not start a line
// (closing brackets, small kana, the long-vowel mark, 、。 and similar) nor after one that must not
// end a line (opening brackets). Words stay whole where the line allows: Latin words, and in
// Japanese the runs of one script with their kana endings (a break inside a word is taken only
// when the line has no break between words). "\n" always breaks. A line with no allowed break
// point is cut where it overflows.
class LineBreaker {
public:
    struct Line {
        size_t begin = 0;  // code point indices, end exclusive, trailing spaces dropped
        size_t end = 0;
    };

    static std::vector<Line> Break(const std::u32string& text, float maxWidth,
                                   const std::function<float(char32_t)>& advance);
    // UTF-8 in and out, for tests and simple callers.
    static std::vector<std::string> BreakUtf8(std::string_view text, float maxWidth,
                                              const std::function<float(char32_t)>& advance);

    static bool IsLineStartForbidden(char32_t c);
    static bool IsLineEndForbidden(char32_t c);
};

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
