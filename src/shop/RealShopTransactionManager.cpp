/*
 * Fetches the product ids and product information of the real-money store as JSON and hands them
 * to callers as records. A source, either the game server or a built-in test list, delivers each
 * reply as a string. The manager maps that string to a response record and passes it to the
 * caller's delegate, so callers see the same record types from both sources. A reply that cannot
 * be mapped still reaches the delegate, as an error.
 */
#include "shop/RealShopTransactionManager.h"

#include "net/TransactionFields.h"

namespace {

class ServerRealShopTransaction : public IRealShopTransactable {
public:
    void GetProductIDList(TransactionResponseDelegate responseDelegate) override {
        transaction::Send<GetProductIDListResponse>("Game/Purchase/GetProductIDList.php", nullptr,
                                                    std::move(responseDelegate));
    }
    void ItemList(TransactionResponseDelegate responseDelegate) override {
        transaction::Send<RealShopResponse>(
            "Game/Purchase/GetProductInfo.php", [](WebAct& web) { web.AddField("PlatformID", 2); },
            std::move(responseDelegate));
    }
};

// Offline there is no game server to ask; the store's test products answer at once, so that a
// caller waiting for the list (the title) goes on.
class LocalRealShopTransaction : public IRealShopTransactable {
public:
    // The delegate runs before this call returns, so a caller must have its own waiting state set
    // before it asks.
    void GetProductIDList(TransactionResponseDelegate responseDelegate) override {
        // The adjacent literals join into one JSON object. Its five ids must stay equal to those
        // ItemList builds, or a listed product would have no matching id.
        if (responseDelegate)
            responseDelegate(
                R"({"Error":0,"id":["com.tevrin.paymenttest.item1","com.tevrin.paymenttest.item2",)"
                R"("com.tevrin.paymenttest.item3","com.tevrin.paymenttest.item4",)"
                R"("com.tevrin.paymenttest.item5"]})");
    }
    void ItemList(TransactionResponseDelegate responseDelegate) override {
        static const struct {
            const char* name;
            const char* description;
            int price;
        } products[] = {{"魔獣石1個", "魔獣石1個 100円で購入します", 100},
                        {"魔獣石5個", "魔獣石5個 500円で購入します", 500},
                        {"魔獣石10個", "魔獣石10個 1,000円で購入します", 1000},
                        {"魔獣石30個", "魔獣石30個 3,000円で購入します", 3000},
                        {"魔獣石100個", "魔獣石100個 10,000円で購入します", 10000}};
        RealShopResponse response;
        response.info = std::make_shared<std::vector<RealShopProduct>>();
        int sortID = 0;
        for (const auto& p : products) {
            RealShopProduct product;
            product.sortID = sortID;
            // The increment comes after sortID was stored, so positions start at 0 and ids at 1:
            // the first product gets sortID 0 and the id ending in item1.
            product.ProductID = "com.tevrin.paymenttest.item" + std::to_string(++sortID);
            product.Name = p.name;
            product.Description = p.description;
            product.Price = p.price;
            // One coin per 100 of price, matching the count in the name: 500 gives 5, 10000 gives
            // 100.
            product.Coin = p.price / 100;
            product.Consumable = 1;
            response.info->push_back(std::move(product));
        }
        transaction::Answer(response, responseDelegate);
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
    // The delegate is moved into the callback because a server reply can arrive after this
    // function has returned.
    transaction->GetProductIDList([responseDelegate = std::move(responseDelegate)](const std::string& json) {
        auto mapped = JsonWrapper::ToObject<GetProductIDListResponse>(json);
        // When mapping fails, the record keeps its defaults apart from Error, so id is a null
        // pointer; check it before reading the list.
        GetProductIDListResponse response;
        if (mapped)
            response = std::move(*mapped);
        else
            response.Error = eNetworkError::Response;
        if (responseDelegate) responseDelegate(response);
    });
}

void RealShopTransactionManager::ShopItemInfo(RealShopResponseDelegate responseDelegate) {
    transaction->ItemList([responseDelegate = std::move(responseDelegate)](const std::string& json) {
        auto mapped = JsonWrapper::ToObject<RealShopResponse>(json);
        RealShopResponse response;
        // As with the ids, an unreadable reply becomes eNetworkError::Response with a null info
        // list.
        if (mapped)
            response = std::move(*mapped);
        else
            response.Error = eNetworkError::Response;
        if (responseDelegate) responseDelegate(response);
    });
}
