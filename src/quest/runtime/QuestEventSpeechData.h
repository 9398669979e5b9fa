#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/data/Fields.h"

// A quest's lines of dialogue, read from an XML document whose root is `speech`, grouped by talk id.
class QuestEventSpeechData {
public:
    struct Talk {
        int id = 0;
        int order = 0;
        std::string chara;
        std::string align;
        std::string window;
        std::string text;
        FIELDS(FIELD(id, engine::XmlAttribute()), FIELD(order, engine::XmlAttribute()), chara, align, window,
               text)
    };

    struct Speech {
        std::vector<Talk> talk;
        FIELDS(talk)
    };

    // `dataName` names the document in errors. On failure the object holds no talks.
    engine::Result<void> LoadXml(std::string_view etx, std::string_view dataName = "speech");

    // The talks of that id, by `order`.
    std::vector<Talk> GetTalkList(int id) const;

    Speech m_Speech;
};
