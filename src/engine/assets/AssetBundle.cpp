/*
 * Turns a zip archive into a set of named assets held in memory. LoadFromFile reads the file and
 * hands its bytes to LoadFromMemory, which opens the archive, parses the manifest and copies out
 * the entry behind each asset it lists. The archive is open during the load alone; lookups
 * afterwards touch just the map of assets. A failed step comes back as a Result whose message
 * gains a prefix on the way out, and the half-filled bundle is dropped. Unload empties the map and
 * sets a flag that LoadAsset tests first.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The archive open over bytes the caller keeps alive; closed without writing.
class Archive {
public:
    // m_Zip stays null when Open fails, so there is nothing to discard then. Discarding also
    // releases the source that the archive took over.
    ~Archive() {
        if (m_Zip) zip_discard(m_Zip);
    }

    // The zero passed for the free flag leaves the bytes with the caller: libzip neither copies
    // nor frees them, so they must outlive this object. Call it once per object, as a second call
    // would overwrite the handle the destructor discards.
    bool Open(const void* data, size_t size, std::string& error) {
        zip_error_t zerr;
        zip_error_init(&zerr);
        zip_source_t* source = zip_source_buffer_create(data, size, 0, &zerr);
        if (source) {
            // The archive owns the source once the open succeeds; after a failed open it is still
            // ours to free.
            m_Zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
            if (!m_Zip) zip_source_free(source);
        }
        // The error text belongs to zerr, so the message is built before zip_error_fini releases
        // it.
        if (!m_Zip) error = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return m_Zip != nullptr;
    }

    // The whole member, CRC checked by the library at its end.
    bool Read(const std::string& entry, std::string& out, std::string& error) {
        zip_int64_t index = zip_name_locate(m_Zip, entry.c_str(), 0);
        if (index < 0) {
            error = "no entry \"" + entry + "\" in the archive";
            return false;
        }
        zip_file_t* file = zip_fopen_index(m_Zip, static_cast<zip_uint64_t>(index), 0);
        if (!file) {
            error = "cannot open entry \"" + entry + "\": " + zip_strerror(m_Zip);
            return false;
        }
        bool ok = true;
        // An exception from the growing string is caught here so that control still reaches
        // zip_fclose below.
        try {
            out.clear();
            zip_stat_t st;
            zip_stat_init(&st);
            // The stored size only sizes the first allocation, within reason; the read decides.
            if (zip_stat_index(m_Zip, static_cast<zip_uint64_t>(index), 0, &st) == 0 &&
                (st.valid & ZIP_STAT_SIZE) && st.size < (64u << 20))
                out.reserve(static_cast<size_t>(st.size));
            char chunk[64 * 1024];
            for (;;) {
                // A positive count is data, zero the end and a negative count an error. The loop
                // has to run on to the zero, because a CRC mismatch shows up only when the end is
                // reached. An entry of 150000 bytes may arrive as 65536, 65536 and 18928, then 0.
                zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
                if (n < 0) {
                    error = "damaged entry \"" + entry + "\": " + zip_file_strerror(file);
                    ok = false;
                    break;
                }
                if (n == 0) break;
                out.append(chunk, static_cast<size_t>(n));
            }
        } catch (const std::exception& e) {
            error = "out of memory reading entry \"" + entry + "\": " + e.what();
            ok = false;
        }
        // The close stands first in the condition so it runs even after a failed read; testing ok
        // second keeps the earlier, more exact message.
        if (zip_fclose(file) != 0 && ok) {
            error = "damaged entry \"" + entry + "\"";
            ok = false;
        }
        if (!ok) out.clear();
        return ok;
    }

private:
    zip_t* m_Zip = nullptr;
};

}  // namespace

// Matches the exact text, case included, so "PNG" or "Json" gives none and fails the load. The
// texts must stay equal to those of KindName, which AssetBundleWriter puts in the manifest.
std::optional<AssetBundle::eKind> AssetBundle::ParseKind(std::string_view text) {
    if (text == "image/png") return eKind::Image;
    if (text == "json") return eKind::Json;
    if (text == "text") return eKind::Text;
    if (text == "sound") return eKind::Sound;
    return std::nullopt;
}

const char* AssetBundle::KindName(eKind kind) {
    switch (kind) {
        case eKind::Image:
            return "image/png";
        case eKind::Json:
            return "json";
        case eKind::Text:
            return "text";
        case eKind::Sound:
            return "sound";
    }
    return "?";
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::string_view bytes) {
    return LoadFromMemory(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    try {
        std::string error;
        Archive archive;
        if (bytes.empty()) return Result<std::shared_ptr<AssetBundle>>::Fail("not a bundle archive: no data");
        if (!archive.Open(bytes.data(), bytes.size(), error))
            return Result<std::shared_ptr<AssetBundle>>::Fail(error);

        std::string manifestText;
        if (!archive.Read(std::string(c_manifestName), manifestText, error))
            return Result<std::shared_ptr<AssetBundle>>::Fail("manifest: " + error);
        // With exceptions turned off here, bad JSON gives a discarded value instead of a throw.
        nlohmann::json manifest = nlohmann::json::parse(manifestText, nullptr, false);
        if (manifest.is_discarded() || !manifest.is_object())
            return Result<std::shared_ptr<AssetBundle>>::Fail("manifest: not a JSON object");
        auto assets = manifest.find("assets");
        if (assets == manifest.end() || !assets->is_object())
            return Result<std::shared_ptr<AssetBundle>>::Fail("manifest: no \"assets\" object");

        // The constructor is private, which std::make_shared cannot reach, hence the plain new.
        std::shared_ptr<AssetBundle> bundle(new AssetBundle());
        // An entry named twice is read once.
        std::unordered_map<std::string, std::shared_ptr<const std::string>> entries;
        for (auto& [name, item] : assets->items()) {
            if (name.empty())
                return Result<std::shared_ptr<AssetBundle>>::Fail("manifest: an asset without a name");
            const std::string where = "manifest: asset \"" + name + "\": ";
            if (!item.is_object()) return Result<std::shared_ptr<AssetBundle>>::Fail(where + "not an object");
            auto entry = item.find("entry");
            auto kindText = item.find("kind");
            if (entry == item.end() || !entry->is_string())
                return Result<std::shared_ptr<AssetBundle>>::Fail(where + "no \"entry\" text");
            if (kindText == item.end() || !kindText->is_string())
                return Result<std::shared_ptr<AssetBundle>>::Fail(where + "no \"kind\" text");
            auto kind = ParseKind(kindText->get_ref<const std::string&>());
            if (!kind)
                return Result<std::shared_ptr<AssetBundle>>::Fail(where + "unknown kind \"" +
                                                                  kindText->get<std::string>() + "\"");

            const std::string& entryName = entry->get_ref<const std::string&>();
            // Two names for "model.json" cost one decompression, but each asset still gets its own
            // copy of the bytes below.
            auto found = entries.find(entryName);
            if (found == entries.end()) {
                std::string data;
                if (!archive.Read(entryName, data, error))
                    return Result<std::shared_ptr<AssetBundle>>::Fail(where + error);
                found =
                    entries.emplace(entryName, std::make_shared<const std::string>(std::move(data))).first;
            }
            auto asset = std::make_shared<Asset>();
            asset->name = name;
            asset->kind = *kind;
            asset->bytes = *found->second;
            bundle->m_Assets.emplace(name, std::move(asset));
        }
        return Result<std::shared_ptr<AssetBundle>>::Ok(std::move(bundle));
    } catch (const std::exception& e) {
        return Result<std::shared_ptr<AssetBundle>>::Fail(std::string("out of memory reading the bundle: ") +
                                                          e.what());
    }
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::string bytes;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return Result<std::shared_ptr<AssetBundle>>::Fail("cannot open " + path.string());
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return Result<std::shared_ptr<AssetBundle>>::Fail("cannot read " + path.string());
    } catch (const std::exception& e) {
        return Result<std::shared_ptr<AssetBundle>>::Fail("cannot read " + path.string() + ": " + e.what());
    }
    // The assets hold copies, so the local buffer may go when this returns. Messages nest from the
    // outside in, for example: a.asb: manifest: not a JSON object.
    auto result = LoadFromMemory(std::string_view(bytes));
    if (!result) return Result<std::shared_ptr<AssetBundle>>::Fail(path.string() + ": " + result.Error());
    return result;
}

bool AssetBundle::Contains(std::string_view name) const {
    return m_Assets.find(name) != m_Assets.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_Assets.size());
    for (const auto& [name, asset] : m_Assets) names.push_back(name);
    return names;
}

std::shared_ptr<const AssetBundle::Asset> AssetBundle::LoadAsset(std::string_view name) const {
    ENGINE_GUARD(!m_Unloaded, return nullptr);
    auto it = m_Assets.find(name);
    return it == m_Assets.end() ? nullptr : it->second;
}

// Nothing sets the flag back, so a bundle stays unloaded for good and its data has to be loaded as
// a new bundle.
void AssetBundle::Unload() {
    m_Assets.clear();
    m_Unloaded = true;
}

}  // namespace engine
