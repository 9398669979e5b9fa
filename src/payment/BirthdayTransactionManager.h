#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "net/TransactionPattern.h"

// The query reply: result 0 when a birthday (year * 100 + month) is registered.
struct BirthdayResponse : BaseResponse {
    int result = 0;
    int YearMonth = 0;
    FIELDS_BASE(BaseResponse, result, YearMonth)
};

using BirthdaySetResponseDelegate = std::function<void(const BaseResponse&)>;
using BirthdayGetResponseDelegate = std::function<void(const BirthdayResponse&)>;

class IBirthdayTransactable {
public:
    virtual ~IBirthdayTransactable() = default;
    virtual void Set(int yearMonth, int debugUpdate, TransactionResponseDelegate responseDelegate) = 0;
    virtual void Get(TransactionResponseDelegate responseDelegate) = 0;
};

// The birthday the game server applies its spending limits by. It neither logs nor stores.
class BirthdayTransactionManager
    : public TransactionManager<BirthdayTransactionManager, IBirthdayTransactable> {
public:
    static std::unique_ptr<IBirthdayTransactable> MakeServer();
    static std::unique_ptr<IBirthdayTransactable> MakeLocal();

    void Set(int yearMonth, int debugUpdate, BirthdaySetResponseDelegate responseDelegate);
    void Get(BirthdayGetResponseDelegate responseDelegate);
};
