#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of Format: an integer (with its width, for hexadecimal text of negative values),
// a float, a double, a bool or a text. Texts are referred to, not copied.
class FormatArg {
public:
    enum class eType { Signed, Unsigned, Float, Double, Bool, Text };

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : m_Bits(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            m_Type = eType::Signed;
            m_Signed = value;
        } else {
            m_Type = eType::Unsigned;
            m_Unsigned = value;
        }
    }
    FormatArg(bool value) : m_Type(eType::Bool), m_Bool(value) {}
    FormatArg(float value) : m_Type(eType::Float), m_Double(value) {}
    FormatArg(double value) : m_Type(eType::Double), m_Double(value) {}
    // A char is a character, as in the game's texts, not a number.
    FormatArg(const char& value) : m_Type(eType::Text), m_Text(&value, 1) {}
    FormatArg(const char* value) : m_Type(eType::Text), m_Text(value ? value : "") {}
    FormatArg(const std::string& value) : m_Type(eType::Text), m_Text(value) {}
    FormatArg(std::string_view value) : m_Type(eType::Text), m_Text(value) {}

    eType Type() const { return m_Type; }
    int Bits() const { return m_Bits; }
    int64_t Signed() const { return m_Signed; }
    uint64_t Unsigned() const { return m_Unsigned; }
    double Double() const { return m_Double; }
    bool Bool() const { return m_Bool; }
    std::string_view Text() const { return m_Text; }

private:
    eType m_Type;
    int m_Bits = 0;
    int64_t m_Signed = 0;
    uint64_t m_Unsigned = 0;
    double m_Double = 0;
    bool m_Bool = false;
    std::string_view m_Text;
};

// Composite formatting as the game's texts use it: "{0}さん {1:N0}G".
//
// An item is {index[,alignment][:spec]}. A positive alignment pads on the left, a negative one on
// the right, with blanks, to that many UTF-16 units. "{{" and "}}" are literal braces.
//
// Specs for integers: D<n> (at least n digits, the sign before the zeros), N<n> (thousands
// separated by ",", n decimals, 2 when n is left out), F<n> (n decimals, 2 when left out), X<n>
// and x<n> (hexadecimal in upper or lower case, at least n digits; a negative value shows the
// two's complement of its own width). Specs for float and double: F<n>, N<n>. Both take custom
// patterns of '0' (a digit always shown), '#' (a digit shown when significant), ',' between
// digit places (thousands separators) and one '.': "00" gives 05, "#,0.0" gives 1,234.5.
// n is 0 to 99. Rounding is half away from zero, on the decimal form the value is shown with
// without a spec (so 1.005 with F2 gives 1.01, and a float 1.15f with F1 gives 1.2); a result
// that rounds to zero has no minus sign.
//
// Without a spec: integers in decimal, floats and doubles in the shortest decimal form that
// reads back as the same value (0.1, 1, 1.5, 100000000000000000000; never an exponent), bools
// as "True" and "False". NaN and infinities read "NaN", "Infinity" and "-Infinity". Texts and
// bools ignore the spec.
//
// A malformed item (no closing brace, bad index or alignment, an index with no argument, a spec
// the argument does not take) is left in the result exactly as written; nothing throws.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

// The text form of one value without a spec, as "{0}" gives it.
std::string ToText(const FormatArg& value);

}  // namespace engine
