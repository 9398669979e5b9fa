#include "shop/RStoreMng.h"

#include <utility>

#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "net/NetworkMgr.h"
#include "net/TransactionPattern.h"
#include "payment/PaymentManager.h"
#include "shop/RealShopTransactionManager.h"

void RStoreMng::On(engine::GameObject*, UIAction uiaction, UIAction payact) {
    s_UIAction = std::move(uiaction);
    s_PayAction = std::move(payact);
    s_Running = true;
    if (s_UIAction) s_UIAction(true);
}

void RStoreMng::Close() {
    if (!s_Running) return;
    s_Running = false;
    if (s_UIAction) s_UIAction(false);
}

void RStoreMng::GetProductIDList() {
    if (s_ReqProductIDList) return;
    s_ReqProductIDList = true;
    const int request = ++s_ProductIDRequest;
    RealShopTransactionManager::Instance().GetProductIDList([request](const GetProductIDListResponse& reply) {
        if (request != s_ProductIDRequest) return;
        if (reply.Error != eNetworkError::Success)
            DebugMgr::Log("GetProductIDList errorCode:" + transaction::ErrorText(reply.Error));
        // A reply without ids (an error carries none) changes nothing.
        if (reply.id && !reply.id->empty()) {
            s_ProductList = *reply.id;
            RegistPayment();
        }
        s_ReqProductIDList = false;
    });
}

void RStoreMng::AbandonProductIDList() {
    if (!s_ReqProductIDList) return;
    s_ReqProductIDList = false;
    ++s_ProductIDRequest;
}

void RStoreMng::ResetForTesting() {
    s_Running = false;
    s_ReqProductIDList = false;
    ++s_ProductIDRequest;
    s_ProductList.clear();
    RealShopTransactionManager::ResetForTesting();
    RealShopDataManager::Instance().SetRealShopProduct(nullptr);
}

namespace {

std::string FullURL(const char* path) {
    return NetworkMgr::ConvertFullURL("v" + std::to_string(GlobalMgr::GetPHPVer()) + "/" + path);
}

}  // namespace

std::string RStoreMng::GetStartURL() {
    return FullURL("Game/Purchase/StartPurchase.php");
}

std::string RStoreMng::GetReceiptURL() {
    return FullURL("Game/Purchase/ValidateReceipt.php");
}

void RStoreMng::RegistPayment() {
    std::vector<SProductDat> products;
    for (const std::string& id : s_ProductList) products.push_back({id, true, 0});
    PaymentManager::SetProductList(std::move(products));
    PaymentManager::RequestProductList();
    // Offline nothing can validate a receipt: the simulated store runs without one.
    const bool offline = NetworkMgr::GetServerType() == NetworkMgr::eServerType::Offline;
    PaymentManager::SetReceiptURL(offline ? std::string() : GetReceiptURL());
}
