/*
 * Rows of master data for avatar parts and for eye, hair and skin colours. The player's ids pick
 * the rows; a part row then supplies its dataID, and a colour row an engine colour through
 * GetColor.
 */
#pragma once

#include <string>

#include "data/PlayerEnums.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"

// Part kinds of the avatar's garments and head wear.
enum class ePart : int {
    Upper = 0,
    Lower = 1,
    OnePiece = 2,
    Head = 3,
    Hat = 4,
    Helmet = 5,
};

// One avatar part; dataID is the part number in asset names.
struct PlayerAvatarPartMasterInfo {
    int avatarPartID = 0;
    ePart partType = ePart::Upper;
    eGender gender = eGender::Male;
    std::string name;
    // PlayerAvatarInfo carries this number, not avatarPartID, as its head, upper, lower or
    // onepiece.
    int dataID = 0;

    FIELDS(avatarPartID, partType, gender, name, dataID)
};

// Colour masters: channels 0 to 255.
struct PlayerAvatarEyeColorMasterInfo {
    int eyeColorID = 0;
    std::string name;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    // Alpha starts at 0, so a row that sets only red, green and blue gives a fully transparent
    // colour.
    int colorA = 0;

    FIELDS(eyeColorID, name, colorR, colorG, colorB, colorA)

    engine::Color GetColor() const {
        // Dividing by 255.0f keeps the fraction: 51 becomes 0.2, where integer division would give
        // 0.
        return {colorR / 255.0f, colorG / 255.0f, colorB / 255.0f, colorA / 255.0f};
    }
};

struct PlayerAvatarHairColorMasterInfo {
    int hairColorID = 0;
    std::string name;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int colorA = 0;

    FIELDS(hairColorID, name, colorR, colorG, colorB, colorA)

    engine::Color GetColor() const {
        // Nothing is clamped here, so a channel above 255 gives a value above 1.
        return {colorR / 255.0f, colorG / 255.0f, colorB / 255.0f, colorA / 255.0f};
    }
};

struct PlayerAvatarSkinColorMasterInfo {
    int skinColorID = 0;
    std::string name;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int colorA = 0;

    FIELDS(skinColorID, name, colorR, colorG, colorB, colorA)

    engine::Color GetColor() const {
        return {colorR / 255.0f, colorG / 255.0f, colorB / 255.0f, colorA / 255.0f};
    }
};
