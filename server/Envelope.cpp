/*
 * Reads the common number fields of a posted form and checks its platform. CommonFields::Read is
 * all or nothing: one unusable field gives no result.
 */
#include "server/Envelope.h"

#include <charconv>

namespace {

std::optional<int> ReadInt(const Form& form, std::string_view name) {
    const std::string* text = form.Last(name);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // Parsing must use up the whole text: "12x" stops at the x and is refused, as are a leading
    // space or plus sign and a number too large for int.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CommonFields> CommonFields::Read(const Form& form) {
    auto userID = ReadInt(form, "UserID");
    auto nonce = ReadInt(form, "Nonce");
    auto serverVer = ReadInt(form, "ServerVer");
    auto fileVerVer = ReadInt(form, "FileVerVer");
    auto masterVer = ReadInt(form, "MasterVer");
    if (!userID || !nonce || !serverVer || !fileVerVer || !masterVer) return std::nullopt;
    return CommonFields{*userID, *nonce, *serverVer, *fileVerVer, *masterVer};
}

bool HasPlatform(const Form& form) {
    const std::string* platform = form.Last("Platform");
    return platform && *platform == "android";
}
