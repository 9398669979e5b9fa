/*
 * Keeps three portraits side by side and gives each talk's speaker the place named by its align
 * letter. SetCharaImage is the main entry: it sets the brightness of the three places, hands the
 * speaker's file to one of them and remembers that place in m_CurrIdx for SkipAppear. Loading and
 * fading are left to the portraits themselves.
 */
#include "quest/screens/QuestUIEventTalkCharaLayout.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "quest/screens/QuestTalkContent.h"
#include "quest/screens/QuestUIEventTalkCharaImage.h"

void QuestUIEventTalkCharaLayout::Awake() {
    // Made bare by its caller: the portraits stand a little above the middle of the canvas.
    if (!engine::RectTransform::Of(transform())) {
        auto* rect = gameObject()->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {1080.0f, 512.0f};
        rect->anchoredPosition = {0.0f, 120.0f};
    }
    MakeSprites();
}

void QuestUIEventTalkCharaLayout::MakeSprites() {
    // Reached from both Awake and SetCharaImage, so the portraits exist whichever comes first and
    // are made once.
    if (m_Sprite[0]) return;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = engine::Template::Instantiate(prefCharaSprite, transform());
        if (!go) {
            go = engine::GameObject::Create("CharaImage", transform());
            go->AddComponent<engine::RectTransform>()->sizeDelta = {512.0f, 512.0f};
        }
        auto* image = go->GetComponent<QuestUIEventTalkCharaImage>();
        if (!image) image = go->AddComponent<QuestUIEventTalkCharaImage>();
        // The index is also the Align value: Left, Center and Right land at x = -163, 0 and 163.
        go->transform()->SetLocalPosition({(static_cast<float>(i) - 1.0f) * IMAGE_OFFSET, 0.0f, 0.0f});
        m_Sprite[static_cast<std::size_t>(i)] = image;
    }
    m_CurrIdx = 0;
}

QuestUIEventTalkCharaLayout::Align QuestUIEventTalkCharaLayout::AlignOf(const std::string& align) {
    if (align == "R") return Align::Right;
    if (align == "C") return Align::Center;
    return Align::Left;
}

// Expects one of the three places; Max is a count and lies past the end of the array.
QuestUIEventTalkCharaImage* QuestUIEventTalkCharaLayout::Sprite(Align align) const {
    return m_Sprite[static_cast<std::size_t>(align)].Get();
}

void QuestUIEventTalkCharaLayout::SetCharaImage(const QuestEventSpeechData::Talk& talk) {
    MakeSprites();
    const int idx = static_cast<int>(AlignOf(talk.align));
    // Brightness has to be set before Load: a new file turns the speaker's portrait black for its
    // fade, and setting white afterwards would undo that. A speaker whose file is unchanged goes
    // straight to full colour.
    for (int i = 0; i < 3; ++i)
        if (QuestUIEventTalkCharaImage* s = m_Sprite[static_cast<std::size_t>(i)].Get()) {
            const float c = i == idx ? 1.0f : 0.25f;
            s->SetColor(c, c, c, 1.0f);
        }
    // An unknown character loads an empty name, which leaves the speaker's place without a
    // picture.
    MasterRef<QuestCharaMasterInfo> chara = quest_talk::CharaOf(talk.chara);
    if (QuestUIEventTalkCharaImage* s = m_Sprite[static_cast<std::size_t>(idx)].Get())
        s->Load(chara ? chara->fileName : std::string());
    m_CurrIdx = idx;
}

void QuestUIEventTalkCharaLayout::Clear() {
    for (auto& s : m_Sprite)
        if (QuestUIEventTalkCharaImage* img = s.Get()) img->Clear();
}

void QuestUIEventTalkCharaLayout::SkipAppear() {
    if (QuestUIEventTalkCharaImage* s = m_Sprite[static_cast<std::size_t>(m_CurrIdx)].Get()) s->SkipAppear();
}
