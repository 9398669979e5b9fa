/*
 * Collects named assets and packs them into one zip archive with a manifest that AssetBundle can
 * load. Add gathers the assets, Finish derives an entry name and a manifest item for each, and Zip
 * writes the list into a growing memory buffer and reads it back as a string. Finish leaves the
 * collected assets as they are, so more can be added and the file made again.
 */
#include "engine/assets/AssetBundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// 1980-01-01, the first time a zip entry can carry.
constexpr std::time_t c_fixedTime = 315532800;

const char* Extension(AssetBundle::eKind kind) {
    switch (kind) {
        case AssetBundle::eKind::Image:
            return ".png";
        case AssetBundle::eKind::Json:
            return ".json";
        case AssetBundle::eKind::Text:
            return ".txt";
        case AssetBundle::eKind::Sound:
            return ".mp3";
    }
    return ".bin";
}

Result<std::string> ZipFailure(const char* what, zip_error_t* error) {
    return Result<std::string>::Fail(std::string("zip ") + what + " failed: " + zip_error_strerror(error));
}

}  // namespace

// A replaced asset keeps the place of the first Add, and with it its position in the archive.
void AssetBundleWriter::Add(std::string name, AssetBundle::eKind kind, std::string bytes) {
    auto same =
        std::find_if(m_Assets.begin(), m_Assets.end(), [&](const Entry& e) { return e.name == name; });
    if (same != m_Assets.end()) {
        same->kind = kind;
        same->bytes = std::move(bytes);
        return;
    }
    m_Assets.push_back({std::move(name), kind, std::move(bytes)});
}

// An asset added as "bd_ad0001" of kind Json becomes the entry "bd_ad0001.json" and a manifest
// item "bd_ad0001" with that entry and the kind "json".
Result<std::string> AssetBundleWriter::Finish() const {
    std::vector<Member> members;
    nlohmann::json assets = nlohmann::json::object();
    for (const Entry& e : m_Assets) {
        std::string entry = e.name + Extension(e.kind);
        // The item copies the entry name, so this has to come before the move into members.
        assets[e.name] = {{"entry", entry}, {"kind", AssetBundle::KindName(e.kind)}};
        members.push_back({std::move(entry), e.bytes});
    }
    members.push_back({std::string(AssetBundle::c_manifestName), nlohmann::json{{"assets", assets}}.dump(1)});
    return Zip(members);
}

Result<std::string> AssetBundleWriter::Zip(const std::vector<Member>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) return ZipFailure("buffer", &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        return ZipFailure("open", &error);
    }
    // The archive lets go of the buffer when it closes; the bytes are read back after that.
    zip_source_keep(buffer);
    for (const Member& m : members) {
        // The archive keeps pointers into m.data without copying, so the members must stay
        // unchanged until zip_close has read them.
        zip_source_t* data = zip_source_buffer_create(m.data.data(), m.data.size(), 0, &error);
        zip_int64_t index =
            data ? zip_file_add(archive, m.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        // A failed add leaves the source with us; a successful one hands it to the archive.
        if (index < 0) {
            if (data) zip_source_free(data);
            zip_discard(archive);
            zip_source_free(buffer);
            return Result<std::string>::Fail("zip add failed: " + m.name);
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), c_fixedTime, 0);
    }
    // Compression and writing happen here. After a failure the archive is still open, so its error
    // is read first and then it is discarded.
    if (zip_close(archive) != 0) {
        Result<std::string> failure = ZipFailure("close", zip_get_error(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return failure;
    }
    std::string out;
    Result<> result = Result<>::Ok();
    if (zip_source_open(buffer) != 0) {
        result = Result<>::Fail("zip read-back failed");
    } else {
        zip_source_seek(buffer, 0, SEEK_END);
        out.resize(static_cast<size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        if (zip_source_read(buffer, out.data(), out.size()) != static_cast<zip_int64_t>(out.size()))
            result = Result<>::Fail("zip read-back failed");
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (!result) return Result<std::string>::Fail(result.Error());
    return Result<std::string>::Ok(std::move(out));
}

}  // namespace engine
