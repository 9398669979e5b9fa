// The master-data cache is deciphered at start-up, so the cipher's throughput on a large buffer
// bounds how long the title screen waits for it.
#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Rijndael.h"
#include "frame/Crypt.h"

namespace {

constexpr std::size_t kSize = 1 << 20;

engine::Bytes Sample() {
    engine::Bytes data(kSize);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return data;
}

void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
    auto cipher = engine::Rijndael::Create(engine::AsBytes(build_settings::kCryptKey));
    engine::Bytes data = Sample();
    for (auto _ : state) {
        cipher->EncryptCbc(engine::AsBytes(build_settings::kCryptIV), data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Rijndael256CbcEncrypt)->Unit(benchmark::kMillisecond);

void BM_Rijndael256CbcDecrypt(benchmark::State& state) {
    auto cipher = engine::Rijndael::Create(engine::AsBytes(build_settings::kCryptKey));
    engine::Bytes data = Sample();
    for (auto _ : state) {
        cipher->DecryptCbc(engine::AsBytes(build_settings::kCryptIV), data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_Rijndael256CbcDecrypt)->Unit(benchmark::kMillisecond);

// The whole read path of a cache file: Base64, deciphering and the UTF-8 text.
void BM_CryptDecryptText(benchmark::State& state) {
    std::string plain(kSize, 'x');
    std::string encrypted = Crypt::EncryptRJ256(plain);
    for (auto _ : state) {
        auto text = Crypt::DecryptRJ256(encrypted);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CryptDecryptText)->Unit(benchmark::kMillisecond);

}  // namespace
