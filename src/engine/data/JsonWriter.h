#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Fields.h"
#include "engine/data/TypeTraits.h"
#include "engine/text/DateTime.h"

namespace engine {

// Compact JSON text, written front to back. Members come out in the order they are written.
class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Written as the double of the same value (0.1f as 0.10000000149011612). Infinities and NaN,
    // which JSON cannot hold, are written as null.
    void Float(float value) { Double(static_cast<double>(value)); }
    // The shortest text that reads back as the same double, always with a fraction or exponent.
    void Double(double value);
    // Bytes that are not well-formed UTF-8 are written as U+FFFD each.
    void String(std::string_view value);

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    const std::string& Text() const { return m_Out; }
    std::string Take() { return std::move(m_Out); }

private:
    void BeforeValue();
    void AppendString(std::string_view value);

    std::string m_Out;
    bool m_NeedComma = false;
    bool m_AfterKey = false;
};

namespace json_detail {

inline constexpr std::string_view WriteDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

template <class T>
void Write(JsonWriter& writer, const T& value);

class WriteVisitor {
public:
    explicit WriteVisitor(JsonWriter& writer) : m_Writer(writer) {}

    template <class U>
    void operator()(const char* name, const U& value, const FieldOptions&) {
        m_Writer.Key(name);
        Write(m_Writer, value);
    }

private:
    JsonWriter& m_Writer;
};

template <class T>
void Write(JsonWriter& writer, const T& value) {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        if (value) {
            Write(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        writer.String(value.ToString(WriteDateTimeFormat));
    } else if constexpr (FieldRecord<T>) {
        writer.BeginObject();
        value.VisitFields(WriteVisitor(writer));
        writer.EndObject();
    } else if constexpr (IsStringMap<T>::value) {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            writer.Key(key);
            Write(writer, element);
        }
        writer.EndObject();
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) Write(writer, static_cast<const typename T::value_type&>(element));
        writer.EndArray();
    } else {
        static_assert(AlwaysFalse<T>, "this type has no JSON mapping");
    }
}

}  // namespace json_detail

}  // namespace engine
