/*
 * Supplies what the talk tests share: short ways to build talks and the character list, and a
 * component that steps a talk manager each frame.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"
#include "support/MakeList.h"

// Calls the manager's Exec once a frame, as the event executor does.
class TalkDriver : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(TalkDriver)
public:
    engine::Ref<QuestUIEventTalkWindowManager> manager;
    void Update() override {
        // The driver sits on the canvas and can outlast its manager, as when a test destroys one
        // between rounds; it then does nothing.
        if (QuestUIEventTalkWindowManager* m = manager.Get()) m->Exec();
    }
};

// An empty align puts the portrait on the left, and an empty window gives the default kind.
inline QuestEventSpeechData::Talk MakeTalk(std::string chara, std::string text, std::string align = "",
                                           std::string window = "") {
    QuestEventSpeechData::Talk t;
    t.chara = std::move(chara);
    t.text = std::move(text);
    t.align = std::move(align);
    t.window = std::move(window);
    return t;
}

// Two characters with portraits and a narrator without one (charaID -1).
inline void SetCharas(const std::string& hero_file = "chara_hero",
                      const std::string& guide_file = "chara_guide") {
    // Replaces the whole list, so call it before opening the talks that should use it. An empty
    // file name means a character without a portrait.
    QuestDataManager::Instance()->SetQuestCharaMasterInfoList(MakeList<QuestCharaMasterInfo>(
        {{1, "hero", "主人公", hero_file}, {2, "guide", "案内人リコ", guide_file}, {-1, "voice", "声", ""}}));
}
