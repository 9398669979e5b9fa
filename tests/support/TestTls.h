#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A throw-away certificate authority and a server certificate signed by it, as PEM files, for
// local HTTPS servers in tests and benchmarks. Needs only OpenSSL (libcrypto).
struct TestTlsFiles {
    std::filesystem::path caCert;      // trust this one in the client
    std::filesystem::path serverCert;  // the server's certificate
    std::filesystem::path serverKey;   // and its private key (unencrypted)
};

// Makes a fresh CA and a server certificate for `names` (IP addresses such as "127.0.0.1", or
// DNS names) in `dir`, which is created if needed. Every call makes new keys, so the CA of one
// call does not trust the server of another. EC P-256 keys, valid from an hour ago for 30 days.
// On failure returns none and prints the reason to stderr.
std::optional<TestTlsFiles> MakeTestTls(const std::filesystem::path& dir,
                                        const std::vector<std::string>& names = {"127.0.0.1", "localhost"});
