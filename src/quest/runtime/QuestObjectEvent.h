#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestEventSources.h"
#include "quest/runtime/QuestObjectBk.h"

// The cursor of one run of an object's event: the label run now, the next command and the return
// points of sub-label calls.
class QuestObjectEvent : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestObjectEvent)
public:
    struct KeyIdx {
        std::string key;
        int idx = 0;
    };

    void Init(std::string key) { m_Key = std::move(key); }
    void Prepare();
    void ChangeKey(std::string key);
    // The next command to run; false when the run is over.
    bool GetNextEvent(std::optional<QuestEventCommandRef>& elem, const IQuestEventLabels& data);
    // Command idx of label key, without moving the cursor.
    bool GetLavel(std::optional<QuestEventCommandRef>& elem, const IQuestEventLabels& data,
                  const std::string& key, int idx) const;
    void BackupReverse(const SQuestObjectEventBk& bk);
    SQuestObjectEventBk Backup() const;

    bool IsEnd() const { return m_IsEnd; }
    void IsEnd(bool end) { m_IsEnd = end; }
    const std::string& Key() const { return m_Key; }
    void Key(std::string key) { m_Key = std::move(key); }
    const std::string& KeyNow() const { return m_KeyNow; }
    void KeyNow(std::string key) { m_KeyNow = std::move(key); }
    int CmdIdx() const { return m_Idx; }
    void CmdIdx(int idx) { m_Idx = idx; }
    std::vector<KeyIdx>& KeyIdxStack() { return m_KeyIdx; }

private:
    std::string m_Key;
    std::string m_KeyNow;
    int m_Idx = 0;
    std::vector<KeyIdx> m_KeyIdx;  // top is the back
    bool m_IsEnd = false;
};
