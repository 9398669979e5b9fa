/*
 * Splits a posted form body into decoded name and value pairs and finds the last one of a given
 * name.
 */
#include "server/Form.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: in "%41" i + 2 is 2 and the size 3, so it
            // passes, while "%4" fails.
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, 'A'. The bytes are not checked to be UTF-8.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<Form> Form::Parse(std::string_view body) {
    Form form;
    size_t start = 0;
    // `start` may equal the size, after a trailing '&' or for an empty body; that last piece is
    // empty and skipped, and start then passes the size.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view piece = body.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        size_t eq = piece.find('=');
        // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of the text.
        auto name = Decode(piece.substr(0, eq));
        auto value = Decode(eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        form.m_Fields.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

// The pointer refers into m_Fields, so it must not be used after the Form is gone.
const std::string* Form::Last(std::string_view name) const {
    for (auto it = m_Fields.rbegin(); it != m_Fields.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}
