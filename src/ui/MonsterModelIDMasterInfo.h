#pragma once

#include "data/MonsterEnums.h"

// A monster model id: model category, generation and model number packed into one serial number,
// category * 100000 + generation * 10000 + model number.
struct MonsterModelIDMasterInfo {
    eMonsterModelCategory monsterModelCategory = eMonsterModelCategory::Wolf;
    eMonsterModelGeneration generation = eMonsterModelGeneration::Adult;
    int modelNumber = 0;
    int serialNumber = 0;

    MonsterModelIDMasterInfo() = default;
    MonsterModelIDMasterInfo(eMonsterModelCategory cat_id, eMonsterModelGeneration gen_id, int model_no) {
        Set(cat_id, gen_id, model_no);
    }
    explicit MonsterModelIDMasterInfo(int serial_number) { SetBySerialNumber(serial_number); }

    void Set(eMonsterModelCategory cat_id, eMonsterModelGeneration gen_id, int model_no);
    void SetBySerialNumber(int serial_number);
    // Keeps the model number within 0 to 9999 and packs the serial number again.
    void calcSerialNumber();
    // Unpacks the stored serial number.
    void calcModelNumber();
};
