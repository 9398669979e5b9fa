// The devserver's certificates: made once, trusted only through its CA, reused across starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "server/ServerClient.h"
#include "server/TlsLink.h"
#include "support/FileModes.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, so that two readings can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Null when the file cannot be opened or holds no PEM certificate, so callers check the pointer
// before they use it. The certificate is freed through the pointer's own deleter.
CertPtr LoadCert(const fs::path& file) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(file.c_str(), "r"), BIO_free);
    return CertPtr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
}

// Each test has a server of its own, since tests here stop it, start it again and damage its
// files.
class TlsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Server.Start()); }
    fs::path Data(const char* name) const { return m_Server.DataDir() / name; }
    DevServer m_Server;
};

}  // namespace

TEST_F(TlsTest, TheCertificateIsForTheLoopbackAndSignedByTheCa) {
    EXPECT_EQ(m_Server.CaFile(), Data("ca.pem"));
    CertPtr ca = LoadCert(Data("ca.pem"));
    CertPtr server = LoadCert(Data("server.pem"));
    ASSERT_TRUE(ca && server);
    // An IP address and a host name are matched against different kinds of entries in a
    // certificate, so both are asked for. These checks give 1 for a match, 0 for none and a
    // negative value for an error.
    EXPECT_EQ(X509_check_ip_asc(server.get(), "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(server.get(), "localhost", 0, 0, nullptr), 1);
    EXPECT_NE(X509_check_host(server.get(), "example.com", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_ca(ca.get()), 1);
    // The server's certificate must not be able to sign others; only the CA's may.
    EXPECT_EQ(X509_check_ca(server.get()), 0);
    // Checks the signature alone, with the CA's public key; names and dates are covered by the
    // other lines.
    EXPECT_EQ(X509_verify(server.get(), X509_get0_pubkey(ca.get())), 1);
    // Good for years, so a long-lived data folder keeps working.
    std::time_t inNineYears = std::time(nullptr) + 9L * 365 * 24 * 3600;
    // 1 means that the certificate ends later than the given time. An earlier end gives -1 and an
    // unreadable date 0, so both fail.
    EXPECT_EQ(X509_cmp_time(X509_get0_notAfter(server.get()), &inNineYears), 1);
    EXPECT_EQ(X509_cmp_time(X509_get0_notAfter(ca.get()), &inNineYears), 1);
}

TEST_F(TlsTest, AClientWithoutTheCaIsRefused) {
    httplib::SSLClient systemTrust("127.0.0.1", m_Server.Port());
    systemTrust.enable_server_certificate_verification(true);
    auto result = systemTrust.Post("/appli/qz3/v1/Test/Echo.php", "Platform=android",
                                   "application/x-www-form-urlencoded");
    EXPECT_FALSE(result);
    if (!result) {
        // Tells a refused certificate from a server that could not be reached, which would also
        // give no result.
        EXPECT_EQ(result.error(), httplib::Error::SSLServerVerification);
    }

    // Another devserver's CA does not vouch for this one.
    DevServer other;
    ASSERT_TRUE(other.Start());
    // Still connects to the first server; only the CA it trusts comes from the other one.
    httplib::SSLClient otherTrust("127.0.0.1", m_Server.Port());
    otherTrust.set_ca_cert_path(other.CaFile().c_str());
    otherTrust.enable_server_certificate_verification(true);
    result = otherTrust.Post("/appli/qz3/v1/Test/Echo.php", "Platform=android",
                             "application/x-www-form-urlencoded");
    EXPECT_FALSE(result);

    // The counter-check: with the right CA the same server answers, so the refusals above were a
    // matter of trust.
    ServerClient trusting(m_Server);
    EXPECT_TRUE(trusting.Post("v1/Test/Echo.php", {{"Platform", "android"}}));
}

TEST_F(TlsTest, AConnectionIsKeptForTheNextRequestAndANewOneResumesTheSession) {
    TlsLink::Context context = TlsLink::Trusting(m_Server);
    ASSERT_TRUE(context);
    const std::string path = "/appli/qz3/v1/Test/Echo.php";

    std::unique_ptr<SSL_SESSION, decltype(&SSL_SESSION_free)> session(nullptr, SSL_SESSION_free);
    {
        // The block ends the first connection, with its close alert, before the second one opens.
        TlsLink first(context.get(), m_Server.Port(), nullptr);
        ASSERT_TRUE(first.IsOpen());
        EXPECT_FALSE(first.Resumed());
        for (int i = 0; i < 3; ++i) {
            const std::string reply = first.Post(path, "Platform=android");
            EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << "request " << i << ": " << reply;
            // Three replies on one connection, none of them announcing its end.
            EXPECT_EQ(reply.find("Connection: close"), std::string::npos);
        }
        // Taken after the replies, because TLS 1.3 sends its session tickets after the handshake
        // and the client takes them in while reading. Session() adds a reference, which this
        // pointer owns, so the session outlives its connection.
        session.reset(first.Session());
    }
    ASSERT_TRUE(session);
    // The next connection takes up the session: no certificate chain, no key exchange of its own.
    TlsLink second(context.get(), m_Server.Port(), session.get());
    ASSERT_TRUE(second.IsOpen());
    EXPECT_TRUE(second.Resumed());
    EXPECT_EQ(second.Post(path, "Platform=android").rfind("HTTP/1.1 200", 0), 0u);
}

// Does not use the fixture, whose set-up would start the server before the umask is opened.
TEST(TlsKeyFiles, KeysAndUsersAreOwnerOnlyEvenUnderAnOpenUmask) {
    bool started = false;
    DevServer server;
    {
        OpenUmask open;  // the server inherits it
        started = server.Start();
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(PermissionBits(server.DataDir()), 0700);
    EXPECT_EQ(PermissionBits(server.DataDir() / "ca-key.pem"), 0600);
    EXPECT_EQ(PermissionBits(server.DataDir() / "server-key.pem"), 0600);
    ServerClient client(server);
    // A user is created first, so that the database has been written to before the modes of its
    // files are read.
    ASSERT_GT(CreateAndLogin(client).userID, 0);
    for (const char* file : {"devserver.db", "devserver.db-wal", "devserver.db-shm"})
        EXPECT_EQ(PermissionBits(server.DataDir() / file), 0600) << file;
    // 0022 are the write bits of group and others, 0444 the read bits of all: a mode of 0644
    // passes both checks.
    EXPECT_EQ(PermissionBits(server.DataDir() / "ca.pem") & 0022, 0)
        << "certificates are readable, not writable";
    EXPECT_EQ(PermissionBits(server.DataDir() / "ca.pem") & 0444, 0444);
}

TEST_F(TlsTest, ARestartReusesTheCertificatesAndTheUsers) {
    ServerClient before(m_Server);
    LoggedInUser user = CreateAndLogin(before);
    ASSERT_GT(user.userID, 0);
    const std::string ca = ReadFile(Data("ca.pem"));
    const std::string cert = ReadFile(Data("server.pem"));
    const std::string key = ReadFile(Data("server-key.pem"));

    EXPECT_EQ(m_Server.Stop(), 0);
    ASSERT_TRUE(m_Server.Start());
    EXPECT_EQ(ReadFile(Data("ca.pem")), ca);
    EXPECT_EQ(ReadFile(Data("server.pem")), cert);
    EXPECT_EQ(ReadFile(Data("server-key.pem")), key);

    // The fields of the old login are sent before the new login below, so it is the stored nonce
    // that is put to the test.
    ServerClient after(m_Server);
    // The nonce of the last login survives the restart, as does the user.
    EXPECT_EQ(after.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0);
    nlohmann::json login =
        after.PostJson("v1/Game/Login.php", {{"UUID", user.uuid}, {"Platform", "android"}});
    EXPECT_EQ(login["Error"], 0);
    EXPECT_EQ(login["UserID"], user.userID);
    EXPECT_EQ(login["CertificationCode"], user.certificationCode);
    // New users do not take over old ids.
    LoggedInUser next = CreateAndLogin(after);
    // Larger, not merely different: the numbering goes on from where it was before the restart.
    EXPECT_GT(next.userID, user.userID);
}

// The cases build on each other: each starts from the files the previous one left, with the same
// user throughout.
TEST_F(TlsTest, MissingOrBrokenFilesAreMadeAgain) {
    ServerClient client(m_Server);
    LoggedInUser user = CreateAndLogin(client);
    ASSERT_GT(user.userID, 0);
    struct Case {
        const char* name;
        const char* file;
        bool remove;  // else overwritten with text that is no PEM
        bool newCa;   // clients must take the new CA
    };
    const Case cases[] = {
        {"server key missing", "server-key.pem", true, false},
        {"server certificate broken", "server.pem", false, false},
        {"CA key broken", "ca-key.pem", false, true},
        {"CA certificate missing", "ca.pem", true, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(m_Server.Stop(), 0) << c.name;
        const std::string ca = ReadFile(Data("ca.pem"));
        const std::string cert = ReadFile(Data("server.pem"));
        if (c.remove)
            fs::remove(Data(c.file));
        else
            std::ofstream(Data(c.file), std::ios::trunc) << "not a PEM file\n";
        ASSERT_TRUE(m_Server.Start()) << c.name;
        // The server's certificate changes in each case: it is lost itself, it no longer has its
        // key, or its CA is replaced.
        EXPECT_NE(ReadFile(Data("server.pem")), cert) << c.name;
        // The CA is kept as long as both its files are usable. With a broken key the intact ca.pem
        // is replaced too, as nothing more could be signed under it.
        EXPECT_EQ(ReadFile(Data("ca.pem")) != ca, c.newCa) << c.name;
        EXPECT_EQ(PermissionBits(Data("ca-key.pem")), 0600) << c.name;
        EXPECT_EQ(PermissionBits(Data("server-key.pem")), 0600) << c.name;
        // The server is reachable through whichever CA is current, and the users stay.
        ServerClient again(m_Server);
        EXPECT_EQ(again.PostJson("v1/Test/Echo.php", user.Common())["Error"], 0) << c.name;
    }
}
