/*
 * Runs the item exchange as a chain of states: a touched row opens the quantity window, a
 * confirmed count sends the request, and the reply updates the entry and the player's holdings
 * before selection resumes. m_Idx and m_Num carry the choice from state to state, so each is set
 * before the state that reads it is entered. The row touch, the exchange button and the reply
 * check the current state first, because they can arrive after the screen has moved on.
 */
#include "shop/ItemExchangeController.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterMenuBGController.h"
#include "shop/ItemExchangeTransactionManager.h"
#include "shop/ItemExchangeWindowController.h"
#include "shop/ItemShopListController.h"
#include "shop/RingShopController.h"
#include "shop/ShopComponents.h"
#include "shop/ShopListRows.h"
#include "shop/ShopListView.h"
#include "shop/ShopUtil.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIPopupWindowStacker.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

// Caps the 64-bit count at 99999999 before narrowing it to int: a total of 150,000,000 is labelled
// as 99999999 and cannot wrap to a wrong number.
std::string Label(int category, int id, std::int64_t num) {
    return ItemShopListController::ObjectLabel(static_cast<eObjectType>(category), id,
                                               static_cast<int>(std::min<std::int64_t>(num, 99999999)), true);
}

}  // namespace

ItemExchangeWindowController* ItemExchangeController::Window() const {
    return m_Window.Get();
}

void ItemExchangeController::RequestList(int serial) {
    ItemExchangeTransactionManager::Instance().GetProductList(
        ListReply<ItemExchangeResponse_GetProductList>(serial));
}

// The row keeps i and hands it back to OnSelect when touched, so i must be the entry's position in
// m_Info.
void ItemExchangeController::UpdateRow(ItemShopListController& row, int i) {
    row.SetInfo_ItemExchange(i, m_Info[i], engine::IfAlive(this, &ItemExchangeController::OnSelect));
}

void ItemExchangeController::OnSelect(int idx) {
    if (!IsState<&ItemExchangeController::SelectState>() || !InRange(idx)) return;
    if (UICommonMessageWindow* win = shop_rows::MessageWindow(); win && win->IsOpen()) return;
    // Set before the state change, because NumSelectState reads m_Info[m_Idx] on entry.
    m_Idx = idx;
    SetStateFunc(State<&ItemExchangeController::NumSelectState>());
}

void ItemExchangeController::NumSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The stacker is made once and kept for later selections, while a window is pushed for
        // each one.
        if (!m_Stacker)
            if (engine::GameObject* canvas = UIController::GetUICanvas())
                if (engine::GameObject* go =
                        engine::Template::Instantiate(prefPopupStacker, canvas->transform()))
                    m_Stacker = go->GetComponent<UIPopupWindowStacker>();
        if (UIPopupWindowStacker* stacker = m_Stacker.Get())
            m_Window = shop_ui::Attach<ItemExchangeWindowController>(stacker->Push(prefWindow));
        if (ItemExchangeWindowController* window = m_Window.Get()) {
            // Init has to come before Open: it creates the view whose animator Open plays.
            window->Init(m_Info[m_Idx], engine::IfAlive(this, &ItemExchangeController::OnExchange),
                         engine::IfAlive(this, &ItemExchangeController::OnClick_Back));
            window->Open(nullptr);
        }
        // The back key does the same as the window's close button. This push is paired with the
        // Pop at Exit, so the handler lasts exactly as long as the state.
        BackBtnMgr::Push(engine::IfAlive(this, &ItemExchangeController::OnClick_Back));
        BackBtnMgr::SetKeyEnable(true);
    } else if (c == FSM::Case::Exit) {
        BackBtnMgr::Pop();
        UIPopupWindowStacker* stacker = m_Stacker.Get();
        if (stacker)
            if (engine::GameObject* top = stacker->Peek())
                if (auto* animator = top->GetComponent<engine::Animator>())
                    animator->Play("window_black_out");
        if (ItemExchangeWindowController* window = m_Window.Get()) {
            // The closing animation runs on after the state has ended, so the callback holds a Ref
            // and checks it again. The window is popped and destroyed only once Close reports its
            // end, which happens at once when there is no animator.
            engine::Ref<ItemExchangeWindowController> ref(window);
            window->Close(engine::IfAlive(this, [ref](ItemExchangeController& s) {
                if (!ref) return;
                if (UIPopupWindowStacker* st = s.m_Stacker.Get()) st->Pop();
                if (ItemExchangeWindowController* w = ref.Get()) engine::Object::Destroy(w->gameObject());
                s.m_Window = nullptr;
            }));
        }
    }
}

// Receives the count from the window's exchange button and asks for confirmation. Nothing is sent
// before the player answers yes, and a message that is already open blocks a second question.
void ItemExchangeController::OnExchange(int num) {
    if (!IsState<&ItemExchangeController::NumSelectState>() || num < 1) return;
    UICommonMessageWindow* win = shop_rows::MessageWindow();
    if (!win || win->IsOpen()) return;
    m_Num = num;
    // PayNum is the price of one exchange, so the question shows it multiplied by the count: 30
    // each for 4 exchanges reads 120. The product is shown instead as its amount per exchange plus
    // the count.
    const ItemExchangeMasterInfo& e = m_Info[m_Idx];
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_NoYes(
        engine::Format(Text(AllText::ItemExchange_Confirm), Label(e.Category, e.SyouhinID, e.Num), m_Num,
                       Label(e.PayCategory, e.PayID, static_cast<std::int64_t>(e.PayNum) * m_Num)),
        UICommonMessageWindow::Size::LINE4,
        engine::IfAlive(this, [winRef](ItemExchangeController& s, bool yes) {
            // A yes counts only if the quantity window is still the current state; the message
            // closes on either answer.
            if (yes && s.IsState<&ItemExchangeController::NumSelectState>())
                s.SetStateFunc(s.State<&ItemExchangeController::TransactionState>());
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
        }));
}

// Sends one request on entry and does its remaining work in the reply; the other cases have
// nothing to do.
void ItemExchangeController::TransactionState(FSM::Case c) {
    if (c != FSM::Case::Init || !InRange(m_Idx)) return;
    // Keeps the player from leaving with the back key while the exchange is under way.
    BackBtnMgr::SetKeyEnable(false);
    // Copied into the reply's lambda, so the reply is applied to the entry the request was sent
    // for.
    const int idx = m_Idx;
    ItemExchangeTransactionManager::Instance().Exchange(
        m_Info[idx].ExchangeID, m_Num,
        engine::IfAlive(this, [idx](ItemExchangeController& s, const ItemExchangeResponse_Exchange& r) {
            if (!s.IsState<&ItemExchangeController::TransactionState>()) return;
            // A network error takes precedence over internalError. With either one the method
            // leaves before the limit or the holdings are touched.
            if (r.Error != eNetworkError::Success || r.internalError != 0) {
                s.m_Error = r.Error != eNetworkError::Success ? static_cast<int>(r.Error) : r.internalError;
                s.SetStateFunc(s.State<&ItemExchangeController::ErrorState>());
                return;
            }
            ItemExchangeMasterInfo& e = s.m_Info[idx];
            // Only a positive limit counts down: 5 left minus 3 exchanges gives 2. A limit of 0 or
            // below stays as it is, since a negative one means unlimited and must not move.
            if (e.Limit > 0) e.Limit = std::max(0, e.Limit - s.m_Num);
            // AddProduct and Pay both take the amount per exchange and the count separately, so
            // neither amount is multiplied beforehand.
            ShopUtil::AddProduct(static_cast<eObjectType>(e.Category), e.SyouhinID, e.Num, s.m_Num,
                                 &r.addPlayerMonsterInfoList);
            ShopUtil::Pay(static_cast<eObjectType>(e.PayCategory), e.PayID, e.PayNum, s.m_Num);
            shop_rows::ShowOK(
                engine::Format(Text(AllText::ItemExchange_Result), Label(e.Category, e.SyouhinID, e.Num),
                               s.m_Num,
                               Label(e.PayCategory, e.PayID, static_cast<std::int64_t>(e.PayNum) * s.m_Num)),
                static_cast<int>(UICommonMessageWindow::Size::LINE4),
                engine::IfAlive(&s, [](ItemExchangeController& me) {
                    // Selection resumes only from the message's callback, so rows cannot be chosen
                    // while the result is shown.
                    me.SetStateFunc(me.State<&ItemExchangeController::SelectState>());
                }));
        }));
}
