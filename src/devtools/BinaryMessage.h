#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

// The developer tests' compact binary layout: fields in order, little-endian, no header. Strings
// and arrays carry a signed 16-bit count first, so at most 32,767 elements or UTF-8 bytes.
class MessageWriter {
public:
    static constexpr std::size_t kMaxCount = 32767;

    void WriteInt8(std::uint8_t value);
    void WriteInt16(std::int16_t value);
    void WriteInt32(std::int32_t value);
    // A longer string or array cannot be carried: the writer fails and writes nothing of it.
    void WriteString(const std::string& value);
    void WriteInt8Array(const std::vector<std::uint8_t>& values);
    void WriteInt16Array(const std::vector<std::int16_t>& values);
    void WriteInt32Array(const std::vector<std::int32_t>& values);
    void WriteStringArray(const std::vector<std::string>& values);

    // The count of an array of records; false, failing the writer, past kMaxCount.
    bool WriteCount(std::size_t n);

    // Every byte written so far, as a new array.
    std::vector<std::uint8_t> GetBuffer() const { return m_Bytes; }
    bool IsOk() const { return m_Ok; }

private:
    std::vector<std::uint8_t> m_Bytes;
    bool m_Ok = true;
};

// The inverse of MessageWriter. Data that ends before a value is complete, or a negative count,
// fails the reader: it reads zeros and empties from then on and does not resynchronise.
class MessageReader {
public:
    explicit MessageReader(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

    std::uint8_t ReadInt8();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::string ReadString();
    std::vector<std::uint8_t> ReadInt8Array();
    std::vector<std::int16_t> ReadInt16Array();
    std::vector<std::int32_t> ReadInt32Array();
    std::vector<std::string> ReadStringArray();
    // The count of an array of records; 0, failing the reader, when negative.
    int ReadCount();

    bool IsOk() const { return m_Ok; }
    // Whether every byte was read.
    bool AtEnd() const { return m_Pos == m_Bytes.size(); }

private:
    bool Take(std::size_t n, const std::uint8_t*& out);
    template <class T, class F>
    std::vector<T> ReadArray(F read);

    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
    bool m_Ok = true;
};

struct HogeMessage {
    std::uint8_t int8Data = 0;
    std::int16_t int16Data = 0;
    std::int32_t int32Data = 0;
    std::string stringData;
    std::vector<std::uint8_t> int8DataArray;
    std::vector<std::int16_t> int16DataArray;
    std::vector<std::int32_t> int32DataArray;
    std::vector<std::string> stringDataArray;

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);
    bool operator==(const HogeMessage&) const = default;
    FIELDS(int8Data, int16Data, int32Data, stringData, int8DataArray, int16DataArray, int32DataArray,
           stringDataArray)
};

// The same fields and layout as HogeMessage.
struct TestInfo : HogeMessage {
    bool operator==(const TestInfo&) const = default;
};

struct TestMessage : HogeMessage {
    HogeMessage hogeData;
    std::vector<HogeMessage> hogeDataArray;

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);
    bool operator==(const TestMessage&) const = default;
    FIELDS_BASE(HogeMessage, hogeData, hogeDataArray)
};
