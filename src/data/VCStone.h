#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/BaseResponse.h"

// One virtual currency on the client. The base does nothing.
class IVCBase {
public:
    using ReqEvent = std::function<void(int result, int vc)>;
    using UseEvent = std::function<void(const BaseResponse& response, int work)>;

    virtual ~IVCBase() = default;
    virtual void ReqVC(const std::string& /*url*/, ReqEvent /*e*/) {}
    virtual bool IsReqVC() const { return false; }
    virtual int GetVC() const { return 0; }
    virtual bool Compare(int /*vc*/) const { return false; }
    virtual void ServerUse(const std::string& /*itemid*/, int /*usenum*/, int /*work*/, UseEvent /*e*/) {}
    virtual void DebugSetVC(int) {}
    virtual void DebugCalcVC(int) {}
};

// Stones: held by the server in a paid and a free part; this keeps the last balance it was told.
class VCStone : public IVCBase {
public:
    void ReqVC(const std::string& url, ReqEvent e) override;
    int GetVC() const override { return m_VC; }
    bool Compare(int vc) const override { return m_VC >= vc; }
    // Spends stones for a product through the shop's direct purchase; the reply goes to `e`.
    void ServerUse(const std::string& itemid, int usenum, int work, UseEvent e) override;

    int GetPayVC() const { return m_PayVC; }
    int GetFreeVC() const { return m_FreeVC; }
    void SetLocalVC(int vc) { m_VC = vc; }

private:
    int m_VC = 0;
    int m_PayVC = 0;
    int m_FreeVC = 0;
    int m_Work = 0;
    ReqEvent m_ReqEvent;
    UseEvent m_UseEvent;
};

// Rings are read from the player record; this side sends no request.
class VCRing : public IVCBase {
public:
    void ReqVC(const std::string&, ReqEvent e) override { m_ReqEvent = std::move(e); }
    int GetVC() const override { return m_VC; }
    bool Compare(int vc) const override { return m_VC >= vc; }
    void ServerUse(const std::string&, int, int, UseEvent e) override { m_UseEvent = std::move(e); }

private:
    int m_VC = 0;
    ReqEvent m_ReqEvent;
    UseEvent m_UseEvent;
};
