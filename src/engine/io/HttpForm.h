#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fields of a form POST, in the order added. A name may repeat (lists go as one field per
// element under one name); nothing is ever removed or merged.
//
// Encode() gives the application/x-www-form-urlencoded body: "name=value" pairs joined by '&'.
// Names and values are taken as bytes (UTF-8 for the game's texts); ASCII letters, digits and
// "*-._" stay as they are, a space becomes '+', every other byte becomes %XX with upper-case hex
// digits. So '&', '=', '+' and '%' inside a value survive the trip, and a Japanese text goes as
// the percent-encoded bytes of its UTF-8 form.
class HttpForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    void AddField(std::string_view name, std::string_view value);
    // Integers go as their decimal text.
    void AddField(std::string_view name, std::int64_t value);

    const std::vector<Field>& Fields() const { return m_Fields; }
    bool IsEmpty() const { return m_Fields.empty(); }

    // The exact request body.
    std::string Encode() const;
    // One name or value as it appears in the body.
    static void EncodeComponent(std::string_view text, std::string& out);

private:
    std::vector<Field> m_Fields;
};

}  // namespace engine
