#include "data/VCStone.h"

#include "data/VCTransactionManager.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "net/TransactionPattern.h"
#include "shop/ShopTransactionManager.h"

void VCStone::ReqVC(const std::string&, ReqEvent e) {
    m_ReqEvent = e;
    // Each reply goes to the event of its own request: one given up on may still answer after a
    // new request has replaced the stored event.
    VCTransactionManager::Instance().GetCoinRest([this, e = std::move(e)](const VCResponse& response) {
        if (response.Error == eNetworkError::Success) {
            m_PayVC = response.Coin;
            m_FreeVC = response.Free;
            m_VC = response.Coin + response.Free;
            if (e) e(0, m_VC);
            Debug::Log(engine::Format("vc : {0}", m_VC));
        } else if (e) {
            e(static_cast<int>(response.Error), m_VC);
        }
    });
}

void VCStone::ServerUse(const std::string& itemid, int, int work, UseEvent e) {
    m_Work = work;
    m_UseEvent = std::move(e);
    BaseResponseDelegate handler = [this](const BaseResponse& response) {
        if (m_UseEvent) m_UseEvent(response, m_Work);
    };
    ShopTransactionManager::Instance().DirectStonePurchase(itemid, std::move(handler));
}
