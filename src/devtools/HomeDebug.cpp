#include "devtools/HomeDebug.h"

#include "data/CommonTransactionManager.h"
#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "device/MoviePlayer.h"
#include "engine/core/Object.h"
#include "farm/FarmTransactionManager.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "net/WebAct.h"

namespace {

void LogManureReply(const BaseResponse& response) {
    const char* name = NetworkErrorName(response.Error);
    DebugMgr::Log(std::string("Error:") + (name ? name : std::to_string(static_cast<int>(response.Error))));
}

}  // namespace

void HomeDebug::AddItemNutsAll() {
    const std::shared_ptr<PlayerInfo>& player = PlayerDataManager::Instance()->GetPlayerInfo();
    const auto& masters = ItemDataManager::Instance()->GetItemMasterInfoList();
    if (!player || !masters) return;
    for (const int start : kItemBands) {
        int count = 0;
        for (const auto& item : *masters) {
            if (!item || item->itemID < start || item->itemID >= start + kItemBandWidth) continue;
            player->AddItem(item->itemID, kItemGrant);
            if (++count == kItemsPerBand) break;
        }
    }
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    FarmTransactionManager::Instance().TestUpdateItem();
}

void HomeDebug::RecoverBP() {
    WebAct* web = WebAct::Create();
    web->SetURL("Game/Debug/DebugRecoverBP.php");
    engine::Ref<WebAct> ref(web);
    web->StartAccess([ref] {
        WebAct* w = ref.Get();
        if (!w) return;
        if (!w->IsError())
            if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo()) player->bp = 100;
        w->Dispose();
    });
}

void HomeDebug::Awake() {
    debugButtonList.assign(kEntryCount, std::nullopt);
    auto set = [this](int k, std::string caption, std::function<void()> action) {
        debugButtonList[static_cast<size_t>(k)] = DebugButton{std::move(caption), std::move(action)};
    };
    set(0, "SceneSelect", [] { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Boot, false); });
    set(1, "Reload", [] {
        CommonTransactionManager::Instance().GetPlayerInfo(
            [](const GetPlayerInfoResponse&) { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false); });
    });
    set(2, "Add Item NutsAll",
        AskFirst("Add 10 of every item of the item bands and send the whole item list to the server?",
                 [] { AddItemNutsAll(); }));
    set(3, "Movie Test", [] {
        if (s_MovieServer.empty()) {
            DebugMgr::Log("Movie Test: no movie server set");
            return;
        }
        MoviePlayer::PlayCore(s_MovieServer + kMoviePath, true);
        DebugMgr::Log("Movie Play");
    });
    set(4, "Recover BP", [] { RecoverBP(); });
    // 5 stays blank; 6 and 7 are the evolution preview's.
    const char* const results[] = {"A", "B", "C", "D"};
    for (int n = 0; n < 4; ++n)
        set(8 + n, std::string("Com Type") + results[n], [n, r = std::string(results[n])] {
            DebugMgr::Log("Compositon Type" + r);
            MonsterCompositionPlayerController::CompositionChangeButton(n, true);
        });
    set(12, "AddManureNormal\nFarmID",
        [] { FarmTransactionManager::Instance().AddManureNormal(100, 1, LogManureReply); });
    set(13, "AddManureNormal\nItemNum",
        [] { FarmTransactionManager::Instance().AddManureNormal(1, 1000, LogManureReply); });
}
