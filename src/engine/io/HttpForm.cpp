/*
 * Stores every field as text and builds the body on demand, with each name and value escaped
 * straight onto the end of one growing string.
 */
#include "engine/io/HttpForm.h"

namespace engine {

namespace {
bool IsKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}
}  // namespace

void HttpForm::AddField(std::string_view name, std::string_view value) {
    m_Fields.push_back({std::string(name), std::string(value)});
}

void HttpForm::AddField(std::string_view name, std::int64_t value) {
    m_Fields.push_back({std::string(name), std::to_string(value)});
}

void HttpForm::EncodeComponent(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex.
        auto c = static_cast<unsigned char>(ch);
        if (IsKept(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first: 0xE3 gives kHex[14] and kHex[3], so "%E3".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

std::string HttpForm::Encode() const {
    std::string body;
    for (const Field& f : m_Fields) {
        // Even a field with empty name and value adds '=', so the body is empty only before the
        // first field.
        if (!body.empty()) body += '&';
        EncodeComponent(f.name, body);
        body += '=';
        EncodeComponent(f.value, body);
    }
    return body;
}

}  // namespace engine
