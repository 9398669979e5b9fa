/*
 * Makes a small certificate chain with OpenSSL and writes it as PEM files. MakeTestTls generates
 * two keys, builds a self-signed CA, then a server certificate issued by that CA, and saves both
 * certificates and the server's key. MakeCertificate fills in the basic fields, AddExtension adds
 * what the certificate may be used for, and signing comes last because the signature covers all of
 * it. The CA's key is never written out, so no further certificates can be signed with it after
 * the call.
 */
#include "TestTls.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>

namespace {

// One deleter for all the handle types; unique_ptr doesn't call it for null, so fclose never sees
// a failed fopen.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(std::FILE* p) const { std::fclose(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Prints the reason with the oldest queued OpenSSL error, if there is one, and returns false so
// that a caller can end with `ok || Fail(...)`.
bool Fail(const char* what) {
    std::cerr << "MakeTestTls: " << what;
    if (unsigned long e = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(e, text, sizeof text);
        std::cerr << ": " << text;
    }
    std::cerr << '\n';
    return false;
}

// OpenSSL's own parser decides; the parsed address is only a probe and is freed at once.
bool IsIpAddress(const std::string& name) {
    ASN1_OCTET_STRING* ip = a2i_IPADDRESS(name.c_str());
    if (!ip) return false;
    ASN1_OCTET_STRING_free(ip);
    return true;
}

bool AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context lets values refer to the certificates: "hash" is computed from the subject's
    // public key, and "keyid" is copied from the issuer's subject key identifier. The key must
    // therefore be set before this is called.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value.c_str()));
    // X509_add_ext appends a copy, so `ext` still owns and frees its own.
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

// Subject, validity and key; the issuer is `issuer`, or the certificate itself for a CA.
Owned<X509> MakeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer) {
    Owned<X509> cert(X509_new());
    if (!cert || X509_set_version(cert.get(), X509_VERSION_3) != 1) return nullptr;

    // Random serials: two CAs of one run must not look like the same issuer to a verifier.
    Owned<BIGNUM> serial(BN_new());
    if (!serial || BN_rand(serial.get(), 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        return nullptr;
    if (!X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600))
        return nullptr;
    if (X509_set_pubkey(cert.get(), key) != 1) return nullptr;

    // This points into the certificate itself, so the entries are added in place and nothing is
    // freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    if (X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("vandrel tests"), -1, -1, 0) != 1 ||
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                                   0) != 1)
        return nullptr;
    // The subject must be complete by now: a CA copies its own name as issuer, and a verifier
    // matches the server's issuer name against the CA's subject.
    X509* signer = issuer ? issuer : cert.get();
    if (X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) != 1) return nullptr;
    return cert;
}

// Writes the certificate when one is given, else the key; the null cipher leaves the key
// unencrypted.
bool WritePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
    Owned<std::FILE> file(std::fopen(path.c_str(), "wb"));
    if (!file) return Fail(("cannot write " + path.string()).c_str());
    bool ok = cert ? PEM_write_X509(file.get(), cert) == 1
                   : PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return ok || Fail("cannot write PEM");
}

}  // namespace

std::optional<TestTlsFiles> MakeTestTls(const std::filesystem::path& dir,
                                        const std::vector<std::string>& names) {
    // names.front() below needs at least one name.
    if (names.empty()) {
        Fail("no names for the server certificate");
        return std::nullopt;
    }
    std::error_code ec;
    // An error isn't checked here; if the directory is missing, WritePem fails to open its file
    // and reports that.
    std::filesystem::create_directories(dir, ec);

    Owned<EVP_PKEY> caKey(EVP_EC_gen("P-256"));
    Owned<EVP_PKEY> serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) {
        Fail("key generation failed");
        return std::nullopt;
    }

    Owned<X509> ca = MakeCertificate(caKey.get(), "vandrel test CA", nullptr);
    // The && chain stops at the first failure, so a certificate lacking an extension is never
    // signed. The subject key identifier has to be in the CA before the server's authority key
    // identifier is made from it.
    bool ok = ca && AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
              AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash") &&
              X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0;
    if (!ok) {
        Fail("cannot make the CA certificate");
        return std::nullopt;
    }

    std::string altNames;
    for (const std::string& n : names) {
        if (!altNames.empty()) altNames += ',';
        altNames += (IsIpAddress(n) ? "IP:" : "DNS:") + n;
    }
    // The certificate carries the server's public key but is signed below with the CA's private
    // key.
    Owned<X509> server = MakeCertificate(serverKey.get(), names.front(), ca.get());
    ok = server && AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE") &&
         AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature") &&
         AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth") &&
         AddExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash") &&
         AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always") &&
         AddExtension(server.get(), ca.get(), NID_subject_alt_name, altNames) &&
         X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0;
    if (!ok) {
        Fail("cannot make the server certificate");
        return std::nullopt;
    }

    TestTlsFiles files{dir / "ca.pem", dir / "server.pem", dir / "server-key.pem"};
    // WritePem has already printed the reason. Files written before the failing one stay in the
    // directory.
    if (!WritePem(files.caCert, ca.get(), nullptr) || !WritePem(files.serverCert, server.get(), nullptr) ||
        !WritePem(files.serverKey, nullptr, serverKey.get()))
        return std::nullopt;
    return files;
}
