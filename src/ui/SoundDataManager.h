#pragma once

#include <string>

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

    // The first entry in list order with that id or key, or none.
    MasterRef<SoundBGMMasterInfo> GetSoundBGMMasterInfo(int soundID) const;
    MasterRef<SoundBGMMasterInfo> GetSoundBGMMasterInfo(const std::string& soundName) const;
    MasterRef<SoundSEMasterInfo> GetSoundSEMasterInfo(int soundID) const;
    MasterRef<SoundSEMasterInfo> GetSoundSEMasterInfo(const std::string& soundName) const;

private:
    SoundDataManager();
    friend class ServiceRegistry;

    MasterList<SoundBGMMasterInfo> soundBGMMasterInfoList;
    MasterList<SoundSEMasterInfo> soundSEMasterInfoList;
};
