/*
 * Builds bundles in memory, loads them with AssetBundle and compares names, kinds and bytes with
 * what went in. A bundle is a zip archive whose manifest.json maps each asset name to an entry and
 * a kind. Loading gives a result that holds either the bundle or an error text, so the tests check
 * it before they use the bundle. Damaged input is made by altering a good sample or by zipping a
 * bad manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "support/TestBundle.h"

namespace {

using engine::AssetBundle;
using eKind = AssetBundle::eKind;

// The 40 NUL bytes matter: content cut at the first zero byte would no longer compare equal, so
// the image case shows that binary data survives the round trip.
const std::string c_png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0');

std::string Sample() {
    return TestBundle::Make({{"bd_ad0001", "json", R"({"nodes":["hip","head"]})"},
                             {"bd_ad0001_tex", "image/png", c_png},
                             {"cry", "sound", std::string(3000, 'S')},
                             {"note", "text", "竜の巣"}});
}

TEST(AssetBundleTest, ReadsEveryAssetTheManifestNames) {
    auto bundle = AssetBundle::LoadFromMemory(Sample());
    ASSERT_TRUE(bundle) << bundle.Error();
    // The comparison covers the order as well as the names.
    EXPECT_EQ((*bundle)->GetAllAssetNames(),
              (std::vector<std::string>{"bd_ad0001", "bd_ad0001_tex", "cry", "note"}));
    struct Case {
        const char* name;
        eKind kind;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"bd_ad0001", eKind::Json, R"({"nodes":["hip","head"]})"},
          Case{"bd_ad0001_tex", eKind::Image, c_png}, Case{"cry", eKind::Sound, std::string(3000, 'S')},
          Case{"note", eKind::Text, "竜の巣"}}) {
        SCOPED_TRACE(c.name);
        auto asset = (*bundle)->LoadAsset(c.name);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->kind, c.kind);
        EXPECT_EQ(asset->bytes, c.bytes);
    }
    EXPECT_EQ((*bundle)->LoadAsset("bd_ad0002"), nullptr);
    EXPECT_FALSE((*bundle)->Contains(""));

    // Two names may share one entry; members the manifest does not name are ignored.
    std::string shared = TestBundle::Zip(
        {{"a.json", "{}"},
         {"unlisted.bin", "zzz"},
         {"manifest.json",
          R"({"assets":{"one":{"entry":"a.json","kind":"json"},"two":{"entry":"a.json","kind":"text"}}})"}});
    auto two = AssetBundle::LoadFromMemory(shared);
    ASSERT_TRUE(two) << two.Error();
    // Both names lead to the same entry. The kind is given per asset in the manifest, so one entry
    // can serve as json and as text.
    EXPECT_EQ((*two)->LoadAsset("two")->bytes, "{}");
    EXPECT_EQ((*two)->GetAllAssetNames().size(), 2u);
}

TEST(AssetBundleTest, AnAssetTakenOutlivesUnloadAndTheBundle) {
    std::shared_ptr<const AssetBundle::Asset> kept;
    {
        auto bundle = AssetBundle::LoadFromMemory(Sample());
        ASSERT_TRUE(bundle);
        // The asset is held by a shared_ptr, so its bytes stay valid after Unload and after the
        // bundle itself goes at the end of this block.
        kept = (*bundle)->LoadAsset("note");
        (*bundle)->Unload();
        EXPECT_TRUE((*bundle)->IsUnloaded());
        EXPECT_EQ((*bundle)->LoadAsset("note"), nullptr);
        EXPECT_TRUE((*bundle)->GetAllAssetNames().empty());
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->bytes, "竜の巣");
}

TEST(AssetBundleTest, LoadsFromAFile) {
    auto path = std::filesystem::temp_directory_path() / ("bundle-" + std::to_string(::getpid()) + ".asb");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path, std::ios::binary) << Sample();
    auto bundle = AssetBundle::LoadFromFile(path);
    // Removed before the assertion so that a failure leaves no file behind; the same path then
    // serves as the missing one.
    std::filesystem::remove(path);
    ASSERT_TRUE(bundle) << bundle.Error();
    EXPECT_TRUE((*bundle)->Contains("cry"));

    auto missing = AssetBundle::LoadFromFile(path);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find(path.string()), std::string::npos);
}

// Every kind of damage ends as a failed load with a reason, never as a crash or a partial bundle.
TEST(AssetBundleTest, DamagedBundlesFailWithAReason) {
    const std::string good = Sample();
    std::string flipped = good;
    // XOR with a nonzero value is sure to change the byte. It lies in an entry's data, so the
    // archive still opens and the damage shows only when the entry is checked.
    flipped[TestBundle::FirstDataOffset(good) + 5] ^= 0x5A;
    auto manifestOnly = [](const std::string& manifest) {
        return TestBundle::Zip({{"a.bin", "data"}, {"manifest.json", manifest}});
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The cases go from the outside in: the archive, an entry, the manifest, then single assets.
    // The reason is a piece of the expected message, so a bundle refused on other grounds fails
    // the test.
    const std::vector<Case> cases = {
        {"no bytes", "", "not a bundle archive"},
        {"not a zip", std::string(200, 'x'), "not a bundle archive"},
        {"cut in half", good.substr(0, good.size() / 2), "not a bundle archive"},
        {"last byte gone", good.substr(0, good.size() - 1), "not a bundle archive"},
        {"damaged entry data", flipped, "damaged entry"},
        {"no manifest", TestBundle::Zip({{"a.bin", "data"}}), "manifest"},
        {"manifest not JSON", manifestOnly("{\"assets\":"), "not a JSON object"},
        {"manifest a list", manifestOnly("[]"), "not a JSON object"},
        {"no assets", manifestOnly(R"({"files":{}})"), "no \"assets\""},
        {"asset not an object", manifestOnly(R"({"assets":{"a":"a.bin"}})"), "not an object"},
        {"asset without entry", manifestOnly(R"({"assets":{"a":{"kind":"text"}}})"), "no \"entry\""},
        {"asset without kind", manifestOnly(R"({"assets":{"a":{"entry":"a.bin"}}})"), "no \"kind\""},
        {"unknown kind", manifestOnly(R"({"assets":{"a":{"entry":"a.bin","kind":"mesh"}}})"), "unknown kind"},
        {"entry missing", manifestOnly(R"({"assets":{"a":{"entry":"b.bin","kind":"text"}}})"), "no entry"},
        {"nameless asset", manifestOnly(R"({"assets":{"":{"entry":"a.bin","kind":"text"}}})"),
         "without a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bundle = AssetBundle::LoadFromMemory(c.bytes);
        ASSERT_FALSE(bundle);
        EXPECT_NE(bundle.Error().find(c.reason), std::string::npos) << bundle.Error();
    }
}

}  // namespace
