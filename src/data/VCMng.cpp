/*
 * Runs stone and ring uses as two state machines that Update advances. A use call stores the
 * price, message and callbacks and opens a confirmation; dialog and purchase callbacks mostly just
 * raise flags, which a later Update reads to check the balance, run the feature's purchase or
 * report a shortage. The feature polls IsEndUseStone or IsEndUseRing, then asks whether anything
 * was spent. Both machines share mDialogEnd, mOtherActionEnd, mErrorCode and mUIParent, so one use
 * must end before another starts.
 */
#include "data/VCMng.h"

#include "data/PlayerDataManager.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"

void VCMng::Awake() {
    // A second component removes its whole object and returns before it can take over the
    // registration or become persistent.
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    m_ReqStone = false;
}

void VCMng::Start() {
    if (s_Instance.Get() != this) return;
    // From here the end flags read false until a use ends, so they mean something only after a use
    // was started.
    mIsEndUseStone = mIsUseStone = false;
    mIsEndUseRing = mIsUseRing = false;
    mUIParent = nullptr;
    // Before these exist ReqStone sends nothing, the stone getters give 0 and Update returns
    // early.
    mVCStone = std::make_unique<VCStone>();
    mVCRing = std::make_unique<VCRing>();
}

void VCMng::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the real instance.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

VCMng::Dialogs& VCMng::Windows() {
    // Kept apart from the component, so the windows can be set before an instance exists and
    // outlast it.
    static Dialogs dialogs;
    return dialogs;
}

void VCMng::SetDialogs(Dialogs dialogs) {
    Windows() = std::move(dialogs);
}

// --- Balance ---

void VCMng::ReqStone() {
    VCMng* self = Instance();
    // A call made while a request is running is dropped, not queued.
    if (!self || !self->mVCStone || self->m_ReqStone) return;
    // Flag and serial are set before sending because without a server the reply comes at once,
    // inside ReqVC; set afterwards, the flag would stay up with no reply left to clear it.
    self->m_ReqStone = true;
    const int serial = ++self->m_ReqStoneSerial;
    self->mVCStone->ReqVC(self->VCReqURL, engine::IfAlive(self, [serial](VCMng& mng, int, int) {
                              // Success and failure both end the wait; after a failure the old
                              // balance stays. Example: request 1 is abandoned, which moves the
                              // serial to 2, and the next request takes 3. A late reply to 1 does
                              // not match 3, so the newer request still counts as running.
                              if (serial == mng.m_ReqStoneSerial) mng.m_ReqStone = false;
                          }));
}

void VCMng::AbandonReqStone() {
    VCMng* self = Instance();
    if (!self || !self->m_ReqStone) return;
    self->m_ReqStone = false;
    ++self->m_ReqStoneSerial;
}

bool VCMng::CheckEnd_ReqStone() {
    VCMng* self = Instance();
    // A missing instance counts as finished, so a caller that polls this is not left waiting.
    return !self || !self->m_ReqStone;
}

int VCMng::GetStoneNum() {
    VCMng* self = Instance();
    return self && self->mVCStone ? self->mVCStone->GetVC() : 0;
}

int VCMng::GetPayStoneNum() {
    VCMng* self = Instance();
    return self && self->mVCStone ? self->mVCStone->GetPayVC() : 0;
}

int VCMng::GetFreeStoneNum() {
    VCMng* self = Instance();
    return self && self->mVCStone ? self->mVCStone->GetFreeVC() : 0;
}

void VCMng::SetLocalStoneNum(int vc) {
    VCMng* self = Instance();
    // Only the total changes. The paid and free parts keep the server's last figures, so their sum
    // can differ from GetStoneNum until the next successful reply.
    if (self && self->mVCStone) self->mVCStone->SetLocalVC(vc);
}

int VCMng::GetRingNum() {
    if (!Instance()) return 0;
    // The count comes from the player record and not from mVCRing; without a record it is 0.
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    return player ? player->ring : 0;
}

// --- Stone use ---

void VCMng::UseStoneGacha(engine::GameObject* uiparent, const std::string& itemid, int stone,
                          const std::string& msg, Action otheraction, Action useaction, Action payaction) {
    if (VCMng* self = Instance())
        self->StartUseStone(EStoneStoreType::GACHA, uiparent, itemid, stone, msg, std::move(otheraction),
                            std::move(useaction), std::move(payaction), nullptr, nullptr);
}

void VCMng::UseStoneItem(engine::GameObject* uiparent, const std::string& itemid, int stone,
                         const std::string& msg, Action otheraction, Action useaction, Action payaction) {
    if (VCMng* self = Instance())
        self->StartUseStone(EStoneStoreType::ITEM, uiparent, itemid, stone, msg, std::move(otheraction),
                            std::move(useaction), std::move(payaction), nullptr, nullptr);
}

void VCMng::UseStoneBPRecover(engine::GameObject* uiparent, const std::string& itemid, int stone,
                              const std::string& msg, Action otheraction, Action useaction, Action payaction,
                              UIAction uiact, UIAction uipayact) {
    // The one stone use that hands UI actions on to the store window; the other two pass none.
    if (VCMng* self = Instance())
        self->StartUseStone(EStoneStoreType::SERVICE, uiparent, itemid, stone, msg, std::move(otheraction),
                            std::move(useaction), std::move(payaction), std::move(uiact),
                            std::move(uipayact));
}

void VCMng::StartUseStone(EStoneStoreType type, engine::GameObject* uiparent, const std::string& itemid,
                          int stone, const std::string& msg, Action otheraction, Action useaction,
                          Action payaction, UIAction uiact, UIAction uipayact) {
    // The type does not steer the sequence. ServerUse carries it as the work value and gives it
    // back with the reply.
    mStoneStoreType = type;
    mUIParent = uiparent;
    mStoneItemId = itemid;
    mStoneUseNum = stone;
    mStoneUseMsg = msg;
    mOtherAction = std::move(otheraction);
    mStoneUseEvent = std::move(useaction);
    mStonePaymentEvent = std::move(payaction);
    storeUIAction = std::move(uiact);
    storePayAction = std::move(uipayact);
    // Results of the previous use are cleared before the window opens, so an answer given at once
    // is not overwritten.
    mIsEndUseStone = false;
    mIsUseStone = false;
    mOtherActionEnd = false;

    mDialogEnd = false;
    mStoneState = EStoneState::ESTONE_USE;
    if (Windows().askNoYes) {
        Windows().askNoYes(engine::Format(mStoneUseMsg, stone),
                           engine::IfAlive(this, [](VCMng& mng, bool yes) {
                               // Until the use has ended this flag only holds the player's yes; it
                               // means stones were spent only once IsEndUseStone is also true.
                               mng.mIsUseStone = yes;
                               mng.mDialogEnd = true;
                           }));
    }
}

void VCMng::OtherActionEnd(int errorcode, const std::string&) {
    VCMng* self = Instance();
    if (!self) return;
    // Only records the result, for stones and rings alike. The machine waiting in its OTHERACTION
    // state picks it up in UpdateStone or UpdateRing, so the purchase may report from inside its
    // own action.
    self->mErrorCode = errorcode;
    self->mOtherActionEnd = true;
}

bool VCMng::IsEndUseStone() {
    VCMng* self = Instance();
    return !self || self->mIsEndUseStone;
}

bool VCMng::IsUseStone() {
    VCMng* self = Instance();
    return self && self->mIsUseStone;
}

void VCMng::StoneStoreClose() {
    VCMng* self = Instance();
    // The state does not change here: UpdateStone ends the use once the store reports itself
    // closed.
    if (self && self->mStoneState == EStoneState::ESTONE_BUY_WAIT && Windows().closeStore)
        Windows().closeStore();
}

void VCMng::Update() {
    if (!mVCStone) return;
    UpdateStone();
    UpdateRing();
}

void VCMng::EndStoneWithoutSpending() {
    mStoneState = EStoneState::ESTONE_NONE;
    mIsEndUseStone = true;
    // Takes back the yes from the confirmation, so a confirmed use that failed reads as not spent.
    mIsUseStone = false;
}

void VCMng::OpenStoneShortage() {
    mIsBuyStone = false;
    // The confirmation's answer may still be flagged; left up, it would count as an answer to this
    // question.
    mDialogEnd = false;
    mStoneState = EStoneState::ESTONE_NOT_ENOUGH;
    if (Windows().askNoYes) {
        Windows().askNoYes(TextManager::GetText("CommonRMChargeConfirmDialogMessage"),
                           engine::IfAlive(this, [](VCMng& mng, bool yes) {
                               mng.mIsBuyStone = yes;
                               mng.mDialogEnd = true;
                           }));
    }
}

void VCMng::HandleStoneResult(int errorCode) {
    // The server can refuse for lack of stones even when the local check passed, since the local
    // balance may be out of date. Testing this code before the range check below makes sure it
    // leads to the store offer.
    if (errorCode == StoneNotEnoughCode) {
        OpenStoneShortage();
    } else if (errorCode == 0) {
        // Runs while IsEndUseStone is still false. The handler must not start another stone use,
        // because the lines below would overwrite its state.
        if (mStoneUseEvent) mStoneUseEvent();
        mDialogEnd = false;
        mIsEndUseStone = true;
        mIsUseStone = true;
        mStoneState = EStoneState::ESTONE_NONE;
        // The purchase reply does not touch the stored balance, so the new one is asked for.
        ReqStone();
    } else if (errorCode >= static_cast<int>(eNetworkError::ConcreteTop)) {
        // The feature shows its own text for its code; the use ends without spending, so the
        // feature polling IsEndUseStone is not left waiting.
        EndStoneWithoutSpending();
    } else {
        mDialogEnd = false;
        mStoneState = EStoneState::ESTONE_ERROR;
        if (Windows().tell) {
            Windows().tell(TextManager::GetText("PaymentError_StartFailed"),
                           engine::IfAlive(this, [](VCMng& mng) { mng.mDialogEnd = true; }));
        }
    }
}

void VCMng::UpdateStone() {
    const Dialogs& win = Windows();
    switch (mStoneState) {
        case EStoneState::ESTONE_USE:
            if (!mDialogEnd) return;
            // The answered window is closed first, as the branches below may open another.
            if (win.close) win.close();
            if (!mIsUseStone) {
                mStoneState = EStoneState::ESTONE_NONE;
                mIsEndUseStone = true;
            } else if (mVCStone->GetVC() < mStoneUseNum) {
                OpenStoneShortage();
            } else if (mOtherAction) {
                mStoneState = EStoneState::ESTONE_OTHERACTION;
                mOtherAction();
            } else {
                // Set before sending, because the reply handler may move to the shortage or error
                // state and a later assignment would undo that. While the reply is awaited the
                // state is NONE but IsEndUseStone stays false.
                mStoneState = EStoneState::ESTONE_NONE;
                mVCStone->ServerUse(mStoneItemId, mStoneUseNum, static_cast<int>(mStoneStoreType),
                                    engine::IfAlive(this, [](VCMng& mng, const BaseResponse& response, int) {
                                        mng.HandleStoneResult(static_cast<int>(response.Error));
                                    }));
            }
            break;
        case EStoneState::ESTONE_OTHERACTION:
            if (!mOtherActionEnd) return;
            // Lowered so that one reported result is handled once.
            mOtherActionEnd = false;
            HandleStoneResult(mErrorCode);
            break;
        case EStoneState::ESTONE_NOT_ENOUGH:
            if (!mDialogEnd) return;
            if (win.close) win.close();
            mDialogEnd = false;
            if (mIsBuyStone) {
                // The payment event runs now and the store opens on the next Update.
                if (mStonePaymentEvent) mStonePaymentEvent();
                mStoneState = EStoneState::ESTONE_BUY;
            } else {
                EndStoneWithoutSpending();
            }
            break;
        case EStoneState::ESTONE_BUY:
            if (win.openStore) win.openStore(mUIParent, storeUIAction, storePayAction);
            mStoneState = EStoneState::ESTONE_BUY_WAIT;
            break;
        case EStoneState::ESTONE_BUY_WAIT:
            // The use ends unspent even if stones were bought in the store; the player has to
            // start the purchase again.
            if (!win.isStoreEnd || win.isStoreEnd()) EndStoneWithoutSpending();
            break;
        case EStoneState::ESTONE_ERROR:
            if (!mDialogEnd) return;
            if (win.close) win.close();
            mDialogEnd = false;
            EndStoneWithoutSpending();
            break;
        case EStoneState::ESTONE_NONE:
            break;
    }
}

// --- Rings: no feature starts this side; rings are spent through the ring shop. ---

void VCMng::ReqRing() {
    VCMng* self = Instance();
    // This only stores an empty callback in VCRing; nothing is sent.
    if (self && self->mVCRing) self->mVCRing->ReqVC(self->RingReqURL, nullptr);
}

void VCMng::UseRing(engine::GameObject* uiparent, const std::string& itemid, int ring, const std::string& msg,
                    Action otheraction, Action useaction, Action payaction) {
    VCMng* self = Instance();
    if (!self) return;
    self->mUIParent = uiparent;
    self->mRingItemId = itemid;
    self->mRingUseNum = ring;
    self->mRingUseMsg = msg;
    self->m_RingOtherAction = std::move(otheraction);
    self->mRingUseEvent = std::move(useaction);
    self->mRingPaymentEvent = std::move(payaction);
    self->mIsEndUseRing = false;
    self->mIsUseRing = false;
    self->mOtherActionEnd = false;
    self->mDialogEnd = false;
    self->mRingState = ERingState::ERING_USE;
    if (Windows().askNoYes) {
        Windows().askNoYes(engine::Format(msg, ring), engine::IfAlive(self, [](VCMng& mng, bool yes) {
                               mng.mIsUseRing = yes;
                               mng.mDialogEnd = true;
                           }));
    }
}

void VCMng::UpdateRing() {
    const Dialogs& win = Windows();
    // The ring counterpart of EndStoneWithoutSpending.
    auto end = [this] {
        mRingState = ERingState::ERING_NONE;
        mIsEndUseRing = true;
        mIsUseRing = false;
    };
    switch (mRingState) {
        case ERingState::ERING_USE:
            if (!mDialogEnd) return;
            if (win.close) win.close();
            mDialogEnd = false;
            if (!mIsUseRing) {
                end();
            } else if (GetRingNum() < mRingUseNum) {
                // The yes is withdrawn at once, so IsUseRing stays false unless the purchase
                // succeeds. A ring shortage gives a notice only, with no store offer.
                mIsUseRing = false;
                mRingState = ERingState::ERING_NOT_ENOUGH;
                if (win.tell) {
                    win.tell(TextManager::GetText("RingShopEnough"),
                             engine::IfAlive(this, [](VCMng& mng) { mng.mDialogEnd = true; }));
                }
            } else if (m_RingOtherAction) {
                mIsUseRing = false;
                mRingState = ERingState::ERING_OTHERACTION;
                m_RingOtherAction();
            } else {
                // There is no direct ring purchase, so a confirmed use without its own action ends
                // unspent.
                end();
            }
            break;
        case ERingState::ERING_OTHERACTION:
            if (!mOtherActionEnd) return;
            mOtherActionEnd = false;
            // Codes are not sorted as they are for stones: any nonzero one, RingNotEnoughCode
            // included, ends the use unspent without a notice from here.
            if (mErrorCode == 0) {
                if (mRingUseEvent) mRingUseEvent();
                mRingState = ERingState::ERING_NONE;
                mIsEndUseRing = true;
                mIsUseRing = true;
            } else {
                end();
            }
            break;
        case ERingState::ERING_NOT_ENOUGH:
        case ERingState::ERING_ERROR:
            if (!mDialogEnd) return;
            if (win.close) win.close();
            mDialogEnd = false;
            end();
            break;
        default:
            break;
    }
}

bool VCMng::IsEndUseRing() {
    VCMng* self = Instance();
    return !self || self->mIsEndUseRing;
}

bool VCMng::IsUseRing() {
    VCMng* self = Instance();
    return self && self->mIsUseRing;
}

void VCMng::RingStoreClose() {}

void VCMng::DebugCalcVC(int) {}
