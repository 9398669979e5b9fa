#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

class ItemStoreUI;

// Opens the gold and the stone shop: loads the product list and the player's purchases in that
// shop, then makes the shop screen.
class ItemShopMng : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ItemShopMng)
public:
    enum class EShopType : int { EStoneShop = 0, EGoldShop = 1 };
    enum class EStoreState : int {
        EStoreNone = 0,
        EStoreListLoad = 1,
        EStorePurchaseListLoad = 2,
        EStoreMake = 3,
        EStoreBuy = 4
    };

    std::string shopui = "Templates/Shop/ItemStoreUI";
    FIELDS(shopui)

    static void OnGoldShop(engine::GameObject* parent);
    static void OnStoneShop(engine::GameObject* parent);
    static void Close();
    static bool IsEnd();
    // The product list or the purchase records could not be read and the player was told: the
    // shop has nothing to show.
    static bool IsFailed();
    static void ChangePlateDisp();
    static bool IsBackItemShop();
    static EShopType GetShopType();
    static ItemStoreUI* GetStoreUIInst();
    static void SetDebugMode(bool) {}
    static ItemShopMng* Instance() { return s_Instance.Get(); }

    void goldStoreMake(engine::GameObject* parent);
    void stoneStoreMake(engine::GameObject* parent);
    EStoreState State() const { return mState; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Load(EShopType type, engine::GameObject* parent);
    void MakeScreen();

    static inline engine::Ref<ItemShopMng> s_Instance;
    engine::Ref<ItemStoreUI> mItemShopUIObj;
    engine::Ref<engine::GameObject> mItemShopUIParent;
    engine::Ref<engine::GameObject> mWindowUI;
    EStoreState mState = EStoreState::EStoreNone;
    bool mIsEnd = false;
    bool mOnClose = false;
    bool m_Failed = false;
    EShopType mShopType = EShopType::EGoldShop;
    int m_LoadSerial = 0;
};
