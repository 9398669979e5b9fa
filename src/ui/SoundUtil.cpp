/*
 * Finds the motion sound entry for a monster's kind, generation and motion state, and plays its
 * soundID once through SEManager, without looping. The lookup sits in MonsterDataManager, so this
 * code holds no state.
 */
#include "ui/SoundUtil.h"

#include "data/MonsterDataManager.h"
#include "ui/SEManager.h"

void SoundUtil::PlayMonsterVoiceWithMotionState(eMonsterCategory monsterCategory,
                                                eMonsterModelCategory monsterModelCategory,
                                                eMonsterModelGeneration monsterGeneration,
                                                int monsterMotionState, int monsterMotionSubState) {
    auto entry = MonsterDataManager::Instance()->GetMonsterMotionSoundMasterInfo(
        monsterCategory, monsterModelCategory, monsterGeneration, monsterMotionState, monsterMotionSubState);
    if (entry) SEManager::Play(entry->soundID, false);
}
