#include "quest/screens/QuestUIEventTalkCharaLayout.h"

int QuestUIEventTalkCharaLayout::AlignIndex(const std::string& align) {
    if (align == "L") return static_cast<int>(Align::Left);
    if (align == "C") return static_cast<int>(Align::Center);
    if (align == "R") return static_cast<int>(Align::Right);
    return -1;
}

void QuestUIEventTalkCharaLayout::SetCharaImage(const QuestEventSpeechData::Talk& talk) {
    const int idx = AlignIndex(talk.align);
    if (idx < 0) return;
    m_Chara[static_cast<std::size_t>(idx)] = talk.chara;
    m_CurrIdx = idx;
}

void QuestUIEventTalkCharaLayout::Clear() {
    for (std::string& c : m_Chara) c.clear();
    m_CurrIdx = -1;
}
