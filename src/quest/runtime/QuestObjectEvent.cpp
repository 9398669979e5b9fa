/*
 * Steps through an object's event commands like a small call stack. Prepare rewinds to the
 * object's own label, GetNextEvent yields one command at a time, and ChangeKey enters another
 * label that returns to its caller when it runs out.
 */
#include "quest/runtime/QuestObjectEvent.h"

void QuestObjectEvent::Prepare() {
    m_KeyNow = m_Key;
    m_Idx = 0;
    m_KeyIdx.clear();
    m_IsEnd = false;
}

void QuestObjectEvent::ChangeKey(std::string key) {
    // GetNextEvent has already moved m_Idx past the command it handed out, so the saved position
    // is the one after the call.
    m_KeyIdx.push_back({m_KeyNow, m_Idx});
    m_KeyNow = std::move(key);
    m_Idx = 0;
}

bool QuestObjectEvent::GetNextEvent(std::optional<QuestEventCommandRef>& elem,
                                    const IQuestEventLabels& data) {
    elem.reset();
    if (m_IsEnd) return false;
    for (;;) {
        const auto count = data.GetLabelCommandCount(m_KeyNow);
        // A label that does not exist counts as finished, just like one whose commands are used
        // up.
        if (!count || m_Idx < 0 || static_cast<std::size_t>(m_Idx) >= *count) {
            m_IsEnd = true;
        } else if (!m_IsEnd) {
            break;
        }
        if (m_KeyIdx.empty()) return false;
        m_KeyNow = m_KeyIdx.back().key;
        m_Idx = m_KeyIdx.back().idx;
        m_KeyIdx.pop_back();
        // The caller has yet to be checked, so the loop tests its position next. If a label of
        // three commands made the call from command 1, it resumes at 2; had it called from 2, it
        // is finished as well and its own caller is popped.
        m_IsEnd = false;
    }
    elem = QuestEventCommandRef{m_KeyNow, m_Idx};
    ++m_Idx;
    return true;
}

bool QuestObjectEvent::GetLavel(std::optional<QuestEventCommandRef>& elem, const IQuestEventLabels& data,
                                const std::string& key, int idx) const {
    elem.reset();
    const auto count = data.GetLabelCommandCount(key);
    if (!count || idx < 0 || static_cast<std::size_t>(idx) >= *count) return false;
    elem = QuestEventCommandRef{key, idx};
    return true;
}

void QuestObjectEvent::BackupReverse(const SQuestObjectEventBk& bk) {
    m_Key = bk.key;
    m_KeyNow = bk.keyNow;
    m_Idx = bk.idx;
    m_IsEnd = bk.isEnd;
    m_KeyIdx.clear();
    for (const auto& r : bk.keyIdx) m_KeyIdx.push_back({r.key, r.idx});
}

SQuestObjectEventBk QuestObjectEvent::Backup() const {
    SQuestObjectEventBk bk{m_Key, m_KeyNow, m_Idx, {}, m_IsEnd};
    for (const auto& r : m_KeyIdx) bk.keyIdx.push_back({r.key, r.idx});
    return bk;
}
