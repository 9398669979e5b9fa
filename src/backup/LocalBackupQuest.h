#pragma once

#include <array>
#include <functional>
#include <string>

#include "backup/LocalBackupBase.h"
#include "net/eNetworkError.h"

struct PlayerInfo;

// Turn and encounter counters of the quest snapshot, with the music playing when it was taken.
struct SQuestMainBk {
    int turn = 0;
    int movcount = 0;
    int battleidx = 0;
    bool bgmPlaying = false;
    int bgmSoundID = 0;
};

// The quest snapshot file: whether an unfinished quest waits to be resumed and what it needs to
// go on. After the turn record and the supporter's level come the map, script, player, temporary
// and master sections, in that order (LocalBackupQuestMap.h, LocalBackupQuestPlayer.h,
// LocalBackupQuestTemporary.h, LocalBackupQuestMasters.h). In memory the snapshot also knows its
// quest.
class LocalBackupQuest : public LocalBackupBase {
public:
    enum class FinishErrorCode : int { SUCCESS = 0, RETRY = 1, APPQUIT = 2, ERROR = 3 };

    enum class eSection : int { MapObjects = 0, EventScript, Player, QuestTemporary, QuestMasters, Num };
    // One section's writer and reader; the reader answers true when a hashed value failed its
    // check, and knows its own length from the counts inside it.
    struct SectionIO {
        std::function<void(LocalBackupWriter&, const std::string& hashseed)> write;
        std::function<bool(const LocalBackupBase& file, LocalBackupReader&, const std::string& hashseed)>
            read;
    };
    // Replaces a section's writer and reader (tests); an empty one puts the section's own back.
    static void SetSection(eSection section, SectionIO io) {
        s_Sections[static_cast<size_t>(section)] =
            io.write || io.read ? std::move(io) : DefaultSection(section);
    }
    static SectionIO DefaultSection(eSection section);
    // Replaces the master comparison asked while a resume is pending (tests); without one the
    // snapshot's own mark (SetResume) and its master copies decide.
    static void SetQuestDataCheck(std::function<bool()> mastersMatch) {
        s_QuestDataCheck = std::move(mastersMatch);
    }

    LocalBackupQuest(int version, std::string file) : LocalBackupBase(version, std::move(file)) {}

    // Clears the resume mark and the snapshot's records, in memory; the next save writes it. The
    // records go too, or a later resume would be checked against the copies of a quest long gone.
    void DataClr() override;
    void QuestEnd() { m_ResumeFlg = false; }
    bool GetResumeFlg() const { return m_ResumeFlg; }

    // Marks a snapshot at a turn start, with the music playing now.
    void SetQuestMain(int turn, int movcount, int battleidx);
    SQuestMainBk QuestMainBk() const { return m_QueatMainBk; }
    int QuestSupportOrgLv() const { return m_QuestSupportOrgLv; }
    void SetQuestSupportOrgLv(int lv) { m_QuestSupportOrgLv = lv; }

    // True with no resume pending, or when the saved quest masters equal the current ones (false
    // too when the current masters lack the quest, its script or its motif).
    bool QuestDataVerify() const;
    // With a resume pending, the record's quest becomes the saved one.
    void ResumeTitle(PlayerInfo& info) const;
    // The quest the snapshot is of.
    int SavedQuestID() const;
    // With a resume pending and music playing at the snapshot, plays that music again.
    void ResumeQuestSound() const;

    // The quest runtime's record of a running quest.
    void SetResume(int questID, bool mastersMatch) {
        m_ResumeFlg = true;
        m_QuestID = questID;
        m_MastersMatch = mastersMatch;
    }
    int GetQuestID() const { return m_QuestID; }

    // refusals: how many answers in a row, this one included, carried this same code. A feature
    // code refused that often is taken as permanent and not retried again.
    static constexpr int kFinishRefusalLimit = 3;
    static FinishErrorCode CheckFinishNetError(eNetworkError error, int refusals = 1);

protected:
    bool SaveLocal(const std::string& fname, const std::string& hashseed) override;
    bool LoadLocal(const std::string& fname, const std::string& hashseed) override;

private:
    static inline std::array<SectionIO, static_cast<size_t>(eSection::Num)> s_Sections = {
        DefaultSection(eSection::MapObjects), DefaultSection(eSection::EventScript),
        DefaultSection(eSection::Player), DefaultSection(eSection::QuestTemporary),
        DefaultSection(eSection::QuestMasters)};
    static inline std::function<bool()> s_QuestDataCheck;

    bool m_ResumeFlg = false;
    SQuestMainBk m_QueatMainBk;
    int m_QuestSupportOrgLv = 0;
    int m_QuestID = 0;
    bool m_MastersMatch = true;
};
