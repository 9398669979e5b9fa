#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An application/x-www-form-urlencoded body as posted: every field in order, repeated names kept.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    // Splits on '&', decodes '+' and %XX in names and values; a field without '=' has an empty
    // value and empty pieces ("a=1&&b=2") are skipped. None when a '%' is not followed by two
    // hexadecimal digits.
    static std::optional<Form> Parse(std::string_view body);

    const std::vector<Field>& Fields() const { return m_Fields; }
    // The value of the last field of that name: a reused client request posts its earlier fields
    // again ahead of the new ones.
    const std::string* Last(std::string_view name) const;

private:
    std::vector<Field> m_Fields;
};
