/*
 * Turns a UUID into a stored record and back: Encode enciphers it into aa and puts its keyed
 * digest in bb, while Decode deciphers aa, recomputes the digest with the same method and hands
 * the UUID out only if the two agree.
 */
#include "net/LoginSaveData.h"

#include "BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"
#include "engine/text/Format.h"
#include "frame/Crypt.h"

std::string LoginSaveData::Digest(const std::string& uuid) {
    auto mac =
        engine::Digest::HmacSha256(engine::AsBytes(build_settings::kSaveDataHashKey), engine::AsBytes(uuid));
    return mac ? engine::Base64::Encode(*mac) : std::string();
}

LoginSaveData LoginSaveData::Encode(const std::string& uuid) {
    LoginSaveData data;
    data.aa = Crypt::EncryptRJ256(uuid);
    data.bb = Digest(uuid);
    data.cc = engine::Base64::Encode(
        engine::AsBytes(engine::Format("{0}", static_cast<float>(engine::Time::time()))));
    return data;
}

std::optional<std::string> LoginSaveData::Decode() const {
    auto candidate = Crypt::DecryptRJ256(aa);
    if (!candidate) return std::nullopt;
    std::string expected = Digest(*candidate);
    // Digest gives an empty string when the HMAC fails, so without the first test an empty bb
    // would count as a match.
    if (expected.empty() || expected != bb) return std::nullopt;
    return candidate;
}
