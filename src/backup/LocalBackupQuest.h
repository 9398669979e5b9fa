#pragma once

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
// go on. The map, script, player, temporary and master sections belong to the quest runtime and
// are not kept yet; a pending snapshot holds the turn record, the supporter's level and, in
// memory, the quest it belongs to.
class LocalBackupQuest : public LocalBackupBase {
public:
    enum class FinishErrorCode : int { SUCCESS = 0, RETRY = 1, APPQUIT = 2, ERROR = 3 };

    LocalBackupQuest(int version, std::string file) : LocalBackupBase(version, std::move(file)) {}

    // Clears the resume mark, in memory; the next save writes it.
    void DataClr() override { m_ResumeFlg = false; }
    void QuestEnd() { m_ResumeFlg = false; }
    bool GetResumeFlg() const { return m_ResumeFlg; }

    // Marks a snapshot at a turn start, with the music playing now.
    void SetQuestMain(int turn, int movcount, int battleidx);
    SQuestMainBk QuestMainBk() const { return m_QueatMainBk; }
    int QuestSupportOrgLv() const { return m_QuestSupportOrgLv; }
    void SetQuestSupportOrgLv(int lv) { m_QuestSupportOrgLv = lv; }

    // True with no resume pending, or when the saved quest masters equal the current ones.
    bool QuestDataVerify() const { return !m_ResumeFlg || m_MastersMatch; }
    // With a resume pending, the record's quest becomes the saved one.
    void ResumeTitle(PlayerInfo& info) const;
    // With a resume pending and music playing at the snapshot, plays that music again.
    void ResumeQuestSound() const;

    // The quest runtime's record of a running quest.
    void SetResume(int questID, bool mastersMatch) {
        m_ResumeFlg = true;
        m_QuestID = questID;
        m_MastersMatch = mastersMatch;
    }
    int GetQuestID() const { return m_QuestID; }

    static FinishErrorCode CheckFinishNetError(eNetworkError error);

protected:
    bool SaveLocal(const std::string& fname, const std::string& hashseed) override;
    bool LoadLocal(const std::string& fname, const std::string& hashseed) override;

private:
    bool m_ResumeFlg = false;
    SQuestMainBk m_QueatMainBk;
    int m_QuestSupportOrgLv = 0;
    int m_QuestID = 0;
    bool m_MastersMatch = true;
};
