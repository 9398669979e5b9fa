/*
 * Plain value that describes how to dress an avatar. PlayerAvatarModel::Load gives helmet priority
 * over head and hat, and onepiece priority over upper and lower, whenever its number is 0 or more.
 */
#pragma once

#include "data/PlayerEnums.h"
#include "engine/math/Color.h"

// One look of the player's avatar: part numbers (-1 none), face number from 1 and three colours.
struct PlayerAvatarInfo {
    eGender gender = eGender::Male;
    int face = 0;
    int hat = -1;
    int helmet = -1;
    int head = -1;
    int upper = -1;
    int lower = -1;
    int onepiece = -1;
    engine::Color colSkin = engine::Color::white;
    engine::Color colEye = engine::Color::white;
    engine::Color colHair = engine::Color::white;

    // Overwrites every field. Seven ints stand in a row, so arguments in the wrong order compile
    // without complaint.
    void Set(eGender gender_, int face_, int hat_, int helmet_, int head_, int upper_, int lower_,
             int onepiece_, engine::Color col_skin, engine::Color col_eye, engine::Color col_hair) {
        gender = gender_;
        face = face_;
        hat = hat_;
        helmet = helmet_;
        head = head_;
        upper = upper_;
        lower = lower_;
        onepiece = onepiece_;
        colSkin = col_skin;
        colEye = col_eye;
        colHair = col_hair;
    }
};
