#include "server/ServerLog.h"

#include "engine/text/Utf8.h"

std::string ServerLog::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A malformed sequence reads as one byte; a well-formed one keeps its text unless it
            // is a C1 control or a separator.
            size_t next = i;
            const char32_t cp = engine::Utf8::DecodeNext(text, next);
            if (next - i > 1 && cp > 0x9F && cp != 0x2028 && cp != 0x2029) {
                out.append(text.substr(i, next - i));
                i = next;
                continue;
            }
        }
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
        ++i;
    }
    return out;
}
