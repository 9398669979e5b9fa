/*
 * Builds the bundle archives in memory: Make turns each asset into a "<name>.bin" member, has
 * Manifest describe them in JSON and passes the lot to Zip, which throws when the archive writer
 * fails.
 */
#include "support/TestBundle.h"

#include "engine/assets/AssetBundleWriter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

std::string TestBundle::Zip(const std::vector<Member>& members) {
    std::vector<engine::AssetBundleWriter::Member> entries;
    for (const Member& m : members) entries.push_back({m.name, m.data});
    engine::Result<std::string> out = engine::AssetBundleWriter::Zip(entries);
    if (!out) throw std::runtime_error("zip: " + out.Error());
    return std::move(out).Value();
}

std::string TestBundle::Manifest(const std::vector<AssetSpec>& assets) {
    nlohmann::json list = nlohmann::json::object();
    // Keyed by asset name, so a repeated name keeps just its last entry here, while Make still
    // adds a member for both.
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
    // A zip local header has 30 fixed bytes, with the name length at 26 and the extra field length
    // at 28, both little-endian. A first member "a.bin" with no extra field puts its data at 35.
    return 30 + u16(26) + u16(28);
}
