#pragma once

// Field reflection for plain records. A record lists its members once:
//
//     struct FinishQuestRequest {
//         bool isClear = false;
//         std::vector<ItemInfo> useItemList;
//         int randomBattleCount = 0;
//         int battleCountTotal() const { return randomBattleCount + ...; }
//         FIELDS(isClear, useItemList, randomBattleCount, GETTER(battleCountTotal))
//     };
//
// and gets `VisitFields(visitor)` in a const and a non-const form. The visitor is called once per
// entry, in list order, as
//
//     visitor(const char* name, T& member, const engine::FieldOptions& options)
//
// where `name` is the member name exactly as written (the JSON key). Entries:
//
//   name                        a data member.
//   FIELD(name, options)        a data member with options (XML mapping, see FieldOptions).
//   GETTER(name[, options])     a computed read-only value: `name()` is called and passed as a const
//                               value, in the const visit only (writers see it, readers never do).
//   SETTER(name, Type[, opts])  a write-only value: the non-const visit passes an
//                               engine::FieldSetter<Type, F>; its Set(Type&&) calls `name(value)`.
//   PROPERTY(name, Type[, o])   an accessor pair: GETTER in the const visit, SETTER in the other.
//
// FIELDS_BASE(Base, entries...) visits Base's entries first; Base must have FIELDS itself.
//
// So the const visit sees what can be read (members, getters, property getters) and the non-const
// visit what can be assigned (members, setters, property setters). At most 128 entries.
//
// In the const visit members come as const T& and getter values as temporaries, so a visitor
// there takes `const T&` (or `T&&`). In the non-const visit setters come as temporaries too: a
// visitor that takes `U&` needs an overload for engine::FieldSetter<T, F> (taken by value).
// Setter and property types must not contain a comma (use an alias).

#include <type_traits>
#include <utility>

namespace engine {

enum class eXmlNode {
    Element,    // a child element named after the member (or FieldOptions::xmlName)
    Attribute,  // an attribute of the record's element
    Text,       // the text content of the record's element
    Ignore,     // not mapped to XML
};

// Per-entry mapping options. JSON uses none of them: its key is always the member name.
struct FieldOptions {
    eXmlNode xmlNode = eXmlNode::Element;
    // Element or attribute name when it differs from the member name.
    const char* xmlName = nullptr;
    // Lists only. Null: each item is one element named xmlName (repeated elements). Set: the
    // list is one element named xmlName whose children named xmlItemName are the items.
    const char* xmlItemName = nullptr;
    // Set on GETTER and PROPERTY entries in the const visit.
    bool computed = false;

    constexpr FieldOptions Computed() const {
        FieldOptions copy = *this;
        copy.computed = true;
        return copy;
    }
};

constexpr FieldOptions XmlElement(const char* name) {
    return FieldOptions{eXmlNode::Element, name};
}
constexpr FieldOptions XmlAttribute(const char* name = nullptr) {
    return FieldOptions{eXmlNode::Attribute, name};
}
constexpr FieldOptions XmlText() {
    return FieldOptions{eXmlNode::Text};
}
constexpr FieldOptions XmlIgnore() {
    return FieldOptions{eXmlNode::Ignore};
}
// A list held in one wrapper element: <name><itemName>...</itemName>...</name>.
constexpr FieldOptions XmlArray(const char* itemName, const char* name = nullptr) {
    return FieldOptions{eXmlNode::Element, name, itemName};
}

// The write-only side of a SETTER or PROPERTY entry, as the non-const visit passes it.
template <class T, class F>
class FieldSetter {
public:
    using ValueType = T;

    explicit FieldSetter(F set) : m_Set(std::move(set)) {}
    void Set(T&& value) const { m_Set(std::move(value)); }

private:
    F m_Set;
};

template <class T, class F>
FieldSetter<T, F> MakeFieldSetter(F set) {
    return FieldSetter<T, F>(std::move(set));
}

template <class T>
struct IsFieldSetter : std::false_type {};
template <class T, class F>
struct IsFieldSetter<FieldSetter<T, F>> : std::true_type {};

namespace fields_detail {
struct AnyVisitor {
    template <class... A>
    void operator()(A&&...) const {}
};
}  // namespace fields_detail

// A type with FIELDS (or FIELDS_BASE).
template <class T>
concept FieldRecord = requires(T& t, const T& c, fields_detail::AnyVisitor& v) {
    t.VisitFields(v);
    c.VisitFields(v);
};

}  // namespace engine

#define FIELDS(...)                                                            \
    template <class VandrelVisitor>                                            \
    void VisitFields([[maybe_unused]] VandrelVisitor&& vandrelVisitor) {       \
        VANDREL_FIELDS_EACH(VANDREL_FIELD_MUT, __VA_ARGS__)                    \
    }                                                                          \
    template <class VandrelVisitor>                                            \
    void VisitFields([[maybe_unused]] VandrelVisitor&& vandrelVisitor) const { \
        VANDREL_FIELDS_EACH(VANDREL_FIELD_CONST, __VA_ARGS__)                  \
    }

#define FIELDS_BASE(Base, ...)                                                 \
    template <class VandrelVisitor>                                            \
    void VisitFields([[maybe_unused]] VandrelVisitor&& vandrelVisitor) {       \
        static_cast<Base&>(*this).VisitFields(vandrelVisitor);                 \
        VANDREL_FIELDS_EACH(VANDREL_FIELD_MUT, __VA_ARGS__)                    \
    }                                                                          \
    template <class VandrelVisitor>                                            \
    void VisitFields([[maybe_unused]] VandrelVisitor&& vandrelVisitor) const { \
        static_cast<const Base&>(*this).VisitFields(vandrelVisitor);           \
        VANDREL_FIELDS_EACH(VANDREL_FIELD_CONST, __VA_ARGS__)                  \
    }

#define FIELD(name, ...) (VandrelKindField, name, __VA_ARGS__)
#define GETTER(name, ...) (VandrelKindGetter, name __VA_OPT__(, ) __VA_ARGS__)
#define SETTER(name, Type, ...) (VandrelKindSetter, name, Type __VA_OPT__(, ) __VA_ARGS__)
#define PROPERTY(name, Type, ...) (VandrelKindProperty, name, Type __VA_OPT__(, ) __VA_ARGS__)

// clang-format off

// An entry is either a bare member name or a parenthesised (kind, name, ...) tuple made by one of
// the macros above; VANDREL_IS_PAREN tells them apart.
#define VANDREL_CAT(a, b) VANDREL_CAT_I(a, b)
#define VANDREL_CAT_I(a, b) a##b
#define VANDREL_PROBE_N(x, n, ...) n
#define VANDREL_PROBE(...) VANDREL_PROBE_N(__VA_ARGS__, 0, )
#define VANDREL_IS_PAREN_PROBE(...) ~, 1,
#define VANDREL_IS_PAREN(x) VANDREL_PROBE(VANDREL_IS_PAREN_PROBE x)

#define VANDREL_FIELD_MUT(e) VANDREL_CAT(VANDREL_FIELD_MUT_, VANDREL_IS_PAREN(e))(e)
#define VANDREL_FIELD_MUT_0(e) vandrelVisitor(#e, this->e, ::engine::FieldOptions{});
#define VANDREL_FIELD_MUT_1(e) VANDREL_FIELD_MUT_KIND e
#define VANDREL_FIELD_MUT_KIND(kind, ...) VANDREL_CAT(VANDREL_MUT_, kind)(__VA_ARGS__)

#define VANDREL_FIELD_CONST(e) VANDREL_CAT(VANDREL_FIELD_CONST_, VANDREL_IS_PAREN(e))(e)
#define VANDREL_FIELD_CONST_0(e) vandrelVisitor(#e, this->e, ::engine::FieldOptions{});
#define VANDREL_FIELD_CONST_1(e) VANDREL_FIELD_CONST_KIND e
#define VANDREL_FIELD_CONST_KIND(kind, ...) VANDREL_CAT(VANDREL_CONST_, kind)(__VA_ARGS__)

#define VANDREL_MUT_VandrelKindField(name, ...) \
    vandrelVisitor(#name, this->name, ::engine::FieldOptions{__VA_ARGS__});
#define VANDREL_CONST_VandrelKindField(name, ...) \
    vandrelVisitor(#name, this->name, ::engine::FieldOptions{__VA_ARGS__});

#define VANDREL_MUT_VandrelKindGetter(name, ...)
#define VANDREL_CONST_VandrelKindGetter(name, ...) \
    vandrelVisitor(#name, this->name(), ::engine::FieldOptions{__VA_ARGS__}.Computed());

#define VANDREL_MUT_VandrelKindSetter(name, Type, ...)                                              \
    vandrelVisitor(#name,                                                                         \
                   ::engine::MakeFieldSetter<Type>([this](Type&& vandrelValue) {                   \
                       this->name(std::move(vandrelValue));                                       \
                   }),                                                                            \
                   ::engine::FieldOptions{__VA_ARGS__});
#define VANDREL_CONST_VandrelKindSetter(name, Type, ...)

#define VANDREL_MUT_VandrelKindProperty(name, Type, ...) VANDREL_MUT_VandrelKindSetter(name, Type, __VA_ARGS__)
#define VANDREL_CONST_VandrelKindProperty(name, Type, ...) VANDREL_CONST_VandrelKindGetter(name, __VA_ARGS__)

#define VANDREL_FIELDS_EACH(m, ...) __VA_OPT__(VANDREL_FE_1(m, __VA_ARGS__))
#define VANDREL_FE_1(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_2(m, __VA_ARGS__))
#define VANDREL_FE_2(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_3(m, __VA_ARGS__))
#define VANDREL_FE_3(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_4(m, __VA_ARGS__))
#define VANDREL_FE_4(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_5(m, __VA_ARGS__))
#define VANDREL_FE_5(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_6(m, __VA_ARGS__))
#define VANDREL_FE_6(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_7(m, __VA_ARGS__))
#define VANDREL_FE_7(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_8(m, __VA_ARGS__))
#define VANDREL_FE_8(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_9(m, __VA_ARGS__))
#define VANDREL_FE_9(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_10(m, __VA_ARGS__))
#define VANDREL_FE_10(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_11(m, __VA_ARGS__))
#define VANDREL_FE_11(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_12(m, __VA_ARGS__))
#define VANDREL_FE_12(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_13(m, __VA_ARGS__))
#define VANDREL_FE_13(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_14(m, __VA_ARGS__))
#define VANDREL_FE_14(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_15(m, __VA_ARGS__))
#define VANDREL_FE_15(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_16(m, __VA_ARGS__))
#define VANDREL_FE_16(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_17(m, __VA_ARGS__))
#define VANDREL_FE_17(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_18(m, __VA_ARGS__))
#define VANDREL_FE_18(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_19(m, __VA_ARGS__))
#define VANDREL_FE_19(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_20(m, __VA_ARGS__))
#define VANDREL_FE_20(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_21(m, __VA_ARGS__))
#define VANDREL_FE_21(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_22(m, __VA_ARGS__))
#define VANDREL_FE_22(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_23(m, __VA_ARGS__))
#define VANDREL_FE_23(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_24(m, __VA_ARGS__))
#define VANDREL_FE_24(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_25(m, __VA_ARGS__))
#define VANDREL_FE_25(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_26(m, __VA_ARGS__))
#define VANDREL_FE_26(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_27(m, __VA_ARGS__))
#define VANDREL_FE_27(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_28(m, __VA_ARGS__))
#define VANDREL_FE_28(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_29(m, __VA_ARGS__))
#define VANDREL_FE_29(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_30(m, __VA_ARGS__))
#define VANDREL_FE_30(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_31(m, __VA_ARGS__))
#define VANDREL_FE_31(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_32(m, __VA_ARGS__))
#define VANDREL_FE_32(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_33(m, __VA_ARGS__))
#define VANDREL_FE_33(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_34(m, __VA_ARGS__))
#define VANDREL_FE_34(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_35(m, __VA_ARGS__))
#define VANDREL_FE_35(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_36(m, __VA_ARGS__))
#define VANDREL_FE_36(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_37(m, __VA_ARGS__))
#define VANDREL_FE_37(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_38(m, __VA_ARGS__))
#define VANDREL_FE_38(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_39(m, __VA_ARGS__))
#define VANDREL_FE_39(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_40(m, __VA_ARGS__))
#define VANDREL_FE_40(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_41(m, __VA_ARGS__))
#define VANDREL_FE_41(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_42(m, __VA_ARGS__))
#define VANDREL_FE_42(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_43(m, __VA_ARGS__))
#define VANDREL_FE_43(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_44(m, __VA_ARGS__))
#define VANDREL_FE_44(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_45(m, __VA_ARGS__))
#define VANDREL_FE_45(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_46(m, __VA_ARGS__))
#define VANDREL_FE_46(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_47(m, __VA_ARGS__))
#define VANDREL_FE_47(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_48(m, __VA_ARGS__))
#define VANDREL_FE_48(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_49(m, __VA_ARGS__))
#define VANDREL_FE_49(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_50(m, __VA_ARGS__))
#define VANDREL_FE_50(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_51(m, __VA_ARGS__))
#define VANDREL_FE_51(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_52(m, __VA_ARGS__))
#define VANDREL_FE_52(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_53(m, __VA_ARGS__))
#define VANDREL_FE_53(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_54(m, __VA_ARGS__))
#define VANDREL_FE_54(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_55(m, __VA_ARGS__))
#define VANDREL_FE_55(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_56(m, __VA_ARGS__))
#define VANDREL_FE_56(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_57(m, __VA_ARGS__))
#define VANDREL_FE_57(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_58(m, __VA_ARGS__))
#define VANDREL_FE_58(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_59(m, __VA_ARGS__))
#define VANDREL_FE_59(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_60(m, __VA_ARGS__))
#define VANDREL_FE_60(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_61(m, __VA_ARGS__))
#define VANDREL_FE_61(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_62(m, __VA_ARGS__))
#define VANDREL_FE_62(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_63(m, __VA_ARGS__))
#define VANDREL_FE_63(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_64(m, __VA_ARGS__))
#define VANDREL_FE_64(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_65(m, __VA_ARGS__))
#define VANDREL_FE_65(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_66(m, __VA_ARGS__))
#define VANDREL_FE_66(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_67(m, __VA_ARGS__))
#define VANDREL_FE_67(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_68(m, __VA_ARGS__))
#define VANDREL_FE_68(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_69(m, __VA_ARGS__))
#define VANDREL_FE_69(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_70(m, __VA_ARGS__))
#define VANDREL_FE_70(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_71(m, __VA_ARGS__))
#define VANDREL_FE_71(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_72(m, __VA_ARGS__))
#define VANDREL_FE_72(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_73(m, __VA_ARGS__))
#define VANDREL_FE_73(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_74(m, __VA_ARGS__))
#define VANDREL_FE_74(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_75(m, __VA_ARGS__))
#define VANDREL_FE_75(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_76(m, __VA_ARGS__))
#define VANDREL_FE_76(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_77(m, __VA_ARGS__))
#define VANDREL_FE_77(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_78(m, __VA_ARGS__))
#define VANDREL_FE_78(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_79(m, __VA_ARGS__))
#define VANDREL_FE_79(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_80(m, __VA_ARGS__))
#define VANDREL_FE_80(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_81(m, __VA_ARGS__))
#define VANDREL_FE_81(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_82(m, __VA_ARGS__))
#define VANDREL_FE_82(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_83(m, __VA_ARGS__))
#define VANDREL_FE_83(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_84(m, __VA_ARGS__))
#define VANDREL_FE_84(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_85(m, __VA_ARGS__))
#define VANDREL_FE_85(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_86(m, __VA_ARGS__))
#define VANDREL_FE_86(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_87(m, __VA_ARGS__))
#define VANDREL_FE_87(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_88(m, __VA_ARGS__))
#define VANDREL_FE_88(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_89(m, __VA_ARGS__))
#define VANDREL_FE_89(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_90(m, __VA_ARGS__))
#define VANDREL_FE_90(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_91(m, __VA_ARGS__))
#define VANDREL_FE_91(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_92(m, __VA_ARGS__))
#define VANDREL_FE_92(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_93(m, __VA_ARGS__))
#define VANDREL_FE_93(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_94(m, __VA_ARGS__))
#define VANDREL_FE_94(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_95(m, __VA_ARGS__))
#define VANDREL_FE_95(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_96(m, __VA_ARGS__))
#define VANDREL_FE_96(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_97(m, __VA_ARGS__))
#define VANDREL_FE_97(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_98(m, __VA_ARGS__))
#define VANDREL_FE_98(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_99(m, __VA_ARGS__))
#define VANDREL_FE_99(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_100(m, __VA_ARGS__))
#define VANDREL_FE_100(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_101(m, __VA_ARGS__))
#define VANDREL_FE_101(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_102(m, __VA_ARGS__))
#define VANDREL_FE_102(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_103(m, __VA_ARGS__))
#define VANDREL_FE_103(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_104(m, __VA_ARGS__))
#define VANDREL_FE_104(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_105(m, __VA_ARGS__))
#define VANDREL_FE_105(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_106(m, __VA_ARGS__))
#define VANDREL_FE_106(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_107(m, __VA_ARGS__))
#define VANDREL_FE_107(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_108(m, __VA_ARGS__))
#define VANDREL_FE_108(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_109(m, __VA_ARGS__))
#define VANDREL_FE_109(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_110(m, __VA_ARGS__))
#define VANDREL_FE_110(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_111(m, __VA_ARGS__))
#define VANDREL_FE_111(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_112(m, __VA_ARGS__))
#define VANDREL_FE_112(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_113(m, __VA_ARGS__))
#define VANDREL_FE_113(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_114(m, __VA_ARGS__))
#define VANDREL_FE_114(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_115(m, __VA_ARGS__))
#define VANDREL_FE_115(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_116(m, __VA_ARGS__))
#define VANDREL_FE_116(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_117(m, __VA_ARGS__))
#define VANDREL_FE_117(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_118(m, __VA_ARGS__))
#define VANDREL_FE_118(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_119(m, __VA_ARGS__))
#define VANDREL_FE_119(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_120(m, __VA_ARGS__))
#define VANDREL_FE_120(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_121(m, __VA_ARGS__))
#define VANDREL_FE_121(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_122(m, __VA_ARGS__))
#define VANDREL_FE_122(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_123(m, __VA_ARGS__))
#define VANDREL_FE_123(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_124(m, __VA_ARGS__))
#define VANDREL_FE_124(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_125(m, __VA_ARGS__))
#define VANDREL_FE_125(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_126(m, __VA_ARGS__))
#define VANDREL_FE_126(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_127(m, __VA_ARGS__))
#define VANDREL_FE_127(m, x, ...) m(x) __VA_OPT__(VANDREL_FE_128(m, __VA_ARGS__))
#define VANDREL_FE_128(m, x, ...) m(x) __VA_OPT__(static_assert(false, "FIELDS takes at most 128 entries");)
// clang-format on
