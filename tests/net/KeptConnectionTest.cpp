// Game requests ride the kept connection to the server. When the server closes that connection
// under a purchase, or the answer is lost on the way, the player is still told each purchase once
// and the server charges each once: two purchases of the same item in a row post the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "shop/ShopTransactionManager.h"
#include "shop/ShopTransactionRecords.h"
#include "support/NetTest.h"

namespace {

constexpr const char* kPath = "Game/Shop/BuyGoldShopItem.php";
constexpr int kPrice = 300;

// A product of the devserver's gold shop, as the shop lists it.
PlayerShopInfo GoldProduct() {
    PlayerShopInfo info;
    info.Category = 1;
    info.SyouhinID = 5;
    info.Price = kPrice;
    info.Num = 1;
    info.ID = 8;
    info.PurchaseID = "p";
    info.BuyNum = 1;
    return info;
}

struct Case {
    const char* name;
    // The fault of each purchase, once; empty for none.
    const char* first;
    const char* second;
    // What the server's log shows of the way it went.
    const char* logged;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    // Answered, then the kept connection closes unannounced, as an idle time-out does.
    {"ClosedBetween", "close", "", "fault close on Game/Shop/BuyGoldShopItem.php"},
    // The server closes the kept connection as the second arrives, before handling it: the
    // transfer library posts it again on a new connection.
    {"ClosedUnderTheSecond", "", "drop", "fault drop on Game/Shop/BuyGoldShopItem.php"},
    // The second is handled and its answer lost: posted again, it gets the first reply.
    {"SecondAnswerLost", "", "dropreply",
     "repeated request to Game/Shop/BuyGoldShopItem.php answered with its first reply"},
    // The first's answer is lost and given by its repeat; the second, alike to the byte, is
    // bought as well.
    {"FirstAnswerLost", "dropreply", "",
     "repeated request to Game/Shop/BuyGoldShopItem.php answered with its first reply"},
};

class KeptConnectionTest : public NetTest, public ::testing::WithParamInterface<Case> {
protected:
    // The server keeps a connection for a time of the real clock; no wait is cut short.
    KeptConnectionTest() { transferWaitSec = 0.0; }

    void SetFault(const char* fault) {
        if (*fault)
            s_Server->SetFaults({{kPath, {{"fault", fault}, {"once", true}}}});
        else
            s_Server->ClearFaults();
    }
    std::optional<int> Buy() {
        std::optional<int> code;
        ShopTransactionManager::Instance().BuyGoldShopItem(
            GoldProduct(), [&](const BaseResponse& r) { code = static_cast<int>(r.Error); });
        EXPECT_TRUE(RunUntil([&] { return code.has_value(); }));
        return code;
    }
    // The gold and the purchases the server holds for the player.
    std::pair<std::int64_t, size_t> Charged() {
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        std::optional<size_t> purchases;
        ShopTransactionManager::Instance().GetPlayerGoldShopInfo(
            [&](const PlayerGoldShopResponse& r) { purchases = r.info.size(); });
        EXPECT_TRUE(RunUntil([&] { return loaded && purchases.has_value(); }));
        auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        return {player ? player->gm : -1, purchases.value_or(0)};
    }
};

TEST_P(KeptConnectionTest, EachPurchaseIsToldAndChargedOnce) {
    const Case& c = GetParam();
    ASSERT_TRUE(Login());
    const auto [gold, purchases] = Charged();
    ASSERT_GE(gold, 2 * kPrice);
    const size_t loggedBefore = Count(s_Server->Log(), c.logged);

    SetFault(c.first);
    EXPECT_EQ(Buy(), 0);
    SetFault(c.second);
    EXPECT_EQ(Buy(), 0);
    s_Server->ClearFaults();

    EXPECT_EQ(Charged(), std::make_pair(gold - 2 * kPrice, purchases + 2));
    EXPECT_EQ(Count(s_Server->Log(), c.logged), loggedBefore + 1) << c.logged;
}

INSTANTIATE_TEST_SUITE_P(KeptConnectionDrops, KeptConnectionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
