#include "data/VCStone.h"

#include "data/VCTransactionManager.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "net/TransactionPattern.h"
#include "shop/ShopTransactionManager.h"

void VCStone::ReqVC(const std::string&, ReqEvent e) {
    m_ReqEvent = std::move(e);
    VCTransactionManager::Instance().GetCoinRest([this](const VCResponse& response) {
        if (response.Error == eNetworkError::Success) {
            m_PayVC = response.Coin;
            m_FreeVC = response.Free;
            m_VC = response.Coin + response.Free;
            if (m_ReqEvent) m_ReqEvent(0, m_VC);
            Debug::Log(engine::Format("vc : {0}", m_VC));
        } else if (m_ReqEvent) {
            m_ReqEvent(static_cast<int>(response.Error), m_VC);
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
