#pragma once

#include <httplib.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DevServer.h"

// An HTTPS client of the devserver that trusts its CA and posts forms in the given field order.
class ServerClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit ServerClient(const DevServer& server, int readTimeoutSec = 10)
        : m_Client("127.0.0.1", server.Port()) {
        m_Client.set_ca_cert_path(server.CaFile().c_str());
        m_Client.enable_server_certificate_verification(true);
        m_Client.set_read_timeout(readTimeoutSec, 0);
    }

    // As the game's transfers post: one connection kept for request after request, each request
    // sent at once without waiting to fill a segment.
    void KeepConnection() {
        m_Client.set_keep_alive(true);
        m_Client.set_tcp_nodelay(true);
    }

    // path below "/appli/qz3/", e.g. "v1/Game/Login.php".
    httplib::Result PostBody(const std::string& path, const std::string& body) {
        return m_Client.Post(("/appli/qz3/" + path).c_str(), body, "application/x-www-form-urlencoded");
    }
    httplib::Result Post(const std::string& path, const Fields& fields) {
        return PostBody(path, Encode(fields));
    }

    // The reply body as JSON; discarded when it is not JSON or there was no reply.
    nlohmann::json PostJson(const std::string& path, const Fields& fields) {
        auto result = Post(path, fields);
        if (!result) return nlohmann::json(nlohmann::json::value_t::discarded);
        return nlohmann::json::parse(result->body, nullptr, false);
    }

    // Every byte but letters, digits and "-._~" as %XX, as a form encoder does.
    static std::string Encode(const Fields& fields) {
        static const char* hex = "0123456789ABCDEF";
        auto escape = [](const std::string& text) {
            std::string out;
            for (unsigned char c : text) {
                if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                    out += static_cast<char>(c);
                } else {
                    out += '%';
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
            }
            return out;
        };
        std::string body;
        for (const auto& [name, value] : fields) {
            if (!body.empty()) body += '&';
            body += escape(name) + "=" + escape(value);
        }
        return body;
    }

private:
    httplib::SSLClient m_Client;
};

// A user made and logged in, as the client's first run does.
struct LoggedInUser {
    std::string uuid;
    int userID = 0;
    int nonce = 0;
    std::string certificationCode;

    static constexpr const char* c_clientGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

    // The five common fields and Platform, as the client appends them.
    ServerClient::Fields Common(int serverVer = 1, int fileVerVer = -1, int masterVer = -1) const {
        return {{"UserID", std::to_string(userID)},       {"Nonce", std::to_string(nonce)},
                {"ServerVer", std::to_string(serverVer)}, {"FileVerVer", std::to_string(fileVerVer)},
                {"MasterVer", std::to_string(masterVer)}, {"Platform", "android"}};
    }
};

// Creates a user and logs it in; gtest failures on the way leave userID 0.
inline LoggedInUser CreateAndLogin(ServerClient& client) {
    LoggedInUser user;
    nlohmann::json created = client.PostJson("v1/Game/CreateUser.php",
                                             {{"UUID", LoggedInUser::c_clientGuid}, {"Platform", "android"}});
    EXPECT_TRUE(created.is_object()) << "CreateUser.php gave no JSON object";
    if (!created.is_object() || !created.contains("UUID")) return user;
    user.uuid = created["UUID"].get<std::string>();
    nlohmann::json login =
        client.PostJson("v1/Game/Login.php", {{"UUID", user.uuid}, {"Platform", "android"}});
    EXPECT_TRUE(login.is_object() && login.value("Error", -1) == 0) << "Login.php: " << login.dump();
    if (!login.is_object() || login.value("Error", -1) != 0) return user;
    user.userID = login["UserID"].get<int>();
    user.nonce = login["Nonce"].get<int>();
    user.certificationCode = login["CertificationCode"].get<std::string>();
    return user;
}
