/*
 * Keeps a certificate authority and a server certificate signed by it on disk, and makes them
 * again when they no longer hold together. Ensure drives the work: it reads each key and
 * certificate pair, tests it, and after a failed test generates a key, has MakeCert build and sign
 * a certificate, and stores both through WriteKeyAndCert. The authority comes first because its
 * key signs the server certificate, so a new authority forces a new server certificate too.
 */
#include "server/TlsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/io/PrivateFiles.h"
#include "server/ServerLog.h"

namespace {

// The OpenSSL free function is a template argument, so the deleter holds no state and one template
// serves the four handle types below.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free_all>>;
using BnPtr = std::unique_ptr<BIGNUM, Deleter<BN_free>>;

// Used for both certificates. 3650 days * 24 * 3600 is 315,360,000 seconds, which also fits a
// 32-bit long.
constexpr long c_validDays = 3650;

// Null stands for a file that cannot be opened as well as for one without a readable key; Ensure
// answers both with a new pair.
KeyPtr ReadKey(const std::filesystem::path& file) {
    BioPtr bio(BIO_new_file(file.c_str(), "r"));
    if (!bio) return nullptr;
    return KeyPtr(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

CertPtr ReadCert(const std::filesystem::path& file) {
    BioPtr bio(BIO_new_file(file.c_str(), "r"));
    if (!bio) return nullptr;
    return CertPtr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// X509_cmp_current_time returns 0 for a date it cannot read, so asking for more than 0 counts such
// a certificate as expired.
bool NotExpired(X509* cert) {
    return X509_cmp_current_time(X509_get0_notAfter(cert)) > 0;
}

// Writes through a new file renamed into place, so a crash leaves the old file or the new one.
bool WriteFile(const std::filesystem::path& file, const std::string& data, mode_t mode, std::string& error) {
    // The temporary file sits beside its target because rename replaces a file in one step only
    // within one file system.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        error = "cannot write " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    // The mode given to open is reduced by the umask, and an old file keeps its own.
    bool ok = ::fchmod(fd, mode) == 0;
    // A write may take fewer bytes than asked. Of 1000 bytes, if the first call takes 600, the
    // next one asks for 400 from offset 600.
    size_t done = 0;
    while (ok && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content. Both calls stand left of the && so that they run after a failed write
    // too and the descriptor is closed.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// Runs write against a memory BIO and copies the text out, since the buffer belongs to the BIO and
// goes when it is freed. An empty string means failure, which WriteKeyAndCert tests for.
template <class WritePem>
std::string Pem(WritePem write) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) return {};
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

KeyPtr NewKey() {
    return KeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

// The context gives OpenSSL the two certificates from which it works out values such as "hash" and
// "keyid:always", so cert needs its public key before this is called. X509_add_ext stores a copy,
// so ext is freed here whether or not it was added.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for key, signed by issuerKey; with no issuer it signs itself as the authority.
CertPtr MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey) {
    CertPtr cert(X509_new());
    BnPtr serial(BN_new());
    if (!cert || !serial) return nullptr;
    // From here a step runs only if those before it succeeded, and the single test at the end
    // chooses between the certificate and null.
    bool ok = X509_set_version(cert.get(), X509_VERSION_3) == 1;
    // With at most 127 random bits the serial fits 16 bytes with the sign bit clear.
    ok = ok && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
         BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr;
    // Valid from a day back, so a clock a little behind does not refuse a new certificate.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(cert.get()), c_validDays * 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(cert.get(), key) == 1;
    X509_NAME* name = X509_get_subject_name(cert.get());
    ok = ok && X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("vandrel-devserver"), -1, -1,
                                          0) == 1;
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1;
    // A self-signed certificate is its own signer, so its subject name must be complete before it
    // is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    ok = ok && X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1;
    if (!issuer) {
        // pathlen:0 lets this authority sign end certificates but no further authorities below it.
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        ok = ok && AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        ok = ok && AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        ok = ok && AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        ok = ok && AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the host they connect to against this list, so serving under another name
        // or address needs an entry here. Certificates already on disk keep their old list until
        // they are made again.
        ok = ok && AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        ok = ok && AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
        // Taken from the issuer's subject key identifier, which the authority branch above adds;
        // "always" turns a missing one into an error.
        ok = ok && AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // The signature covers the fields and extensions set above, so it comes last. X509_sign
    // returns the signature's size, hence the test for more than 0.
    ok = ok && X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0;
    return ok ? std::move(cert) : nullptr;
}

bool WriteKeyAndCert(EVP_PKEY* key, X509* cert, const std::filesystem::path& keyFile,
                     const std::filesystem::path& certFile, std::string& error) {
    // Both are encoded before the first write, so an encoding failure leaves the files on disk as
    // they were.
    std::string keyPem =
        Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); });
    std::string certPem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, cert); });
    if (keyPem.empty() || certPem.empty()) {
        error = "cannot encode " + certFile.filename().string();
        return false;
    }
    // The key first: a certificate without its key on disk is made again at the next start.
    return WriteFile(keyFile, keyPem, 0600, error) && WriteFile(certFile, certPem, 0644, error);
}

}  // namespace

TlsFiles TlsFiles::In(const std::filesystem::path& dataDir) {
    return TlsFiles{dataDir / "ca.pem", dataDir / "ca-key.pem", dataDir / "server.pem",
                    dataDir / "server-key.pem"};
}

engine::Result<> TlsFiles::Ensure() const {
    // The folder also holds the users' database: the owner's alone when it is made here.
    if (engine::Result<> made = engine::PrivateFiles::CreateFolders(caCert.parent_path()); !made) return made;
    std::string error;

    KeyPtr caKeyPair = ReadKey(caKey);
    CertPtr caCertificate = ReadCert(caCert);
    // The null tests come first because the calls after them use the pointers. Comparing key and
    // certificate catches a stop between the two writes, which leaves a new key beside the old
    // certificate.
    bool caOk = caKeyPair && caCertificate && NotExpired(caCertificate.get()) &&
                X509_check_private_key(caCertificate.get(), caKeyPair.get()) == 1;
    if (!caOk) {
        caKeyPair = NewKey();
        if (!caKeyPair) return engine::Result<>::Fail("cannot make a key");
        caCertificate = MakeCert(caKeyPair.get(), "vandrel-devserver CA", nullptr, caKeyPair.get());
        if (!caCertificate) return engine::Result<>::Fail("cannot make the CA certificate");
        if (!WriteKeyAndCert(caKeyPair.get(), caCertificate.get(), caKey, caCert, error))
            return engine::Result<>::Fail(error);
        ServerLog::Info("made a new certificate authority: " + caCert.string());
    }

    KeyPtr serverKeyPair = ReadKey(serverKey);
    CertPtr serverCertificate = ReadCert(serverCert);
    // caOk still describes the authority as it was read, so one made just above replaces the
    // server pair even when that is in date. X509_verify then checks that this authority's key
    // signed the certificate.
    bool serverOk = caOk && serverKeyPair && serverCertificate && NotExpired(serverCertificate.get()) &&
                    X509_check_private_key(serverCertificate.get(), serverKeyPair.get()) == 1 &&
                    X509_verify(serverCertificate.get(), caKeyPair.get()) == 1;
    if (!serverOk) {
        serverKeyPair = NewKey();
        if (!serverKeyPair) return engine::Result<>::Fail("cannot make a key");
        serverCertificate = MakeCert(serverKeyPair.get(), "localhost", caCertificate.get(), caKeyPair.get());
        if (!serverCertificate) return engine::Result<>::Fail("cannot make the server certificate");
        if (!WriteKeyAndCert(serverKeyPair.get(), serverCertificate.get(), serverKey, serverCert, error))
            return engine::Result<>::Fail(error);
        ServerLog::Info("made a new server certificate: " + serverCert.string());
    }
    return engine::Result<>::Ok();
}
