/*
 * Converts between a monster model's three parts and one serial number whose decimal digits hold
 * them.
 */
#include "ui/MonsterModelIDMasterInfo.h"

#include <algorithm>

void MonsterModelIDMasterInfo::Set(eMonsterModelCategory cat_id, eMonsterModelGeneration gen_id,
                                   int model_no) {
    monsterModelCategory = cat_id;
    generation = gen_id;
    modelNumber = model_no;
    calcSerialNumber();
}

void MonsterModelIDMasterInfo::SetBySerialNumber(int serial_number) {
    serialNumber = serial_number;
    calcModelNumber();
}

void MonsterModelIDMasterInfo::calcSerialNumber() {
    modelNumber = std::clamp(modelNumber, 0, 9999);
    // Category 2, generation 1, model 42 gives 210042; the clamp above keeps the model number
    // within its four digits.
    serialNumber =
        static_cast<int>(monsterModelCategory) * 100000 + static_cast<int>(generation) * 10000 + modelNumber;
}

void MonsterModelIDMasterInfo::calcModelNumber() {
    if (serialNumber < 0) serialNumber = 0;
    const int s = serialNumber;
    // Categories are capped at 8 and generations at 1: 923456 becomes category 8, generation 1,
    // model 3456.
    monsterModelCategory = static_cast<eMonsterModelCategory>(s < 900000 ? s / 100000 : 8);
    generation = static_cast<eMonsterModelGeneration>(std::min((s / 10000) % 10, 1));
    modelNumber = s % 10000;
}
