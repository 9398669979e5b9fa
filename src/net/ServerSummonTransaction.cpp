/*
 * Sends the summon and box summon calls to the endpoints under Game/Summon. Where a call has
 * arguments, a small local struct gathers them, JsonWrapper turns it into JSON, and the text goes
 * out in the field Request. The two list queries have no arguments and skip that step.
 */
#include "net/ServerSummonTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

namespace {

// Filled by position in Summon, so the order of the three ints matters: exchanging two of them
// would still compile and send wrong values under the right names.
struct SummonRequest {
    int summonID = 0;
    int summonCount = 0;
    int weekIndex = 0;
    FIELDS(summonID, summonCount, weekIndex)
};

// Carries a flag instead of a count: the caller says whether it wants a multiple draw, but not how
// many draws that means.
struct DrawBoxSummonRequest {
    int boxSummonID = 0;
    bool requestsMultipleSummon = false;
    FIELDS(boxSummonID, requestsMultipleSummon)
};

struct ResetBoxSummonPrizeRequest {
    int boxSummonID = 0;
    FIELDS(boxSummonID)
};

}  // namespace

void ServerSummonTransaction::Summon(int summonID, int summonCount, int weekIndex,
                                     TransactionResponseDelegate responseDelegate) {
    // Summon(12, 10, 3, ...) fills summonID with 12, summonCount with 10 and weekIndex with 3.
    std::string json = JsonWrapper::ToJson(SummonRequest{summonID, summonCount, weekIndex});
    transaction::Send<SummonResponse>(
        "Game/Summon/Summon.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

// The endpoint is spelled GetPickupList, which differs from the method name, so a search for one
// won't find the other.
void ServerSummonTransaction::PickUpList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<SummonPickUpResponse>("Game/Summon/GetPickupList.php", nullptr,
                                            std::move(responseDelegate));
}

void ServerSummonTransaction::GetSummonMast(TransactionResponseDelegate responseDelegate) {
    transaction::Send<SummonMastResponse>("Game/Summon/GetSummonMast.php", nullptr,
                                          std::move(responseDelegate));
}

void ServerSummonTransaction::DrawBoxSummon(int boxSummonID, bool requestsMultipleSummon,
                                            TransactionResponseDelegate responseDelegate) {
    std::string json = JsonWrapper::ToJson(DrawBoxSummonRequest{boxSummonID, requestsMultipleSummon});
    transaction::Send<DrawBoxSummonResponse>(
        "Game/Summon/DrawBoxSummon.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}

void ServerSummonTransaction::ResetBoxSummonPrize(int boxSummonID,
                                                  TransactionResponseDelegate responseDelegate) {
    // A struct with one member is used even for a single ID, so that this call has the same JSON
    // form as the other box summon call.
    std::string json = JsonWrapper::ToJson(ResetBoxSummonPrizeRequest{boxSummonID});
    transaction::Send<ResetBoxSummonPrizeResponse>(
        "Game/Summon/ResetBoxSummonPrize.php", [&](WebAct& web) { web.AddField("Request", json); },
        std::move(responseDelegate));
}
