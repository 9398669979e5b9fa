/*
 * Parses a quest's dialogue from XML and hands out the lines of one talk id in order.
 */
#include "quest/runtime/QuestEventSpeechData.h"

#include <algorithm>

#include "engine/data/Xml.h"

engine::Result<void> QuestEventSpeechData::LoadXml(std::string_view etx, std::string_view dataName) {
    // Cleared before parsing, so a failed read leaves no talks of an earlier document.
    m_Speech = Speech{};
    auto read = engine::FromXmlText<Speech>(etx, "speech");
    if (!read) return engine::Result<void>::Fail(std::string(dataName) + ": " + read.Error());
    m_Speech = std::move(read).Value();
    return engine::Result<void>::Ok();
}

std::vector<QuestEventSpeechData::Talk> QuestEventSpeechData::GetTalkList(int id) const {
    std::vector<Talk> list;
    for (const Talk& t : m_Speech.talk)
        if (t.id == id) list.push_back(t);
    // Stable, so talks of equal order keep their sequence in m_Speech.
    std::stable_sort(list.begin(), list.end(),
                     [](const Talk& a, const Talk& b) { return a.order < b.order; });
    return list;
}
