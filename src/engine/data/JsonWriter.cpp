/*
 * Builds JSON text by appending each token to m_Out as its method is called, so nothing already
 * written is revisited. Two flags carry the state between calls: m_NeedComma means an item was
 * just finished in the open container, and m_AfterKey means the next value completes a member.
 * There is no stack of open containers, so the caller must pair begin and end calls and put a Key
 * before each member's value.
 */
#include "engine/data/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at text[pos], or 0 when the byte there starts none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    // Later bytes are read only once the lead and the remaining length pass. Leads 0x80 to 0xBF
    // are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4
    // exceed U+10FFFF.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    }
    unsigned char second = byte(pos + 1);
    // Overlong forms, UTF-16 surrogates and values above U+10FFFF.
    if (lead == 0xE0 && second < 0xA0) return 0;
    // ED A0 80 would decode to the surrogate U+D800, and F4 90 80 80 to U+110000.
    if (lead == 0xED && second >= 0xA0) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second >= 0x90) return 0;
    return length;
}

}  // namespace

void JsonWriter::BeforeValue() {
    if (m_AfterKey) {
        m_AfterKey = false;
    } else if (m_NeedComma) {
        m_Out += ',';
    }
}

void JsonWriter::Null() {
    BeforeValue();
    m_Out += "null";
    m_NeedComma = true;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    m_Out += value ? "true" : "false";
    m_NeedComma = true;
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr);
    m_NeedComma = true;
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr);
    m_NeedComma = true;
}

void JsonWriter::Double(double value) {
    // Null does its own BeforeValue. Calling that here first would put two commas before an array
    // element.
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    // 3.0 arrives here as "3" and leaves as "3.0", while 1e+20 already has its exponent.
    m_Out += text;
    // Keep the number a floating-point one for readers that tell them apart.
    if (text.find_first_of(".e") == std::string_view::npos) m_Out += ".0";
    m_NeedComma = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(value);
    m_NeedComma = true;
}

// Bytes that need no change are copied in runs: run is the first byte not yet copied, i the one
// being examined. For a"b the quote at 1 flushes a, the escape is written, run becomes 2, and the
// last flush copies b.
void JsonWriter::AppendString(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    m_Out += '"';
    std::size_t run = 0;
    std::size_t i = 0;
    auto flush = [&] { m_Out.append(value.data() + run, i - run); };
    while (i < value.size()) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(value, i);
            if (length > 0) {
                i += length;
                continue;
            }
            // Only one byte is consumed, so the next is judged afresh: a text ending in the
            // cut-off sequence E2 82 gets two replacement characters.
            flush();
            m_Out += "\xEF\xBF\xBD";
            run = ++i;
            continue;
        }
        flush();
        switch (c) {
            case '"':
                m_Out += "\\\"";
                break;
            case '\\':
                m_Out += "\\\\";
                break;
            case '\b':
                m_Out += "\\b";
                break;
            case '\f':
                m_Out += "\\f";
                break;
            case '\n':
                m_Out += "\\n";
                break;
            case '\r':
                m_Out += "\\r";
                break;
            case '\t':
                m_Out += "\\t";
                break;
            default:
                m_Out += "\\u00";
                m_Out += Hex[c >> 4];
                m_Out += Hex[c & 0xF];
                break;
        }
        run = ++i;
    }
    flush();
    m_Out += '"';
}

void JsonWriter::BeginObject() {
    BeforeValue();
    m_Out += '{';
    m_NeedComma = false;
}

// Writes the member's comma itself and sets m_AfterKey, so that BeforeValue adds nothing between
// the colon and the value.
void JsonWriter::Key(std::string_view key) {
    if (m_NeedComma) m_Out += ',';
    AppendString(key);
    m_Out += ':';
    m_AfterKey = true;
    m_NeedComma = false;
}

// The closed object is itself a finished item of its parent, so a comma is due even after an empty
// one, as in [{},1].
void JsonWriter::EndObject() {
    m_Out += '}';
    m_NeedComma = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    m_Out += '[';
    m_NeedComma = false;
}

void JsonWriter::EndArray() {
    m_Out += ']';
    m_NeedComma = true;
}

}  // namespace engine
