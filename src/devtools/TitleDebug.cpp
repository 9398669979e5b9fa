/*
 * Fills the debug button list with captions and actions that change the stored data, server type,
 * volumes or caches. Awake places each action by its slot number. The three entries that replace a
 * player record or wipe the store go through AskFirst with a question; the others are bound
 * directly.
 */
#include "devtools/TitleDebug.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "net/FileCacheMgr.h"
#include "net/MasterUpdateMgr.h"
#include "net/NetworkMgr.h"
#include "ui/SoundManager.h"

namespace {

// Sets the playing volume and saves the same value, so the sound and the stored setting agree.
void SetVolumes(float volume) {
    SoundManager::SetBGMVolume(volume);
    SoundManager::SetSEVolume(volume);
    PlayerDataStoreAccessor::SaveBGMVolume(volume);
    PlayerDataStoreAccessor::SaveSEVolume(volume);
}

}  // namespace

void TitleDebug::Awake() {
    using eServerType = NetworkMgr::eServerType;
    // Slots without an entry, such as 1 to 3, stay nullopt. Slot numbers must stay below
    // kEntryCount, since set writes by index.
    debugButtonList.assign(kEntryCount, std::nullopt);
    auto set = [this](int k, std::string caption, std::function<void()> action) {
        debugButtonList[static_cast<size_t>(k)] = DebugButton{std::move(caption), std::move(action)};
    };
    set(0, "SceneSelect", [] { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Boot, false); });
    set(4, "Player Delete", AskFirst("Replace the stored player record with a new one?", [] {
            PlayerDataStoreAccessor::SavePlayerInfo(PlayerInfo());
        }));
    set(5, "Player Save", [] {
        // Without a record in memory nothing is written.
        if (const auto& info = PlayerDataManager::Instance()->GetPlayerInfo())
            PlayerDataStoreAccessor::SavePlayerInfo(*info);
    });
    set(6, "Player Load", AskFirst("Replace the player record in memory with the stored one?", [] {
            // When no record can be loaded, the one in memory is kept.
            if (auto stored = PlayerDataStoreAccessor::LoadPlayerInfo())
                PlayerDataManager::Instance()->SetPlayerInfo(std::move(stored));
        }));
    set(7, "Prefs Delete",
        AskFirst("Delete every stored key? This also deletes the login data (the next start makes a new "
                 "user) and the backups of unfinished purchases.",
                 [] {
                     if (IDataStorable* store = DataStoreManager::Instance()) store->DeleteAll();
                 }));
    set(8, "Offline", [] { NetworkMgr::SetServerType(eServerType::Offline); });
    set(9, "Localhost", [] { NetworkMgr::SetServerType(eServerType::Localhost); });
    set(10, "VeskDev", [] { NetworkMgr::SetServerType(eServerType::VeskDev); });
    set(11, "ExDev", [] { NetworkMgr::SetServerType(eServerType::ExDev); });
    set(12, "Sound On", [] { SetVolumes(0.5f); });
    set(13, "Sound Off", [] { SetVolumes(0.0f); });
    set(16, "Req Master", [] { MasterUpdateMgr::SetForceDownload(); });
    set(20, "Cache\nClear", [] { FileCacheMgr::DeleteAll(); });
    set(21, "Backup\nClaer", [] {
        // Cleared before Save, so that the cleared data is what gets saved.
        LocalBackup::DataClr();
        LocalBackup::Save();
    });
}
