#pragma once

#include "data/MonsterEnums.h"

// Monster voices played for a model's motion.
class SoundUtil {
public:
    // Plays the voice of the first motion sound entry that matches all five values; nothing without one.
    static void PlayMonsterVoiceWithMotionState(eMonsterCategory monsterCategory,
                                                eMonsterModelCategory monsterModelCategory,
                                                eMonsterModelGeneration monsterGeneration,
                                                int monsterMotionState, int monsterMotionSubState);
};
