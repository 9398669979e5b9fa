#include "support/TestBundle.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

std::string TestBundle::Zip(const std::vector<Member>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw std::runtime_error("zip buffer");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip open");
    zip_source_keep(buffer);
    for (const Member& m : members) {
        zip_source_t* data = zip_source_buffer_create(m.data.data(), m.data.size(), 0, &error);
        if (!data || zip_file_add(archive, m.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip add " + m.name);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip close");

    std::string out;
    if (zip_source_open(buffer) != 0) throw std::runtime_error("zip reopen");
    zip_source_seek(buffer, 0, SEEK_END);
    out.resize(static_cast<size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

std::string TestBundle::Manifest(const std::vector<AssetSpec>& assets) {
    nlohmann::json list = nlohmann::json::object();
    for (const AssetSpec& a : assets) list[a.name] = {{"entry", a.name + ".bin"}, {"kind", a.kind}};
    return nlohmann::json{{"assets", list}}.dump();
}

std::string TestBundle::Make(const std::vector<AssetSpec>& assets) {
    std::vector<Member> members;
    for (const AssetSpec& a : assets) members.push_back({a.name + ".bin", a.data});
    members.push_back({"manifest.json", Manifest(assets)});
    return Zip(members);
}

size_t TestBundle::FirstDataOffset(const std::string& zip) {
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(zip.at(at))) |
               static_cast<size_t>(static_cast<unsigned char>(zip.at(at + 1))) << 8;
    };
    return 30 + u16(26) + u16(28);
}
