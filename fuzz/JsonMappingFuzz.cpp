// Arbitrary bytes into the JSON mapping of a record with nested lists, straight and through the
// master-cache road (deciphered first). Whatever maps must write out and map back to the same text.
// Seeds: fuzz/corpus/JsonMapping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/Utf8.h"
#include "frame/Crypt.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"

namespace {

enum class eKind { None, Some };

struct Leaf {
    int id = 0;
    bool flag = false;
    float rate = 0;
    double exact = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    eKind kind = eKind::None;
    std::string name;
    engine::DateTime time;
    FIELDS(id, flag, rate, exact, big, small, kind, name, time)
};

struct Group {
    int groupID = 0;
    std::vector<Leaf> leaves;
    std::vector<std::vector<int>> grid;
    std::shared_ptr<Leaf> best;
    FIELDS(groupID, leaves, grid, best)
};

struct Root {
    std::vector<Group> groups;
    std::optional<std::vector<int>> ids;
    std::vector<std::shared_ptr<Leaf>> shared;
    std::array<int, 2> pair{};
    std::vector<bool> bits;
    std::map<std::string, std::string> texts;
    std::string note;

    std::size_t groupCount() const { return groups.size(); }
    void noteText(std::string text) { note = std::move(text); }

    FIELDS(groups, ids, shared, pair, bits, texts, GETTER(groupCount), SETTER(noteText, std::string))
};

void CheckMapping(std::string_view text) {
    auto first = engine::FromJsonText<Root>(text);
    if (first) {
        std::string once = engine::ToJsonText(*first);
        auto again = engine::FromJsonText<Root>(once);
        if (!again || engine::ToJsonText(*again) != once) __builtin_trap();
    }
    // The tree road takes the same rules; its results are not compared (keys come sorted there).
    auto tree = engine::ParseJson(text);
    if (tree) (void)engine::FromJsonNode<Root>(*tree);
}

}  // namespace

// What the parsed data reaches of the game's rules finds their services.
static ServiceRegistry& s_Run = ServiceRegistry::StartRun({&RegisterRulesServices});

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckMapping(text);
    // The master cache: Base64 text of the cipher, deciphered, then mapped. Arbitrary text rarely
    // deciphers, so the input also goes through the cipher and must come back unchanged.
    if (std::optional<std::string> plain = Crypt::DecryptRJ256(text)) CheckMapping(*plain);
    (void)Crypt::DecryptRJ256(std::span<const std::uint8_t>(data, size));
    // Only text the game could hold: well-formed UTF-8 without NUL (the text form cuts there).
    if (text.find('\0') == std::string_view::npos && engine::Utf8::IsValid(text)) {
        std::optional<std::string> back = Crypt::DecryptRJ256(Crypt::EncryptRJ256(text));
        if (!back || *back != text) __builtin_trap();
    }
    return 0;
}
