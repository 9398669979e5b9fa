/*
 * Tests the Rijndael cipher with 32-byte blocks. ReadVectors parses a text file into records, and
 * the first test runs each record in both directions, as a single block or in CBC mode. The other
 * tests cover which key lengths are accepted and how CBC treats data and IVs of the wrong size.
 */
#include "engine/crypto/Rijndael.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Rijndael;
using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    // Takes two digits at a time. An empty string gives no bytes, and an odd last digit is left
    // out because the loop needs a full pair.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

struct Vector {
    // Counts from 1, so that a failure can name the line in the vector file.
    int line = 0;
    std::string mode;
    Bytes key, iv, plain, cipher;
};

// One vector a line as "name=value" fields; "#" starts a comment line.
std::vector<Vector> ReadVectors() {
    std::ifstream in(std::string(VANDREL_TESTDATA_DIR) + "/rijndael256/vectors.txt");
    std::vector<Vector> vectors;
    std::string line;
    // The counter also advances on skipped lines, because continue still runs the loop's
    // increment. It therefore matches the real line numbers. If the file does not open, the loop
    // body does not run and the result is empty.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        Vector v;
        v.line = number;
        std::istringstream fields(line);
        std::string field;
        while (fields >> field) {
            auto eq = field.find('=');
            std::string name = field.substr(0, eq);
            std::string value = field.substr(eq + 1);
            if (name == "mode") v.mode = value;
            if (name == "key") v.key = FromHex(value);
            // A dash means that the vector has no IV, and the field stays empty.
            if (name == "iv" && value != "-") v.iv = FromHex(value);
            if (name == "plain") v.plain = FromHex(value);
            if (name == "cipher") v.cipher = FromHex(value);
        }
        vectors.push_back(v);
    }
    return vectors;
}

std::span<const std::uint8_t, Rijndael::kBlockSize> Block(const Bytes& b) {
    // Refers to the vector's own storage without copying. The vector must hold at least kBlockSize
    // bytes and outlive the span.
    return std::span<const std::uint8_t, Rijndael::kBlockSize>(b.data(), Rijndael::kBlockSize);
}

TEST(RijndaelTest, KnownAnswerVectors) {
    auto vectors = ReadVectors();
    int ecb = 0, cbc = 0;
    for (const Vector& v : vectors) {
        SCOPED_TRACE("vectors.txt line " + std::to_string(v.line));
        auto cipher = Rijndael::Create(v.key);
        ASSERT_TRUE(cipher);
        if (v.mode == "ecb") {
            ++ecb;
            ASSERT_EQ(v.plain.size(), Rijndael::kBlockSize);
            Bytes out(Rijndael::kBlockSize);
            cipher->EncryptBlock(Block(v.plain), std::span<std::uint8_t, Rijndael::kBlockSize>(out));
            EXPECT_EQ(out, v.cipher);
            // Decrypts the vector's ciphertext, not the output of the step above, so each
            // direction is checked on its own.
            cipher->DecryptBlock(Block(v.cipher), std::span<std::uint8_t, Rijndael::kBlockSize>(out));
            EXPECT_EQ(out, v.plain);
        } else {
            ASSERT_EQ(v.mode, "cbc");
            ++cbc;
            Bytes padded = v.plain;
            // Rounds the length up to whole blocks and fills with zeros: 33 becomes (33 + 31) / 32
            // * 32 = 64, while 32 stays 32.
            padded.resize((padded.size() + 31) / 32 * 32, 0);
            // CBC works in place, so the padded text is kept aside for comparison. Decryption
            // returns it with the zeros still attached.
            Bytes data = padded;
            ASSERT_TRUE(cipher->EncryptCbc(v.iv, data));
            EXPECT_EQ(data, v.cipher);
            ASSERT_TRUE(cipher->DecryptCbc(v.iv, data));
            EXPECT_EQ(data, padded);
        }
    }
    // Guards against a vector file that silently failed to open or parse.
    EXPECT_EQ(ecb, 6);
    EXPECT_EQ(cbc, 7);
}

TEST(RijndaelTest, KeySizes) {
    // Includes lengths just beside accepted ones: 15 next to 16, and 31 and 33 around 32.
    for (std::size_t size : {0u, 15u, 20u, 31u, 33u, 64u}) {
        EXPECT_FALSE(Rijndael::Create(Bytes(size, 1))) << size;
    }
    // No reference vectors for the shorter keys: they must at least round-trip and differ from
    // one another.
    Bytes plain(64);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    Bytes iv(32, 0x5a);
    std::vector<Bytes> ciphers;
    for (std::size_t size : {16u, 24u, 32u}) {
        Bytes key(size);
        // The shorter keys are prefixes of the longer ones, so different ciphertexts show that the
        // added key bytes have an effect.
        for (std::size_t i = 0; i < size; ++i) key[i] = static_cast<std::uint8_t>(i);
        auto cipher = Rijndael::Create(key);
        ASSERT_TRUE(cipher) << size;
        Bytes data = plain;
        ASSERT_TRUE(cipher->EncryptCbc(iv, data));
        ciphers.push_back(data);
        ASSERT_TRUE(cipher->DecryptCbc(iv, data));
        EXPECT_EQ(data, plain) << size;
    }
    EXPECT_NE(ciphers[0], ciphers[1]);
    EXPECT_NE(ciphers[1], ciphers[2]);
}

TEST(RijndaelTest, CbcRefusesPartialBlocksAndBadIv) {
    auto cipher = Rijndael::Create(Bytes(32, 0));
    ASSERT_TRUE(cipher);
    // The first three rows pair a full IV with data that is not whole blocks; the last three pair
    // one whole block with an IV of the wrong length.
    struct Case {
        std::size_t ivSize, dataSize;
    } cases[] = {{32, 1}, {32, 31}, {32, 33}, {16, 32}, {0, 32}, {33, 32}};
    for (const Case& c : cases) {
        Bytes data(c.dataSize, 0xab);
        Bytes iv(c.ivSize, 0);
        EXPECT_FALSE(cipher->EncryptCbc(iv, data)) << c.ivSize << "/" << c.dataSize;
        EXPECT_FALSE(cipher->DecryptCbc(iv, data)) << c.ivSize << "/" << c.dataSize;
        // A refused call leaves the data untouched, so sizes have to be checked before the first
        // block is written.
        EXPECT_EQ(data, Bytes(c.dataSize, 0xab));
    }
    // Zero bytes count as whole blocks, so the call succeeds and has nothing to change.
    Bytes empty;
    EXPECT_TRUE(cipher->EncryptCbc(Bytes(32, 0), empty));
    EXPECT_TRUE(empty.empty());
}

}  // namespace
