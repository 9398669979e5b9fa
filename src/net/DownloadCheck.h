#pragma once

#include <string>
#include <string_view>

#include "engine/io/HttpClient.h"

// What the client can tell of a downloaded file before it goes into the cache or is used: the
// transfer ended with an HTTP success status, and the bytes are a file of the kind its name says.
// A server that answers with an error page, a maintenance line or a cut-off file fails here, so
// such a body is a failed attempt and never a cached file.
class DownloadCheck {
public:
    enum class eKind { Bundle, Picture, Sound, Other };

    // By the extension of the address's last segment: ".asb" a bundle; ".png", ".jpg", ".jpeg"
    // a picture; ".mp3", ".ogg", ".wav" a sound; anything else Other.
    static eKind KindOf(std::string_view url);

    // Empty when the transfer succeeded: no transport error and, for a network reply (not a
    // file:// read), a 2xx status. Otherwise why not.
    static std::string CheckReply(const engine::HttpResult& result, bool fromCache);
    // Empty when the bytes are a file of that kind (a bundle opens, a picture decodes, a sound
    // reads as one). Other files only must not be the server's error line. Otherwise why not.
    static std::string CheckBytes(eKind kind, std::string_view bytes);
    // Both of the above, the kind taken from the address.
    static std::string Check(std::string_view url, const engine::HttpResult& result, bool fromCache);
};
