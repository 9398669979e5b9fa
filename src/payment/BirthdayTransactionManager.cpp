#include "payment/BirthdayTransactionManager.h"

#include <utility>

#include "net/TransactionFields.h"

namespace {

constexpr int kPlatformAndroid = 2;

class ServerBirthdayTransaction : public IBirthdayTransactable {
public:
    void Set(int yearMonth, int debugUpdate, TransactionResponseDelegate responseDelegate) override {
        transaction::Send<BaseResponse>(
            "Game/Purchase/People/Set.php",
            [=](WebAct& web) {
                web.AddField("PlatformID", kPlatformAndroid);
                web.AddField("YearMonth", yearMonth);
                // Zero means no debug update, and the field is then left out altogether.
                if (debugUpdate != 0) web.AddField("DebugUpdate", debugUpdate);
            },
            std::move(responseDelegate));
    }
    void Get(TransactionResponseDelegate responseDelegate) override {
        transaction::Send<BirthdayResponse>(
            "Game/Purchase/People/Get.php", [](WebAct& web) { web.AddField("PlatformID", kPlatformAndroid); },
            std::move(responseDelegate));
    }
};

// Offline nothing is sold for money: the birthday counts as registered and a registration
// succeeds, so the store opens on its simulated products.
class LocalBirthdayTransaction : public IBirthdayTransactable {
public:
    void Set(int, int, TransactionResponseDelegate responseDelegate) override {
        transaction::Answer(BaseResponse{}, responseDelegate);
    }
    void Get(TransactionResponseDelegate responseDelegate) override {
        transaction::Answer(BirthdayResponse{}, responseDelegate);
    }
};

// A text that does not map becomes a default response with Error set to Response, so the delegate
// is still called and must check Error before using the data.
template <class TResponse>
TResponse Map(const std::string& json) {
    auto mapped = JsonWrapper::ToObject<TResponse>(json);
    if (mapped) return std::move(*mapped);
    TResponse response{};
    response.Error = eNetworkError::Response;
    return response;
}

}  // namespace

std::unique_ptr<IBirthdayTransactable> BirthdayTransactionManager::MakeServer() {
    return std::make_unique<ServerBirthdayTransaction>();
}

std::unique_ptr<IBirthdayTransactable> BirthdayTransactionManager::MakeLocal() {
    return std::make_unique<LocalBirthdayTransaction>();
}

// Needs a backend in transaction. An empty delegate is allowed: the request is still sent and its
// reply is dropped without being parsed.
void BirthdayTransactionManager::Set(int yearMonth, int debugUpdate,
                                     BirthdaySetResponseDelegate responseDelegate) {
    transaction->Set(yearMonth, debugUpdate,
                     [responseDelegate = std::move(responseDelegate)](const std::string& json) {
                         if (responseDelegate) responseDelegate(Map<BaseResponse>(json));
                     });
}

void BirthdayTransactionManager::Get(BirthdayGetResponseDelegate responseDelegate) {
    transaction->Get([responseDelegate = std::move(responseDelegate)](const std::string& json) {
        if (responseDelegate) responseDelegate(Map<BirthdayResponse>(json));
    });
}
