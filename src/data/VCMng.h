#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/VCStone.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The owner of both virtual currencies: the held stone balance and its request, and the stone
// use sequence every stone sale goes through (confirmation, balance check, the feature's own
// purchase or a direct one, the shortage dialog leading to the real-money store). Exists once and
// survives scene changes; without an instance the static calls do nothing.
class VCMng : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(VCMng)
public:
    enum class EStoneStoreType : int { GACHA = 0, ITEM = 1, SERVICE = 2 };
    enum class EStoneState : int {
        ESTONE_NONE = 0,
        ESTONE_USE = 1,
        ESTONE_OTHERACTION = 2,
        ESTONE_NOT_ENOUGH = 3,
        ESTONE_BUY = 4,
        ESTONE_BUY_WAIT = 5,
        ESTONE_ERROR = 6,
    };
    enum class ERingState : int {
        ERING_NONE = 0,
        ERING_USE = 1,
        ERING_OTHERACTION = 2,
        ERING_NOT_ENOUGH = 3,
        ERING_BUY = 4,
        ERING_BUY_WAIT = 5,
        ERING_ERROR = 6,
    };
    using Action = std::function<void()>;
    using UIAction = std::function<void(bool)>;

    // The windows a use opens, given by the screens that run it: the shared message window (a
    // confirmation, a notice, closing the one shown) and the real-money store. Without them nothing
    // opens and the store counts as closed.
    struct Dialogs {
        std::function<void(const std::string& text, std::function<void(bool yes)> answered)> askNoYes;
        std::function<void(const std::string& text, std::function<void()> closed)> tell;
        std::function<void()> close;
        std::function<void(engine::GameObject* parent, UIAction uiaction, UIAction payact)> openStore;
        std::function<void()> closeStore;
        std::function<bool()> isStoreEnd;
    };
    static void SetDialogs(Dialogs dialogs);

    // The server's code for too few stones, and the ring shop's for too few rings.
    static constexpr int StoneNotEnoughCode = 40007;
    static constexpr int RingNotEnoughCode = 10002;

    static VCMng* Instance() { return s_Instance.Get(); }

    static void ReqStone();
    static bool CheckEnd_ReqStone();
    // Forgets a balance request that will not be answered here (its failure led back to the
    // title), so that the next ReqStone sends again; a late reply to it still sets the balance.
    static void AbandonReqStone();
    static int GetStoneNum();
    static int GetPayStoneNum();
    static int GetFreeStoneNum();
    static void SetLocalStoneNum(int vc);
    static int GetRingNum();

    // msg is the confirmation with {0} for the price; any action may be none.
    static void UseStoneGacha(engine::GameObject* uiparent, const std::string& itemid, int stone,
                              const std::string& msg, Action otheraction, Action useaction, Action payaction);
    static void UseStoneItem(engine::GameObject* uiparent, const std::string& itemid, int stone,
                             const std::string& msg, Action otheraction, Action useaction, Action payaction);
    static void UseStoneBPRecover(engine::GameObject* uiparent, const std::string& itemid, int stone,
                                  const std::string& msg, Action otheraction, Action useaction,
                                  Action payaction, UIAction uiact, UIAction uipayact);
    // The feature's own purchase (the otheraction) ended with this code.
    static void OtherActionEnd(int errorcode, const std::string& errormsg);
    static bool IsEndUseStone();
    static bool IsUseStone();
    static void StoneStoreClose();

    static void ReqRing();
    static void UseRing(engine::GameObject* uiparent, const std::string& itemid, int ring,
                        const std::string& msg, Action otheraction, Action useaction, Action payaction);
    static bool IsEndUseRing();
    static bool IsUseRing();
    static void RingStoreClose();
    static void DebugCalcVC(int use);

    EStoneState GetStoneState() const { return mStoneState; }
    ERingState GetRingState() const { return mRingState; }

    // Tests only: a run without the instance.
    static void ResetForTesting() { s_Instance = nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartUseStone(EStoneStoreType type, engine::GameObject* uiparent, const std::string& itemid,
                       int stone, const std::string& msg, Action otheraction, Action useaction,
                       Action payaction, UIAction uiact, UIAction uipayact);
    void UpdateStone();
    void UpdateRing();
    void HandleStoneResult(int errorCode);
    void OpenStoneShortage();
    void EndStoneWithoutSpending();
    static Dialogs& Windows();

    static inline engine::Ref<VCMng> s_Instance;

    std::string VCReqURL;
    engine::GameObject* mUIParent = nullptr;
    bool mDialogEnd = false;
    std::unique_ptr<VCStone> mVCStone;
    EStoneState mStoneState = EStoneState::ESTONE_NONE;
    bool mIsEndUseStone = true;
    bool mIsUseStone = false;
    std::string mStoneItemId;
    int mStoneUseNum = 0;
    std::string mStoneUseMsg;
    int mErrorCode = 0;
    bool mOtherActionEnd = false;
    Action mStoneUseEvent;
    Action mStonePaymentEvent;
    Action mOtherAction;
    UIAction storeUIAction;
    UIAction storePayAction;
    EStoneStoreType mStoneStoreType = EStoneStoreType::GACHA;
    bool mIsBuyStone = false;
    bool m_ReqStone = false;
    // Grows with every balance request, so a reply to an abandoned one does not end the next.
    int m_ReqStoneSerial = 0;

    std::string RingReqURL;
    std::unique_ptr<VCRing> mVCRing;
    ERingState mRingState = ERingState::ERING_NONE;
    bool mIsEndUseRing = true;
    bool mIsUseRing = false;
    std::string mRingItemId;
    int mRingUseNum = 0;
    std::string mRingUseMsg;
    Action mRingUseEvent;
    Action mRingPaymentEvent;
    Action m_RingOtherAction;
    bool mIsBuyRing = false;
};
