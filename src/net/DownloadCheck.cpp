/*
 * Judges a finished download and answers with text: an empty string means it passed, anything else
 * is the reason it failed. Check looks at the transfer first and at the body only if that
 * succeeded, choosing the test by the address's extension. No state is kept between calls.
 */
#include "net/DownloadCheck.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioClip.h"

DownloadCheck::eKind DownloadCheck::KindOf(std::string_view url) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole string is the
    // name. "a/Pic.PNG?v=2" is cut to "Pic.PNG", whose lowered extension ".png" makes it a
    // picture.
    std::string_view name = url.substr(url.find_last_of('/') + 1);
    name = name.substr(0, name.find_first_of("?#"));
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return eKind::Other;
    std::string ext(name.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".asb") return eKind::Bundle;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return eKind::Picture;
    if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") return eKind::Sound;
    return eKind::Other;
}

std::string DownloadCheck::CheckReply(const engine::HttpResult& result, bool fromCache) {
    if (!result.IsOk()) return result.error;
    // Only 200 to 299 pass for a network reply, so a 304 is a failure too.
    if (!fromCache && (result.status < 200 || result.status > 299))
        return "HTTP status " + std::to_string(result.status) + " is no success";
    return {};
}

std::string DownloadCheck::CheckBytes(eKind kind, std::string_view bytes) {
    switch (kind) {
        case eKind::Bundle:
            if (auto bundle = engine::AssetBundle::LoadFromMemory(bytes); !bundle)
                return "no asset bundle: " + bundle.Error();
            return {};
        case eKind::Picture:
            if (auto picture = engine::Texture::FromImage(bytes); !picture)
                return "no picture: " + picture.Error();
            return {};
        case eKind::Sound:
            if (auto sound = engine::CheckSoundData(bytes); !sound) return "no sound: " + sound.Error();
            return {};
        case eKind::Other:
            break;
    }
    // Only kinds without a parser here get this far, and this prefix is their one test.
    if (bytes.starts_with("game_server_error")) return "the server's error line, no file";
    return {};
}

std::string DownloadCheck::Check(std::string_view url, const engine::HttpResult& result, bool fromCache) {
    if (std::string reply = CheckReply(result, fromCache); !reply.empty()) return reply;
    return CheckBytes(KindOf(url), result.body);
}
