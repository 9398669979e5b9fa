/*
 * Builds a payment test screen in code and drives PaymentManager from it. Open makes the buttons,
 * and Start registers the product list, the indicator hooks and the receipt URL. A product request
 * is only started by a button: Update polls for its end and then has UpdateList make one plate per
 * product. Pressing a plate starts the purchase and tells the screen, which polls for the result
 * in the same way. A second window switches the debug modes and codes; these live in
 * PaymentManager, and the window reads them back for its captions.
 */
#include "devtools/PaymentDebugUI.h"

#include <algorithm>
#include <cmath>

#include "devtools/DebugLayout.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "ui/LoadingUIMgr.h"

namespace {

// A prefix: the constructor appends a number to make the full product id.
constexpr const char* kTestProduct = "com.tevrin.paymenttest.item";
// The step from one plate to the next; a plate itself is 10 shorter, which leaves the gap.
constexpr float kPlateHeight = 120.0f;

// The server's reply to a purchase start. Result 0 counts as success, and tid then becomes the
// transaction id.
struct StartAnswer {
    int result = 0;
    std::string tid;
    FIELDS(result, tid)
};

// Each code becomes one entry of ProductList_Debug, and so one plate in debug mode.
const int kDebugCodes[] = {
    PaymentInterface::NOT_GAME_ID,
    PaymentInterface::NOT_PRODUCT_ID,
    PaymentInterface::NOT_SAVE_START,
    PaymentInterface::NOT_TID,
    PaymentInterface::NOT_MATCH_PRODUCTID,
    PaymentInterface::NOT_BUNDLEID_RECEIPT,
    PaymentInterface::NOT_PRODUCTID_RECEIPT,
    PaymentInterface::CANNOT_READ_JSON,
    PaymentInterface::INVALID_RECEIPT,
    PaymentInterface::UNABLE_AUTHENTICATE,
    PaymentInterface::NOT_MATCH_KEY,
    PaymentInterface::SERVER_ISNOT_AVAILABLE,
    PaymentInterface::SUBSCRIPTION_EXPIRED,
    PaymentInterface::RECEIPT_FOR_TEST,
    PaymentInterface::RECEIPT_FOR_PRODUCTION,
    PaymentInterface::FAILED_TO_VERIFY,
    PaymentInterface::IN_VERIFICATION,
};

// Gives null for a null object as well as for one without a text, so callers need a single test.
engine::Text* TextOn(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The form of a purchase start by the fixed test user.
engine::HttpForm TestForm(const std::string& productid) {
    engine::HttpForm form;
    form.AddField("PlatformID", static_cast<std::int64_t>(2));
    form.AddField("UserID", static_cast<std::int64_t>(PaymentDebugBtn::kTestUserID));
    form.AddField("ProductID", productid);
    // Must agree with the quantity of 1 that BtnOn passes to ProductBuy.
    form.AddField("Num", static_cast<std::int64_t>(1));
    return form;
}

}  // namespace

// --- PaymentDebugBtn ---

std::string PaymentDebugBtn::Caption() const {
    // Debug entries share one product id, so the item name could not tell their plates apart; the
    // code name does.
    return m_ProductData.debugcode == 0 ? m_PaymentData.itemname
                                        : PaymentInterface::CodeName(m_ProductData.debugcode);
}

// The caption is taken once, here, so m_ProductData and m_PaymentData must be filled before Start
// runs. UpdateList does so right after adding the component.
void PaymentDebugBtn::Start() {
    m_State = 0;
    if (engine::Text* label = m_BtnText.Get()) label->text = Caption();
}

// Sends the form with the price added, then reports to the screen, which begins to wait for the
// result.
void PaymentDebugBtn::BtnOn() {
    m_Post = TestForm(m_PaymentData.productid);
    // The fraction is cut off, not rounded: a price of 480.75 is sent as 480.
    m_Post.AddField("Price", static_cast<std::int64_t>(std::trunc(m_PaymentData.price_value)));
    PaymentManager::ProductBuy(m_PaymentData.productid, 1, start_url, m_Post,
                               engine::IfAlive(this, [](PaymentDebugBtn& s, const std::string& json) {
                                   // The reply can come after a new list has replaced this plate,
                                   // hence IfAlive instead of a bare pointer.
                                   return s.StartPurchaseCallBack(json);
                               }));
    if (m_CallBackBtnOn) m_CallBackBtnOn(m_PaymentData, 0);
    m_State = 1;
}

// Reads the reply to the purchase start. Unreadable JSON and a non-zero result both give ERROR,
// and neither the plate nor PaymentManager then receives a transaction id.
PaymentInterface::StartResult PaymentDebugBtn::StartPurchaseCallBack(const std::string& json) {
    auto answer = JsonWrapper::ToObject<StartAnswer>(json);
    if (!answer || answer->result != 0) return PaymentInterface::StartResult::ERROR;
    transactionID = answer->tid;
    // The id is handed over before SUCCESS is returned, so PaymentManager has it by the time it
    // goes on with the purchase.
    PaymentManager::SetTransactionID(transactionID);
    return PaymentInterface::StartResult::SUCCESS;
}

// --- PaymentDebugUI ---

PaymentDebugUI::PaymentDebugUI() {
    for (int i = 1; i <= 4; ++i) ProductList.push_back({kTestProduct + std::to_string(i), true, 0});
    // All debug entries use the id of the first test product and differ only in their code.
    for (int code : kDebugCodes) ProductList_Debug.push_back({std::string(kTestProduct) + "1", true, code});
}

// Builds the whole screen on a 1080 by 1920 layout and returns its component. The background is
// placed first so that the later children draw over it.
PaymentDebugUI* PaymentDebugUI::Open() {
    using namespace debug_layout;
    engine::GameObject* root = engine::GameObject::Create("PaymentDebugUI");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = 50;
    root->AddComponent<engine::CanvasScaler>();
    engine::Transform* t = root->transform();
    Place(t, "Background", 0, 0, 1080, 1920)->AddComponent<engine::Image>()->color =
        engine::Color(0.1f, 0.1f, 0.15f, 0.95f);
    // Added before the buttons because their listeners are bound to it.
    auto* ui = root->AddComponent<PaymentDebugUI>();
    struct Entry {
        const char* name;
        void (PaymentDebugUI::*action)();
    };
    const Entry entries[] = {
        {"Product", &PaymentDebugUI::Product},
        {"Restore", &PaymentDebugUI::Restore},
        {"DebugMode", &PaymentDebugUI::DebugMode},
        {"DeleteBackUp", &PaymentDebugUI::DeleteBackUp},
        {"GetTransactionList", &PaymentDebugUI::GetTransactionList},
        {"TransactionFinish", &PaymentDebugUI::TransactionFinish},
        {"JumpDebugMode", &PaymentDebugUI::JumpDebugMode},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Four buttons to a row: entry 5 lands in column 1 of the second row, at x 285 and y 330.
        // The seven entries leave the last place of that row to Close, so an eighth entry would
        // cover it.
        const float x = 20.0f + static_cast<float>(i % 4) * 265.0f;
        const float y = 200.0f + static_cast<float>(i / 4) * 130.0f;
        engine::Button* button = MakeButton(t, entries[i].name, x, y, 250, entries[i].name);
        button->onClick.AddListener(
            engine::IfAlive(ui, [action = entries[i].action](PaymentDebugUI& s) { (s.*action)(); }));
    }
    MakeButton(t, "Close", 20.0f + 3 * 265.0f, 330, 250, "Close")
        ->onClick.AddListener(
            engine::IfAlive(ui, [](PaymentDebugUI& s) { engine::Object::Destroy(s.gameObject()); }));
    // Starts with no height; UpdateList sets it from the number of plates.
    ui->ItemParent = Place(t, "ItemParent", 20, 480, 1040, 0);
    ui->TextField = Label(t, "TextField", 20, 1400, 1040, 500, "", 28)->gameObject();
    return ui;
}

void PaymentDebugUI::Start() {
    m_State = kIdle;
    PaymentManager::SetStartIndicator(&PaymentDebugUI::StartIndicatorDelegate);
    PaymentManager::SetStopIndicator(&PaymentDebugUI::StopIndicatorDelegate);
    PaymentManager::SetProductList(ProductList);
    // Remembers which list PaymentManager was given, so that Update builds the plates from the
    // same one.
    m_Registered = &ProductList;
    // A URL already set on the component is kept; the one from RStoreMng is just the default.
    if (ReceiptURL.empty()) ReceiptURL = RStoreMng::GetReceiptURL();
    PaymentManager::SetReceiptURL(ReceiptURL);
}

// Closes any indicator still counted as open, so that the loading display does not outlive the
// screen. Each call lowers the count by one, which ends the loop.
void PaymentDebugUI::OnDestroy() {
    while (s_IndicatorOpen > 0) StopIndicatorDelegate(PaymentInterface::IndicateType::NONE);
}

// Static, and with a static count, so PaymentManager can hold it without pointing at a screen
// object. Starts may nest: after two starts and one stop the count is 1 and the display stays.
void PaymentDebugUI::StartIndicatorDelegate(PaymentInterface::IndicateType) {
    LoadingUIMgr::Open(LoadingUIMgr::eType::Simple, 0.0f);
    ++s_IndicatorOpen;
}

void PaymentDebugUI::StopIndicatorDelegate(PaymentInterface::IndicateType) {
    // A stop without a start is ignored; a negative count would keep later stops from reaching
    // zero at the right moment.
    if (s_IndicatorOpen == 0) return;
    --s_IndicatorOpen;
    if (s_IndicatorOpen == 0) LoadingUIMgr::Close(LoadingUIMgr::eType::Simple);
}

// Only starts the request; Update builds the plates when the list has arrived.
void PaymentDebugUI::Product() {
    PaymentManager::RequestProductList();
    m_State = kWaitList;
}

void PaymentDebugUI::Restore() {
    PaymentManager::Restore();
}

// Registers the debug list before asking for the products. The choice lasts: later presses of
// Product use the debug list too.
void PaymentDebugUI::DebugMode() {
    PaymentManager::SetProductList(ProductList_Debug);
    m_Registered = &ProductList_Debug;
    Product();
}

void PaymentDebugUI::DeleteBackUp() {
    PaymentManager::DeleteBackUp();
}

// The answer is dropped, as the screen shows nothing but PaymentManager's log.
void PaymentDebugUI::GetTransactionList() {
    (void)PaymentManager::UnfinishedTransaction();
}

void PaymentDebugUI::JumpDebugMode() {
    PaymentDebugMode::Make(transform());
}

// Called by the plate's BtnOn after the purchase has been started. Sets the state in which Update
// looks for the result.
void PaymentDebugUI::BuyCallBack(const SPaymentData& data, int) {
    m_Post = TestForm(data.productid);
    m_State = kWaitBuy;
}

void PaymentDebugUI::LogUpdate() {
    if (engine::Text* text = TextOn(TextField.Get())) text->text = PaymentManager::GetDebugLog();
}

// Destroyed plates can still hang under the parent for a while after UpdateList has replaced them,
// so those already marked for destruction are left out.
std::vector<PaymentDebugBtn*> PaymentDebugUI::Plates() const {
    std::vector<PaymentDebugBtn*> out;
    if (engine::GameObject* parent = ItemParent.Get()) parent->GetComponentsInChildren(out, false);
    std::erase_if(out, [](PaymentDebugBtn* b) { return b->gameObject()->IsDestroyRequested(); });
    return out;
}

// Replaces all plates with new ones for the given list. The old objects are counted for the log
// first, then destroyed.
void PaymentDebugUI::UpdateList(const std::vector<SProductDat>& list) {
    engine::GameObject* parent = ItemParent.Get();
    if (!parent) return;
    engine::Transform* t = parent->transform();
    // Begins at 1 for the parent itself, then adds the transforms found through each child.
    int count = 1;
    for (int i = 0; i < t->childCount(); ++i) {
        std::vector<engine::Transform*> below;
        t->GetChild(i)->gameObject()->GetComponentsInChildren(below, true);
        count += static_cast<int>(below.size());
    }
    Debug::Log("childs " + std::to_string(count));
    // Runs from the last child down, so the remaining indices stay valid even if a child leaves
    // the list at once.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());

    // Limited by both counts, so the index never passes the end of the list: 4 entries and 3 known
    // items give 3 plates.
    const int n = std::min(PaymentManager::GetItemListNum(), static_cast<int>(list.size()));
    for (int j = 0; j < n; ++j) {
        const SProductDat& entry = list[static_cast<size_t>(j)];
        // Plate 2 is placed at y 240 and is 110 high, which ends it 10 above plate 3.
        engine::GameObject* go = debug_layout::Place(
            t, "PaymentDebugBtn", 0, static_cast<float>(j) * kPlateHeight, 1040, kPlateHeight - 10);
        go->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.5f, 0.4f, 1.0f);
        auto* button = go->AddComponent<engine::Button>();
        auto* plate = go->AddComponent<PaymentDebugBtn>();
        plate->m_BtnText = debug_layout::Fill(go, "", engine::Color::white);
        // Looked up by product id and not by position, so the order of PaymentManager's items does
        // not matter.
        plate->m_PaymentData = PaymentManager::GetItemDat(entry.productid);
        plate->m_ProductData = entry;
        plate->start_url = RStoreMng::GetStartURL();
        // Lets the plate report its purchase without knowing the screen's type.
        plate->m_CallBackBtnOn = engine::IfAlive(
            this, [](PaymentDebugUI& s, const SPaymentData& data, int index) { s.BuyCallBack(data, index); });
        button->onClick.AddListener(engine::IfAlive(plate, [](PaymentDebugBtn& p) { p.BtnOn(); }));
    }
    if (auto* rt = parent->GetComponent<engine::RectTransform>())
        rt->sizeDelta = {rt->sizeDelta.x, static_cast<float>(n) * kPlateHeight};
}

void PaymentDebugUI::Update() {
    // Every result ends the wait, whatever it is: a result outside SUCCESS to LIMIT would leave
    // the screen waiting for ever.
    if (m_State == kWaitBuy && PaymentManager::IsBuyEnd()) {
        Debug::Log(std::string("PaymentDebugUI: result ") +
                   PaymentInterface::Name(PaymentManager::GetPaymentResult()));
        m_State = kIdle;
    }
    if (m_State == kWaitList && PaymentManager::IsProductListEnd() && PaymentManager::ProductListSuccess()) {
        // Falls back on ProductList when no list has been registered yet.
        UpdateList(m_Registered ? *m_Registered : ProductList);
        m_State = kIdle;
    }
    LogUpdate();
}

// --- PaymentDebugMode ---

const std::vector<std::string> PaymentDebugMode::DropText = {"NO_ERROR",
                                                             "NOT_GAME_ID",
                                                             "NOT_PRODUCT_ID",
                                                             "NOT_SAVE_START",
                                                             "NOT_PAYMENT_LIMIT",
                                                             "NOT_TID",
                                                             "NOT_MATCH_PRODUCTID",
                                                             "NOT_BUNDLEID_RECEIPT",
                                                             "NOT_PRODUCTID_RECEIPT",
                                                             "FAILED_TO_VERIFY",
                                                             "IN_VERIFICATION"};

// Builds the window and wires its handlers. The object names are a contract with Start, which
// finds the controls by them, so a name must be changed in both places. Buttons with an empty
// caption get their text from UpdateText.
PaymentDebugMode* PaymentDebugMode::Make(engine::Transform* parent) {
    using namespace debug_layout;
    engine::GameObject* window = Place(parent, "PaymentDebugMode", 40, 160, 1000, 1200);
    window->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.2f, 0.25f, 1.0f);
    engine::Transform* t = window->transform();
    auto* mode = window->AddComponent<PaymentDebugMode>();
    auto bind = [mode](engine::Button* b, void (PaymentDebugMode::*handler)()) {
        b->onClick.AddListener(engine::IfAlive(mode, [handler](PaymentDebugMode& m) { (m.*handler)(); }));
    };
    auto bindDrop = [mode](engine::Dropdown* d, void (PaymentDebugMode::*handler)(int)) {
        d->onValueChanged.AddListener(
            engine::IfAlive(mode, [handler](PaymentDebugMode& m, int v) { (m.*handler)(v); }));
    };
    bind(MakeButton(t, "AllDebugBtn", 20, 20, 470, ""), &PaymentDebugMode::AllDebugBtn);
    // Hidden until UpdateText has run for the first time.
    Label(t, "AllDebugText", 510, 20, 470, 110, "Debug")->gameObject()->SetActive(false);
    bind(MakeButton(t, "StartDebugFlgBtn", 20, 150, 470, ""), &PaymentDebugMode::StartDebugBtn);
    bind(MakeButton(t, "ResultDebugFlgBtn", 20, 280, 470, ""), &PaymentDebugMode::ResultDebugBtn);
    bind(MakeButton(t, "PostDebugBtn", 20, 410, 470, ""), &PaymentDebugMode::PostDebugBtn);
    // The listener ignores the value it is given; the handler reads the toggle itself.
    MakeToggle(t, "RecieptDebugDeleteToggle", 20, 540, 960, "Receipt delete")
        ->onValueChanged.AddListener(
            engine::IfAlive(mode, [](PaymentDebugMode& m, bool) { m.RecieptDeleteValueChanged(); }));
    bind(MakeButton(t, "AllRecieptDeleteBtn", 20, 670, 470, "AllRecieptDelete"),
         &PaymentDebugMode::AllRecieptDeleteDebugBtn);
    bind(MakeButton(t, "AllRefleshTransactionBtn", 510, 670, 470, "RefleshTransaction"),
         &PaymentDebugMode::AllRefleshTransactionDebugBtn);
    bind(MakeButton(t, "DebugModeEnd", 20, 1060, 960, "Close"), &PaymentDebugMode::DebugModeEnd);
    // The dropdowns come last, the lowest first: an open list draws over everything below it.
    bindDrop(MakeDropdown(t, "PostDebugDropdown", 510, 410, 470, 11), &PaymentDebugMode::PostValueChanged);
    bindDrop(MakeDropdown(t, "ResultDebugDropdown", 510, 280, 470), &PaymentDebugMode::ResultValueChanged);
    bindDrop(MakeDropdown(t, "StartDebugDropdown", 510, 150, 470), &PaymentDebugMode::StartValueChanged);
    // The options run from 0 to 5 in order, so the index chosen in these two dropdowns is the code
    // itself and their handlers pass it on unchanged.
    for (const char* name : {"StartDebugDropdown", "ResultDebugDropdown"}) {
        auto* dropdown = t->Find(name)->gameObject()->GetComponent<engine::Dropdown>();
        for (int code = 0; code <= 5; ++code) dropdown->options.push_back({std::to_string(code)});
    }
    return mode;
}

// Collects the controls by the names given in Make. One that is not found stays null, and each
// later use tests for that.
void PaymentDebugMode::Start() {
    auto find = [this](const char* name) -> engine::GameObject* {
        engine::Transform* found = transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    auto button = [&](const char* name) {
        engine::GameObject* go = find(name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    };
    auto dropdown = [&](const char* name) {
        engine::GameObject* go = find(name);
        return go ? go->GetComponent<engine::Dropdown>() : nullptr;
    };
    AllDebugFlgBtn = button("AllDebugBtn");
    StartDebugFlgBtn = button("StartDebugFlgBtn");
    StartDebugDropdown = dropdown("StartDebugDropdown");
    AllDebugTextObj = find("AllDebugText");
    ResultDebugFlgBtn = button("ResultDebugFlgBtn");
    ResultDebugDropdown = dropdown("ResultDebugDropdown");
    PostDebugFlgBtn = button("PostDebugBtn");
    PostDebugDropdown = dropdown("PostDebugDropdown");
    if (engine::GameObject* go = find("RecieptDebugDeleteToggle"))
        RecieptDebugDeleteToggle = go->GetComponent<engine::Toggle>();
    AllRecieptDeleteBtn = button("AllRecieptDeleteBtn");
    // Set without a notification, so that opening the window does not call ReceiptDebugDelete.
    if (engine::Toggle* toggle = RecieptDebugDeleteToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    if (engine::Dropdown* post = PostDebugDropdown.Get()) {
        // Cleared first so that option n is DropText[n], which PostValueChanged and UpdateText
        // both rely on.
        post->options.clear();
        for (const std::string& name : DropText) post->options.push_back({name});
    }
    // Last, because it needs the references and the filled options.
    UpdateText();
}

// Flips the mode that PaymentManager holds instead of keeping a copy here, so a window opened
// later shows the true setting. The start, result and post buttons work the same way.
void PaymentDebugMode::AllDebugBtn() {
    PaymentManager::DebugMode(!PaymentManager::GetDebugMode());
    UpdateText();
}

void PaymentDebugMode::StartDebugBtn() {
    PaymentManager::SetStartDebugMode(!PaymentManager::GetStartDebugMode());
    UpdateText();
}

void PaymentDebugMode::StartValueChanged(int result) {
    PaymentManager::SetStartDebugCode(result);
    UpdateText();
}

void PaymentDebugMode::ResultDebugBtn() {
    PaymentManager::SetResultDebugMode(!PaymentManager::GetResultDebugMode());
    UpdateText();
}

void PaymentDebugMode::ResultValueChanged(int result) {
    PaymentManager::SetResultDebugCode(result);
    Debug::Log("result : " + std::to_string(result));
    UpdateText();
}

void PaymentDebugMode::PostDebugBtn() {
    PaymentManager::PostDebugMode(!PaymentManager::GetPostDebugMode());
    UpdateText();
}

// The post codes are not consecutive, so the option index cannot serve as the code. It is turned
// into a name, and the code with that name is set: index 5 gives NOT_TID and then its code. If no
// code has the name, the setting stays as it was.
void PaymentDebugMode::PostValueChanged(int result) {
    // Guards the lookup in DropText below.
    if (result < 0 || result >= static_cast<int>(DropText.size())) return;
    const std::string& name = DropText[static_cast<size_t>(result)];
    for (int code : {0, 11001, 11002, 11003, 11004, 20001, 20002, 20003, 20004, 22000, 22001})
        if (PaymentInterface::CodeName(code) == name) PaymentManager::SetPostDebugCode(code);
    UpdateText();
}

void PaymentDebugMode::RecieptDeleteValueChanged() {
    if (engine::Toggle* toggle = RecieptDebugDeleteToggle.Get())
        PaymentManager::ReceiptDebugDelete(toggle->isOn);
}

// Asks again after the deletion, so the button stays usable only while PaymentManager still
// reports an unfinished transaction.
void PaymentDebugMode::AllRecieptDeleteDebugBtn() {
    PaymentManager::DeleteBackUp();
    if (engine::Button* b = AllRecieptDeleteBtn.Get())
        b->interactable = PaymentManager::UnfinishedTransaction();
}

void PaymentDebugMode::AllRefleshTransactionDebugBtn() {
    PaymentManager::DebugRefleshTransaction();
}

// Removes just the window; the modes and codes chosen in it stay set in PaymentManager.
void PaymentDebugMode::DebugModeEnd() {
    engine::Object::Destroy(gameObject());
}

// Brings the captions and controls in line with PaymentManager. Handlers that change a mode or
// code call it afterwards.
void PaymentDebugMode::UpdateText() {
    // Skips a button that is missing or has no text.
    auto show = [](engine::Button* b, const char* name, bool on) {
        if (engine::Text* text = b ? TextOn(b->gameObject()) : nullptr)
            text->text = std::string(name) + (on ? " ON" : " OFF");
    };
    show(AllDebugFlgBtn.Get(), "デバッグモード", PaymentManager::GetDebugMode());
    show(StartDebugFlgBtn.Get(), "開始前デバッグ", PaymentManager::GetStartDebugMode());
    show(ResultDebugFlgBtn.Get(), "購入結果デバッグ", PaymentManager::GetResultDebugMode());
    show(PostDebugFlgBtn.Get(), "POSTデバッグ", PaymentManager::GetPostDebugMode());
    if (engine::Dropdown* d = StartDebugDropdown.Get()) d->SetValueWithoutNotify(0);
    if (engine::Dropdown* d = ResultDebugDropdown.Get()) d->SetValueWithoutNotify(0);
    if (engine::Dropdown* d = PostDebugDropdown.Get()) {
        // The reverse of PostValueChanged: from the code to its name, then to the position in
        // DropText. A name not in the list selects option 0, NO_ERROR.
        const std::string name = PaymentInterface::CodeName(PaymentManager::GetPostDebugCode());
        const auto it = std::find(DropText.begin(), DropText.end(), name);
        // Set without a notification, as that would run PostValueChanged, which calls this method
        // again.
        d->SetValueWithoutNotify(it == DropText.end() ? 0 : static_cast<int>(it - DropText.begin()));
    }
    if (engine::GameObject* text = AllDebugTextObj.Get()) text->SetActive(true);
    if (engine::Button* b = AllRecieptDeleteBtn.Get())
        b->interactable = PaymentManager::UnfinishedTransaction();
}
