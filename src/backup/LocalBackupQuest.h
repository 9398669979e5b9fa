#pragma once

struct PlayerInfo;

// The quest backup's resume state: whether an unfinished quest waits to be resumed, the quest it
// holds and whether the quest masters it saved still match the current ones. Until the quest
// scene writes a backup every turn, nothing sets it but the quest runtime's own calls.
class LocalBackupQuest {
public:
    // Clears the resume flag, in memory; the next save writes it.
    void DataClr() { m_ResumeFlg = false; }
    bool GetResumeFlg() const { return m_ResumeFlg; }
    // True with no resume pending, or when the saved quest masters equal the current ones.
    bool QuestDataVerify() const { return !m_ResumeFlg || m_MastersMatch; }
    // With a resume pending, the record's quest becomes the saved one.
    void ResumeTitle(PlayerInfo& info) const;

    // The quest runtime's record of a running quest.
    void SetResume(int questID, bool mastersMatch) {
        m_ResumeFlg = true;
        m_QuestID = questID;
        m_MastersMatch = mastersMatch;
    }
    int GetQuestID() const { return m_QuestID; }

private:
    bool m_ResumeFlg = false;
    int m_QuestID = 0;
    bool m_MastersMatch = true;
};
