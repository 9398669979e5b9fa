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

// Offline there is no game server to ask; the store's test products answer at once, so that a
// caller waiting for the list (the title) goes on.
class LocalRealShopTransaction : public IRealShopTransactable {
public:
    void GetProductIDList(TransactionResponseDelegate responseDelegate) override {
        if (responseDelegate)
            responseDelegate(
                R"({"Error":0,"id":["com.tevrin.paymenttest.item1","com.tevrin.paymenttest.item2",)"
                R"("com.tevrin.paymenttest.item3","com.tevrin.paymenttest.item4",)"
                R"("com.tevrin.paymenttest.item5"]})");
    }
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
