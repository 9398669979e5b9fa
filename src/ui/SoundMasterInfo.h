#pragma once

#include <string>

#include "engine/data/Fields.h"

// A music entry: other masters refer to it by soundID, code by soundName; fileName is the file in
// the download server's sound folder, used unchanged.
struct SoundBGMMasterInfo {
    int soundID = 0;
    std::string soundName;
    std::string fileName;

    FIELDS(soundID, soundName, fileName)
};

// A sound-effect entry; its bundle is fileName + ".asb".
struct SoundSEMasterInfo {
    int soundID = 0;
    std::string soundName;
    std::string fileName;

    FIELDS(soundID, soundName, fileName)
};
