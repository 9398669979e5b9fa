/*
 * Fills a typed target from JSON by pushing a stream of events (scalars, keys, starts and ends)
 * through one Reader, which keeps a stack of open objects and arrays. ReadText gets the events
 * from nlohmann's SAX parser through SaxAdapter, and ReadNode replays them from a tree through
 * WalkNode, so both share the same conversion rules and messages. Each key or array element yields
 * a Slot, a target plus its TypeOps, and the value that follows is written through it. The first
 * failure is kept and makes every later event return false, which stops the source.
 */
#include "engine/data/JsonReader.h"

#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace engine::json_detail {

bool Reader::Null() {
    // No kind is set, so a default Scalar has to mean null.
    Scalar value;
    return Value(value);
}

bool Reader::Bool(bool v) {
    Scalar value;
    value.kind = eScalarKind::Bool;
    value.boolValue = v;
    return Value(value);
}

bool Reader::Int(std::int64_t v) {
    Scalar value;
    value.kind = eScalarKind::Int;
    value.intValue = v;
    return Value(value);
}

bool Reader::UInt(std::uint64_t v) {
    Scalar value;
    value.kind = eScalarKind::UInt;
    value.uintValue = v;
    return Value(value);
}

bool Reader::Float(double v) {
    Scalar value;
    value.kind = eScalarKind::Float;
    value.floatValue = v;
    return Value(value);
}

bool Reader::String(std::string& v) {
    Scalar value;
    value.kind = eScalarKind::String;
    // Only a pointer is stored, so the string must outlive the call. FailConvert quotes the text
    // after a failed conversion, so a conversion that reports an error must leave it intact.
    value.text = &v;
    return Value(value);
}

bool Reader::Value(Scalar& value) {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) return true;
    Slot slot;
    if (!TakeSlot(slot)) return false;
    // An empty slot means that nothing wants this value, for example after a key without an entry.
    if (slot.ops == nullptr) return true;
    eConvert result = slot.ops->scalar(slot.target, value);
    if (result != eConvert::Ok) return FailConvert(result, *slot.ops, value);
    return AfterValue();
}

bool Reader::StartObject() {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) {
        ++m_SkipDepth;
        return true;
    }
    Slot slot;
    if (!TakeSlot(slot)) return false;
    if (slot.ops == nullptr) {
        // The depth counts open containers inside an ignored value. For an unknown key holding
        // {"a":[1]} it goes to 1 at the brace and 2 at the bracket, the 1 is ignored, and the two
        // ends bring it back to 0.
        m_SkipDepth = 1;
        return true;
    }
    // On success a frame must have been pushed through PushObject, because EndObject pops one
    // unconditionally.
    if (!slot.ops->startObject(slot.target, *this))
        return Fail(std::string("expected ") + slot.ops->expected + ", found an object");
    return true;
}

bool Reader::Key(std::string_view key) {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) return true;
    Frame& frame = m_Frames.back();
    frame.name = {};
    // Clearing the slot first makes an unmatched key harmless: unless the key handler calls Expect
    // or ExpectSetter, the next value finds no ops and is skipped.
    m_Next = Slot{};
    frame.key(frame.target, key, frame.count, *this);
    return true;
}

bool Reader::EndObject() {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) {
        if (--m_SkipDepth > 0) return true;
        return AfterValue();
    }
    // The pop comes before AfterValue so that the parent frame is on top, since that is where a
    // setter waiting for this object is held.
    m_Frames.pop_back();
    return AfterValue();
}

bool Reader::StartArray() {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) {
        ++m_SkipDepth;
        return true;
    }
    Slot slot;
    if (!TakeSlot(slot)) return false;
    if (slot.ops == nullptr) {
        m_SkipDepth = 1;
        return true;
    }
    if (!slot.ops->startArray(slot.target, *this))
        return Fail(std::string("expected ") + slot.ops->expected + ", found an array");
    return true;
}

bool Reader::EndArray() {
    if (m_Failed) return false;
    if (m_SkipDepth > 0) {
        if (--m_SkipDepth > 0) return true;
        return AfterValue();
    }
    Frame& frame = m_Frames.back();
    // Copied because the frame is popped before the count is reported. Popping first also makes
    // the error path name the array itself and not its last element.
    std::size_t count = frame.count;
    std::size_t expected = 0;
    bool filled = frame.finish == nullptr || frame.finish(frame.target, count, expected);
    m_Frames.pop_back();
    if (!filled)
        return Fail("expected " + std::to_string(expected) + " elements, found " + std::to_string(count));
    return AfterValue();
}

void Reader::ParseError(std::string message) {
    if (m_Failed) return;
    m_Failed = true;
    m_Error = std::move(message);
}

void Reader::PushObject(void* target, KeyFn key) {
    Frame frame;
    frame.target = target;
    frame.key = key;
    m_Frames.push_back(std::move(frame));
}

void Reader::PushArray(void* target, ElementFn element, FinishFn finish) {
    Frame frame;
    frame.kind = eFrame::Array;
    frame.target = target;
    frame.element = element;
    frame.finish = finish;
    m_Frames.push_back(std::move(frame));
}

void Reader::Expect(Slot slot, std::string_view name) {
    m_Next = slot;
    m_Frames.back().name = name;
}

void Reader::ExpectSetter(std::unique_ptr<PendingSetter> setter, const TypeOps* ops, std::string_view name) {
    Frame& frame = m_Frames.back();
    // The target is fetched before the setter is moved into the frame; the pointer would be null
    // afterwards. The frame then owns the setter until the value is complete.
    m_Next = Slot{setter->Target(), ops};
    frame.name = name;
    frame.setter = std::move(setter);
}

// Finds where the next value goes: the root, the next array element, or whatever the last key
// announced. It uses up that destination, so call it once per value.
bool Reader::TakeSlot(Slot& slot) {
    if (m_Frames.empty()) {
        // The parser delivers exactly one top-level value.
        slot = m_RootTaken ? Slot{} : m_Root;
        m_RootTaken = true;
        return true;
    }
    Frame& frame = m_Frames.back();
    if (frame.kind == eFrame::Array) {
        // The count is raised before the element is requested, so Path can report the current
        // index as count - 1, even when the element is refused.
        std::size_t index = frame.count++;
        if (!frame.element(frame.target, index, slot)) return Fail("more elements than the array holds");
        return true;
    }
    slot = m_Next;
    m_Next = Slot{};
    return true;
}

// Runs a waiting setter once its value is complete. While a nested container is being read, its
// own frame is on top, so the end of an inner value does not trigger the setter early.
bool Reader::AfterValue() {
    if (!m_Frames.empty() && m_Frames.back().setter) {
        // Moved out of the frame before the call, so the setter runs once and is not applied again
        // by the next key's value.
        std::unique_ptr<PendingSetter> setter = std::move(m_Frames.back().setter);
        setter->Apply();
    }
    return true;
}

// Builds the location from the outermost frame inwards. An object at key items, an array with
// count 3 and an object at key id give items[2].id.
std::string Reader::Path() const {
    std::string path;
    for (const Frame& frame : m_Frames) {
        if (frame.kind == eFrame::Array) {
            // No element has been started yet, so there is no index to show.
            if (frame.count == 0) continue;
            path += '[';
            path += std::to_string(frame.count - 1);
            path += ']';
        } else if (!frame.name.empty()) {
            if (!path.empty()) path += '.';
            path += frame.name;
        }
    }
    return path;
}

bool Reader::Fail(std::string_view message) {
    std::string path = Path();
    m_Failed = true;
    m_Error = path.empty() ? std::string(message) : path + ": " + std::string(message);
    return false;
}

bool Reader::FailConvert(eConvert result, const TypeOps& ops, const Scalar& value) {
    std::string found;
    switch (value.kind) {
        case eScalarKind::Null:
            found = "null";
            break;
        case eScalarKind::Bool:
            found = value.boolValue ? "true" : "false";
            break;
        case eScalarKind::Int:
            found = std::to_string(value.intValue);
            break;
        case eScalarKind::UInt:
            found = std::to_string(value.uintValue);
            break;
        case eScalarKind::Float: {
            // The shortest form that reads back to the same double needs at most 24 characters, so
            // the buffer suffices. to_chars adds no terminator, hence the assignment by range.
            char buffer[32];
            auto end = std::to_chars(buffer, buffer + sizeof(buffer), value.floatValue).ptr;
            found.assign(buffer, end);
            break;
        }
        case eScalarKind::String: {
            // Keeps messages short: a string of 45 bytes is shown as its first 40 followed by an
            // ellipsis.
            constexpr std::size_t MaxShown = 40;
            const std::string& text = *value.text;
            found = '"' + text.substr(0, MaxShown) + (text.size() > MaxShown ? "...\"" : "\"");
            break;
        }
    }
    switch (result) {
        case eConvert::OutOfRange:
            return Fail(found + " is out of range");
        case eConvert::BadText:
            return Fail(found + " is not " + ops.expected);
        default:
            return Fail(std::string("expected ") + ops.expected + ", found " + found);
    }
}

namespace {

// nlohmann's SAX interface in front of the reader.
class SaxAdapter {
public:
    explicit SaxAdapter(Reader& reader) : m_Reader(reader) {}

    bool null() { return m_Reader.Null(); }
    bool boolean(bool value) { return m_Reader.Bool(value); }
    bool number_integer(std::int64_t value) { return m_Reader.Int(value); }
    bool number_unsigned(std::uint64_t value) { return m_Reader.UInt(value); }
    bool number_float(double value, const std::string&) { return m_Reader.Float(value); }
    bool string(std::string& value) { return m_Reader.String(value); }
    // The SAX interface requires this handler; returning false stops the parse.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return m_Reader.StartObject(); }
    bool key(std::string& key) { return m_Reader.Key(key); }
    bool end_object() { return m_Reader.EndObject(); }
    bool start_array(std::size_t) { return m_Reader.StartArray(); }
    bool end_array() { return m_Reader.EndArray(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        m_Reader.ParseError(error.what());
        return false;
    }

private:
    Reader& m_Reader;
};

// Feeds a parsed tree to the reader as if it were being parsed. Iterative, so a deeply nested
// tree cannot exhaust the stack.
bool WalkNode(const JsonNode& root, Reader& reader) {
    using Json = JsonNode;
    struct Level {
        const Json* node;
        typename Json::const_iterator next;
    };
    std::string text;
    auto scalar = [&](const Json& node) -> bool {
        switch (node.type()) {
            case nlohmann::json::value_t::null:
                return reader.Null();
            case nlohmann::json::value_t::boolean:
                return reader.Bool(node.get<bool>());
            case nlohmann::json::value_t::number_integer:
                return reader.Int(node.get<std::int64_t>());
            case nlohmann::json::value_t::number_unsigned:
                return reader.UInt(node.get<std::uint64_t>());
            case nlohmann::json::value_t::number_float:
                return reader.Float(node.get<double>());
            case nlohmann::json::value_t::string:
                // The reader takes a mutable string while the tree is const, so it gets a copy in
                // a buffer reused across strings.
                text = node.get_ref<const std::string&>();
                return reader.String(text);
            default:
                // Binary values and discarded trees never come from JSON text.
                reader.ParseError("value that JSON cannot hold");
                return false;
        }
    };
    std::vector<Level> stack;
    // Containers are opened and put on the stack for the loop below; scalars are delivered at
    // once, so a scalar root leaves the stack empty.
    auto enter = [&](const Json& node) -> bool {
        if (node.is_object()) {
            if (!reader.StartObject()) return false;
            stack.push_back(Level{&node, node.cbegin()});
            return true;
        }
        if (node.is_array()) {
            if (!reader.StartArray()) return false;
            stack.push_back(Level{&node, node.cbegin()});
            return true;
        }
        return scalar(node);
    };
    if (!enter(root)) return false;
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.node->cend()) {
            // Read before the pop, which destroys the level.
            bool object = level.node->is_object();
            stack.pop_back();
            if (!(object ? reader.EndObject() : reader.EndArray())) return false;
            continue;
        }
        // Advanced before entering the child, since enter may push and reallocate the stack,
        // leaving the level reference dangling.
        auto it = level.next++;
        // The object test must come first, as key() throws on an array iterator.
        if (level.node->is_object() && !reader.Key(it.key())) return false;
        if (!enter(*it)) return false;
    }
    return !reader.Failed();
}

}  // namespace

// On failure the target may already be partly filled, so the caller should discard it, as
// FromJsonText does.
bool ReadText(std::string_view text, Slot root, std::string& error) {
    Reader reader(root);
    SaxAdapter adapter(reader);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &adapter);
    } catch (const std::exception& e) {
        // Covers exceptions thrown by conversions and setters as well as by the parser. An error
        // recorded earlier is kept.
        reader.ParseError(e.what());
    }
    if (ok && !reader.Failed()) return true;
    // The general message is for a parse that stopped without the reader noting a reason, as when
    // binary() refuses a value.
    error = reader.Failed() ? reader.Error() : std::string("JSON text could not be read");
    return false;
}

bool ReadNode(const JsonNode& node, Slot root, std::string& error) {
    Reader reader(root);
    bool ok = false;
    try {
        ok = WalkNode(node, reader);
    } catch (const std::exception& e) {
        reader.ParseError(e.what());
    }
    if (ok && !reader.Failed()) return true;
    error = reader.Failed() ? reader.Error() : std::string("JSON tree could not be read");
    return false;
}

}  // namespace engine::json_detail
