#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "quest/runtime/QuestEventSpeechData.h"

class QuestUIEventTalkCharaImage;

// The three portrait places above the talks: the speaker in full colour, the others dimmed.
class QuestUIEventTalkCharaLayout : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkCharaLayout)
public:
    static constexpr float IMAGE_OFFSET = 163.0f;
    enum class Align : int { Left = 0, Center = 1, Right = 2, Max = 3 };

    std::string prefCharaSprite = "Templates/Quest/Talk/TalkCharaImage";

    void SetCharaImage(const QuestEventSpeechData::Talk& talk);
    void Clear();
    void SkipAppear();

    // "R" right, "C" centre, anything else left.
    static Align AlignOf(const std::string& align);
    QuestUIEventTalkCharaImage* Sprite(Align align) const;
    int CurrIdx() const { return m_CurrIdx; }

    void Awake() override;

private:
    void MakeSprites();

    std::array<engine::Ref<QuestUIEventTalkCharaImage>, 3> m_Sprite;
    int m_CurrIdx = 0;
};
