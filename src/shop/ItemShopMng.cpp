/*
 * Opens the gold or the stone shop as a chain of steps and tears its screen down again. The static
 * entry points reach the one live manager, Load asks for the product list and then for the
 * player's purchase records, and each reply moves mState one step on. Update does the building
 * once both lists are stored, and later destroys the screen when it reports itself closed. Replies
 * carry the serial number of their opening, so that those of an earlier one are dropped.
 */
#include "shop/ItemShopMng.h"

#include "data/PlayerDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "shop/ItemStoreUI.h"
#include "shop/ShopComponents.h"
#include "shop/ShopDataManager.h"
#include "shop/ShopTransactionManager.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/UIController.h"

namespace {

// Copies the reply's list into a shared one, because the callback gets it by reference while the
// player data keeps the pointer after the callback has returned.
PlayerDataManager::PlayerShopInfoList Records(const RecordList<PlayerShopInfo>& info) {
    return std::make_shared<RecordList<PlayerShopInfo>>(info);
}

}  // namespace

void ItemShopMng::Awake() {
    // The first manager stays in charge; a later one removes its whole game object and leaves
    // s_Instance untouched.
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
}

void ItemShopMng::Start() {
    mWindowUI = UIController::GetMsgWinObject();
}

void ItemShopMng::OnGoldShop(engine::GameObject* parent) {
    // Without a live manager the request is dropped, and no load starts.
    if (ItemShopMng* mng = s_Instance.Get()) mng->goldStoreMake(parent);
}

void ItemShopMng::OnStoneShop(engine::GameObject* parent) {
    if (ItemShopMng* mng = s_Instance.Get()) mng->stoneStoreMake(parent);
}

void ItemShopMng::goldStoreMake(engine::GameObject* parent) {
    Load(EShopType::EGoldShop, parent);
}

void ItemShopMng::stoneStoreMake(engine::GameObject* parent) {
    Load(EShopType::EStoneShop, parent);
}

void ItemShopMng::Load(EShopType type, engine::GameObject* parent) {
    mShopType = type;
    mItemShopUIParent = parent;
    mIsEnd = false;
    mOnClose = false;
    m_Failed = false;
    mState = EStoreState::EStoreListLoad;
    // The first opening gets serial 1. If the stone shop is opened before the gold reply arrives,
    // the serial becomes 2, and the gold reply, still holding 1, returns without touching mState.
    const int serial = ++m_LoadSerial;
    auto& shop = ShopTransactionManager::Instance();
    // The records come second; a newer opening makes the older replies stale.
    // A list that did not come says so; the shop then goes back to the shop menu.
    auto fail = engine::IfAlive(this, [serial](ItemShopMng& s) {
        // A failure after Close shows no dialog, since the player is already leaving the shop.
        if (serial != s.m_LoadSerial || s.mOnClose) return;
        s.mState = EStoreState::EStoreNone;
        feature_error::Show(AllText::CommonError_Network, engine::IfAlive(&s, [serial](ItemShopMng& me) {
                                // The flag is set from the dialog's callback and not at the
                                // failure itself, and the serial is compared again because another
                                // opening may have begun while the dialog was up.
                                if (serial == me.m_LoadSerial) me.m_Failed = true;
                            }));
    });
    // Shared end of both chains: the gold flag picks where the records are stored. It makes the
    // serial check itself, so the small lambdas that call it need none.
    auto onRecords =
        engine::IfAlive(this, [serial, fail](ItemShopMng& s, const RecordList<PlayerShopInfo>& info,
                                             bool gold, eNetworkError error) {
            if (serial != s.m_LoadSerial) return;
            if (error != eNetworkError::Success) {
                fail();
                return;
            }
            if (gold)
                PlayerDataManager::Instance()->SetPlayerGoldShopInfo(Records(info));
            else
                PlayerDataManager::Instance()->SetPlayerStoneShopInfo(Records(info));
            // The one place that sets EStoreMake, so the screen cannot be built before the
            // products and the records are both stored.
            s.mState = EStoreState::EStoreMake;
        });
    if (type == EShopType::EGoldShop) {
        shop.GoldShopItemList(
            engine::IfAlive(this, [serial, onRecords, fail](ItemShopMng& s, const GoldShopResponse& r) {
                if (serial != s.m_LoadSerial) return;
                if (r.Error != eNetworkError::Success) {
                    fail();
                    return;
                }
                ShopDataManager::Instance()->SetGoldShopProductList(r.info);
                s.mState = EStoreState::EStorePurchaseListLoad;
                ShopTransactionManager::Instance().GetPlayerGoldShopInfo(
                    [onRecords](const PlayerGoldShopResponse& p) { onRecords(p.info, true, p.Error); });
            }));
    } else {
        shop.StoneShopItemList(
            engine::IfAlive(this, [serial, onRecords, fail](ItemShopMng& s, const StoneShopResponse& r) {
                if (serial != s.m_LoadSerial) return;
                if (r.Error != eNetworkError::Success) {
                    fail();
                    return;
                }
                ShopDataManager::Instance()->SetStoneShopProductList(r.info);
                s.mState = EStoreState::EStorePurchaseListLoad;
                ShopTransactionManager::Instance().GetPlayerStoneShopInfo(
                    [onRecords](const PlayerStoneShopResponse& p) { onRecords(p.info, false, p.Error); });
            }));
    }
}

void ItemShopMng::Update() {
    // A Close during loading leaves mOnClose set, and a reply that still arrives then builds no
    // screen.
    if (mState == EStoreState::EStoreMake && !mOnClose) {
        MakeScreen();
        mState = EStoreState::EStoreBuy;
    }
    if (ItemStoreUI* ui = mItemShopUIObj.Get(); ui && ui->IsClosed()) {
        // The end flag is taken over before the object is destroyed, because afterwards IsEnd has
        // just mIsEnd to go by.
        mIsEnd = ui->IsEnd() || mIsEnd;
        engine::Object::Destroy(ui->gameObject());
        mItemShopUIObj = nullptr;
    }
}

void ItemShopMng::MakeScreen() {
    DebugMgr::Log("store make");
    engine::GameObject* parent = mItemShopUIParent.Get();
    if (!parent) parent = UIController::GetUICanvas();
    ItemStoreUI* ui = shop_ui::Make<ItemStoreUI>(shopui, parent ? parent->transform() : nullptr);
    if (!ui) return;
    engine::GameObject* go = ui->gameObject();
    go->transform()->SetAsFirstSibling();
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    ui->SetWindowUI(mWindowUI.Get());
    // The screen builds its list in its first working Update and chooses the products by this
    // type, so it is set right after creation. The cast fits because both sides use 0 for stones
    // and 1 for gold.
    ui->SetShopType(static_cast<int>(mShopType));
    mItemShopUIObj = ui;
}

void ItemShopMng::Close() {
    ItemShopMng* mng = s_Instance.Get();
    if (!mng) return;
    // Stays set until the next Load, which covers a close asked for while no screen exists yet.
    mng->mOnClose = true;
    if (ItemStoreUI* ui = mng->mItemShopUIObj.Get()) ui->Close();
}

bool ItemShopMng::IsFailed() {
    ItemShopMng* mng = s_Instance.Get();
    return mng && mng->m_Failed;
}

bool ItemShopMng::IsEnd() {
    ItemShopMng* mng = s_Instance.Get();
    if (!mng) return false;
    // While the screen exists its own answer counts; after that the last stored value does.
    if (ItemStoreUI* ui = mng->mItemShopUIObj.Get()) mng->mIsEnd = ui->IsEnd();
    return mng->mIsEnd;
}

void ItemShopMng::ChangePlateDisp() {
    if (ItemStoreUI* ui = GetStoreUIInst()) ui->ChangePlateDisp();
}

bool ItemShopMng::IsBackItemShop() {
    ItemStoreUI* ui = GetStoreUIInst();
    return ui ? ui->IsBackShop() : false;
}

ItemShopMng::EShopType ItemShopMng::GetShopType() {
    ItemShopMng* mng = s_Instance.Get();
    // Gold is also the answer when there is no manager, so this value alone does not prove that a
    // gold shop is open.
    return mng ? mng->mShopType : EShopType::EGoldShop;
}

ItemStoreUI* ItemShopMng::GetStoreUIInst() {
    ItemShopMng* mng = s_Instance.Get();
    return mng ? mng->mItemShopUIObj.Get() : nullptr;
}
