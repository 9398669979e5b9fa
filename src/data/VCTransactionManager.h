#pragma once

#include <functional>

#include "net/BaseResponse.h"
#include "net/TransactionPattern.h"

// The stone balance as the server reports it: paid and free stones.
struct VCResponse : BaseResponse {
    int Coin = 0;
    int Free = 0;

    FIELDS_BASE(BaseResponse, Coin, Free)
};

using VCResponseDelegate = std::function<void(const VCResponse&)>;

// A plain pair of paid and free stones.
struct VirtualCurrencyDat {
    int coin = 0;
    int freeCoin = 0;
    int total() const { return coin + freeCoin; }

    FIELDS(coin, freeCoin, GETTER(total))
};

class IVCTransactable : public ITransactable {
public:
    virtual void GetCoinRest(TransactionResponseDelegate responseDelegate) = 0;
};

class ServerVCTransaction : public IVCTransactable {
public:
    void GetCoinRest(TransactionResponseDelegate responseDelegate) override;
};

// The stone balance request. Stones live on the server only, so under the Offline server type
// the facade has no implementation and answers a balance request with the HTTP error at once.
class VCTransactionManager : public TransactionManager<VCTransactionManager, IVCTransactable> {
public:
    static std::unique_ptr<IVCTransactable> MakeServer() { return std::make_unique<ServerVCTransaction>(); }
    static std::unique_ptr<IVCTransactable> MakeLocal() { return nullptr; }

    void GetCoinRest(VCResponseDelegate responseDelegate);
};
