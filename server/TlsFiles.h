#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Result.h"

// The server's certificate authority and its server certificate (127.0.0.1 and localhost), as PEM
// files in the data folder. Made at the first start and reused later; a missing, unreadable or
// mismatched file is made again. Keys are written readable by the owner only.
struct TlsFiles {
    std::filesystem::path caCert;      // ca.pem, the file clients trust
    std::filesystem::path caKey;       // ca-key.pem
    std::filesystem::path serverCert;  // server.pem
    std::filesystem::path serverKey;   // server-key.pem

    static TlsFiles In(const std::filesystem::path& dataDir);

    // Checks the files and makes what is missing. On failure, the reason.
    engine::Result<> Ensure() const;
};
