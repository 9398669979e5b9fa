#pragma once

#include <filesystem>

#include "server/Router.h"

// The feature paths of the game API. State the client never reads whole (present box, friends,
// shop purchases) is kept in the player record under the key "devserver".
void RegisterQuestHandlers(Router& router,
                           const std::filesystem::path& devData);  // quest, battle, raid boss, event
void RegisterHomeHandlers(Router& router,
                          const std::filesystem::path& devData);  // home, missions, present box
void RegisterFriendHandlers(Router& router, const std::filesystem::path& devData);
void RegisterMissionHandlers(Router& router, const std::filesystem::path& devData);
void RegisterEventHandlers(Router& router, const std::filesystem::path& devData);
void RegisterShopHandlers(Router& router,
                          const std::filesystem::path& devData);  // shops, item exchange
void RegisterSummonHandlers(Router& router, const std::filesystem::path& devData);
void RegisterFarmHandlers(Router& router, const std::filesystem::path& devData);
void RegisterArenaHandlers(Router& router, const std::filesystem::path& devData);
void RegisterRaidBossHandlers(Router& router, const std::filesystem::path& devData);
void RegisterUserHandlers(Router& router, const std::filesystem::path& devData);
// Real-money purchases and the birthday; the store's signing key is kept in `dataDir`.
void RegisterPurchaseHandlers(Router& router, const std::filesystem::path& devData,
                              const std::filesystem::path& dataDir);

// Test/LastRequest.php: the fields of the sender's last request to the path in the field "Path",
// so tests can check what the client posted. HandleApi records every request.
void RegisterRequestRecorder(Router& router);
void RecordRequest(const std::string& path, const std::string& body);
