/*
 * Decodes, encodes and checks UTF-8, and measures and cuts it in UTF-16 units. DecodeNext is the
 * core: it moves the caller's position past one character, or past one byte of malformed input,
 * and the iterator, validation, counting, ToUtf16 and Substring step through text with it. Append
 * is the encoding side, used by FromUtf16 and for replacement characters in Substring. Malformed
 * input becomes ReplacementChar instead of an error, and since a call inside the text always
 * advances, the loops end.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Code points from U+10000 on take a surrogate pair.
std::size_t Utf16Units(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

}  // namespace

void Utf8::CodePoints::Iterator::Load() {
    if (m_Pos >= m_Text.size()) {
        m_Pos = m_Next = m_Text.size();
        m_Current = 0;
        return;
    }
    // DecodeNext advances m_Next only, so m_Pos keeps marking the start of the current character.
    m_Next = m_Pos;
    m_Current = DecodeNext(m_Text, m_Next);
}

char32_t Utf8::DecodeNext(std::string_view text, std::size_t& pos) {
    // At the end the position does not advance, so a caller must test it before each call or loop
    // forever.
    if (pos >= text.size()) {
        pos = text.size();
        return ReplacementChar;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const unsigned char c0 = s[pos];
    if (c0 < 0x80) {
        ++pos;
        return c0;
    }
    std::size_t len;
    char32_t cp;
    // Bounds of the second byte rule out overlong forms, surrogates and values above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        len = 2;
        cp = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        len = 3;
        cp = c0 & 0x0F;
        // E0 followed by less than A0 would encode a value below U+0800, and ED followed by more
        // than 9F a surrogate.
        if (c0 == 0xE0) lo = 0xA0;
        if (c0 == 0xED) hi = 0x9F;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        len = 4;
        cp = c0 & 0x07;
        // F0 followed by less than 90 would stay below U+10000, and F4 followed by more than 8F
        // would pass U+10FFFF.
        if (c0 == 0xF0) lo = 0x90;
        if (c0 == 0xF4) hi = 0x8F;
    } else {
        ++pos;
        return ReplacementChar;
    }
    // The length test comes first so that the second byte is read only if it exists. Just the lead
    // byte is skipped and the rest is decoded afresh: E3 81 41 gives two replacement characters
    // and then "A".
    if (pos + len > n || s[pos + 1] < lo || s[pos + 1] > hi) {
        ++pos;
        return ReplacementChar;
    }
    for (std::size_t i = 1; i < len; ++i) {
        if (!IsContinuation(s[pos + i])) {
            ++pos;
            return ReplacementChar;
        }
        // Each continuation byte adds six bits: E3 81 82 goes 3, 0xC1, 0x3042.
        cp = (cp << 6) | (s[pos + i] & 0x3F);
    }
    pos += len;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = DecodeNext(text, pos);
        // A genuine U+FFFD in the text takes three bytes; a malformed byte takes one.
        if (cp == ReplacementChar && pos - start == 1) return false;
    }
    return true;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // A shortcut for ASCII with the result DecodeNext would lead to. A malformed byte counts
        // as one unit, matching what ToUtf16 writes for it.
        if (c < 0x80) {
            ++units;
            ++pos;
            continue;
        }
        units += Utf16Units(DecodeNext(text, pos));
    }
    return units;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    // No byte sequence yields more UTF-16 units than it has bytes, so this is enough room.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = DecodeNext(text, pos);
        if (cp >= 0x10000) {
            // The 20 bits left are split in halves: U+1F600 gives 0xF600, then D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            Append(out, u);  // a lone surrogate appends U+FFFD
        }
    }
    return out;
}

std::string Utf8::Substring(std::string_view text, std::size_t start, std::size_t length) {
    // A length that would overflow the sum, npos included, means up to the end of the text.
    const std::size_t end = length > std::string_view::npos - start ? std::string_view::npos : start + length;
    std::string out;
    std::size_t unit = 0;
    std::size_t pos = 0;
    while (pos < text.size() && unit < end) {
        const std::size_t from = pos;
        const char32_t cp = DecodeNext(text, pos);
        const std::size_t units = Utf16Units(cp);
        // A character is taken whole or not at all, so one whose surrogate pair straddles start or
        // end is dropped: with units a, pair, b, start 2 and length 2 give only "b".
        if (unit >= start && unit + units <= end) {
            // A malformed byte is written as a proper U+FFFD; other characters are copied byte for
            // byte.
            if (pos - from == 1 && cp == ReplacementChar)
                Append(out, cp);
            else
                out.append(text.substr(from, pos - from));
        }
        unit += units;
    }
    return out;
}

}  // namespace engine
