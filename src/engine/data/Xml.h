#pragma once

// XML reading of records (types with FIELDS, engine/data/Fields.h). Each entry maps as its
// FieldOptions say: a child element (default; named after the member unless xmlName is set), an
// attribute (XmlAttribute), the element's text (XmlText), or nothing (XmlIgnore).
//
// Rules: names are case-sensitive; child elements may come in any order and list items accumulate
// in document order; elements and attributes without an entry are skipped; an absent element or
// attribute leaves the member as the constructor made it, except that a nullable list
// (std::optional or std::shared_ptr of a std::vector) becomes an empty list. A list member is
// filled from repeated elements, or with XmlArray from the item elements inside one wrapper
// element. A string is the element's text as written (its text and CDATA children; an empty
// element gives the empty string). Integers are decimal with an optional sign, booleans "true",
// "false", "1" or "0"; both allow white space around them. A value that does not convert fails the
// whole read, as do a wrong root element and text that is not well-formed XML.
//
// Members may be bool, integers, float, double, std::string, records, std::vector of those,
// std::shared_ptr and std::optional of those, and SETTER entries of those types.

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Result.h"
#include "engine/data/Fields.h"
#include "engine/data/TypeTraits.h"

namespace engine {

namespace xml_detail {

class Context {
public:
    bool Fail(pugi::xml_node at, std::string message);
    bool Failed() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    std::string m_Error;
};

// The element's text and CDATA children, joined.
std::string TextOf(pugi::xml_node element);

bool ParseBool(std::string_view text, bool& out);
// Decimal with optional sign; false when malformed or outside [min, max].
bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out);
bool ParseDouble(std::string_view text, double& out);

// Fails on text that is not well-formed or whose root element is not `rootName`.
bool LoadDocument(pugi::xml_document& document, std::string_view text, std::string_view rootName,
                  std::string& error);

template <class T>
constexpr bool IsXmlScalar() {
    return std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
           std::is_same_v<T, std::string>;
}

template <class T>
bool ReadScalar(std::string_view text, T& out, pugi::xml_node at, Context& context) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.assign(text);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (ParseBool(text, out)) return true;
        return context.Fail(at, "\"" + std::string(text) + "\" is not a boolean");
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t value = 0;
        if (ParseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value)) {
            out = static_cast<T>(value);
            return true;
        }
        return context.Fail(at, "\"" + std::string(text) + "\" is not an integer of the member's range");
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t value = 0;
        if (ParseUnsigned(text, std::numeric_limits<T>::max(), value)) {
            out = static_cast<T>(value);
            return true;
        }
        return context.Fail(at, "\"" + std::string(text) + "\" is not an integer of the member's range");
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0;
        if (ParseDouble(text, value) &&
            std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max())) {
            out = static_cast<T>(value);
            return true;
        }
        return context.Fail(at, "\"" + std::string(text) + "\" is not a number of the member's range");
    } else {
        static_assert(data_traits::AlwaysFalse<T>, "this type has no XML text form");
        return false;
    }
}

template <class T>
bool ReadElement(pugi::xml_node element, T& out, Context& context);

template <class T>
bool ReadMember(pugi::xml_node element, T& member, const FieldOptions& options, Context& context) {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        using Inner = typename NullableInner<T>::Type;
        // A list keeps accumulating into the one it already has.
        if constexpr (IsVector<Inner>::value) {
            if (member) return ReadMember(element, *member, options, context);
        }
        return ReadMember(element, EmplaceNullable(member), options, context);
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        static_assert(!IsVector<Item>::value, "a list of lists has no XML mapping");
        if (options.xmlItemName == nullptr) {
            Item item{};
            if (!ReadElement(element, item, context)) return false;
            member.push_back(std::move(item));
            return true;
        }
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) != options.xmlItemName)
                continue;
            Item item{};
            if (!ReadElement(child, item, context)) return false;
            member.push_back(std::move(item));
        }
        return true;
    } else {
        return ReadElement(element, member, context);
    }
}

inline std::string_view XmlNameOf(const char* name, const FieldOptions& options) {
    return options.xmlName != nullptr ? options.xmlName : name;
}

// Gives every absent nullable list of a record its empty list.
struct ListInitVisitor {
    template <class U>
    void operator()(const char*, U& member, const FieldOptions& options) {
        using namespace data_traits;
        if constexpr (IsNullable<U>) {
            if constexpr (IsVector<typename NullableInner<U>::Type>::value) {
                if (!member && options.xmlNode == eXmlNode::Element) EmplaceNullable(member);
            }
        }
    }
    template <class U, class F>
    void operator()(const char*, FieldSetter<U, F>, const FieldOptions&) {}
};

// Reads the entries of one kind (attribute or text) from a text value.
class TextVisitor {
public:
    TextVisitor(eXmlNode kind, std::string_view name, std::string_view text, pugi::xml_node at,
                Context& context)
        : m_Kind(kind), m_Name(name), m_Text(text), m_At(at), m_Context(context) {}

    bool Found() const { return m_Found; }

    template <class U>
    void operator()(const char* name, U& member, const FieldOptions& options) {
        if (!Matches(name, options)) return;
        if constexpr (IsXmlScalar<U>()) {
            ReadScalar(m_Text, member, m_At, m_Context);
        } else if constexpr (data_traits::IsOptional<U>::value) {
            if constexpr (IsXmlScalar<typename U::value_type>()) {
                ReadScalar(m_Text, member.emplace(), m_At, m_Context);
            } else {
                NotScalar(name);
            }
        } else {
            NotScalar(name);
        }
    }

    template <class U, class F>
    void operator()(const char* name, FieldSetter<U, F> setter, const FieldOptions& options) {
        if (!Matches(name, options)) return;
        if constexpr (IsXmlScalar<U>()) {
            U value{};
            if (ReadScalar(m_Text, value, m_At, m_Context)) setter.Set(std::move(value));
        } else {
            NotScalar(name);
        }
    }

private:
    bool Matches(const char* name, const FieldOptions& options) {
        if (m_Found || m_Context.Failed() || options.xmlNode != m_Kind) return false;
        if (m_Kind == eXmlNode::Attribute && XmlNameOf(name, options) != m_Name) return false;
        m_Found = true;
        return true;
    }

    // The options put a member that is not a scalar on an attribute or on the text.
    void NotScalar(const char* name) {
        m_Context.Fail(m_At, std::string("member ") + name + " cannot be read from text");
    }

    eXmlNode m_Kind;
    std::string_view m_Name;
    std::string_view m_Text;
    pugi::xml_node m_At;
    Context& m_Context;
    bool m_Found = false;
};

// Reads the entry that a child element maps to.
class ElementVisitor {
public:
    ElementVisitor(pugi::xml_node child, Context& context) : m_Child(child), m_Context(context) {}

    template <class U>
    void operator()(const char* name, U& member, const FieldOptions& options) {
        if (!Matches(name, options)) return;
        ReadMember(m_Child, member, options, m_Context);
    }

    template <class U, class F>
    void operator()(const char* name, FieldSetter<U, F> setter, const FieldOptions& options) {
        if (!Matches(name, options)) return;
        U value{};
        if (ReadMember(m_Child, value, options, m_Context)) setter.Set(std::move(value));
    }

private:
    bool Matches(const char* name, const FieldOptions& options) {
        if (m_Found || m_Context.Failed() || options.xmlNode != eXmlNode::Element) return false;
        if (XmlNameOf(name, options) != m_Child.name()) return false;
        m_Found = true;
        return true;
    }

    pugi::xml_node m_Child;
    Context& m_Context;
    bool m_Found = false;
};

template <class T>
bool ReadRecord(pugi::xml_node element, T& out, Context& context) {
    out.VisitFields(ListInitVisitor{});
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        out.VisitFields(
            TextVisitor(eXmlNode::Attribute, attribute.name(), attribute.value(), element, context));
        if (context.Failed()) return false;
    }
    std::string text = TextOf(element);
    out.VisitFields(TextVisitor(eXmlNode::Text, {}, text, element, context));
    if (context.Failed()) return false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        out.VisitFields(ElementVisitor(child, context));
        if (context.Failed()) return false;
    }
    return true;
}

template <class T>
bool ReadElement(pugi::xml_node element, T& out, Context& context) {
    using namespace data_traits;
    if constexpr (IsNullable<T>) {
        return ReadElement(element, EmplaceNullable(out), context);
    } else if constexpr (FieldRecord<T>) {
        // A fresh record for each element, as if newly made for it.
        out = T{};
        return ReadRecord(element, out, context);
    } else if constexpr (IsXmlScalar<T>()) {
        return ReadScalar(TextOf(element), out, element, context);
    } else {
        static_assert(AlwaysFalse<T>, "this type has no XML mapping");
        return false;
    }
}

}  // namespace xml_detail

// Reads a record from the document's root element, which must be named `rootName`.
template <class T>
Result<T> FromXmlText(std::string_view text, std::string_view rootName) {
    pugi::xml_document document;
    std::string error;
    try {
        if (!xml_detail::LoadDocument(document, text, rootName, error))
            return Result<T>::Fail(std::move(error));
        T value{};
        xml_detail::Context context;
        if (!xml_detail::ReadRecord(document.document_element(), value, context))
            return Result<T>::Fail(context.Error());
        return Result<T>::Ok(std::move(value));
    } catch (const std::exception& e) {
        return Result<T>::Fail(e.what());
    }
}

// Reads a record from an element of a document already loaded (its name is not checked).
template <class T>
Result<T> FromXmlNode(pugi::xml_node element) {
    try {
        T value{};
        xml_detail::Context context;
        if (!xml_detail::ReadRecord(element, value, context)) return Result<T>::Fail(context.Error());
        return Result<T>::Ok(std::move(value));
    } catch (const std::exception& e) {
        return Result<T>::Fail(e.what());
    }
}

}  // namespace engine
