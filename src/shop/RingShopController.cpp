/*
 * Sells products for rings. Each row reports a tap to OnSelect or OnDetail, which accept it only
 * in SelectState and with no message window open. OnSelect checks rings and free space and asks
 * for confirmation; TransactionState then buys, books the result locally and returns to
 * SelectState, or goes to ErrorState. For a monster, OnDetail enters MonsterDescState, which loads
 * a model and then opens the description over it. m_Idx carries the chosen row into both states,
 * so it has to be set before the state changes.
 */
#include "shop/RingShopController.h"

#include "home/HomeMenuBGController.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "shop/ItemShopListController.h"
#include "shop/RingShopTransactionManager.h"
#include "shop/ShopListRows.h"
#include "shop/ShopUtil.h"
#include "ui/BackBtnMgr.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

// The last argument is true only for more than one unit: num 1 gives false, num 3 gives true.
std::string RingShopController::ProductName(int category, int productId, int num) {
    return ItemShopListController::ObjectLabel(static_cast<eObjectType>(category), productId, num, num > 1);
}

void RingShopController::OnDestroy() {
    // The model view may stand outside the screen; it goes with it.
    CloseMonsterDesc();
}

void RingShopController::RequestList(int serial) {
    RingShopTransactionManager::Instance().GetProductList(ListReply<RingShopResponse_GetProductList>(serial));
}

void RingShopController::UpdateRow(ItemShopListController& row, int i) {
    row.SetInfo_RingShop(i, m_Info[i], engine::IfAlive(this, &RingShopController::OnSelect),
                         engine::IfAlive(this, &RingShopController::OnDetail));
}

// Checks the purchase locally before anything is sent. The tap is dropped for a bad index, outside
// SelectState or while the window is already open.
void RingShopController::OnSelect(int idx) {
    if (!IsState<&RingShopController::SelectState>() || !InRange(idx)) return;
    UICommonMessageWindow* win = shop_rows::MessageWindow();
    if (!win || win->IsOpen()) return;
    m_Idx = idx;
    // One unit per purchase; the amounts below are still multiplied by it, so they follow if the
    // number changes.
    m_Num = 1;
    const RingShopMasterInfo& product = m_Info[idx];
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return;
    // The callbacks run later, when the window may have been destroyed, so they hold a reference
    // to test instead of the raw pointer.
    engine::Ref<UICommonMessageWindow> winRef(win);
    auto backToSelect = engine::IfAlive(this, [winRef](RingShopController& s) {
        s.SetStateFunc(s.State<&RingShopController::SelectState>());
        if (UICommonMessageWindow* w = winRef.Get()) w->Close();
    });
    // Widened before multiplying, so the product cannot overflow an int: 1,500,000,000 times 2
    // would not fit in 32 bits.
    const std::int64_t price = static_cast<std::int64_t>(product.PayNum) * m_Num;
    // Having exactly the price is enough: with a price of 100, 100 rings pass and 99 lead to the
    // message.
    if (PlayerLogic::GetObjectNum(*player, eObjectType::Ring, -1) < price) {
        win->Open_OK(Text(AllText::RingShopEnough), UICommonMessageWindow::Size::LINE4, backToSelect);
        return;
    }
    const std::int64_t units = static_cast<std::int64_t>(product.Num) * m_Num;
    // Needs room for all units of the product: with Num 10, free space of 10 passes and 9 is
    // refused.
    if (ShopUtil::GetFreeSpace(static_cast<eObjectType>(product.Category), product.ProductID) < units) {
        win->Open_OK(Text(AllText::ShopError_ItemCapasityLimit), UICommonMessageWindow::Size::LINE4,
                     backToSelect);
        return;
    }
    win->Open_NoYes(
        engine::Format(Text(AllText::RingShopBuy),
                       ProductName(product.Category, product.ProductID, product.Num), m_Num, product.PayNum),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [winRef](RingShopController& s, bool yes) {
            // The state is checked again because the answer comes later than the tap. A no changes
            // nothing but still closes the window.
            if (yes && s.IsState<&RingShopController::SelectState>())
                s.SetStateFunc(s.State<&RingShopController::TransactionState>());
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
        }));
}

void RingShopController::OnDetail(int idx) {
    // Only from the list at rest: a detail view opened under a purchase would drop its reply.
    if (!IsState<&RingShopController::SelectState>() || !InRange(idx)) return;
    // An open message window belongs to a purchase being confirmed, and its answer relies on
    // m_Idx, which would be replaced below.
    if (UICommonMessageWindow* win = shop_rows::MessageWindow(); win && win->IsOpen()) return;
    const RingShopMasterInfo& product = m_Info[idx];
    if (product.Category != static_cast<int>(eObjectType::Monster)) {
        // Other products have no model: the common description tells what they are.
        if (UIFactory* factory = UIFactory::Instance())
            factory->ShowObjectDescription(static_cast<eObjectType>(product.Category), product.ProductID);
        return;
    }
    m_Idx = idx;
    SetStateFunc(State<&RingShopController::MonsterDescState>());
}

// Init and Exit mirror each other: the back handler pushed on entering is popped on leaving, and
// the list view is hidden and shown again. A change to one side needs its match on the other.
void RingShopController::MonsterDescState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Reads the row from m_Idx, which stays valid until Exit sets it to -1.
        OpenMonsterDesc();
        if (ShopListView* view = m_View.Get()) view->gameObject()->SetActive(false);
        BackBtnMgr::Push(engine::IfAlive(this, &RingShopController::OnClick_Back));
        BackBtnMgr::SetKeyEnable(true);
    } else if (c == FSM::Case::Exit) {
        m_Idx = -1;
        BackBtnMgr::Pop();
        if (ShopListView* view = m_View.Get()) view->gameObject()->SetActive(true);
        if (HomeMenuBGController* bg = menuBGController.Get()) bg->SetVisible(true);
        CloseMonsterDesc();
        if (setBottomMenuVisible) setBottomMenuVisible(true);
    }
}

// Works in two stages: the model view is created and loaded first, and the description window
// opens only from the model's callback. Missing master data or a missing template ends it early.
void RingShopController::OpenMonsterDesc() {
    if (!InRange(m_Idx)) return;
    MonsterDataManager* data = MonsterDataManager::Instance();
    const auto master = data->GetMonsterMasterInfo(m_Info[m_Idx].ProductID);
    const auto rarity =
        master ? data->GetMonsterRarityMasterInfo(master->rarity, master->subRarity) : nullptr;
    if (!master || !rarity) return;
    // The shop has no monster of the player to show, so one is built from the master data at its
    // maximum level. The callback below shares ownership, which keeps it alive until the
    // description opens.
    std::shared_ptr<PlayerMonsterInfo> shown =
        PlayerLogic::CreatePlayerMonsterInfo(0, 0, master->maxLevel, *master, *rarity);
    if (!shown) return;
    shown->ResetMasterInfo();
    RegisterModelComponents();
    RegisterMonsterMenuComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefMonsterModelView, monsterModelRootTrans.Get());
    MonsterDescriptionModelViewController* model =
        go ? go->GetComponent<MonsterDescriptionModelViewController>() : nullptr;
    // Stored before loading starts, so that leaving the screen meanwhile can still destroy the
    // view.
    m_MonsDescModelController = model;
    if (!model) return;
    const MonsterModelIDMasterInfo modelID = BattleTestParamLoader::DecodeModelName(master->modelName);
    model->SetModelInfo(
        modelID, data->GetMonsterDescriptionViewMasterInfo(modelID.monsterModelCategory, modelID.generation),
        eHomeMapModelType::MonsterDescription, engine::IfAlive(this, [shown](RingShopController& s) {
            // Ignores a model that finishes after the view was left, and a second call once a
            // description exists.
            if (!s.IsState<&RingShopController::MonsterDescState>() || s.m_MonsDescController) return;
            if (s.setBottomMenuVisible) s.setBottomMenuVisible(false);
            engine::GameObject* window =
                engine::Template::Instantiate(s.prefMonsterDescription, s.transform());
            MonsterDescriptionController* info =
                window ? window->GetComponent<MonsterDescriptionController>() : nullptr;
            s.m_MonsDescController = info;
            if (!info) return;
            // Feeding, locking, rearranging skills and paging make no sense for a monster that was
            // only built for display.
            info->SetFeedButtonEnabled(false);
            info->SetLockButtonEnabled(false);
            info->SetPrevMonsterButtonEnabled(false);
            info->SetNextMonsterButtonEnabled(false);
            info->SetSkillRearrangeButtonEnabled(false);
            info->Open(*shown, engine::IfAlive(&s, [](RingShopController& shop) {
                // If the view was left before the description finished opening, Exit has already
                // shown the background, and hiding it now would leave it hidden on the list.
                if (!shop.IsState<&RingShopController::MonsterDescState>()) return;
                if (HomeMenuBGController* bg = shop.menuBGController.Get()) bg->SetVisible(false);
            }));
        }));
    // Comes last, after the callback has been registered, so that even an immediate finish finds
    // it in place.
    model->LoadModel();
}

// Called on leaving the view and again when the screen is destroyed. Clearing both references
// makes a repeated call harmless, and lets the next model callback open a new description.
void RingShopController::CloseMonsterDesc() {
    if (MonsterDescriptionModelViewController* model = m_MonsDescModelController.Get())
        engine::Object::Destroy(model->gameObject());
    m_MonsDescModelController = nullptr;
    if (MonsterDescriptionController* info = m_MonsDescController.Get())
        engine::Object::Destroy(info->gameObject());
    m_MonsDescController = nullptr;
}

void RingShopController::TransactionState(FSM::Case c) {
    if (c != FSM::Case::Init || !InRange(m_Idx)) return;
    BackBtnMgr::SetKeyEnable(false);
    // A copy, held by the reply callback as well, so the booking uses the product that was bought
    // even if the list changes before the reply.
    const RingShopMasterInfo product = m_Info[m_Idx];
    RingShopTransactionManager::Instance().Buy(
        product.PurchaseID, m_Num,
        engine::IfAlive(this, [product](RingShopController& s, const RingShopResponse_Buy& r) {
            if (!s.IsState<&RingShopController::TransactionState>()) return;
            if (r.Error != eNetworkError::Success || r.internalError != 0) {
                // A network error takes precedence over the server's own code: Success with
                // internalError 12 stores 12, while a failed connection stores the value of Error.
                s.m_Error = r.Error != eNetworkError::Success ? static_cast<int>(r.Error) : r.internalError;
                s.SetStateFunc(s.State<&RingShopController::ErrorState>());
                return;
            }
            // The player record is brought up to date here from the reply, goods first and then
            // the price. With Num 10, PayNum 50 and m_Num 1 that is 10 units for 50 rings.
            ShopUtil::AddProduct(static_cast<eObjectType>(product.Category), product.ProductID, product.Num,
                                 s.m_Num, &r.addPlayerMonsterInfoList);
            ShopUtil::Pay(eObjectType::Ring, -1, product.PayNum, s.m_Num);
            shop_rows::ShowOK(
                engine::Format(Text(AllText::ShopBuyEnd),
                               ProductName(product.Category, product.ProductID, product.Num), s.m_Num),
                static_cast<int>(UICommonMessageWindow::Size::LINE4),
                engine::IfAlive(&s, [](RingShopController& me) {
                    // Only confirming the message leads back to SelectState, so no other purchase
                    // can be started while the result is shown.
                    me.SetStateFunc(me.State<&RingShopController::SelectState>());
                }));
        }));
}
