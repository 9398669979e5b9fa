/*
 * Ciphers 32-byte blocks by table lookup, with byte substitution and column mixing merged into
 * 32-bit tables at compile time. Create expands the key once into two schedules, the second
 * reordered and transformed so that decryption can run the same round layout as encryption. The
 * CBC methods chain the single-block methods over a buffer in place and change nothing in the
 * object.
 */
#include "engine/crypto/Rijndael.h"

#include <algorithm>

namespace engine {

namespace {

using u8 = std::uint8_t;
using u32 = std::uint32_t;

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr u8 XTime(u8 a) {
    // The cast drops the bit shifted out and 0x1b stands in for it: 0x40 gives 0x80, while 0x80
    // gives 0x1b.
    return static_cast<u8>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

// Shift-and-add multiplication with XOR as the addition: for b = 3 the result is a ^ XTime(a).
constexpr u8 Mul(u8 a, u8 b) {
    u8 product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

// Needs bits from 1 to 31, as 0 would shift by the full 32, which is undefined. BuildTables
// therefore treats row 0 apart.
constexpr u32 RotL(u32 w, int bits) {
    return (w << bits) | (w >> (32 - bits));
}

// Column words hold row 0 in the low byte, so a block loads as four little-endian words per column.
constexpr u32 Column(u8 r0, u8 r1, u8 r2, u8 r3) {
    return static_cast<u32>(r0) | static_cast<u32>(r1) << 8 | static_cast<u32>(r2) << 16 |
           static_cast<u32>(r3) << 24;
}

struct Tables {
    u8 sbox[256]{};
    u8 invSbox[256]{};
    // SubBytes with MixColumns (and their inverses) for a byte in row k of a column.
    u32 enc[4][256]{};
    u32 dec[4][256]{};
};

constexpr Tables BuildTables() {
    Tables t;
    // Powers of the generator 3 give every non-zero element, and with them the inverses.
    u8 power[255]{};
    u8 log[256]{};
    u8 p = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = p;
        log[p] = static_cast<u8>(i);
        // p ^ XTime(p) is p times 3, so the powers run 1, 3, 5, 15 and so on.
        p = static_cast<u8>(p ^ XTime(p));
    }
    for (int x = 0; x < 256; ++x) {
        // The inverse of 3^k is 3^(255 - k). The modulo is for x = 1, whose log 0 would otherwise
        // index one past the end; 0 has no inverse and stays 0.
        u8 inv = x == 0 ? 0 : power[(255 - log[x]) % 255];
        u8 s = inv;
        // XORs the inverse with its four left rotations: x = 1 gives 0x1f here, then 0x7c after
        // the constant.
        for (int shift = 1; shift <= 4; ++shift) s ^= static_cast<u8>((inv << shift) | (inv >> (8 - shift)));
        s ^= 0x63;
        t.sbox[x] = s;
        t.invSbox[s] = static_cast<u8>(x);
    }
    // A separate loop, because invSbox is filled out of order and is complete only once the first
    // loop ends.
    for (int x = 0; x < 256; ++x) {
        u8 s = t.sbox[x];
        u8 is = t.invSbox[x];
        u32 e = Column(Mul(s, 2), s, s, Mul(s, 3));
        u32 d = Column(Mul(is, 0x0e), Mul(is, 0x09), Mul(is, 0x0d), Mul(is, 0x0b));
        for (int k = 0; k < 4; ++k) {
            // Each row of the mixing matrix is the one before it rotated, so the other rows reuse
            // the row 0 word turned by k bytes.
            t.enc[k][x] = k == 0 ? e : RotL(e, 8 * k);
            t.dec[k][x] = k == 0 ? d : RotL(d, 8 * k);
        }
    }
    return t;
}

constexpr Tables kT = BuildTables();

inline u32 Load(const u8* p) {
    return Column(p[0], p[1], p[2], p[3]);
}

inline void Store(u32 w, u8* p) {
    p[0] = static_cast<u8>(w);
    p[1] = static_cast<u8>(w >> 8);
    p[2] = static_cast<u8>(w >> 16);
    p[3] = static_cast<u8>(w >> 24);
}

inline u8 Byte(u32 w, int row) {
    return static_cast<u8>(w >> (8 * row));
}

u32 SubWord(u32 w) {
    return Column(kT.sbox[Byte(w, 0)], kT.sbox[Byte(w, 1)], kT.sbox[Byte(w, 2)], kT.sbox[Byte(w, 3)]);
}

// The dec tables apply invSbox before mixing; passing each byte through sbox first cancels that
// and leaves the inverse mix alone.
u32 InvMixColumn(u32 w) {
    return kT.dec[0][kT.sbox[Byte(w, 0)]] ^ kT.dec[1][kT.sbox[Byte(w, 1)]] ^ kT.dec[2][kT.sbox[Byte(w, 2)]] ^
           kT.dec[3][kT.sbox[Byte(w, 3)]];
}

// ShiftRows offsets of rows 1, 2 and 3 for an eight-column block.
constexpr int kShift1 = 1;
// Rows 2 and 3 move by 3 and 4 columns with this block size, not by 2 and 3 as in AES.
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;

// One full round over the eight columns, written out so the compiler keeps the state in registers.
inline u32 EncColumn(const u32* s, int c, u32 k) {
    return kT.enc[0][Byte(s[c], 0)] ^ kT.enc[1][Byte(s[(c + kShift1) & 7], 1)] ^
           kT.enc[2][Byte(s[(c + kShift2) & 7], 2)] ^ kT.enc[3][Byte(s[(c + kShift3) & 7], 3)] ^ k;
}

inline u32 DecColumn(const u32* s, int c, u32 k) {
    // Shifts the opposite way to EncColumn. Adding 8 keeps the index from going negative: for
    // column 0, row 1 comes from column 7.
    return kT.dec[0][Byte(s[c], 0)] ^ kT.dec[1][Byte(s[(c + 8 - kShift1) & 7], 1)] ^
           kT.dec[2][Byte(s[(c + 8 - kShift2) & 7], 2)] ^ kT.dec[3][Byte(s[(c + 8 - kShift3) & 7], 3)] ^ k;
}

// s and t must not overlap, since each output column reads four input columns.
inline void EncRound(const u32* s, u32* t, const u32* rk) {
    t[0] = EncColumn(s, 0, rk[0]);
    t[1] = EncColumn(s, 1, rk[1]);
    t[2] = EncColumn(s, 2, rk[2]);
    t[3] = EncColumn(s, 3, rk[3]);
    t[4] = EncColumn(s, 4, rk[4]);
    t[5] = EncColumn(s, 5, rk[5]);
    t[6] = EncColumn(s, 6, rk[6]);
    t[7] = EncColumn(s, 7, rk[7]);
}

inline void DecRound(const u32* s, u32* t, const u32* rk) {
    t[0] = DecColumn(s, 0, rk[0]);
    t[1] = DecColumn(s, 1, rk[1]);
    t[2] = DecColumn(s, 2, rk[2]);
    t[3] = DecColumn(s, 3, rk[3]);
    t[4] = DecColumn(s, 4, rk[4]);
    t[5] = DecColumn(s, 5, rk[5]);
    t[6] = DecColumn(s, 6, rk[6]);
    t[7] = DecColumn(s, 7, rk[7]);
}

}  // namespace

std::optional<Rijndael> Rijndael::Create(std::span<const std::uint8_t> key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return std::nullopt;
    Rijndael r;
    const int nk = static_cast<int>(key.size() / 4);
    RoundKeys& w = r.m_encryptKeys;
    for (int i = 0; i < nk; ++i) w[i] = Load(key.data() + 4 * i);
    u8 rcon = 1;
    for (int i = nk; i < static_cast<int>(w.size()); ++i) {
        u32 temp = w[i - 1];
        if (i % nk == 0) {
            // Row 0 is the low byte, so turning left by 24 bits moves each byte down one row, and
            // the round constant lands in row 0.
            temp = SubWord(RotL(temp, 24)) ^ rcon;
            rcon = XTime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            // Applies to 32-byte keys alone, halfway through each run of eight words: w[12], w[20]
            // and so on.
            temp = SubWord(temp);
        }
        w[i] = w[i - nk] ^ temp;
    }
    for (int round = 0; round <= kRounds; ++round) {
        for (int c = 0; c < kColumns; ++c) {
            u32 k = w[(kRounds - round) * kColumns + c];
            // DecColumn mixes before it adds the key, so the inner keys must be mixed as well. The
            // first and last keys meet no mixing and are copied plain, in reverse round order.
            bool inner = round != 0 && round != kRounds;
            r.m_decryptKeys[round * kColumns + c] = inner ? InvMixColumn(k) : k;
        }
    }
    return r;
}

// The input is loaded whole before any output is written, so both spans may be the same buffer, as
// the CBC methods require.
void Rijndael::EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                            std::span<std::uint8_t, kBlockSize> out) const {
    const u32* rk = m_encryptKeys.data();
    u32 s[kColumns];
    u32 t[kColumns];
    for (int c = 0; c < kColumns; ++c) s[c] = Load(in.data() + 4 * c) ^ rk[c];
    // Rounds 1 to 12 in pairs (s -> t -> s), round 13 into t, then the last round from t.
    for (int round = 1; round + 1 < kRounds; round += 2) {
        EncRound(s, t, rk + kColumns);
        EncRound(t, s, rk + 2 * kColumns);
        rk += 2 * kColumns;
    }
    // Six passes leave rk at the keys of round 12; this round uses 13, and the step after it
    // reaches 14.
    EncRound(s, t, rk + kColumns);
    rk += 2 * kColumns;
    for (int c = 0; c < kColumns; ++c) {
        // The last round has no column mixing, hence the plain sbox instead of the enc tables.
        u32 w = Column(kT.sbox[Byte(t[c], 0)], kT.sbox[Byte(t[(c + kShift1) & 7], 1)],
                       kT.sbox[Byte(t[(c + kShift2) & 7], 2)], kT.sbox[Byte(t[(c + kShift3) & 7], 3)]);
        Store(w ^ rk[c], out.data() + 4 * c);
    }
}

void Rijndael::DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                            std::span<std::uint8_t, kBlockSize> out) const {
    const u32* rk = m_decryptKeys.data();
    u32 s[kColumns];
    u32 t[kColumns];
    for (int c = 0; c < kColumns; ++c) s[c] = Load(in.data() + 4 * c) ^ rk[c];
    for (int round = 1; round + 1 < kRounds; round += 2) {
        DecRound(s, t, rk + kColumns);
        DecRound(t, s, rk + 2 * kColumns);
        rk += 2 * kColumns;
    }
    DecRound(s, t, rk + kColumns);
    rk += 2 * kColumns;
    for (int c = 0; c < kColumns; ++c) {
        u32 w = Column(kT.invSbox[Byte(t[c], 0)], kT.invSbox[Byte(t[(c + 8 - kShift1) & 7], 1)],
                       kT.invSbox[Byte(t[(c + 8 - kShift2) & 7], 2)],
                       kT.invSbox[Byte(t[(c + 8 - kShift3) & 7], 3)]);
        Store(w ^ rk[c], out.data() + 4 * c);
    }
}

bool Rijndael::EncryptCbc(std::span<const std::uint8_t> iv, std::span<std::uint8_t> data) const {
    if (iv.size() != kBlockSize || data.size() % kBlockSize != 0) return false;
    const u8* prev = iv.data();
    for (std::size_t off = 0; off < data.size(); off += kBlockSize) {
        auto block = data.subspan(off).first<kBlockSize>();
        for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= prev[i];
        EncryptBlock(block, block);
        // Points into the buffer itself, where the finished ciphertext of this block stays put for
        // the next one to use.
        prev = block.data();
    }
    return true;
}

bool Rijndael::DecryptCbc(std::span<const std::uint8_t> iv, std::span<std::uint8_t> data) const {
    if (iv.size() != kBlockSize || data.size() % kBlockSize != 0) return false;
    u8 prev[kBlockSize];
    u8 cipher[kBlockSize];
    std::copy(iv.begin(), iv.end(), prev);
    for (std::size_t off = 0; off < data.size(); off += kBlockSize) {
        auto block = data.subspan(off).first<kBlockSize>();
        // Decrypting in place destroys the ciphertext that the next block is chained to, so a copy
        // is kept first.
        std::copy(block.begin(), block.end(), cipher);
        DecryptBlock(block, block);
        for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= prev[i];
        std::copy(cipher, cipher + kBlockSize, prev);
    }
    return true;
}

}  // namespace engine
