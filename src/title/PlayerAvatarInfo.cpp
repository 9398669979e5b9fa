/*
 * Turns a player's part and colour ids into an avatar look by fetching their master rows and
 * copying each dataID or colour. An id without a row falls back to part 1 or to white.
 */
#include "data/PlayerDataManager.h"

PlayerAvatarInfo PlayerDataManager::CreatePlayerAvatarInfoWithPlayerInfo(const PlayerInfo& playerInfo) const {
    auto hairStyle = GetPlayerAvatarPartMasterInfo(playerInfo.hairStyle);
    auto tops = GetPlayerAvatarPartMasterInfo(playerInfo.tops);
    auto bottoms = GetPlayerAvatarPartMasterInfo(playerInfo.bottoms);
    auto eye = GetPlayerAvatarEyeColorMasterInfo(playerInfo.eyeColor);
    auto hair = GetPlayerAvatarHairColorMasterInfo(playerInfo.hairColor);
    auto skin = GetPlayerAvatarSkinColorMasterInfo(playerInfo.skinColor);

    PlayerAvatarInfo info;
    info.head = hairStyle ? hairStyle->dataID : 1;
    // A one-piece replaces both garments, so bottoms is ignored here even when its row exists.
    if (tops && tops->partType == ePart::OnePiece) {
        info.onepiece = tops->dataID;
        info.upper = info.lower = -1;
    } else if (tops && bottoms) {
        info.upper = tops->dataID;
        info.lower = bottoms->dataID;
        info.onepiece = -1;
    } else {
        // If either half is missing, both go to 1: tops with dataID 12 and no bottoms row still
        // give upper 1 and lower 1.
        info.upper = 1;
        info.lower = 1;
        info.onepiece = -1;
    }
    info.hat = info.helmet = -1;
    info.gender = playerInfo.gender;
    info.face = playerInfo.face;
    info.colSkin = skin ? skin->GetColor() : engine::Color::white;
    info.colEye = eye ? eye->GetColor() : engine::Color::white;
    info.colHair = hair ? hair->GetColor() : engine::Color::white;
    return info;
}
