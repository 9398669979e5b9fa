/*
 * Classifies C++ types at compile time so that templates can pick a branch for each with if
 * constexpr. The matches are exact: a const-qualified or reference type falls to the false primary
 * template, so callers pass the plain type.
 */
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Type classes the data mappings dispatch on.
namespace engine::data_traits {

// Depends on T, so a static_assert on it fires only when the branch holding it is instantiated.
template <class T>
inline constexpr bool AlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
// Only std::map with std::string keys matches; its comparator and allocator may be anything.
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// std::optional<T> or std::shared_ptr<T>: may hold nothing.
template <class T>
inline constexpr bool IsNullable = IsOptional<T>::value || IsSharedPtr<T>::value;

// Has no Type for other types, so using it on a non-nullable does not compile.
template <class T>
struct NullableInner {};
template <class T>
struct NullableInner<std::optional<T>> {
    using Type = T;
};
template <class T>
struct NullableInner<std::shared_ptr<T>> {
    using Type = T;
};

// Gives a nullable its value, newly made, and returns it.
template <class T>
typename NullableInner<T>::Type& EmplaceNullable(T& nullable) {
    using Inner = typename NullableInner<T>::Type;
    if constexpr (IsOptional<T>::value) {
        return nullable.emplace();
    } else {
        // Points to a new object instead of changing the old one, which other owners may still
        // share.
        nullable = std::make_shared<Inner>();
        return *nullable;
    }
}

}  // namespace engine::data_traits
