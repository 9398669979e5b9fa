/*
 * Expands the macro list into one static array of key pointers, so a listed name without a
 * constant fails to build.
 */
#include "frame/AllText.h"

#include <array>

namespace {

#define VANDREL_ALLTEXT_LIST(name) AllText::name,
constexpr const char* c_keys[] = {VANDREL_ALLTEXT_KEYS(VANDREL_ALLTEXT_LIST)};
#undef VANDREL_ALLTEXT_LIST

static_assert(std::size(c_keys) == AllText::c_keyCount, "the key list and its count differ");

}  // namespace

std::span<const char* const> AllText::Keys() {
    return c_keys;
}
