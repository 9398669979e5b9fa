/*
 * Runs one small feature through the request pattern from call to callback. The facade passes a
 * call to its transactable, which either posts to the devserver or builds the answer itself, and
 * in both cases JSON text comes back through the delegate. That text is mapped to an EchoResponse,
 * a success is applied to the facade, and the record goes on to the caller's callback. The facade
 * picks its transactable once, so the server type has to be set before the facade is first used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Debug.h"
#include "frame/ServiceRegistry.h"
#include "net/TransactionPattern.h"
#include "support/NetTest.h"

namespace {

// A small feature that follows the pattern, over the devserver's echo path.
struct EchoResponse : BaseResponse {
    // One inner list per posted field, name first: posting word=x comes back as {{"word", "x"}}.
    std::vector<std::vector<std::string>> fields;
    FIELDS_BASE(BaseResponse, fields)
};

class IEchoTransactable : public ITransactable {
public:
    // The delegate takes the reply as JSON text, so both implementations feed the same mapping
    // step.
    virtual void Echo(const std::string& word, TransactionResponseDelegate responseDelegate) = 0;
};

class ServerEchoTransaction : public IEchoTransactable {
public:
    void Echo(const std::string& word, TransactionResponseDelegate responseDelegate) override {
        // The field filler captures word by reference, so it may run only while this call is still
        // on the stack.
        transaction::Send<EchoResponse>(
            "Test/Echo.php", [&](WebAct& web) { web.AddField("word", word); }, std::move(responseDelegate));
    }
};

class LocalEchoTransaction : public IEchoTransactable {
public:
    void Echo(const std::string& word, TransactionResponseDelegate responseDelegate) override {
        // Error keeps its default, which the facade counts as a success, so an offline echo is
        // applied like a server's.
        EchoResponse response;
        response.fields = {{"word", word}};
        responseDelegate(JsonWrapper::ToJson(response));
    }
};

class EchoTransactionManager : public TransactionManager<EchoTransactionManager, IEchoTransactable> {
public:
    static std::unique_ptr<IEchoTransactable> MakeServer() {
        return std::make_unique<ServerEchoTransaction>();
    }
    static std::unique_ptr<IEchoTransactable> MakeLocal() { return std::make_unique<LocalEchoTransaction>(); }

    int applied = 0;

    void Echo(const std::string& word, std::function<void(const EchoResponse&)> callback) {
        LogCall("Echo");
        // Reply joins the apply step and the callback into one delegate. The apply step holds a
        // bare this, so the facade has to outlive a request in flight.
        transaction->Echo(word, transaction::Reply<EchoResponse>(
                                    "Echo", [this](EchoResponse&) { ++applied; }, std::move(callback)));
    }
};

// The test's own facade is a service like the game's: the run lists it in a table of the test's.
void RegisterEcho(ServiceRegistry& r) {
    r.Own<EchoTransactionManager>("EchoTransactionManager");
}

class TransactionPatternTest : public NetTest {
protected:
    void SetUp() override {
        // Added ahead of the base SetUp, so the facade is already listed when the run starts.
        ServiceRegistry::Current()->AddTable(&RegisterEcho);
        NetTest::SetUp();
    }
};

TEST_F(TransactionPatternTest, ServerReplyIsMappedAppliedLoggedAndHandedToTheScreen) {
    ASSERT_TRUE(Login());
    // Created before the call, so that the line logged on the way out is captured as well as the
    // reply's.
    LogCapture logs;
    EchoTransactionManager& facade = EchoTransactionManager::Instance();
    ASSERT_NE(dynamic_cast<ServerEchoTransaction*>(facade.GetTransaction()), nullptr);
    std::vector<EchoResponse> seen;
    facade.Echo("やあ", [&](const EchoResponse& r) { seen.push_back(r); });
    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].Error, eNetworkError::Success);
    ASSERT_FALSE(seen[0].fields.empty());
    EXPECT_EQ(seen[0].fields[0], (std::vector<std::string>{"word", "やあ"}));
    EXPECT_EQ(facade.applied, 1);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains(">> Echo"));
        EXPECT_TRUE(logs.Contains("<< Echo errorCode:Success"));
    }
    Frames(1);
    EXPECT_EQ(NetworkMgr::WebActCount(), 0u);  // the request object is gone
}

TEST_F(TransactionPatternTest, FeatureCodeReachesTheScreenAsABareRecordAndIsNotApplied) {
    ASSERT_TRUE(Login());
    // The faked reply fills fields on purpose: finding them empty below shows that a non-zero code
    // hands over a fresh record with just the code.
    s_Server->SetFaults({{"Test/Echo.php", "text={\"Error\":10003,\"fields\":[[\"a\",\"b\"]]}"}});
    LogCapture logs;
    std::vector<EchoResponse> seen;
    EchoTransactionManager::Instance().Echo("x", [&](const EchoResponse& r) { seen.push_back(r); });
    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(static_cast<int>(seen[0].Error), 10003);
    EXPECT_TRUE(seen[0].fields.empty());
    EXPECT_EQ(EchoTransactionManager::Instance().applied, 0);
    if (Debug::IsEnable()) {
        EXPECT_TRUE(logs.Contains("<< Echo errorCode:10003"));
    }
}

TEST_F(TransactionPatternTest, WithoutCallbackASuccessIsStillApplied) {
    ASSERT_TRUE(Login());
    // With no callback to observe, the applied counter is the one sign that the reply came in.
    EchoTransactionManager::Instance().Echo("x", nullptr);
    ASSERT_TRUE(RunUntil([&] { return EchoTransactionManager::Instance().applied == 1; }));
}

TEST_F(TransactionPatternTest, ReplyThatDoesNotFitIsAResponseError) {
    ASSERT_TRUE(Login());
    // The code says success but fields is a string, so mapping fails and the caller gets Response
    // in place of the 0.
    s_Server->SetFaults({{"Test/Echo.php", "text={\"Error\":0,\"fields\":\"not a list\"}"}});
    std::vector<EchoResponse> seen;
    EchoTransactionManager::Instance().Echo("x", [&](const EchoResponse& r) { seen.push_back(r); });
    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].Error, eNetworkError::Response);
    EXPECT_EQ(EchoTransactionManager::Instance().applied, 0);
}

// Quoted values become "..." while field names and positions stay. An unclosed quote is masked to
// the end of the text, and the "last read" tail is dropped whole.
TEST(TransactionReplyLogTest, MappingErrorsAreLoggedWithoutTheRepliesOwnText) {
    const struct {
        const char* error;
        const char* shown;
    } cases[] = {
        {"fields: expected a list, found \"not a list\"", "fields: expected a list, found \"...\""},
        {"uuid: \"0b2f-secret\" is not an integer", "uuid: \"...\" is not an integer"},
        {"parse error at line 1, column 9: syntax error; last read: '{\"uuid\":\"0b2f'",
         "parse error at line 1, column 9: syntax error"},
        {"cut short: \"0b2f", "cut short: \"...\""},
        {"expected 3 elements, found 2", "expected 3 elements, found 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(transaction::ErrorWithoutValues(c.error), c.shown) << c.error;
}

TEST_F(TransactionPatternTest, OfflineAnswersWithinTheCallAndTheChoiceIsKept) {
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    EchoTransactionManager& facade = EchoTransactionManager::Instance();
    ASSERT_NE(dynamic_cast<LocalEchoTransaction*>(facade.GetTransaction()), nullptr);
    bool answered = false;
    facade.Echo("オフライン", [&](const EchoResponse& r) {
        answered = true;
        EXPECT_EQ(r.fields[0][1], "オフライン");
    });
    // No frame has run since the call, so a true here proves the answer came inside it.
    EXPECT_TRUE(answered);
    EXPECT_EQ(facade.applied, 1);
    // Switching back does not swap the transactable: the facade still holds the local one.
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Localhost);
    EXPECT_NE(dynamic_cast<LocalEchoTransaction*>(EchoTransactionManager::Instance().GetTransaction()),
              nullptr);
}

}  // namespace
