#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "quest/runtime/QuestEventSpeechData.h"

// The three portrait places above the talks. This form keeps which character stands where and
// who speaks; the pictures come with the portrait images.
class QuestUIEventTalkCharaLayout : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkCharaLayout)
public:
    static constexpr float IMAGE_OFFSET = 163.0f;
    enum class Align : int { Left = 0, Center = 1, Right = 2, Max = 3 };

    void SetCharaImage(const QuestEventSpeechData::Talk& talk);
    void Clear();
    void SkipAppear() {}

    // "L", "C", "R"; any other text: none.
    static int AlignIndex(const std::string& align);
    const std::string& CharaAt(Align align) const { return m_Chara[static_cast<std::size_t>(align)]; }
    int CurrIdx() const { return m_CurrIdx; }

private:
    std::array<std::string, 3> m_Chara;
    int m_CurrIdx = -1;
};
