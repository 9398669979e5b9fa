#pragma once

#include "data/MasterList.h"
#include "ui/SoundMasterInfo.h"

// The music and sound-effect masters, held for the whole run. Each setter keeps the very
// list it is given (none stays none) and each getter hands that list back. A new manager starts from
// the lists packed with the application, so sounds play before the master data arrives.
class SoundDataManager {
public:
    static SoundDataManager* Instance();

    void SetSoundBGMMasterInfoList(MasterList<SoundBGMMasterInfo> list);
    void SetSoundSEMasterInfoList(MasterList<SoundSEMasterInfo> list);

    const MasterList<SoundBGMMasterInfo>& GetSoundBGMMasterInfoList() const { return soundBGMMasterInfoList; }
    const MasterList<SoundSEMasterInfo>& GetSoundSEMasterInfoList() const { return soundSEMasterInfoList; }

private:
    SoundDataManager();

    static inline SoundDataManager* instance = nullptr;

    MasterList<SoundBGMMasterInfo> soundBGMMasterInfoList;
    MasterList<SoundSEMasterInfo> soundSEMasterInfoList;
};
