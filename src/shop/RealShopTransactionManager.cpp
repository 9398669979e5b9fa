#include "shop/RealShopTransactionManager.h"

#include <utility>

namespace {

class ServerRealShopTransaction : public IRealShopTransactable {
public:
    void GetProductIDList(TransactionResponseDelegate responseDelegate) override {
        transaction::Send<GetProductIDListResponse>("Game/Purchase/GetProductIDList.php", nullptr,
                                                    std::move(responseDelegate));
    }
};

// Offline there is no store to ask: the request never answers.
class LocalRealShopTransaction : public IRealShopTransactable {
public:
    void GetProductIDList(TransactionResponseDelegate) override {}
};

}  // namespace

std::unique_ptr<IRealShopTransactable> RealShopTransactionManager::MakeServer() {
    return std::make_unique<ServerRealShopTransaction>();
}

std::unique_ptr<IRealShopTransactable> RealShopTransactionManager::MakeLocal() {
    return std::make_unique<LocalRealShopTransaction>();
}

void RealShopTransactionManager::GetProductIDList(GetProductIDListResponseDelegate responseDelegate) {
    transaction->GetProductIDList([responseDelegate = std::move(responseDelegate)](const std::string& json) {
        auto mapped = JsonWrapper::ToObject<GetProductIDListResponse>(json);
        GetProductIDListResponse response;
        if (mapped)
            response = std::move(*mapped);
        else
            response.Error = eNetworkError::Response;
        if (responseDelegate) responseDelegate(response);
    });
}
