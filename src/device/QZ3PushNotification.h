#pragma once

#include <functional>
#include <string>

// The game's side of push notifications: keeps the last token the plug-in reported and registers
// it with the game server once the player is logged in. The first use brings the push manager up.
class QZ3PushNotification {
public:
    // Sends a token to the game server; by default the account request's RegisterToken, without
    // callback. Tests put their own in its place.
    using TokenRegistrar = std::function<void(const std::string& token)>;

    static const std::string& token();
    static void SetToken(const std::string& value);
    // The push manager's token handler.
    static void OnTokenNotify(const std::string& value);

    static void SetTokenRegistrar(TokenRegistrar registrar) { s_Registrar = std::move(registrar); }
    // Whether the push manager has been brought up and handed our handler.
    static bool IsStarted();
    // Forgets the token and the registrar without bringing anything up (tests).
    static void ResetForTesting() {
        s_Token.clear();
        s_Registrar = nullptr;
    }

private:
    static void EnsureStarted();
    static inline std::string s_Token;
    static inline TokenRegistrar s_Registrar;
};
