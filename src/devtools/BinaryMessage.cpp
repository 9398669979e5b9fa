/*
 * Turns messages into a flat run of bytes and back. The array functions handle a count and then
 * pass each element through the single-value functions, so byte order is settled there. Both sides
 * keep a failure flag that is never reset instead of throwing, so a caller can check IsOk once at
 * the end. The bytes carry no tags or types, so each Serialize and its Deserialize must handle the
 * same fields in the same order.
 */
#include "devtools/BinaryMessage.h"

void MessageWriter::WriteInt8(std::uint8_t value) {
    m_Bytes.push_back(value);
}

// Works on the unsigned bit pattern, low byte first: -2 is 0xFFFE and goes out as FE FF.
void MessageWriter::WriteInt16(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    m_Bytes.push_back(static_cast<std::uint8_t>(u & 0xff));
    m_Bytes.push_back(static_cast<std::uint8_t>(u >> 8));
}

void MessageWriter::WriteInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_Bytes.push_back(static_cast<std::uint8_t>((u >> shift) & 0xff));
}

// A failed writer still appends the values that follow, so its buffer is usable only while IsOk
// holds. Without the limit, the cast below would turn 32,768 into -32,768, which ReadCount
// refuses.
bool MessageWriter::WriteCount(std::size_t n) {
    if (n > kMaxCount) {
        m_Ok = false;
        return false;
    }
    WriteInt16(static_cast<std::int16_t>(n));
    return true;
}

void MessageWriter::WriteString(const std::string& value) {
    if (!WriteCount(value.size())) return;
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void MessageWriter::WriteInt8Array(const std::vector<std::uint8_t>& values) {
    if (!WriteCount(values.size())) return;
    for (std::uint8_t v : values) WriteInt8(v);
}

void MessageWriter::WriteInt16Array(const std::vector<std::int16_t>& values) {
    if (!WriteCount(values.size())) return;
    for (std::int16_t v : values) WriteInt16(v);
}

void MessageWriter::WriteInt32Array(const std::vector<std::int32_t>& values) {
    if (!WriteCount(values.size())) return;
    for (std::int32_t v : values) WriteInt32(v);
}

void MessageWriter::WriteStringArray(const std::vector<std::string>& values) {
    if (!WriteCount(values.size())) return;
    for (const std::string& v : values) WriteString(v);
}

// All reads advance through here, and m_Pos never passes the size, so the subtraction cannot wrap.
// On failure the position stays put. `out` points into m_Bytes and is not a copy.
bool MessageReader::Take(std::size_t n, const std::uint8_t*& out) {
    if (!m_Ok || m_Bytes.size() - m_Pos < n) {
        m_Ok = false;
        return false;
    }
    out = m_Bytes.data() + m_Pos;
    m_Pos += n;
    return true;
}

std::uint8_t MessageReader::ReadInt8() {
    const std::uint8_t* p = nullptr;
    return Take(1, p) ? p[0] : 0;
}

std::int16_t MessageReader::ReadInt16() {
    const std::uint8_t* p = nullptr;
    if (!Take(2, p)) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::int32_t MessageReader::ReadInt32() {
    const std::uint8_t* p = nullptr;
    if (!Take(4, p)) return 0;
    std::uint32_t u = 0;
    // Starts from the last, highest byte: 04 03 02 01 gives 0x01020304.
    for (int i = 3; i >= 0; --i) u = (u << 8) | p[i];
    return static_cast<std::int32_t>(u);
}

int MessageReader::ReadCount() {
    const int n = ReadInt16();
    if (n < 0) m_Ok = false;
    return m_Ok ? n : 0;
}

std::string MessageReader::ReadString() {
    const int n = ReadCount();
    const std::uint8_t* p = nullptr;
    // A count that failed also arrives here as 0, so an empty result alone does not tell failure
    // from an empty string.
    if (n == 0 || !Take(static_cast<std::size_t>(n), p)) return {};
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
}

template <class T, class F>
std::vector<T> MessageReader::ReadArray(F read) {
    const int n = ReadCount();
    std::vector<T> out;
    // Each element takes at least one byte: a count past the data fails before anything is made.
    if (n > 0 && m_Bytes.size() - m_Pos < static_cast<std::size_t>(n)) {
        m_Ok = false;
        return out;
    }
    out.reserve(static_cast<std::size_t>(n));
    // The check above is only a lower bound: three 32-bit values claimed with four bytes left pass
    // it, then the second read fails, the loop stops and the partial list is dropped.
    for (int i = 0; i < n && m_Ok; ++i) out.push_back(read());
    if (!m_Ok) out.clear();
    return out;
}

std::vector<std::uint8_t> MessageReader::ReadInt8Array() {
    return ReadArray<std::uint8_t>([this] { return ReadInt8(); });
}

std::vector<std::int16_t> MessageReader::ReadInt16Array() {
    return ReadArray<std::int16_t>([this] { return ReadInt16(); });
}

std::vector<std::int32_t> MessageReader::ReadInt32Array() {
    return ReadArray<std::int32_t>([this] { return ReadInt32(); });
}

std::vector<std::string> MessageReader::ReadStringArray() {
    return ReadArray<std::string>([this] { return ReadString(); });
}

// An empty message takes 17 bytes: 7 for the three numbers and 2 for each of the five counts.
void HogeMessage::Serialize(MessageWriter& writer) const {
    writer.WriteInt8(int8Data);
    writer.WriteInt16(int16Data);
    writer.WriteInt32(int32Data);
    writer.WriteString(stringData);
    writer.WriteInt8Array(int8DataArray);
    writer.WriteInt16Array(int16DataArray);
    writer.WriteInt32Array(int32DataArray);
    writer.WriteStringArray(stringDataArray);
}

void HogeMessage::Deserialize(MessageReader& reader) {
    int8Data = reader.ReadInt8();
    int16Data = reader.ReadInt16();
    int32Data = reader.ReadInt32();
    stringData = reader.ReadString();
    int8DataArray = reader.ReadInt8Array();
    int16DataArray = reader.ReadInt16Array();
    int32DataArray = reader.ReadInt32Array();
    stringDataArray = reader.ReadStringArray();
}

void TestMessage::Serialize(MessageWriter& writer) const {
    // Qualified, because the plain name would call this function again.
    HogeMessage::Serialize(writer);
    hogeData.Serialize(writer);
    if (!writer.WriteCount(hogeDataArray.size())) return;
    for (const HogeMessage& hoge : hogeDataArray) hoge.Serialize(writer);
}

void TestMessage::Deserialize(MessageReader& reader) {
    HogeMessage::Deserialize(reader);
    hogeData = HogeMessage();
    hogeData.Deserialize(reader);
    hogeDataArray.clear();
    const int n = reader.ReadCount();
    // Unlike ReadArray, this keeps what was read before a failure, including the record it broke
    // in, so check IsOk before using the list.
    for (int i = 0; i < n && reader.IsOk(); ++i) {
        HogeMessage hoge;
        hoge.Deserialize(reader);
        hogeDataArray.push_back(std::move(hoge));
    }
}
