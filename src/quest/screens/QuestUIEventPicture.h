#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class QuestUIEventPictureTypeWrite;

// One event picture, the root of a downloaded template: makes its visible picture, plays the open
// animation, stays for its loop time, then plays the close animation; captions type themselves out
// at the open, loop or close moment.
class QuestUIEventPicture : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIEventPicture)
public:
    enum class eTypeTiming : int { Open = 0, Loop = 1, Close = 2 };
    enum class eState : int { Init = 0, Start = 1, Loop = 2, End = 3, None = -1 };

    struct TypeWriteString {
        std::string path;  // text element below the visible picture
        eTypeTiming timing = eTypeTiming::Open;
        float term = 0.0f;  // seconds per character
        float wait = 0.0f;  // seconds before the first
        FIELDS(path, timing, term, wait)
    };

    QuestUIEventPicture() = default;
    QuestUIEventPicture(const QuestUIEventPicture&) = default;

    // The visible picture: a child of this root, kept inactive as the pattern that is copied.
    std::string prefPicture;
    std::string AnimName_Open, AnimName_Loop, AnimName_Close;
    std::vector<TypeWriteString> TypeWriteInfo;
    FIELDS(prefPicture, AnimName_Open, AnimName_Loop, AnimName_Close, TypeWriteInfo)

    void SetLoopSec(float sec) { m_LoopSec = sec; }
    bool isLoopEnd() const;
    void SetTypeWriteStart(eTypeTiming timing);
    void SetAnim(const std::string& animName);
    void TypeWriteSetup(engine::GameObject* obj);

    eState State() const { return m_State; }
    engine::GameObject* Pic() const { return m_Pic.Get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_Pic;
    engine::Ref<engine::Animator> m_Anim;
    float m_LoopSec = 0.0f;
    float m_CntF = 0.0f;
    eState m_State = eState::None;
    std::vector<engine::Ref<QuestUIEventPictureTypeWrite>> m_TypeWrite;
};

// Types a caption out one UTF-16 unit at a time after an initial wait.
class QuestUIEventPictureTypeWrite : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventPictureTypeWrite)
public:
    enum class eState : int { Wait = 0, Exec = 1, End = 2 };

    void Initialize(engine::Text* targetText, float typeTerm, float waitSec);
    void TypeStart() { m_State = eState::Exec; }
    bool isEnd() const { return m_State == eState::End; }
    eState State() const { return m_State; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_TypeText;
    std::u16string m_TextBase;
    float m_TypeTerm = 0.0f;
    float m_CntFWait = 0.0f;
    float m_CntF = 0.0f;
    std::size_t m_TextCharNum = 0;
    std::size_t m_CntText = 0;
    eState m_State = eState::Wait;
    bool m_Started = false;
};

// The same typing under a second name, as picture templates may carry either.
class QuestUIEventPictureTextTyper : public QuestUIEventPictureTypeWrite {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventPictureTextTyper)
};
