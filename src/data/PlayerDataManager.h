#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/MasterList.h"
#include "data/PlayerInfo.h"
#include "data/PlayerRankMasterInfo.h"
#include "shop/PlayerShopInfo.h"
#include "title/PlayerAvatarInfo.h"
#include "title/PlayerAvatarMasterInfo.h"

// Holds the current player record, the masters of the Player set and the player's shop purchase
// histories, for the whole run. Every list is the very one its setter was given (none stays
// none), replaced whole; lookups answer the first match in list order, or none.
class PlayerDataManager {
public:
    // A purchase history as the shop reply gave it.
    using PlayerShopInfoList = std::shared_ptr<std::vector<std::shared_ptr<PlayerShopInfo>>>;

    static PlayerDataManager* Instance();

    // None before the first install.
    const std::shared_ptr<PlayerInfo>& GetPlayerInfo() const { return playerInfo; }
    // Links the record's monsters to their masters, then makes it current. Installing the current
    // record again links monsters added to it since.
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> playerInfo);
    // A deep copy of the current record through its JSON form: it shares nothing with the current
    // one, its monsters carry their own master copies, and date-times keep whole seconds. None
    // before the first install.
    std::shared_ptr<PlayerInfo> DuplicatePlayerInfo() const;
    // A deep copy of any record (records are not copyable), none when it fails.
    static std::shared_ptr<PlayerInfo> DuplicatePlayerInfo(const PlayerInfo& info);

    // The avatar look of a record: its part masters turned into part numbers, its colour masters
    // into colours; missing masters give head 1, upper 1 and lower 1 and white.
    PlayerAvatarInfo CreatePlayerAvatarInfoWithPlayerInfo(const PlayerInfo& playerInfo) const;

    void SetPlayerRankMasterInfoList(MasterList<PlayerRankMasterInfo> list);
    const MasterList<PlayerRankMasterInfo>& GetPlayerRankMasterInfoList() const {
        return playerRankMasterInfoList;
    }
    MasterRef<PlayerRankMasterInfo> GetPlayerRankMasterInfo(int rank) const;
    // The last row, in list order, whose rankExp the experience has reached.
    MasterRef<PlayerRankMasterInfo> GetPlayerRankMasterInfoWithRankExp(int rankExp) const;

    void SetPlayerAvatarPartMasterInfoList(MasterList<PlayerAvatarPartMasterInfo> list);
    const MasterList<PlayerAvatarPartMasterInfo>& GetPlayerAvatarPartMasterInfoList() const {
        return playerAvatarPartMasterInfoList;
    }
    MasterRef<PlayerAvatarPartMasterInfo> GetPlayerAvatarPartMasterInfo(int avatarPartID) const;
    // The base part a new character of the gender wears: the first record in master order with
    // dataID 0 of that gender and part type; 0 when the master has none.
    int GetBaseAvatarPartID(eGender gender, ePart partType) const;
    // The base top: a shirt for men, a one-piece for women.
    int GetBaseTopsID(eGender gender) const {
        return GetBaseAvatarPartID(gender, gender == eGender::Female ? ePart::OnePiece : ePart::Upper);
    }

    void SetPlayerAvatarEyeColorMasterInfoList(MasterList<PlayerAvatarEyeColorMasterInfo> list);
    const MasterList<PlayerAvatarEyeColorMasterInfo>& GetPlayerAvatarEyeColorMasterInfoList() const {
        return playerAvatarEyeColorMasterInfoList;
    }
    MasterRef<PlayerAvatarEyeColorMasterInfo> GetPlayerAvatarEyeColorMasterInfo(int eyeColorID) const;

    void SetPlayerAvatarHairColorMasterInfoList(MasterList<PlayerAvatarHairColorMasterInfo> list);
    const MasterList<PlayerAvatarHairColorMasterInfo>& GetPlayerAvatarHairColorMasterInfoList() const {
        return playerAvatarHairColorMasterInfoList;
    }
    MasterRef<PlayerAvatarHairColorMasterInfo> GetPlayerAvatarHairColorMasterInfo(int hairColorID) const;

    void SetPlayerAvatarSkinColorMasterInfoList(MasterList<PlayerAvatarSkinColorMasterInfo> list);
    const MasterList<PlayerAvatarSkinColorMasterInfo>& GetPlayerAvatarSkinColorMasterInfoList() const {
        return playerAvatarSkinColorMasterInfoList;
    }
    MasterRef<PlayerAvatarSkinColorMasterInfo> GetPlayerAvatarSkinColorMasterInfo(int skinColorID) const;

    void SetPlayerStoneShopInfo(PlayerShopInfoList list);
    const PlayerShopInfoList& GetPlayerStoneShopInfo() const { return playerStoneShopInfo; }
    std::shared_ptr<PlayerShopInfo> GetPlayerStoneShopInfo(int id) const;
    // None while no history is stored; otherwise every entry with the id (possibly none), in order.
    std::optional<std::vector<std::shared_ptr<PlayerShopInfo>>> GetPlayerStoneShopInfoAll(int id) const;

    void SetPlayerGoldShopInfo(PlayerShopInfoList list);
    const PlayerShopInfoList& GetPlayerGoldShopInfo() const { return playerGoldShopInfo; }
    std::shared_ptr<PlayerShopInfo> GetPlayerGoldShopInfo(int id) const;
    std::optional<std::vector<std::shared_ptr<PlayerShopInfo>>> GetPlayerGoldShopInfoAll(int id) const;

private:
    PlayerDataManager() = default;
    friend class ServiceRegistry;

    std::shared_ptr<PlayerInfo> playerInfo;
    MasterList<PlayerRankMasterInfo> playerRankMasterInfoList;
    MasterList<PlayerAvatarPartMasterInfo> playerAvatarPartMasterInfoList;
    MasterList<PlayerAvatarEyeColorMasterInfo> playerAvatarEyeColorMasterInfoList;
    MasterList<PlayerAvatarHairColorMasterInfo> playerAvatarHairColorMasterInfoList;
    MasterList<PlayerAvatarSkinColorMasterInfo> playerAvatarSkinColorMasterInfoList;
    PlayerShopInfoList playerStoneShopInfo;
    PlayerShopInfoList playerGoldShopInfo;
};
