#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Result.h"

namespace engine {

// Builds ".asb" files: the assets' entries, then the manifest that names them.
class AssetBundleWriter {
public:
    struct Member {
        std::string name;
        std::string data;
    };

    // The asset `name` stored as the entry `<name>.<extension of its kind>`; a second asset of the
    // same name replaces the first.
    void Add(std::string name, AssetBundle::eKind kind, std::string bytes);
    bool IsEmpty() const { return m_Assets.empty(); }

    // The whole bundle file, or the reason it could not be made.
    Result<std::string> Finish() const;

    // A zip archive of exactly these members, deflated, in this order, with fixed timestamps so the
    // same members always give the same bytes.
    static Result<std::string> Zip(const std::vector<Member>& members);

private:
    struct Entry {
        std::string name;
        AssetBundle::eKind kind;
        std::string bytes;
    };
    std::vector<Entry> m_Assets;
};

}  // namespace engine
