/*
 * Forwards purchase, product-list and restore calls from static functions to one platform payment
 * object, which a single surviving component creates and steps. Awake claims the instance and Init
 * picks the simulated store or the Android one; after that Update runs the platform's Exe once per
 * frame. Static calls reach it through Pay or Instance and fall back to a default when either is
 * null. The manager itself holds the registered products and the payload callback, and it looks up
 * a product's consume flag at each purchase before handing over.
 */
#include "payment/PaymentManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/device/StoreBilling.h"
#include "engine/io/Paths.h"
#include "frame/Debug.h"
#include "net/NetworkMgr.h"
#include "payment/AndroidPayment.h"
#include "payment/LocalPayment.h"

namespace {

// The developer payload used when no payload callback is set; the store is not given it.
constexpr const char* kPayloadKey = "vandrelpay001";

}  // namespace

void PaymentManager::Awake() {
    // A second manager removes its own game object and returns before Init, so no second platform
    // object is built. Its OnDestroy later sees that it is not s_Instance and leaves the surviving
    // one registered.
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Init();
}

void PaymentManager::Init() {
    // Offline there is no game server to validate with: the simulated store stands in.
    if (NetworkMgr::GetServerType() == NetworkMgr::eServerType::Offline) {
        // Held by its own type first, because SetServerTestFlg is not part of PaymentInterface;
        // only then does it move into the base pointer.
        auto local = std::make_unique<LocalPayment>();
        local->Init();
        local->SetServerTestFlg(false);
        mPayment = std::move(local);
        return;
    }
    {
        engine::StoreBilling& store = engine::StoreBilling::Default();
        if (auto config = engine::Resources::LoadText("Config/StoreBilling")) store.LoadDefaults(*config);
        // Set only when no state file is configured yet, so a path chosen before this point stays
        // in force.
        if (!store.HasStateFile()) store.SetStateFile(engine::Paths::UserDataFolder() / "store-billing.json");
        mPayment = std::make_unique<AndroidPayment>();
        // Callbacks are registered before store.Init, so the platform object is already in place
        // for whatever the store reports from then on. OnEnable calls SetCallback as well, so an
        // implementation must accept a repeated call with no DelCallback in between.
        mPayment->SetCallback();
        store.Init("");
    }
    mPayment->Init();
}

void PaymentManager::Update() {
    if (s_Instance.Get() == this && mPayment) mPayment->Exe();
}

void PaymentManager::OnEnable() {
    if (s_Instance.Get() != this || !mPayment) return;
    Debug::Log("PaymentManager enabled");
    mPayment->SetCallback();
}

void PaymentManager::OnDisable() {
    if (s_Instance.Get() != this || !mPayment) return;
    Debug::Log("PaymentManager disabled");
    mPayment->DelCallback();
}

// Callbacks are removed while mPayment still exists, since the unique_ptr frees it with this
// component. Clearing s_Instance then turns later static calls into their defaults.
void PaymentManager::OnDestroy() {
    if (s_Instance.Get() != this) return;
    if (mPayment) mPayment->DelCallback();
    s_Instance = nullptr;
}

// Null in two cases: no manager is alive, or the manager has no platform object yet. Callers must
// test it at each use and not keep it beyond the manager's life.
PaymentInterface* PaymentManager::Pay() {
    PaymentManager* self = Instance();
    return self ? self->mPayment.get() : nullptr;
}

// Replaces the whole registration rather than adding to it. Without an instance the list is
// dropped, so it has to be registered after Awake.
void PaymentManager::SetProductList(std::vector<SProductDat> list) {
    PaymentManager* self = Instance();
    if (!self) return;
    self->mProductList = std::move(list);
    self->ProductListDiv();
}

// Rebuilds both lookup lists from mProductList so that equal positions describe the same product:
// {a, consumable} and {b, not consumable} give productlist [a, b] and consumeflg [true, false]. It
// must run after every change to mProductList, or purchases would use old flags.
void PaymentManager::ProductListDiv() {
    productlist.clear();
    consumeflg.clear();
    for (const SProductDat& p : mProductList) {
        productlist.push_back(p.productid);
        consumeflg.push_back(p.consume);
        if (mPayment)
            mPayment->DebugLog("product id : " + p.productid +
                               " consume : " + (p.consume ? "True" : "False"));
    }
}

// Returns a copy, so editing it changes nothing until it is passed to UpdateProduct. A negative or
// too large index gives an empty record with consume false.
SProductDat PaymentManager::GetProductDat(int index) {
    PaymentManager* self = Instance();
    if (!self || index < 0 || static_cast<size_t>(index) >= self->mProductList.size()) return {};
    return self->mProductList[static_cast<size_t>(index)];
}

// Overwrites an existing entry only; an index equal to the list size is ignored, not appended.
void PaymentManager::UpdateProduct(int index, SProductDat dat) {
    PaymentManager* self = Instance();
    if (!self || index < 0 || static_cast<size_t>(index) >= self->mProductList.size()) return;
    self->mProductList[static_cast<size_t>(index)] = std::move(dat);
    self->ProductListDiv();
}

// Returns the first match, so if an id is registered twice the first entry decides its consume
// flag.
int PaymentManager::GetProductIndex(const std::string& productid) const {
    auto it = std::find(productlist.begin(), productlist.end(), productid);
    return it == productlist.end() ? -1 : static_cast<int>(it - productlist.begin());
}

bool PaymentManager::IsConsume(const std::string& productid) const {
    const int index = GetProductIndex(productid);
    Debug::Log("consume idx : " + std::to_string(index));
    // The range test comes first so that the -1 of an unregistered id never indexes consumeflg.
    // Such an id therefore counts as not consumable.
    return index >= 0 && consumeflg[static_cast<size_t>(index)];
}

// True as soon as the id occurs once; it does not test for duplicates.
bool PaymentManager::IsProductIDMulti(const std::vector<std::string>& list, const std::string& productid) {
    return std::find(list.begin(), list.end(), productid) != list.end();
}

// The callback is asked again for each purchase, so it may return a different payload every time.
std::string PaymentManager::MakePayload() const {
    return GetPayloadCallback ? GetPayloadCallback() : std::string(kPayloadKey);
}

// Purchase without a start URL, form or answer reader: it takes the four-argument ProductBuy of
// the platform.
void PaymentManager::Buy(const std::string& productid, int num) {
    if (!mPayment) return;
    mPayment->ProductBuy(productid, MakePayload(), num, IsConsume(productid));
}

void PaymentManager::Buy(const std::string& productid, int num, const std::string& start_url,
                         engine::HttpForm post, PaymentInterface::StartPurchaseCb start_func) {
    if (!mPayment) return;
    mPayment->ProductBuy(productid, MakePayload(), num, IsConsume(productid), start_url, std::move(post),
                         std::move(start_func));
}

// Without an instance the request is dropped with no error, and a following IsBuyEnd is true with
// the result NONE. Callers should therefore check the result and not take the end of the wait for
// a success.
void PaymentManager::ProductBuy(const std::string& product, int num, const std::string& start_url,
                                engine::HttpForm post, PaymentInterface::StartPurchaseCb start_func) {
    if (PaymentManager* self = Instance())
        self->Buy(product, num, start_url, std::move(post), std::move(start_func));
}

void PaymentManager::ProductBuy(const std::string& product, int num) {
    if (PaymentManager* self = Instance()) self->Buy(product, num);
}

void PaymentManager::SetPayload(GetPayload payload) {
    if (PaymentManager* self = Instance()) self->GetPayloadCallback = std::move(payload);
}

void PaymentManager::SetTransactionID(std::string trsid) {
    if (PaymentInterface* p = Pay()) p->SetTransactionID(std::move(trsid));
}

bool PaymentManager::IsBuyEnd() {
    PaymentInterface* p = Pay();
    return p ? p->IsBuyEnd() : true;
}

PaymentManager::PaymentResult PaymentManager::GetPaymentResult() {
    PaymentInterface* p = Pay();
    return p ? p->GetPaymentResult() : PaymentResult::NONE;
}

// The 0 given without a platform equals NO_ERROR, so 0 alone does not show that a purchase was
// validated; read it together with GetPaymentResult.
int PaymentManager::ResultCode() {
    PaymentInterface* p = Pay();
    return p ? p->ResultCode() : 0;
}

bool PaymentManager::ChargedAwaitingCredit() {
    PaymentInterface* p = Pay();
    return p && p->ChargedAwaitingCredit();
}

PaymentInterface::ENetErrorCode PaymentManager::GetNetErrorCode() {
    PaymentInterface* p = Pay();
    return p ? p->NetErrorCode() : PaymentInterface::ENetErrorCode::ERROR_NONE;
}

bool PaymentManager::Interrupt() {
    PaymentInterface* p = Pay();
    return p && p->IntrFlg();
}

bool PaymentManager::IsPayment() {
    PaymentInterface* p = Pay();
    return p && p->IsPayment();
}

// Passes the ids and flags as parallel lists, so SetProductList has to come first; otherwise both
// are empty.
void PaymentManager::RequestProductList() {
    PaymentManager* self = Instance();
    if (self && self->mPayment) self->mPayment->RequestProductList(self->productlist, self->consumeflg);
}

// False without a platform object, the opposite of IsBuyEnd, so a loop waiting on it needs a live
// instance.
bool PaymentManager::IsProductListEnd() {
    PaymentInterface* p = Pay();
    return p && p->IsProductListEnd();
}

bool PaymentManager::ProductListSuccess() {
    PaymentInterface* p = Pay();
    return p && p->ProductListSuccess();
}

int PaymentManager::GetItemListNum() {
    PaymentInterface* p = Pay();
    return p ? p->GetItemListNum() : 0;
}

SPaymentData PaymentManager::GetItemDat(const std::string& productId) {
    PaymentInterface* p = Pay();
    return p ? p->GetItemDat(productId) : SPaymentData{};
}

void PaymentManager::Restore() {
    PaymentManager* self = Instance();
    if (self && self->mPayment) self->mPayment->Restore(self->productlist);
}

void PaymentManager::RestoreCallBack(PaymentInterface::RestoreDelegate func) {
    if (PaymentInterface* p = Pay()) p->RestoreCallBack(std::move(func));
}

bool PaymentManager::IsRestoreEnd() {
    PaymentInterface* p = Pay();
    return p && p->IsRestoreEnd();
}

bool PaymentManager::RestoreSuccess() {
    PaymentInterface* p = Pay();
    return p && p->RestoreSuccess();
}

// Returns a copy, so it stays valid after ClearRestoreList. An empty optional means no platform or
// no list made yet, while a cleared list comes back present with zero entries.
std::optional<std::vector<SPaymentData>> PaymentManager::GetRestoreList() {
    PaymentInterface* p = Pay();
    return p ? p->GetRestoreList() : std::nullopt;
}

void PaymentManager::ClearRestoreList() {
    if (PaymentInterface* p = Pay()) p->ClearRestoreList();
}

bool PaymentManager::UnfinishedTransaction() {
    PaymentInterface* p = Pay();
    return p && p->UnfinishedTransaction();
}

// This setter and those below store nothing in the manager: a value given before the platform
// object exists is lost and must be given again.
void PaymentManager::SetStartIndicator(PaymentInterface::IndicatorDelegate func) {
    if (PaymentInterface* p = Pay()) p->SetStartIndicator(std::move(func));
}

void PaymentManager::SetStopIndicator(PaymentInterface::IndicatorDelegate func) {
    if (PaymentInterface* p = Pay()) p->SetStopIndicator(std::move(func));
}

void PaymentManager::SetReceiptURL(const std::string& url) {
    if (PaymentInterface* p = Pay()) p->SetReceiptURL(url);
}

void PaymentManager::SetLocalItem(const std::vector<SPaymentData>& itemlist) {
    if (PaymentInterface* p = Pay()) p->SetLocalItem(itemlist);
}

void PaymentManager::SetDebugLog(const std::string& log) {
    if (PaymentInterface* p = Pay()) p->DebugLog(log);
}

std::string PaymentManager::GetDebugLog() {
    PaymentInterface* p = Pay();
    return p ? p->GetLog() : std::string();
}
