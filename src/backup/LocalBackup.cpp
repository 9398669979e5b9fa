/*
 * Saves and restores the backup set: a main file with version numbers and the seed, the home
 * selection, and the snapshot of a running quest. Load reads the main file first and passes its
 * version and seed on to the other two, whose values are mostly followed by digests made with that
 * seed. Nothing in the bytes names a field, so each SaveLocal and its LoadLocal must go through
 * the same fields in the same order, with a seed in the same places. Both return true for failure.
 */
#include "backup/LocalBackup.h"

#include "BuildSettings.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "data/PlayerInfo.h"
#include "frame/Debug.h"
#include "frame/ScreenHooks.h"

namespace {

// Seeds by hash version; files are read back with the seed the main file recorded, so a new
// seed only affects files written after it.
const char* const c_hashSeed[] = {build_settings::kBackupHashSeed};

}  // namespace

// ---- the set

void LocalBackup::Init() {
    MainFile = LocalBackupMain(version, mainFileName);
    HomeFile = LocalBackupHome(version, homeFileName);
    QuestFile = LocalBackupQuest(version, questFileName);
}

void LocalBackup::Load() {
    // The recorded version and seed are not known before this file is read, hence 0 and an empty
    // seed; its LoadLocal takes plain values that need neither.
    const bool mainFailed = MainFile.Load(0, "");
    // A failed load has already tried to rewrite the file, so Exists sees the disk after that
    // repair. On a first start the repair creates the file, and the set is cleared without reading
    // home or quest.
    if (mainFailed && MainFile.Exists() != 0) {
        DataClr();
        return;
    }
    // If home fails, the quest file is not read: the object is cleared in memory while the file
    // stays as it is.
    if (HomeFile.Load(MainFile.LoadVersion(), MainFile.LoadHash()) && HomeFile.Exists() != 0) {
        DataClr();
        return;
    }
    if (QuestFile.Load(MainFile.LoadVersion(), MainFile.LoadHash()) && QuestFile.Exists() != 0) DataClr();
}

void LocalBackup::Save() {
    MainFile.SetDebugVersion(dbg_version);
    MainFile.SetHashVersion(hash_version);
    const std::string seed = GetHashSeed();
    // Main goes first because it holds the seed the other two are checked with. A failed backup
    // copy sets an error code just as a failed write does, so either one stops the chain and the
    // files after it keep their former content.
    MainFile.Save(seed);
    if (MainFile.GetError() != ELocalBackupError::NO_ERROR) return;
    HomeFile.Save(seed);
    if (HomeFile.GetError() != ELocalBackupError::NO_ERROR) return;
    QuestFile.Save(seed);
}

void LocalBackup::DataClr() {
    // The main file keeps its values.
    HomeFile.DataClr();
    QuestFile.DataClr();
}

std::string LocalBackup::GetHashSeed() {
    // hash_version is the index into the table, so a new seed goes at its end and hash_version is
    // raised to match.
    return c_hashSeed[hash_version];
}

// ---- main file

bool LocalBackupMain::SaveLocal(const std::string& fname, const std::string& hashseed) {
    // Written without digests, as a reader learns the seed only from the last of these values.
    LocalBackupWriter w;
    WriteInt(w, SaveVersion());
    WriteInt(w, m_DbgVersion);
    WriteInt(w, m_HashVersion);
    WriteString(w, hashseed);
    return WriteFile(fname, w);
}

bool LocalBackupMain::LoadLocal(const std::string& fname, const std::string&) {
    return ReadFile(fname, [this](LocalBackupReader& r) {
        m_FileVersion = r.Int();
        m_DbgVersion = r.Int();
        m_HashVersion = r.Int();
        m_LoadHash = r.String();
        for (auto [label, value] : {std::pair<const char*, int>{"バージョン: ", m_FileVersion},
                                    {"デバッグバージョン: ", m_DbgVersion},
                                    {"ハッシュバージョン: ", m_HashVersion}}) {
            std::string line(label);
            line += std::to_string(value);
            QZ3Debug::Log(line);
        }
        // There are no digests in this file, so there is no mismatch to report.
        return false;
    });
}

// ---- home file

void LocalBackupHome::DataClr() {
    Difficulty = eQuestDifficulty::Normal;
    WorldID = 1;
    AreaID = 1;
}

bool LocalBackupHome::SaveLocal(const std::string& fname, const std::string& hashseed) {
    LocalBackupWriter w;
    // With a seed, each value is followed by its digest: WorldID 3 goes out as 3, then the digest
    // of "3" with the seed appended.
    WriteInt(w, static_cast<int32_t>(Difficulty), hashseed);
    WriteInt(w, WorldID, hashseed);
    WriteInt(w, AreaID, hashseed);
    return WriteFile(fname, w);
}

bool LocalBackupHome::LoadLocal(const std::string& fname, const std::string& hashseed) {
    return ReadFile(fname, [this, &hashseed](LocalBackupReader& r) {
        bool error = false;
        // The last two arguments are the default and the first file version that has the field. A
        // digest mismatch sets error and yields the default, yet reading goes on to the end; the
        // true returned then makes Load turn to the backup copy.
        Difficulty = static_cast<eQuestDifficulty>(ReadInt(r, error, hashseed, 0, 100));
        WorldID = ReadInt(r, error, hashseed, 1, 100);
        AreaID = ReadInt(r, error, hashseed, 1, 100);
        return error;
    });
}

// ---- quest file

void LocalBackupQuest::SetQuestMain(int turn, int movcount, int battleidx) {
    m_ResumeFlg = true;
    m_QueatMainBk.turn = turn;
    m_QueatMainBk.movcount = movcount;
    m_QueatMainBk.battleidx = battleidx;
    const ScreenHooks& hooks = ScreenHooks::Get();
    // The hooks are empty in a program without screens; the snapshot then records no music and the
    // id -1.
    m_QueatMainBk.bgmPlaying = hooks.isPlayingBGM && hooks.isPlayingBGM();
    m_QueatMainBk.bgmSoundID = hooks.playingBGM ? hooks.playingBGM() : -1;
}

void LocalBackupQuest::ResumeTitle(PlayerInfo& info) const {
    // Without a quest to resume, the caller's player info is left as it was.
    if (m_ResumeFlg) info.questID = SavedQuestID();
}

int LocalBackupQuest::SavedQuestID() const {
    // The file keeps the quest only in its player section; the id given to SetResume is not saved
    // and stands only for a snapshot of this run without one.
    const auto& player = quest_player_bk::Record();
    return player ? player->questID : m_QuestID;
}

void LocalBackupQuest::ResumeQuestSound() const {
    const auto& play = ScreenHooks::Get().playBGM;
    // Needs music that was playing at the snapshot, not just a quest to resume. It restarts
    // looped.
    if (m_ResumeFlg && m_QueatMainBk.bgmPlaying && play) play(m_QueatMainBk.bgmSoundID, true);
}

LocalBackupQuest::FinishErrorCode LocalBackupQuest::CheckFinishNetError(eNetworkError error, int refusals) {
    // Tested before the switch, so errors from ConcreteTop upwards that would be retried below
    // become final once the refusals reach the limit. For errors under ConcreteTop the count plays
    // no part.
    if (error >= eNetworkError::ConcreteTop && refusals >= kFinishRefusalLimit) return FinishErrorCode::ERROR;
    switch (error) {
        case eNetworkError::Success:
            return FinishErrorCode::SUCCESS;
        case eNetworkError::UUID:
        case eNetworkError::Signature:
        case eNetworkError::Request:
            return FinishErrorCode::ERROR;
        case eNetworkError::Maintenance:
            return FinishErrorCode::APPQUIT;
        default:
            return FinishErrorCode::RETRY;
    }
}

bool LocalBackupQuest::SaveLocal(const std::string& fname, const std::string& hashseed) {
    LocalBackupWriter w;
    WriteBool(w, m_ResumeFlg, hashseed);
    // Without a quest to resume the file holds the flag alone, and LoadLocal stops at the same
    // point.
    if (m_ResumeFlg) {
        WriteInt(w, m_QueatMainBk.turn, hashseed);
        WriteInt(w, m_QueatMainBk.movcount, hashseed);
        WriteInt(w, m_QueatMainBk.battleidx, hashseed);
        // The two music values carry no digest. LoadLocal reads them with an empty seed to match;
        // with a real one it would take the bytes that follow for a digest.
        WriteBool(w, m_QueatMainBk.bgmPlaying);
        WriteInt(w, m_QueatMainBk.bgmSoundID);
        WriteInt(w, m_QuestSupportOrgLv, hashseed);
        for (const SectionIO& section : s_Sections)
            if (section.write) section.write(w, hashseed);
    }
    return WriteFile(fname, w);
}

bool LocalBackupQuest::LoadLocal(const std::string& fname, const std::string& hashseed) {
    return ReadFile(fname, [this, &hashseed](LocalBackupReader& r) {
        bool error = false;
        m_ResumeFlg = ReadBool(r, error, hashseed, false, 100);
        // The fields below then keep their values in memory. A flag whose digest did not match
        // arrives here as false with error set, so it still counts as a failed load.
        if (!m_ResumeFlg) return error;
        m_QueatMainBk.turn = ReadInt(r, error, hashseed, 0, 100);
        m_QueatMainBk.movcount = ReadInt(r, error, hashseed, 0, 100);
        m_QueatMainBk.battleidx = ReadInt(r, error, hashseed, 0, 100);
        m_QueatMainBk.bgmPlaying = ReadBool(r, error, "", false, 100);
        m_QueatMainBk.bgmSoundID = ReadInt(r, error, "", 0, 100);
        m_QuestSupportOrgLv = ReadInt(r, error, hashseed, 0, 100);
        // Sections are read in the table order they were written in. A failing section does not
        // stop the loop, but it fails the whole load.
        for (const SectionIO& section : s_Sections)
            if (section.read && section.read(*this, r, hashseed)) error = true;
        return error;
    });
}
