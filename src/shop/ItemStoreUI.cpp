/*
 * Runs the shop screen for gold and for stones: it builds the product plates, checks a tapped
 * product, lets the player choose a quantity, sends the purchase and books the result locally.
 * Update drives all this through mState, and a tap on a plate is accepted in BUYWAIT alone. The
 * waiting states DIALOG_WAIT and VCACT continue with mReqState. One purchase lives in mBuyItem,
 * mBuyNum, mBuyItemInfo and mBuyResult from the tap to the result dialog. The product list and the
 * purchase records have to be in the data managers before the first working Update, which reads
 * them once to make the plates.
 */
#include "shop/ItemStoreUI.h"

#include <algorithm>
#include <cstdint>

#include "data/CommonTransactionManager.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "shop/ItemShopListController.h"
#include "shop/RingShopController.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopListView.h"
#include "shop/ShopTransactionManager.h"
#include "shop/ShopUtil.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UICount.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

// The same numbers as ItemShopMng::EShopType, which reaches this screen cast to int.
constexpr int kStoneShop = 0;
constexpr int kGoldShop = 1;

}  // namespace

// ---- rules

int ItemStoreUI::CalcBuyCap(int category, int productId, int cellUnitNum) {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    if (!player) return 0;
    const auto kind = static_cast<eObjectType>(category);
    std::int64_t room = 0;
    int units = cellUnitNum;
    switch (kind) {
        case eObjectType::Item:
        case eObjectType::GM:
        case eObjectType::Ring:
            room = ShopUtil::GetFreeSpace(kind, productId);
            break;
        case eObjectType::Etc: {
            // The units of an expansion come from the stone shop's product of the same id.
            auto product = ShopDataManager::Instance()->GetStoneShopProductInfo(productId);
            if (!product) return 0;
            units = product->Num;
            room = ShopUtil::GetFreeSpace(kind, productId);
            // The units are checked after the switch, so the log guards its own division with at
            // least 1.
            if (productId == ShopUtil::kExpandMonsterSlotID)
                DebugMgr::Log("souko : " + std::to_string(room / std::max(units, 1)));
            break;
        }
        default:
            // Monsters end up here with 0 as well; OnButtonClick_Action works out their room by
            // itself.
            return 0;
    }
    if (units < 1) return 0;
    const std::int64_t cap = room / units;
    // The upper bound keeps the 64-bit quotient within int before the cast.
    return cap < 1 ? 0 : static_cast<int>(std::min<std::int64_t>(cap, 99999999));
}

// Joins a product with the player's purchases of it and with the name, description and icon of its
// category. The result is a snapshot that the plate keeps, so later purchases have to be written
// back, as SuccessStep does.
ItemStoreUI::ItemStoreInfo ItemStoreUI::MakeShopInfo(int shopType, int index, const ShopMasterInfo& product) {
    ItemStoreInfo info;
    PlayerDataManager* players = PlayerDataManager::Instance();
    auto records = shopType == kGoldShop ? players->GetPlayerGoldShopInfoAll(product.ID)
                                         : players->GetPlayerStoneShopInfoAll(product.ID);
    // A product can have several records, so their counts are added up, in 64 bits; empty entries
    // are skipped.
    std::int64_t bought = 0;
    if (records)
        for (const auto& record : *records)
            if (record) {
                DebugMgr::Log("purchase count : " + std::to_string(record->BuyNum));
                bought += record->BuyNum;
            }
    info.mShopType = shopType;
    info.mIndex = index;
    info.mEnable = product.Enable != 0;
    info.mID = product.ID;
    info.mCategory = product.Category;
    info.mProductID = product.SyouhinID;
    info.mPurchaseID = product.PurchaseID;
    info.mNum = product.Num;
    info.mPrice = product.Price;
    // A product bought beyond its limit counts as unlimited, as a negative limit does.
    const std::int64_t left = product.Limit - bought;
    // With a limit of 5 and 3 bought, 2 are left; with 5 bought the result is 0, which
    // OnButtonClick_Action refuses as sold out. The value -1 stands for no limit.
    info.mLimit = product.Limit < 0 || left < 0 ? -1 : static_cast<int>(left);
    info.mSale = product.Sale;
    info.mEndDate = product.EndDate;
    info.mWeek = product.Week;
    // Gold and rings get their name from the amount and need no master data. For the other kinds a
    // missing master entry leaves the texts empty, and the product still gets its plate.
    switch (static_cast<eObjectType>(product.Category)) {
        case eObjectType::Item:
            if (auto master = ItemDataManager::Instance()->GetItemMasterInfo(info.mProductID)) {
                info.mName = master->name;
                // A single item shows its bare name; the amount is added from 2 upwards.
                if (info.mNum > 1)
                    info.mName += engine::Format(Text(AllText::CommonItemNumFormat), info.mNum);
                info.mDescription = master->description;
                info.mIconFileName = master->itemIconFileName;
            }
            break;
        case eObjectType::Monster:
            if (auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(info.mProductID)) {
                info.mName = master->name;
                info.mDescription = master->description;
            }
            break;
        case eObjectType::GM:
            info.mName = std::to_string(info.mNum) + Text(AllText::CommonGM);
            break;
        case eObjectType::Ring:
            info.mName =
                Text(AllText::CommonRing) + engine::Format(Text(AllText::CommonRingFormat), info.mNum);
            break;
        case eObjectType::Etc:
            if (auto master = ItemDataManager::Instance()->GetSpecialItemMasterInfo(info.mProductID)) {
                DebugMgr::Log("spitem id : " + std::to_string(info.mProductID));
                DebugMgr::Log("spitem " + master->name);
                info.mName = master->name;
                info.mDescription = master->description;
                info.mIconFileName = master->itemIconFileName;
            }
            break;
        default:
            break;
    }
    return info;
}

// The largest quantity the window offers: the smallest of free space, remaining limit and what the
// money pays for. With space for 20, a limit of 5, a price of 300 and 1000 in hand, 5 would cost
// 1500, so the answer is 1000 / 300 = 3.
int ItemStoreUI::MultiBuyMax(const ItemStoreInfo& info, int cache) {
    const int cap = CalcBuyCap(info.mCategory, info.mProductID, info.mNum);
    const int n = info.mLimit >= 0 && info.mLimit < cap ? info.mLimit : cap;
    if (n < 1) return 0;
    // The product is formed in 64 bits so that a high price times a large count cannot overflow,
    // and a price of 0 never reaches the division.
    if (info.mPrice > 0 && cache < static_cast<std::int64_t>(n) * info.mPrice) return cache / info.mPrice;
    return n;
}

// ---- the screen

void ItemStoreUI::Start() {
    mIsEnd = false;
    mIsClosed = false;
    // True means that no dialog is open, which OnButtonClick_Action requires before it accepts a
    // tap.
    mDialogEnd = true;
    mQuestSelectFrame = engine::Template::Instantiate(quest_select, transform());
    if (engine::GameObject* frame = mQuestSelectFrame.Get())
        if (auto* animator = frame->GetComponent<engine::Animator>()) animator->Play("quest_select_in");
    transform()->SetAsLastSibling();
    // The list is not built here but in the next Update, which runs BuildList once and moves on to
    // BUYWAIT.
    mState = EState::EITEMLIST_CHK;
    // Has to be set before the call below, since Close merely notes the request again while this
    // is false.
    m_Opened = true;
    // A close asked for before the first frame closes now that there is a list to close.
    if (m_CloseRequested) Close();
}

RealStoreItemUI* ItemStoreUI::Plate(size_t i) const {
    // Counts the plates made, not the products: BuildList skips empty products, so if the second
    // of three is empty, index 1 gives the plate of the third.
    return i < mRShopItemUIPlates.size() ? mRShopItemUIPlates[i].Get() : nullptr;
}

UISetupObject* ItemStoreUI::MultiBuyWindow() const {
    return muiltiWindow.Get();
}

// The balance in the currency of this shop; a missing player record counts as 0 gold.
int ItemStoreUI::Money() const {
    if (IsGold()) {
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        return player ? player->gm : 0;
    }
    return VCMng::GetStoneNum();
}

void ItemStoreUI::BuildList() {
    ShopDataManager* data = ShopDataManager::Instance();
    const ShopProductList& list = IsGold() ? data->GetGoldShopProductList() : data->GetStoneShopProductList();
    ShopListView* view = mQuestSelectFrame ? mQuestSelectFrame->GetComponent<ShopListView>() : nullptr;
    ScrollRectSeparator* scroll = view ? view->scrollRect.Get() : nullptr;
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (scroll)
        scroll->Init(count, 1, engine::Vector2(0, view->infoPlateInterval), {0, 0, view->infoPlateTopY, 0});
    // An empty or absent list says so instead of showing nothing.
    if (view) view_parts::Show(view->emptyRoot, count == 0);
    for (int i = 0; i < count; ++i) {
        const auto& product = (*list)[i];
        if (!product) continue;
        // Without a scroll area the plates hang directly under this screen.
        engine::Transform* parent =
            scroll && scroll->content() ? static_cast<engine::Transform*>(scroll->content()) : transform();
        engine::GameObject* go = engine::Template::Instantiate(rshopitemui, parent);
        RealStoreItemUI* plate = go ? go->GetComponent<RealStoreItemUI>() : nullptr;
        if (!plate) continue;
        if (scroll) scroll->Add(i, 0, plate->rectTransform());
        plate->selectItemStoreButtonClickDelegate = engine::IfAlive(this, &ItemStoreUI::OnButtonClick_Action);
        // The info keeps the product's index in the list, which differs from the plate's position
        // in mRShopItemUIPlates once a product has been skipped.
        plate->SetItemStoreInfo(MakeShopInfo(mShopType, i, *product));
        mRShopItemUIPlates.emplace_back(plate);
    }
}

void ItemStoreUI::Update() {
    if (!m_Opened) return;
    switch (mState) {
        case EState::EITEMLIST_CHK:
            BuildList();
            mState = EState::BUYWAIT;
            break;
        case EState::NUMSELECT:
            MuiltiCount();
            break;
        case EState::BUYRESULT:
            // A result of 0 is success; other values are error codes, either from the checks made
            // before buying or from the server.
            if (mBuyResult == 0)
                SuccessStep();
            else
                ErrorStep();
            break;
        case EState::VCACT:
            // Waits for the stone payment to finish. A payment callback may set BUYRESULT first,
            // and then this case no longer runs and mReqState is not used.
            if (VCMng::IsEndUseStone()) mState = mReqState;
            break;
        case EState::DIALOG_WAIT:
            if (mDialogEnd) mState = mReqState;
            break;
        // Closing takes two updates here: this one removes the popup stacker, the next one sets
        // mIsEnd. The closing animation runs beside it and reports through mIsClosed.
        case EState::CLOSE:
            if (UIPopupWindowStacker* stacker = m_Stacker.Get())
                engine::Object::Destroy(stacker->gameObject());
            m_Stacker = nullptr;
            mState = EState::END;
            break;
        case EState::END:
            mIsEnd = true;
            break;
        default:
            break;
    }
}

void ItemStoreUI::ChangePlateDisp() {
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) plate->ChangePlateDispType();
}

void ItemStoreUI::Close() {
    if (!m_Opened) {
        // Before the first frame there is nothing on screen yet; the close waits for it.
        m_CloseRequested = true;
        VCMng::StoneStoreClose();
        return;
    }
    engine::GameObject* frame = mQuestSelectFrame.Get();
    if (!frame) return;
    DebugMgr::Log("ui close");
    CloseMultiBuyWindow();
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) plate->Close(nullptr);
    // From here on taps are refused, and the reply to a gold purchase no longer changes the state.
    mState = EState::CLOSE;
    auto* animator = frame->GetComponent<engine::Animator>();
    if (!animator) {
        // With no animation to wait for, the screen counts as closed at once.
        mIsClosed = true;
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        animator, "quest_select_out", engine::IfAlive(this, [](ItemStoreUI& s) { s.mIsClosed = true; })));
}

// Checks a tapped product in a fixed order: remaining limit, free space, then money. The first
// check that fails stores its code in mBuyResult and lets Update show it through BUYRESULT; a
// product that passes is bought at once or goes to the quantity window.
void ItemStoreUI::OnButtonClick_Action(int /*index*/, const ItemStoreInfo& info) {
    if (mState != EState::BUYWAIT || !mDialogEnd) return;
    // The gold confirmation leaves mState at BUYWAIT, so the open message window is what holds
    // back further taps.
    if (engine::GameObject* go = mWindowUI.Get())
        if (auto* win = go->GetComponent<UICommonMessageWindow>(); win && win->IsOpen()) return;
    mBuyItem = info;
    const int money = Money();
    if (mBuyItem.mLimit == 0) {
        mBuyResult = ShopUtil::ERROR_LIMITOVER;
        mState = EState::BUYRESULT;
        return;
    }
    const int cap = CalcBuyCap(mBuyItem.mCategory, mBuyItem.mProductID, mBuyItem.mNum);
    // A limit of 3 with space for 10 gives 3; a negative limit leaves the 10.
    int n = mBuyItem.mLimit >= 0 && mBuyItem.mLimit < cap ? mBuyItem.mLimit : cap;
    // Monsters are made by the server: the room it checks is the box's.
    if (mBuyItem.mCategory == static_cast<int>(eObjectType::Monster)) {
        // This replaces the 0 that CalcBuyCap gives for monsters. The result is at most 1, so
        // monsters never open the quantity window.
        n = ShopUtil::GetFreeSpace(eObjectType::Monster, 0) > 0 ? 1 : 0;
        if (mBuyItem.mLimit >= 0) n = std::min(n, mBuyItem.mLimit);
    }
    if (n <= 0) {
        mBuyResult = ShopUtil::ERROR_OVERCAPACITY;
        // Each of these expansions has its own error code in place of the general one for lack of
        // space.
        if (mBuyItem.mCategory == static_cast<int>(eObjectType::Etc)) {
            if (mBuyItem.mProductID == ShopUtil::kExpandPartyCostID)
                mBuyResult = ShopUtil::ERROR_EXTEND_PARTYCOST;
            if (mBuyItem.mProductID == ShopUtil::kExpandFriendNumID)
                mBuyResult = ShopUtil::ERROR_EXTEND_FRIENDNUM;
            if (mBuyItem.mProductID == ShopUtil::kExpandMonsterSlotID)
                mBuyResult = ShopUtil::ERROR_EXTEND_MONSTERSLOT;
        }
        mState = EState::BUYRESULT;
        return;
    }
    // The count is cut down when the full number costs too much: 5 at 300 with 1000 in hand
    // becomes 3, and with 200 in hand it becomes 0.
    if (static_cast<std::int64_t>(mBuyItem.mPrice) * n > money)
        n = mBuyItem.mPrice > 0 ? money / mBuyItem.mPrice : n;
    // Only the gold shop stops here. With too few stones the code goes on to Buy for one unit,
    // whose reply handling knows a code of its own for missing stones.
    if (n <= 0 && IsGold()) {
        mBuyResult = ShopUtil::ERROR_CANNOTPAY;
        mState = EState::BUYRESULT;
        return;
    }
    if (n >= 2) {
        OpenMultiBuyWindow();
        return;
    }
    mBuyNum = 1;
    Buy(mShopType, mBuyItem, 1);
}

// Fills mBuyItemInfo first, because the confirmation, the request and SuccessStep all read it
// later, after this call has returned. Gold is confirmed in the shared message window, stones go
// through VCMng.
void ItemStoreUI::Buy(int shopType, const ItemStoreInfo& info, int num) {
    mBuyItemInfo = PlayerShopInfo{};
    mBuyItemInfo.Category = info.mCategory;
    mBuyItemInfo.SyouhinID = info.mProductID;
    mBuyItemInfo.Price = info.mPrice;
    mBuyItemInfo.Num = info.mNum;
    mBuyItemInfo.Sale = info.mSale;
    mBuyItemInfo.ID = info.mID;
    mBuyItemInfo.PurchaseID = info.mPurchaseID;
    mBuyItemInfo.BuyNum = num;
    const std::int64_t total = static_cast<std::int64_t>(mBuyItemInfo.Price) * mBuyItemInfo.BuyNum;
    if (shopType == kGoldShop) {
        engine::GameObject* go = mWindowUI.Get();
        UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
        // Gold is sent only after a yes in this window, so without it nothing is bought.
        if (!win) return;
        engine::Ref<UICommonMessageWindow> winRef(win);
        win->Open_NoYes(
            engine::Format(Text(AllText::ItemShopBuy), info.mName, num, total),
            UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [winRef](ItemStoreUI& s, bool yes) {
                // Closed before anything else, since the result dialog opens in this same window.
                if (UICommonMessageWindow* w = winRef.Get()) w->Close();
                if (!yes) {
                    DebugMgr::Log("no");
                    s.mState = EState::BUYWAIT;
                    return;
                }
                DebugMgr::Log("Yes");
                ShopTransactionManager::Instance().BuyGoldShopItem(
                    s.mBuyItemInfo, engine::IfAlive(&s, [](ItemStoreUI& me, const BaseResponse& r) {
                        // A reply that comes during closing is dropped; setting BUYRESULT now
                        // would pull the screen out of its closing steps.
                        if (me.mState == EState::CLOSE || me.mState == EState::END) return;
                        me.mBuyResult = static_cast<int>(r.Error);
                        me.mState = EState::BUYRESULT;
                    }));
            }));
    } else if (shopType == kStoneShop) {
        engine::GameObject* parent =
            transform()->parent() ? transform()->parent()->gameObject() : gameObject();
        // Takes three callbacks: the first sends the purchase, the second shows the result, the
        // third closes this screen. The price is limited before the cast so that the 64-bit total
        // fits into int.
        VCMng::UseStoneGacha(
            parent, mBuyItemInfo.PurchaseID, static_cast<int>(std::min<std::int64_t>(total, 99999999)),
            engine::Format(Text(AllText::StoneShopBuy), info.mName, num, total),
            engine::IfAlive(this,
                            [](ItemStoreUI& s) {
                                ShopTransactionManager::Instance().BuyStoneShopItem(
                                    s.mBuyItemInfo,
                                    engine::IfAlive(&s, [](ItemStoreUI& me, const BaseResponse& r) {
                                        const int error = static_cast<int>(r.Error);
                                        me.mBuyResult = error;
                                        VCMng::OtherActionEnd(error, "");
                                        // Success and missing stones leave mState alone here. The
                                        // stored mBuyResult is then read when the second callback
                                        // sets BUYRESULT.
                                        if (error != 0 && error != VCMng::StoneNotEnoughCode)
                                            me.mState = EState::BUYRESULT;
                                    }));
                            }),
            engine::IfAlive(this, [](ItemStoreUI& s) { s.mState = EState::BUYRESULT; }),
            engine::IfAlive(this, [](ItemStoreUI& s) { s.Close(); }));
    }
}

void ItemStoreUI::SuccessStep() {
    // The wait begins before mReqState is set further down; that is in time, because Update reads
    // it in a later frame at the earliest.
    mState = EState::DIALOG_WAIT;
    DialogOn(engine::Format(Text(AllText::ShopBuyEnd), mBuyItem.mName, mBuyItemInfo.BuyNum), 1);
    const std::int64_t total = static_cast<std::int64_t>(mBuyItemInfo.Price) * mBuyItemInfo.BuyNum;
    if (IsGold()) {
        // The server took the gold; the record shows it without asking again.
        if (auto player = PlayerDataManager::Instance()->GetPlayerInfo()) {
            // Three units at 300 change the local gold by -900.
            player->AddGM(static_cast<int>(-std::min<std::int64_t>(total, 99999999)));
            PlayerDataManager::Instance()->SetPlayerInfo(player);
        }
    } else {
        // The local count drops at once and stops at 0, so 5 stones less a total of 8 gives 0.
        VCMng::SetLocalStoneNum(static_cast<int>(std::max<std::int64_t>(0, VCMng::GetStoneNum() - total)));
        VCMng::ReqStone();
    }
    ShopUtil::AddProduct(static_cast<eObjectType>(mBuyItem.mCategory), mBuyItem.mProductID, mBuyItem.mNum,
                         mBuyNum, nullptr);
    // A bought monster was made on the server: the record is read again so the box shows it.
    if (mBuyItem.mCategory == static_cast<int>(eObjectType::Monster))
        CommonTransactionManager::Instance().GetPlayerInfo(nullptr);
    for (const auto& ref : mRShopItemUIPlates) {
        RealStoreItemUI* plate = ref.Get();
        if (!plate || plate->GetItemStoreInfo().mID != mBuyItem.mID) continue;
        // A limit of 5 with 3 bought becomes 2. At 0 the next tap is refused as over the limit,
        // while -1 for no limit stays as it is.
        if (mBuyItem.mLimit > 0) mBuyItem.mLimit = std::max(0, mBuyItem.mLimit - mBuyNum);
        plate->SetItemStoreInfo(mBuyItem);
    }
    mReqState = EState::BUYWAIT;
    // Runs on all remaining plates and not just the bought one, because they share the money that
    // was spent.
    for (const auto& ref : mRShopItemUIPlates)
        if (RealStoreItemUI* plate = ref.Get()) plate->BtnUpdate();
}

void ItemStoreUI::ErrorStep() {
    DialogOn(ShopUtil::GetErrorText(mBuyResult, Text(IsGold() ? AllText::CommonGM : AllText::CommonRM)), 1);
    mState = EState::DIALOG_WAIT;
    mReqState = EState::BUYWAIT;
}

// Shows a message in the shared window and clears mDialogEnd until it is answered. With two
// buttons either answer just ends the dialog; the choice is not passed on.
void ItemStoreUI::DialogOn(const std::string& text, int btnnum) {
    engine::GameObject* go = mWindowUI.Get();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        // Without a window the dialog counts as answered, otherwise DIALOG_WAIT would never end.
        mDialogEnd = true;
        return;
    }
    if (!mDialogEnd) win->Close();
    mDialogEnd = false;
    go->transform()->SetAsLastSibling();
    if (btnnum == 2)
        win->Open_NoYes(text, UICommonMessageWindow::Size::LINE4,
                        engine::IfAlive(this, [](ItemStoreUI& s, bool) { s.DialogOff(); }));
    else
        win->Open_OK(text, UICommonMessageWindow::Size::LINE4,
                     engine::IfAlive(this, &ItemStoreUI::DialogOff));
}

void ItemStoreUI::DialogOff() {
    // A repeated call does nothing, so it cannot close a window that something else has opened
    // since.
    if (mDialogEnd) return;
    if (engine::GameObject* go = mWindowUI.Get())
        if (auto* win = go->GetComponent<UICommonMessageWindow>()) win->Close();
    mDialogEnd = true;
}

// ---- the multi-buy window

void ItemStoreUI::OpenMultiBuyWindow() {
    mBuyNum = 1;
    cacheNum = Money();
    // The stacker is made at the first use and kept for later purchases until the CLOSE state
    // destroys it.
    if (!m_Stacker)
        if (engine::GameObject* canvas = UIController::GetUICanvas())
            if (engine::GameObject* go = engine::Template::Instantiate(prefPopupStacker, canvas->transform()))
                m_Stacker = go->GetComponent<UIPopupWindowStacker>();
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefitemwindow) : nullptr;
    muiltiWindow = window ? window->GetComponent<UISetupObject>() : nullptr;
    UISetupObject* setup = muiltiWindow.Get();
    // Without a window the state is still BUYWAIT, so the player can tap a product again.
    if (!setup) return;
    setup->SetOnClick_Button(engine::IfAlive(this, &ItemStoreUI::OnClick_Muilti));
    BackBtnMgr::Push(engine::IfAlive(this, &ItemStoreUI::OnMuiltiBack));
    engine::GameObject* layout = setup->UIObject();
    HomeWindowUtil::SetText(layout, "Text_name", mBuyItem.mName);
    HomeWindowUtil::SetText(layout, "Text_no2", Text(AllText::ItemShopLimit));
    HomeWindowUtil::SetText(layout, "Text_use2", Text(AllText::ItemShopBuyNum));
    HomeWindowUtil::SetText(layout, "btn_01/btn/Text_btn", Text(AllText::ItemShopBuyTitle));
    HomeWindowUtil::SetText(
        layout, "Text_j_have02",
        IsGold() ? engine::Format(Text(AllText::CommonGMFormat), cacheNum) : std::to_string(cacheNum));
    // Only the stone shop replaces the two pay icons; the gold shop keeps those of the layout.
    if (!IsGold())
        if (UIFactory* factory = UIFactory::Instance())
            for (const char* name : {"icon_j", "icon_j_have"})
                if (engine::GameObject* icon = HomeWindowUtil::Child(layout, name))
                    if (auto* image = icon->GetComponent<engine::Image>())
                        image->sprite = factory->GetShopPayIconSprite(eShopPayIconType::Stone);
    buyMax = MultiBuyMax(mBuyItem, cacheNum);
    HomeWindowUtil::SetText(layout, "Text_no", engine::Format(Text(AllText::CommonItemNumFormat), buyMax));
    if (engine::GameObject* plus = HomeWindowUtil::Child(layout, "btn_plus/btn")) {
        plusCount = Util::AddComponentOnce<UICount>(plus);
        plusBtn = plus->GetComponent<engine::Button>();
    }
    if (engine::GameObject* minus = HomeWindowUtil::Child(layout, "btn_minus/btn")) {
        minusCount = Util::AddComponentOnce<UICount>(minus);
        minusBtn = minus->GetComponent<engine::Button>();
    }
    // Needs buyMax and both counters from above, so it comes after them.
    ArmMultiCounters();
    MuiltiNumDisp();
    // Set last, since from now on Update polls the counters in each frame.
    mState = EState::NUMSELECT;
}

// Brings an open quantity window up to date with the present balance. The choice goes back to 1
// because the former number may exceed the new maximum.
void ItemStoreUI::MultiUpdate() {
    UISetupObject* setup = muiltiWindow.Get();
    if (!setup) return;
    engine::GameObject* layout = setup->UIObject();
    cacheNum = Money();
    HomeWindowUtil::SetText(
        layout, "Text_j_have02",
        IsGold() ? engine::Format(Text(AllText::CommonGMFormat), cacheNum) : std::to_string(cacheNum));
    buyMax = MultiBuyMax(mBuyItem, cacheNum);
    HomeWindowUtil::SetText(layout, "Text_no", engine::Format(Text(AllText::CommonItemNumFormat), buyMax));
    mBuyNum = 1;
    ArmMultiCounters();
    MuiltiNumDisp();
}

// Starts both counters from the current number, with the bounds 1 and max given in opposite order
// for plus and minus. A maximum of 0 is raised to 1 so that the range does not turn round.
void ItemStoreUI::ArmMultiCounters() {
    const float num = static_cast<float>(mBuyNum);
    const float max = static_cast<float>(std::max(buyMax, 1));
    if (UICount* plus = plusCount.Get()) plus->Init(num, 1.0f, max, 1.0f, false);
    if (UICount* minus = minusCount.Get()) minus->Init(num, max, 1.0f, 1.0f, false);
}

// While a button is held its counter sets the number, and plus wins if both are held. When neither
// is held, both counters start again from mBuyNum, so after plus has reached 4, minus goes on from
// 4.
void ItemStoreUI::MuiltiCount() {
    UICount* plus = plusCount.Get();
    UICount* minus = minusCount.Get();
    if (plus && plus->Pressed) {
        mBuyNum = static_cast<int>(plus->Count);
        MuiltiNumDisp();
    } else if (minus && minus->Pressed) {
        mBuyNum = static_cast<int>(minus->Count);
        MuiltiNumDisp();
    } else {
        // With a maximum of 5 and 5 chosen, plus is off and minus stays on; at 1 minus is off.
        if (engine::Button* b = plusBtn.Get()) b->interactable = mBuyNum < buyMax;
        if (engine::Button* b = minusBtn.Get()) b->interactable = mBuyNum > 1;
        ArmMultiCounters();
    }
}

void ItemStoreUI::MuiltiNumDisp() {
    UISetupObject* setup = muiltiWindow.Get();
    engine::GameObject* layout = setup ? setup->UIObject() : nullptr;
    HomeWindowUtil::SetText(layout, "Text_use", engine::Format(Text(AllText::CommonItemNumFormat), mBuyNum));
    const std::int64_t total = static_cast<std::int64_t>(mBuyItem.mPrice) * mBuyNum;
    HomeWindowUtil::SetText(
        layout, "Text_j",
        engine::Format(Text(IsGold() ? AllText::CommonGMFormat : AllText::CommonRMFormat), total));
}

void ItemStoreUI::CloseMultiBuyWindow() {
    if (!muiltiWindow) return;
    // Cleared before the stacker is popped, so a second call returns at the top and cannot pop
    // another window.
    muiltiWindow = nullptr;
    plusCount = nullptr;
    minusCount = nullptr;
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
}

void ItemStoreUI::OnClick_Muilti(const std::string& value) {
    if (!muiltiWindow) return;
    if (value == "close") {
        CloseMultiBuyWindow();
        // Removes the back handler that OpenMultiBuyWindow pushed together with the window.
        BackBtnMgr::Pop();
        mState = EState::BUYWAIT;
    } else if (value == "sale") {
        if (mState == EState::VCACT) return;
        CloseMultiBuyWindow();
        BackBtnMgr::Pop();
        // The number chosen is still in mBuyNum, as closing the window does not reset it.
        Buy(mShopType, mBuyItem, mBuyNum);
        if (IsGold()) {
            mState = EState::BUYWAIT;  // the confirmation holds the input until its answer
        } else {
            // Holds the input until VCMng reports the end of the payment; then mReqState brings
            // the screen back to BUYWAIT.
            mState = EState::VCACT;
            mReqState = EState::BUYWAIT;
        }
    }
}

// The back button does the same as the window's close button and adds the cancel sound.
void ItemStoreUI::OnMuiltiBack() {
    if (!muiltiWindow) return;
    CloseMultiBuyWindow();
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    mState = EState::BUYWAIT;
}
