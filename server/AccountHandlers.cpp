/*
 * Creates users, logs them in, and lets a user tie a mail address, a password and a secret
 * question to their game data so that another device can take it over. Requests under Game/User/
 * pass through one wrapper that extracts the Request object, then a handler that validates fields,
 * checks secrets against salted hashes, saves the account record and usually leaves a mail in the
 * outbox. Outcomes a player can cause come back as a "result" number with "Error" 0, while
 * malformed requests get a non-zero error. Outbox and failure counts live in one AccountService
 * shared by those handlers. An address must pass ConfirmMailAddress before it can be registered or
 * changed to.
 */
#include "server/AccountHandlers.h"

#include <cctype>

#include "data/PlayerInfo.h"
#include "server/Database.h"
#include "server/GameRules.h"
#include "server/Reply.h"
#include "server/ServerLog.h"

// The length test comes first, so the four hyphen positions exist in what follows. Both letter
// cases of the hexadecimal digits pass, and braces around the text fail it by length (38
// characters).
bool IsUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

namespace {

// UUID: the client's own GUID, which only shows the request is well formed; the user gets a new
// server UUID of its own.
std::string CreateUser(const ApiRequest& request, Session& session) {
    const std::string* guid = request.form.Last("UUID");
    if (!guid || !IsUuidText(*guid)) return reply::Error(reply::c_request);
    UserRecord user = session.db.CreateUser();
    return reply::Text(reply::Json{{"Error", 0}, {"UUID", user.uuid}});
}

// UUID: the server's UUID. The last field of the name counts, since a client that created its
// user on the same request object posts the creation's UUID first.
std::string Login(const ApiRequest& request, Session& session) {
    const std::string* uuid = request.form.Last("UUID");
    if (!uuid) return reply::Error(reply::c_request);
    // The lookup gives the user ID and RenewNonce gives the record to answer with. A user missing
    // at either step gets the same error, and the reply must use the renewed record, since it
    // carries the nonce.
    auto found = session.db.FindUserByUuid(*uuid);
    if (!found) return reply::Error(reply::c_uuid);
    auto user = session.db.RenewNonce(found->userID);
    if (!user) return reply::Error(reply::c_uuid);
    // Friends and supporter lists show how long ago each player last logged in. A record that
    // does not read fails the player's own requests later; the login itself still stands.
    try {
        // The user is named by ID, because this request is what establishes who the user is and
        // session.user is not consulted here.
        game_rules::ChangePlayer(session, user->userID, [](PlayerInfo& player, DevServerState&) {
            player.loginTime = game_rules::Now();
            return 0;
        });
    } catch (const DatabaseError& e) {
        ServerLog::Error(std::string("login time not stored: ") + e.what());
    }
    // The certification code sent here is one of the values TransferUserAccount asks for when
    // another device takes the account over.
    return reply::Text(reply::Json{{"Error", 0},
                                   {"UserID", user->userID},
                                   {"CertificationCode", user->certificationCode},
                                   {"Nonce", user->nonce}});
}

}  // namespace

void RegisterAccountHandlers(Router& router) {
    router.Register("Game/CreateUser.php", Router::eFields::OwnOnly, CreateUser);
    router.Register("Game/Login.php", Router::eFields::OwnOnly, Login);
}

// --- Account requests under Game/User/ ---

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <map>
#include <mutex>

#include "engine/io/PrivateFiles.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/SecureRandom.h"
#include "server/ServerLog.h"
#include "title/UserAccountInfo.h"
#include "title/UserTransactionRecords.h"

namespace {

// Records hold a salt and a hash but no iteration count, so another number here would make every
// stored password and answer stop matching.
constexpr int kHashIterations = 60000;
// Written as 32 hexadecimal digits by NewAccountSalt.
constexpr size_t kSaltBytes = 16;
// The full output of SHA-256, 64 digits as text. SameText rejects differing lengths, so a new size
// would also invalidate stored hashes.
constexpr size_t kHashBytes = 32;
// Counted in characters, not bytes, as ValidMailAddress uses CharacterCount.
constexpr size_t kMailAddressMax = 256;
// A take-over with wrong values this often within an hour blocks the device for the rest of it.
constexpr int kTransferFailuresMax = 5;

// The high half of the byte comes first: 0xAF gives 10 and 15, so "af". Hashes are compared as
// text, so the lower-case digits are part of the stored format.
std::string Hex(const unsigned char* data, size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Characters as the client's input limits count them (UTF-8 lead bytes).
size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the bit pattern 10xxxxxx and are skipped. A two-byte character C3 A9
    // counts once: C3 masks to C0 and is counted, A9 masks to 80 and is not.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Compares in time independent of where the texts differ.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Differences are collected with OR instead of leaving the loop at the first one, so the loop
    // runs over the whole text whatever it finds.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Hashes the given text with the stored salt and compares the results. A record with an empty salt
// has no secret set, and no input matches it.
bool Matches(const std::string& secret, const std::string& salt, const std::string& hash) {
    return !salt.empty() && SameText(AccountSecretHash(secret, salt), hash);
}

// Asks for exactly one @ with something on both sides: "a@b" passes, while "@b", "a@" and "a@b@c"
// fail. Refusing line breaks also keeps the address within its "To:" line in the mail file that
// Outbox::Send writes.
bool ValidMailAddress(const std::string& mail) {
    const size_t at = mail.find('@');
    return !mail.empty() && CharacterCount(mail) <= kMailAddressMax && at != std::string::npos && at > 0 &&
           at + 1 < mail.size() && mail.find('@', at + 1) == std::string::npos &&
           mail.find_first_of(" \t\r\n/\\") == std::string::npos;
}

// Both limits are inclusive and count characters, so a password in a multi-byte script is not cut
// short by its byte length.
bool ValidPassword(const std::string& password) {
    const size_t n = CharacterCount(password);
    return n >= static_cast<size_t>(UserLogic::PasswordLengthMin) &&
           n <= static_cast<size_t>(UserLogic::PasswordLengthMax);
}

// The same inclusive character count as for passwords, with the limits for secret answers.
bool ValidAnswer(const std::string& answer) {
    const size_t n = CharacterCount(answer);
    return n >= static_cast<size_t>(UserLogic::SecretAnswerWidthMin) &&
           n <= static_cast<size_t>(UserLogic::SecretAnswerWidthMax);
}

// Empty text stands for something that has not happened yet, so a wait based on it does not apply.
std::optional<engine::DateTime> StoredTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return engine::DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
}

// The moment a wait of `hours` after the stored time ends, when that is still to come.
std::optional<engine::DateTime> WaitEnd(const std::string& stored, int hours) {
    // With a stored time of 10:00:00 and a wait of 2 hours the end is 12:00:00. At 11:59:59 that
    // end is returned; at 12:00:00 exactly the wait is over and nothing is.
    auto since = StoredTime(stored);
    if (!since) return std::nullopt;
    engine::DateTime end = since->AddHours(hours);
    if (end <= game_rules::Now()) return std::nullopt;
    return end;
}

// Uses the same pattern that StoredTime parses, so the two must change together.
std::string TimeText(const engine::DateTime& t) {
    return t.ToString("yyyy-MM-dd HH:mm:ss");
}

// The Request object's string member, or none when absent or not a string.
std::optional<std::string> Str(const reply::Json& request, const char* key) {
    // A missing member and one of the wrong type look the same to the handlers, which can
    // therefore test the optional once before using it.
    auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Takes JSON integers only: 3 is read, while 3.0 and "3" give none.
std::optional<int> Int(const reply::Json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// "Error" 0 says the request was processed, and "result" carries the handler's own enum value.
// Both are set after `extra` is taken over, so a member of the same name in it is overwritten.
std::string Result(int result, reply::Json extra = reply::Json::object()) {
    extra["Error"] = 0;
    extra["result"] = result;
    return reply::Text(extra);
}

// Works for users without an account too: they get an empty address, question 0 and their
// certification code, which belongs to the user record. Times that are not set are left out rather
// than sent as empty text.
reply::Json AccountJson(const UserRecord& user, const std::optional<AccountRecord>& account) {
    reply::Json info{{"userID", user.userID},
                     {"mailAddress", account ? account->mailAddress : std::string()},
                     {"isReissuedPassword", account && account->isReissuedPassword},
                     {"secretQuestionID", account ? account->secretQuestionID : 0},
                     {"certificationCode", user.certificationCode}};
    if (account) {
        if (!account->mailAddressConfirmTime.empty())
            info["mailAddressConfirmTime"] = account->mailAddressConfirmTime;
        if (!account->passwordReissueTime.empty()) info["passwordReissueTime"] = account->passwordReissueTime;
        if (!account->transferTime.empty()) info["transferTime"] = account->transferTime;
    }
    return info;
}

// The mails the server would send: one file each, owner-only, in the outbox folder.
class Outbox {
public:
    explicit Outbox(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // Failures are logged and not returned, so the account change that led to the mail stands and
    // the client still gets its success. The log lines carry neither address nor body.
    void Send(const std::string& to, const std::string& subject, const std::string& body) {
        if (!engine::PrivateFiles::CreateFolders(m_Folder)) {
            ServerLog::Error("account: the outbox folder cannot be made");
            return;
        }
        // The counter separates mails written within the same second, and the time separates runs
        // of the server, since the counter starts again at 1. It is atomic because one Outbox
        // serves all sessions.
        const std::string name =
            game_rules::Now().ToString("yyyyMMdd-HHmmss") + "-" + std::to_string(++m_Count) + ".txt";
        const std::filesystem::path file = m_Folder / name;
        const std::string text = "To: " + to + "\nSubject: " + subject + "\n\n" + body + "\n";
        // O_EXCL makes opening fail when the name already exists, so an earlier mail is not
        // overwritten.
        int fd = engine::PrivateFiles::OpenForWriting(file, O_CREAT | O_EXCL | O_WRONLY);
        if (fd < 0 || engine::PrivateFiles::WriteAll(fd, text.data(), text.size()) != 0)
            ServerLog::Error("account: a mail could not be written to the outbox");
        if (fd >= 0) ::close(fd);
    }

private:
    std::filesystem::path m_Folder;
    std::atomic<int> m_Count{0};
};

// Wrong take-over values per requesting user: count and the first failure's moment.
class TransferFailures {
public:
    // The hour runs from the first failure and later ones do not extend it: five failures between
    // 10:00 and 10:20 block until 11:00. Expiry is tested before the count, so a few failures
    // below the limit are forgotten after the hour as well.
    std::optional<engine::DateTime> BlockedUntil(int userID) {
        std::lock_guard lock(m_Mutex);
        auto it = m_Failures.find(userID);
        if (it == m_Failures.end()) return std::nullopt;
        engine::DateTime end = it->second.second.AddHours(1);
        if (end <= game_rules::Now()) {
            // Erasing the entry lets the next Add start a new hour with a count of 1.
            m_Failures.erase(it);
            return std::nullopt;
        }
        if (it->second.first < kTransferFailuresMax) return std::nullopt;
        return end;
    }
    void Add(int userID) {
        std::lock_guard lock(m_Mutex);
        // try_emplace leaves an existing entry alone, so the first failure's time survives and
        // only the count grows. TransferUserAccount calls BlockedUntil beforehand, which drops an
        // entry whose hour has passed.
        auto [it, added] = m_Failures.try_emplace(userID, 0, game_rules::Now());
        ++it->second.first;
    }
    void Clear(int userID) {
        std::lock_guard lock(m_Mutex);
        m_Failures.erase(userID);
    }

private:
    std::mutex m_Mutex;
    // Keyed by the requesting user, not by the account being tried. Kept in memory, so a restart
    // of the server clears the counts.
    std::map<int, std::pair<int, engine::DateTime>> m_Failures;
};

// State that outlives a single request. The atomic and the mutex inside make it impossible to copy
// or move, hence the shared_ptr in RegisterUserAccountHandlers.
struct AccountService {
    explicit AccountService(std::filesystem::path outboxDir) : outbox(std::move(outboxDir)) {}
    Outbox outbox;
    TransferFailures transferFailures;
};

using Handler = std::function<std::string(const reply::Json&, Session&, AccountService&)>;

// Needs session.user to be set, as do the handlers below that read it. A user without an account
// gets the blank form of AccountJson, not an error.
std::string GetUserAccountInfo(const ApiRequest&, Session& session) {
    return reply::Text(reply::Json{
        {"Error", 0},
        {"accountInfo", AccountJson(*session.user, session.db.FindAccount(session.user->userID))}});
}

std::string ConfirmMailAddress(const reply::Json& request, Session& session, AccountService& service) {
    using R = eConfirmMailAddressResult;
    auto mail = Str(request, "mailAddress");
    if (!mail || !ValidMailAddress(*mail)) return Result(static_cast<int>(R::InvalidParameter));
    // An address held by the requesting user passes, so the present address can be confirmed
    // again.
    auto holder = session.db.FindAccountByMail(*mail);
    if (holder && holder->userID != session.user->userID)
        return Result(static_cast<int>(R::RegisteredMailAddress));
    const int userID = session.user->userID;
    // The wait applies to this user and this address together, so a mistyped address does not
    // delay a request for the right one.
    if (auto last = session.db.MailConfirmationTime(userID, *mail))
        if (auto end = WaitEnd(*last, UserLogic::MailAddressConfirmIntervalHour))
            return Result(static_cast<int>(R::TooManyRequest), {{"restrictionRemoveTime", TimeText(*end)}});
    const std::string now = feature::NowText();
    // RegisterUserAccount and ChangeMailAddress look up this entry by the same user and address,
    // and refuse an address that has none.
    session.db.SaveMailConfirmation(userID, *mail, now);
    service.outbox.Send(*mail, "Mail address confirmation",
                        "This address was given for a game account.\nConfirmation code: " +
                            SecureRandom::CertificationCode());
    return Result(static_cast<int>(R::Success));
}

std::string RegisterUserAccount(const reply::Json& request, Session& session, AccountService& service) {
    using R = eRegisterUserAccountResult;
    auto mail = Str(request, "mailAddress");
    auto password = Str(request, "password");
    auto question = Int(request, "secretQuestionID");
    auto answer = Str(request, "secretAnswer");
    const int userID = session.user->userID;
    // The presence tests stand first because the later ones dereference the optionals. A user who
    // already has an account is refused here, and must use the change requests instead.
    if (!mail || !password || !question || !answer || !ValidMailAddress(*mail) || !ValidPassword(*password) ||
        *question <= 0 || !ValidAnswer(*answer) || session.db.FindAccount(userID))
        return Result(static_cast<int>(R::InvalidParameter));
    if (auto holder = session.db.FindAccountByMail(*mail))
        return Result(static_cast<int>(R::RegisteredMailAddress));
    // Only an address this user had a confirmation mail sent to.
    auto confirmed = session.db.MailConfirmationTime(userID, *mail);
    if (!confirmed) return Result(static_cast<int>(R::InvalidParameter));
    AccountRecord account;
    account.userID = userID;
    account.mailAddress = *mail;
    // Password and answer get separate salts, so their hashes differ even when a player uses the
    // same text for both.
    account.passwordSalt = NewAccountSalt();
    account.passwordHash = AccountSecretHash(*password, account.passwordSalt);
    account.secretQuestionID = *question;
    account.answerSalt = NewAccountSalt();
    account.answerHash = AccountSecretHash(*answer, account.answerSalt);
    account.mailAddressConfirmTime = *confirmed;
    // A save that is refused gets the same answer as an address found to be taken by the lookup
    // above.
    if (!session.db.SaveAccount(account)) return Result(static_cast<int>(R::RegisteredMailAddress));
    // The certification code goes into the mail because a new device needs it, with address and
    // password, to take the account over.
    service.outbox.Send(
        *mail, "Account registered",
        "Your account is registered.\nCertification code: " + session.user->certificationCode);
    return Result(static_cast<int>(R::Success), {{"accountInfo", AccountJson(*session.user, account)}});
}

std::string ChangeMailAddress(const reply::Json& request, Session& session, AccountService& service) {
    using R = eChangeMailAddressResult;
    auto account = session.db.FindAccount(session.user->userID);
    if (!account) return Result(static_cast<int>(R::UncertificatedUser));
    auto password = Str(request, "password");
    auto mail = Str(request, "mailAddress");
    if (!password || !mail || !ValidMailAddress(*mail)) return Result(static_cast<int>(R::InvalidParameter));
    // The password is checked before the address lookups, so their results are told only to
    // someone who knows it.
    if (!Matches(*password, account->passwordSalt, account->passwordHash))
        return Result(static_cast<int>(R::InvalidPassword));
    // The account's own address is let through, which renews its confirmation time.
    auto holder = session.db.FindAccountByMail(*mail);
    if (holder && holder->userID != account->userID)
        return Result(static_cast<int>(R::RegisteredMailAddress));
    auto confirmed = session.db.MailConfirmationTime(account->userID, *mail);
    if (!confirmed) return Result(static_cast<int>(R::InvalidParameter));
    // Address and confirmation time change together, so the stored time belongs to the address
    // beside it.
    account->mailAddress = *mail;
    account->mailAddressConfirmTime = *confirmed;
    if (!session.db.SaveAccount(*account)) return Result(static_cast<int>(R::RegisteredMailAddress));
    service.outbox.Send(*mail, "Mail address changed", "This is now the mail address of your game account.");
    return Result(static_cast<int>(R::Success));
}

std::string ChangePassword(const reply::Json& request, Session& session, AccountService&) {
    using R = eChangePasswordResult;
    auto account = session.db.FindAccount(session.user->userID);
    if (!account) return Result(static_cast<int>(R::UncertificatedUser));
    auto oldPassword = Str(request, "oldPassword");
    auto newPassword = Str(request, "newPassword");
    if (!oldPassword || !newPassword) return Result(static_cast<int>(R::InvalidParameter));
    if (!Matches(*oldPassword, account->passwordSalt, account->passwordHash))
        return Result(static_cast<int>(R::InvalidPassword));
    // The old password has just matched the stored hash, so comparing the two plain texts tells
    // whether the new one equals it. Comparing hashes would not work once a new salt is drawn.
    if (*oldPassword == *newPassword) return Result(static_cast<int>(R::SamePassword));
    if (!ValidPassword(*newPassword)) return Result(static_cast<int>(R::InvalidParameter));
    account->passwordSalt = NewAccountSalt();
    account->passwordHash = AccountSecretHash(*newPassword, account->passwordSalt);
    // Ends the state ReissuePassword set: from here the password is the player's own choice again.
    account->isReissuedPassword = false;
    session.db.SaveAccount(*account);
    return Result(static_cast<int>(R::Success));
}

// The password authorises the change, and the old answer is not asked for. Only the question and
// the answer's salt and hash are replaced, so the password keeps working.
std::string ChangeSecretQuestion(const reply::Json& request, Session& session, AccountService&) {
    using R = eChangeSecretQuestionResult;
    auto account = session.db.FindAccount(session.user->userID);
    if (!account) return Result(static_cast<int>(R::UncertificatedUser));
    auto password = Str(request, "password");
    auto question = Int(request, "secretQuestionID");
    auto answer = Str(request, "secretAnswer");
    if (!password || !question || !answer) return Result(static_cast<int>(R::InvalidParameter));
    if (!Matches(*password, account->passwordSalt, account->passwordHash))
        return Result(static_cast<int>(R::InvalidPassword));
    if (*question <= 0 || !ValidAnswer(*answer)) return Result(static_cast<int>(R::InvalidParameter));
    account->secretQuestionID = *question;
    account->answerSalt = NewAccountSalt();
    account->answerHash = AccountSecretHash(*answer, account->answerSalt);
    session.db.SaveAccount(*account);
    return Result(static_cast<int>(R::Success));
}

std::string ReissuePassword(const reply::Json& request, Session& session, AccountService& service) {
    using R = eReissuePasswordResult;
    auto mail = Str(request, "mailAddress");
    auto question = Int(request, "secretQuestionID");
    auto answer = Str(request, "secretAnswer");
    std::optional<AccountRecord> account;
    // The account is found by its address and not by session.user, so a player can ask for a new
    // password from a device that does not own the account.
    if (mail && question && answer) account = session.db.FindAccountByMail(*mail);
    // Missing fields, an unknown address, a wrong question and a wrong answer share one reply, so
    // the client cannot tell which was wrong.
    if (!account || account->secretQuestionID != *question ||
        !Matches(*answer, account->answerSalt, account->answerHash))
        return Result(static_cast<int>(R::UncertificatedUser));
    // Tested after the answer, so the end of the wait is shown only to someone who answered
    // correctly.
    if (auto end = WaitEnd(account->passwordReissueTime, UserLogic::PasswordReissueIntervalHour))
        return Result(static_cast<int>(R::TooManyRequest), {{"restrictionRemoveTime", TimeText(*end)}});
    // The plain text leaves the server in the mail alone: the record gets its hash, and the reply
    // does not mention it.
    const std::string password = SecureRandom::CertificationCode();
    account->passwordSalt = NewAccountSalt();
    account->passwordHash = AccountSecretHash(password, account->passwordSalt);
    account->isReissuedPassword = true;
    account->passwordReissueTime = feature::NowText();
    session.db.SaveAccount(*account);
    service.outbox.Send(account->mailAddress, "Password reissued", "Your new password: " + password);
    return Result(static_cast<int>(R::Success));
}

std::string TransferUserAccount(const reply::Json& request, Session& session, AccountService& service) {
    using R = eTransferUserAccountResult;
    const int deviceUserID = session.user->userID;
    // Comes before any value is looked at, so a blocked device is refused even with the right
    // ones.
    if (auto end = service.transferFailures.BlockedUntil(deviceUserID))
        return Result(static_cast<int>(R::TooManyRequest), {{"restrictionRemoveTime", TimeText(*end)}});
    auto mail = Str(request, "mailAddress");
    auto password = Str(request, "password");
    auto code = Str(request, "certificationCode");
    std::optional<AccountRecord> account;
    std::optional<UserRecord> owner;
    if (mail && password && code) account = session.db.FindAccountByMail(*mail);
    if (account) owner = session.db.FindUser(account->userID);
    // The order matters: account and owner must be known to exist before they are dereferenced.
    // Trying to take over the device's own account counts as a failure like any wrong value.
    if (!account || !owner || owner->userID == deviceUserID || !SameText(*code, owner->certificationCode) ||
        !Matches(*password, account->passwordSalt, account->passwordHash)) {
        service.transferFailures.Add(deviceUserID);
        return Result(static_cast<int>(R::UncertificatedUser));
    }
    // The values were right at this point, so a take-over refused for coming too soon does not add
    // to the failures.
    if (auto end = WaitEnd(account->transferTime, UserLogic::TransferIntervalHour))
        return Result(static_cast<int>(R::TooManyRequest), {{"restrictionRemoveTime", TimeText(*end)}});
    if (!session.db.MoveAccountToDevice(account->userID, deviceUserID))
        return Result(static_cast<int>(R::UncertificatedUser));
    service.transferFailures.Clear(deviceUserID);
    // Starts the wait for the next take-over, and is written only after the move succeeded.
    account->transferTime = feature::NowText();
    session.db.SaveAccount(*account);
    ServerLog::Info("account: user " + std::to_string(account->userID) + " moved to another device");
    // The owner's record was read before the move, so the device receives the user ID and
    // certification code of the account it took over.
    return Result(static_cast<int>(R::Success), {{"accountInfo", AccountJson(*owner, account)}});
}

}  // namespace

// Called anew each time a password or answer is stored, so no hash shares its salt with the one it
// replaces.
std::string NewAccountSalt() {
    unsigned char salt[kSaltBytes];
    SecureRandom::Fill(salt, sizeof salt);
    return Hex(salt, sizeof salt);
}

// The salt enters as its hexadecimal text and is not decoded to bytes first. Decoding it would
// change every hash and lock out existing accounts.
std::string AccountSecretHash(const std::string& secret, const std::string& saltHex) {
    unsigned char out[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(saltHex.data()),
                          static_cast<int>(saltHex.size()), kHashIterations, EVP_sha256(),
                          static_cast<int>(sizeof out), out) != 1)
        throw DatabaseError("PBKDF2 failed");
    return Hex(out, sizeof out);
}

void RegisterUserAccountHandlers(Router& router, const std::filesystem::path& outboxDir) {
    // Each registered lambda holds a copy of this pointer, so the service lives as long as the
    // routes do and all of them see the same failure counts.
    auto service = std::make_shared<AccountService>(outboxDir);
    // Registered without the wrapper below, as it needs neither a Request object nor the service.
    router.Register("Game/User/GetUserAccountInfo.php", Router::eFields::Common, GetUserAccountInfo);
    const std::pair<const char*, Handler> handlers[] = {
        {"Game/User/ConfirmMailAddress.php", ConfirmMailAddress},
        {"Game/User/RegisterUserAccount.php", RegisterUserAccount},
        {"Game/User/ChangeMailAddress.php", ChangeMailAddress},
        {"Game/User/ChangePassword.php", ChangePassword},
        {"Game/User/ChangeSecretQuestion.php", ChangeSecretQuestion},
        {"Game/User/TransferUserAccount.php", TransferUserAccount},
        {"Game/User/ReissuePassword.php", ReissuePassword},
    };
    // The handler is captured by value because the array is gone once this function returns. A
    // request without a readable Request object is answered here, so handlers can rely on having
    // one.
    for (const auto& [path, handler] : handlers)
        router.Register(path, Router::eFields::Common, [service, handler](const ApiRequest& r, Session& s) {
            auto request = feature::RequestObject(r);
            if (!request) return reply::Error(reply::c_request);
            return handler(*request, s, *service);
        });
}
