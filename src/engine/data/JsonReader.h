#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/TypeTraits.h"
#include "engine/text/DateTime.h"

// The JSON reader behind FromJsonText and FromJsonNode (engine/data/Json.h). It takes parse events
// in text order and routes each value straight into the member it belongs to, so no tree is built
// for typed reads. Each C++ type gets a table of conversion functions (TypeOps); the reader keeps a
// stack of the objects and arrays being filled.
namespace engine::json_detail {

inline constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss";

enum class eScalarKind { Null, Bool, Int, UInt, Float, String };

struct Scalar {
    eScalarKind kind = eScalarKind::Null;
    bool boolValue = false;
    std::int64_t intValue = 0;
    std::uint64_t uintValue = 0;
    double floatValue = 0;
    // String only; a conversion may move from it.
    std::string* text = nullptr;
};

enum class eConvert { Ok, WrongType, OutOfRange, BadText };

class Reader;

struct TypeOps {
    // What the type takes, for messages ("an integer").
    const char* expected;
    eConvert (*scalar)(void* target, Scalar& value);
    // Push the frame that fills the object or array; false when the type takes none.
    bool (*startObject)(void* target, Reader& reader);
    bool (*startArray)(void* target, Reader& reader);
};

struct Slot {
    void* target = nullptr;
    // Null: the value is skipped (a key the record does not have).
    const TypeOps* ops = nullptr;
};

// A value being read for a SETTER entry; handed to the setter once complete.
class PendingSetter {
public:
    virtual ~PendingSetter() = default;
    virtual void* Target() = 0;
    virtual void Apply() = 0;
};

// `hint` belongs to the object being read: where the search for the next key starts.
using KeyFn = void (*)(void* target, std::string_view key, std::size_t& hint, Reader& reader);
using ElementFn = bool (*)(void* target, std::size_t index, Slot& slot);
// False when `count` elements do not fill the container; `expected` gets the count it needs.
using FinishFn = bool (*)(void* target, std::size_t count, std::size_t& expected);

class Reader {
public:
    explicit Reader(Slot root) : m_Root(root) {}

    // Parse events, in text order. Each returns false once the read has failed.
    bool Null();
    bool Bool(bool value);
    bool Int(std::int64_t value);
    bool UInt(std::uint64_t value);
    bool Float(double value);
    bool String(std::string& value);
    bool StartObject();
    bool Key(std::string_view key);
    bool EndObject();
    bool StartArray();
    bool EndArray();
    void ParseError(std::string message);

    bool Failed() const { return m_Failed; }
    const std::string& Error() const { return m_Error; }

    // For the type operations.
    void PushObject(void* target, KeyFn key);
    void PushArray(void* target, ElementFn element, FinishFn finish);
    // From a KeyFn: the value of the current key goes to `slot`; `name` must outlive the read.
    void Expect(Slot slot, std::string_view name);
    void ExpectSetter(std::unique_ptr<PendingSetter> setter, const TypeOps* ops, std::string_view name);

private:
    enum class eFrame : std::uint8_t { Object, Array };
    struct Frame {
        eFrame kind = eFrame::Object;
        void* target = nullptr;
        KeyFn key = nullptr;
        ElementFn element = nullptr;
        FinishFn finish = nullptr;
        // Array: elements begun so far. Object: the KeyFn's hint.
        std::size_t count = 0;
        // Object: the member being read.
        std::string_view name;
        std::unique_ptr<PendingSetter> setter;
    };

    bool Value(Scalar& value);
    bool TakeSlot(Slot& slot);
    bool AfterValue();
    bool Fail(std::string_view message);
    bool FailConvert(eConvert result, const TypeOps& ops, const Scalar& value);
    std::string Path() const;

    Slot m_Root;
    bool m_RootTaken = false;
    Slot m_Next;
    std::vector<Frame> m_Frames;
    // Nesting depth inside a skipped value.
    std::size_t m_SkipDepth = 0;
    bool m_Failed = false;
    std::string m_Error;
};

template <class T>
const TypeOps& OpsOf();

template <class T>
constexpr const char* Expected() {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        return Expected<typename NullableInner<T>::Type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "a boolean";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return "an integer";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return "a date-time string";
    } else if constexpr (FieldRecord<T> || IsStringMap<T>::value) {
        return "an object";
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        return "an array";
    } else {
        static_assert(AlwaysFalse<T>, "this type has no JSON mapping");
        return "";
    }
}

template <class T>
constexpr bool TakesObject() {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        return TakesObject<typename NullableInner<T>::Type>();
    } else {
        return FieldRecord<T> || IsStringMap<T>::value;
    }
}

template <class T>
constexpr bool TakesArray() {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        return TakesArray<typename NullableInner<T>::Type>();
    } else {
        return IsVector<T>::value || IsStdArray<T>::value;
    }
}

template <class I>
eConvert IntegerInto(I& out, const Scalar& value) {
    if (value.kind == eScalarKind::Int) {
        std::int64_t v = value.intValue;
        if constexpr (std::is_signed_v<I>) {
            if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
                return eConvert::OutOfRange;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max())
                return eConvert::OutOfRange;
        }
        out = static_cast<I>(v);
        return eConvert::Ok;
    }
    if (value.kind == eScalarKind::UInt) {
        if (value.uintValue > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            return eConvert::OutOfRange;
        out = static_cast<I>(value.uintValue);
        return eConvert::Ok;
    }
    return eConvert::WrongType;
}

template <class F>
eConvert FloatingInto(F& out, const Scalar& value) {
    switch (value.kind) {
        case eScalarKind::Float:
            // The parser turns a literal beyond the double range into infinity.
            if (!std::isfinite(value.floatValue) ||
                std::fabs(value.floatValue) > static_cast<double>(std::numeric_limits<F>::max()))
                return eConvert::OutOfRange;
            out = static_cast<F>(value.floatValue);
            return eConvert::Ok;
        case eScalarKind::Int:
            out = static_cast<F>(value.intValue);
            return eConvert::Ok;
        case eScalarKind::UInt:
            out = static_cast<F>(value.uintValue);
            return eConvert::Ok;
        default:
            return eConvert::WrongType;
    }
}

template <class T>
eConvert ScalarInto(void* target, Scalar& value) {
    using namespace data_traits;
    T& out = *static_cast<T*>(target);
    if constexpr (IsNullable<T>) {
        using Inner = typename NullableInner<T>::Type;
        if (value.kind == eScalarKind::Null) {
            out.reset();
            return eConvert::Ok;
        }
        return ScalarInto<Inner>(&EmplaceNullable(out), value);
    } else if constexpr (std::is_same_v<T, bool>) {
        switch (value.kind) {
            case eScalarKind::Bool:
                out = value.boolValue;
                return eConvert::Ok;
            case eScalarKind::Int:
                out = value.intValue != 0;
                return eConvert::Ok;
            case eScalarKind::UInt:
                out = value.uintValue != 0;
                return eConvert::Ok;
            default:
                return eConvert::WrongType;
        }
    } else if constexpr (std::is_integral_v<T>) {
        return IntegerInto(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        eConvert result = IntegerInto(raw, value);
        if (result == eConvert::Ok) out = static_cast<T>(raw);
        return result;
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatingInto(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.kind == eScalarKind::String) {
            out = std::move(*value.text);
            return eConvert::Ok;
        }
        if (value.kind == eScalarKind::Null) {
            out.clear();
            return eConvert::Ok;
        }
        return eConvert::WrongType;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (value.kind != eScalarKind::String) return eConvert::WrongType;
        std::optional<DateTime> parsed = DateTime::ParseExact(*value.text, DateTimeFormat);
        if (!parsed) return eConvert::BadText;
        out = *parsed;
        return eConvert::Ok;
    } else {
        // Records and containers: null gives the empty value.
        if (value.kind != eScalarKind::Null) return eConvert::WrongType;
        if constexpr (IsVector<T>::value || IsStringMap<T>::value) {
            out.clear();
        } else {
            out = T{};
        }
        return eConvert::Ok;
    }
}

template <class T>
void RecordKey(void* target, std::string_view key, std::size_t& hint, Reader& reader);
template <class M>
void MapKey(void* target, std::string_view key, std::size_t& hint, Reader& reader);
template <class V>
bool VectorElement(void* target, std::size_t index, Slot& slot);
template <class A>
bool ArrayElement(void* target, std::size_t index, Slot& slot);
template <class A>
bool ArrayFinish(void* target, std::size_t count, std::size_t& expected);

template <class T>
bool ObjectInto(void* target, Reader& reader) {
    using namespace data_traits;
    T& out = *static_cast<T*>(target);
    if constexpr (!TakesObject<T>()) {
        return false;
    } else if constexpr (IsNullable<T>) {
        using Inner = typename NullableInner<T>::Type;
        return ObjectInto<Inner>(&EmplaceNullable(out), reader);
    } else if constexpr (IsStringMap<T>::value) {
        out.clear();
        reader.PushObject(target, &MapKey<T>);
        return true;
    } else {
        // A fresh record each time, as if newly made for this object.
        out = T{};
        reader.PushObject(target, &RecordKey<T>);
        return true;
    }
}

template <class T>
bool ArrayInto(void* target, Reader& reader) {
    using namespace data_traits;
    T& out = *static_cast<T*>(target);
    if constexpr (!TakesArray<T>()) {
        return false;
    } else if constexpr (IsNullable<T>) {
        using Inner = typename NullableInner<T>::Type;
        return ArrayInto<Inner>(&EmplaceNullable(out), reader);
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        reader.PushArray(target, &VectorElement<T>, nullptr);
        return true;
    } else {
        reader.PushArray(target, &ArrayElement<T>, &ArrayFinish<T>);
        return true;
    }
}

template <class T>
const TypeOps& OpsOf() {
    static constexpr TypeOps s_Ops{Expected<T>(), &ScalarInto<T>, &ObjectInto<T>, &ArrayInto<T>};
    return s_Ops;
}

// Last element of a std::vector<bool>, which has no addressable elements.
inline eConvert VectorBoolBackInto(void* target, Scalar& value) {
    auto& vector = *static_cast<std::vector<bool>*>(target);
    bool element = false;
    eConvert result = ScalarInto<bool>(&element, value);
    if (result == eConvert::Ok) vector.back() = element;
    return result;
}
inline bool NoContainer(void*, Reader&) {
    return false;
}
inline constexpr TypeOps VectorBoolBackOps{"a boolean", &VectorBoolBackInto, &NoContainer, &NoContainer};

template <class V>
bool VectorElement(void* target, std::size_t, Slot& slot) {
    auto& vector = *static_cast<V*>(target);
    if constexpr (std::is_same_v<typename V::value_type, bool>) {
        vector.push_back(false);
        slot = Slot{target, &VectorBoolBackOps};
    } else {
        vector.emplace_back();
        slot = Slot{&vector.back(), &OpsOf<typename V::value_type>()};
    }
    return true;
}

template <class A>
bool ArrayElement(void* target, std::size_t index, Slot& slot) {
    auto& array = *static_cast<A*>(target);
    if (index >= array.size()) return false;
    slot = Slot{&array[index], &OpsOf<typename A::value_type>()};
    return true;
}

template <class A>
bool ArrayFinish(void* target, std::size_t count, std::size_t& expected) {
    expected = static_cast<A*>(target)->size();
    return count == expected;
}

template <class T, class F>
class SetterValue final : public PendingSetter {
public:
    explicit SetterValue(FieldSetter<T, F> setter) : m_Setter(std::move(setter)) {}
    void* Target() override { return &m_Value; }
    void Apply() override { m_Setter.Set(std::move(m_Value)); }

private:
    FieldSetter<T, F> m_Setter;
    T m_Value{};
};

class KeyMatcher {
public:
    KeyMatcher(std::string_view key, Reader& reader) : m_Key(key), m_Reader(reader) {}

    template <class U>
    void operator()(const char*, U&, const FieldOptions&) {}

    template <class U, class F>
    void operator()(const char* name, FieldSetter<U, F> setter, const FieldOptions&) {
        if (m_Found || m_Key != name) return;
        m_Found = true;
        m_Reader.ExpectSetter(std::make_unique<SetterValue<U, F>>(std::move(setter)), &OpsOf<U>(), name);
    }

private:
    std::string_view m_Key;
    Reader& m_Reader;
    bool m_Found = false;
};

// The entries of a record's non-const visit, found once per type: data members by their offset
// in the record, so a key binds without visiting; SETTER entries, which need the record's own
// object, through a visit.
struct FieldEntry {
    std::string_view name;
    std::size_t offset = 0;
    const TypeOps* ops = nullptr;
    bool setter = false;
};

class FieldTableBuilder {
public:
    FieldTableBuilder(const void* record, std::vector<FieldEntry>& entries)
        : m_Record(reinterpret_cast<std::uintptr_t>(record)), m_Entries(entries) {}

    template <class U>
    void operator()(const char* name, U& member, const FieldOptions&) {
        std::size_t offset = reinterpret_cast<std::uintptr_t>(&member) - m_Record;
        m_Entries.push_back(FieldEntry{name, offset, &OpsOf<U>(), false});
    }

    template <class U, class F>
    void operator()(const char* name, FieldSetter<U, F>, const FieldOptions&) {
        m_Entries.push_back(FieldEntry{name, 0, &OpsOf<U>(), true});
    }

private:
    std::uintptr_t m_Record;
    std::vector<FieldEntry>& m_Entries;
};

template <class T>
const std::vector<FieldEntry>& FieldTable() {
    static const std::vector<FieldEntry> s_Entries = [] {
        std::vector<FieldEntry> entries;
        T probe{};
        probe.VisitFields(FieldTableBuilder(&probe, entries));
        return entries;
    }();
    return s_Entries;
}

template <class T>
void RecordKey(void* target, std::string_view key, std::size_t& hint, Reader& reader) {
    const std::vector<FieldEntry>& entries = FieldTable<T>();
    // Texts mostly list the keys in member order, so the entry after the last match comes first.
    std::size_t index = hint;
    if (index >= entries.size() || entries[index].name != key) {
        index = 0;
        while (index < entries.size() && entries[index].name != key) ++index;
        // Unknown keys leave the slot empty, which skips their value.
        if (index == entries.size()) return;
    }
    hint = index + 1;
    const FieldEntry& entry = entries[index];
    if (entry.setter) {
        static_cast<T*>(target)->VisitFields(KeyMatcher(key, reader));
        return;
    }
    reader.Expect(Slot{static_cast<char*>(target) + entry.offset, entry.ops}, entry.name);
}

template <class M>
void MapKey(void* target, std::string_view key, std::size_t&, Reader& reader) {
    auto& map = *static_cast<M*>(target);
    auto [it, inserted] = map.try_emplace(std::string(key));
    // A repeated key: the later value wins, read into a fresh one.
    if (!inserted) it->second = typename M::mapped_type{};
    reader.Expect(Slot{&it->second, &OpsOf<typename M::mapped_type>()}, it->first);
}

// Reads a whole JSON text into the root slot; false with `error` set on failure.
bool ReadText(std::string_view text, Slot root, std::string& error);

}  // namespace engine::json_detail
