#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/Fields.h"

// The UI text table: display texts by key, from the packed resource "Text/JP/AllText".
//
// The resource is read on the first lookup and kept for the rest of the process. While it is
// missing or malformed (not JSON, not an object, a "textList" that is not an object of strings)
// nothing is kept, the failure goes to the platform log as an error, and the next lookup reads it
// again. An object without "textList" (or with null there) is kept as a table with no entries.
//
// A key the table lacks yields the empty text; the first lookup of each such key writes one line
// to the development log. Keys compare exactly, letter case included.
//
// Main thread only.
class TextManager {
public:
    struct TextData {
        std::map<std::string, std::string> textList;
        FIELDS(textList)
    };

    static constexpr std::string_view c_resourcePath = "Text/JP/AllText";

    // The text as the resource holds it, placeholders included. The reference stays valid for
    // the rest of the process.
    static const std::string& GetText(std::string_view key);

    // Forgets the table and the keys reported missing, so the next lookup reads the resource
    // again. For tests and benchmarks only: it invalidates every text returned so far.
    static void ResetForTests();

private:
    static bool Load();

    // None until a load succeeds.
    static std::optional<TextData> s_allTextData;
    // Keys and texts of s_allTextData.textList, whose nodes never move once loaded: one hash
    // look-up per call, and no key is copied to look it up.
    static std::unordered_map<std::string_view, const std::string*> s_index;
    // Looked up by view, so a key already reported costs no copy.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    static std::unordered_set<std::string, KeyHash, std::equal_to<>> s_reportedMissing;
};
