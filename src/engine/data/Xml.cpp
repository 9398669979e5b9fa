/*
 * Loads XML text into a pugixml tree with one root element of the expected name, and converts
 * element text to booleans, integers and doubles. TextOf gathers an element's text and the Parse
 * functions trim and convert it, answering only true or false. Context::Fail adds the place to a
 * message and keeps it. A result in out counts only when the function returned true.
 */
#include "engine/data/Xml.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace engine::xml_detail {

namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Digits only, after the sign; false on anything else or on overflow of 64 bits.
bool ParseMagnitude(std::string_view digits, std::uint64_t& out) {
    if (digits.empty()) return false;
    // from_chars takes no sign for an unsigned type, so "--5" fails once the caller has removed
    // one sign. The end check refuses "12a", which would otherwise read as 12.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 10);
    return error == std::errc() && end == digits.data() + digits.size();
}

// Climbs from the element to the root, putting each name in front, which gives a path such as
// /root/list/item. The document node is not an element and ends the climb; a null node gives an
// empty path.
std::string PathOf(pugi::xml_node node) {
    std::string path;
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        path.insert(0, std::string("/") + node.name());
    }
    return path;
}

}  // namespace

// Only the first failure is recorded, so later ones cannot hide the cause. The result is false
// every time, which lets a caller return it directly.
bool Context::Fail(pugi::xml_node at, std::string message) {
    if (m_Error.empty()) {
        m_Error = PathOf(at) + " (offset " + std::to_string(at.offset_debug()) + "): " + message;
    }
    return false;
}

// Joins the direct text and CDATA children only: <a>x<b>y</b>z</a> gives "xz".
std::string TextOf(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// Reads the sign apart from the digits, so the full 64-bit range fits in an unsigned magnitude.
// min must be zero or below and max zero or above.
bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    if (!ParseMagnitude(text, magnitude)) return false;
    if (negative) {
        // Adding 1 before negating avoids overflow, as the lowest 64-bit value has no positive
        // counterpart. With min -128 the limit is 127 + 1 = 128.
        if (magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) return false;
        // Negates in two steps for the same reason: magnitude 128 gives -127 - 1 = -128. Zero is
        // handled apart because magnitude - 1 would wrap.
        out = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    if (!ParseMagnitude(text, magnitude)) return false;
    // "-0" is the only negative text an unsigned member takes.
    if (magnitude > max || (negative && magnitude != 0)) return false;
    out = magnitude;
    return true;
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Digits, a point, an exponent: from_chars would also take "inf" and "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.' ||
                          text.front() == '-'))
        return false;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // "-inf" passes the first-character test above, so the finite check is what refuses it. A
    // literal too large for a double, such as 1e999, fails through error.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool LoadDocument(pugi::xml_document& document, std::string_view text, std::string_view rootName,
                  std::string& error) {
    // Whitespace-only text is kept: an element's text is taken as written. Fragment mode keeps text
    // outside the root element, which the default mode drops silently, so it can be refused.
    pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment);
    if (!result) {
        error = std::string("XML is not well-formed: ") + result.description() + " at offset " +
                std::to_string(result.offset);
        return false;
    }
    // Whitespace around the root is present as text nodes because of parse_ws_pcdata, so blank
    // text is let through. CDATA is refused here even when blank.
    int elements = 0;
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        bool stray = child.type() == pugi::node_cdata ||
                     (child.type() == pugi::node_pcdata && !Trim(child.value()).empty());
        if (child.type() == pugi::node_element) ++elements;
        if (stray || elements > 1) {
            error = "XML is not well-formed: content outside the root element at offset " +
                    std::to_string(child.offset_debug());
            return false;
        }
    }
    pugi::xml_node root = document.document_element();
    // Fragment mode also accepts input without any element, such as an empty text, so this has to
    // be tested separately.
    if (!root) {
        error = "XML is not well-formed: no root element";
        return false;
    }
    if (std::string_view(root.name()) != rootName) {
        error =
            "root element is <" + std::string(root.name()) + ">, expected <" + std::string(rootName) + ">";
        return false;
    }
    return true;
}

}  // namespace engine::xml_detail
