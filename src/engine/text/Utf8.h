#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text measured the way the game counts characters: in UTF-16 code units. A character of
// the basic plane counts 1, one beyond it (most emoji) counts 2.
//
// Malformed input never fails: each byte that does not start a complete, well-formed sequence
// (stray continuation bytes, truncated or overlong sequences, encoded surrogates, values above
// U+10FFFF) reads as one U+FFFD and counts 1.
class Utf8 {
public:
    static constexpr char32_t ReplacementChar = 0xFFFD;

    // Iterates the code points of a text: for (char32_t cp : Utf8::CodePoints(text)).
    class CodePoints {
    public:
        class Iterator {
        public:
            using value_type = char32_t;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(std::string_view text, std::size_t pos) : m_Text(text), m_Pos(pos) { Load(); }

            char32_t operator*() const { return m_Current; }
            Iterator& operator++() {
                m_Pos = m_Next;
                Load();
                return *this;
            }
            Iterator operator++(int) {
                Iterator old = *this;
                ++*this;
                return old;
            }
            // Byte offset of the current code point.
            std::size_t Offset() const { return m_Pos; }
            bool operator==(const Iterator& other) const { return m_Pos == other.m_Pos; }

        private:
            void Load();

            std::string_view m_Text;
            std::size_t m_Pos = 0;
            std::size_t m_Next = 0;
            char32_t m_Current = 0;
        };

        explicit CodePoints(std::string_view text) : m_Text(text) {}
        Iterator begin() const { return Iterator(m_Text, 0); }
        Iterator end() const { return Iterator(m_Text, m_Text.size()); }

    private:
        std::string_view m_Text;
    };

    // Decodes the code point at byte offset pos and advances pos past it (by one byte for a
    // malformed byte). At or past the end it returns U+FFFD and leaves pos at the end.
    static char32_t DecodeNext(std::string_view text, std::size_t& pos);

    // Appends the UTF-8 form of cp; a surrogate or a value above U+10FFFF appends U+FFFD.
    static void Append(std::string& out, char32_t cp);

    // True when the text is well-formed UTF-8.
    static bool IsValid(std::string_view text);

    // Length in UTF-16 code units.
    static std::size_t Utf16Length(std::string_view text);

    static std::u16string ToUtf16(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string FromUtf16(std::u16string_view text);

    // The part of the text from UTF-16 unit `start`, `length` units long (to the end by default),
    // clamped to the text. A character is kept only when all of its units lie in the range: a
    // boundary between the two halves of a surrogate pair drops that character, so the result
    // never holds half a character and is never longer than `length` units.
    static std::string Substring(std::string_view text, std::size_t start,
                                 std::size_t length = std::string_view::npos);
};

}  // namespace engine
