/*
 * Plays one event picture through the states Init, Start, Loop and End, and types its captions
 * alongside. Init copies the pattern child and adds one typing component per caption found; Start
 * waits for the open animation; Loop counts the stay down and then starts the close animation.
 * Each caption runs its own Update and is only told when to begin. A caller polls isLoopEnd, which
 * needs both the End state and every caption finished.
 */
#include "quest/screens/QuestUIEventPicture.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "frame/GlobalMgr.h"
#include "ui/UIUtil.h"

// TypeWriteSetup writes m_TypeWrite by index, so the list must have its full size first. Update
// does nothing until the state leaves None here.
void QuestUIEventPicture::Start() {
    m_TypeWrite.assign(TypeWriteInfo.size(), {});
    m_State = eState::Init;
}

void QuestUIEventPicture::OnDestroy() {
    if (engine::GameObject* pic = m_Pic.Get()) engine::Object::Destroy(pic);
}

// End is entered when the close animation starts, so this does not wait for that animation to
// finish. Captions whose text was not found are empty references and are passed over.
bool QuestUIEventPicture::isLoopEnd() const {
    for (const auto& tw : m_TypeWrite)
        if (tw && !tw->isEnd()) return false;
    return m_State == eState::End;
}

void QuestUIEventPicture::SetTypeWriteStart(eTypeTiming timing) {
    for (std::size_t j = 0; j < m_TypeWrite.size() && j < TypeWriteInfo.size(); ++j)
        if (QuestUIEventPictureTypeWrite* tw = m_TypeWrite[j].Get())
            if (TypeWriteInfo[j].timing == timing) tw->TypeStart();
}

void QuestUIEventPicture::SetAnim(const std::string& animName) {
    if (animName.empty()) return;
    if (engine::Animator* anim = m_Anim.Get()) anim->Play(animName);
}

void QuestUIEventPicture::TypeWriteSetup(engine::GameObject* obj) {
    for (std::size_t j = 0; j < TypeWriteInfo.size(); ++j) {
        const TypeWriteString& info = TypeWriteInfo[j];
        engine::Transform* child = obj ? obj->transform()->Find(info.path) : nullptr;
        engine::Text* text = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
        // A caption path that names nothing types nothing rather than holding the picture.
        if (!text) continue;
        auto* tw = gameObject()->AddComponent<QuestUIEventPictureTypeWrite>();
        tw->Initialize(text, info.term, info.wait);
        m_TypeWrite[j] = tw;
    }
}

void QuestUIEventPicture::Update() {
    switch (m_State) {
        case eState::Init: {
            engine::Transform* pattern = prefPicture.empty() ? nullptr : transform()->Find(prefPicture);
            engine::GameObject* pic =
                pattern ? engine::GameObject::Instantiate(*pattern->gameObject(), transform()) : nullptr;
            if (pic) {
                pic->SetActive(true);
                m_Pic = pic;
                m_Anim = pic->GetComponentInChildren<engine::Animator>(true);
            }
            // The typing components must exist before the open captions can be started.
            TypeWriteSetup(pic);
            SetTypeWriteStart(eTypeTiming::Open);
            m_State = eState::Start;
            return;
        }
        case eState::Start:
            // With no open animation this step is passed at once, and neither the loop animation
            // nor the loop captions start here.
            if (!AnimName_Open.empty()) {
                if (!UIUtil::IsAnimationEnd(m_Anim.Get(), AnimName_Open)) return;
                SetAnim(AnimName_Loop);
                SetTypeWriteStart(eTypeTiming::Loop);
            }
            m_CntF = m_LoopSec;
            m_State = eState::Loop;
            return;
        case eState::Loop:
            // The close comes on the Update after the count runs out: 1.0 s at 0.4 s a frame goes
            // 0.6, 0.2, -0.2, and the fourth Update closes.
            if (m_CntF > 0.0f) {
                m_CntF -= GlobalMgr::GetDeltaTime();
                return;
            }
            SetAnim(AnimName_Close);
            // Without an open animation the loop captions were never started; they type with the
            // close ones, so the wait for them ends.
            if (AnimName_Open.empty()) SetTypeWriteStart(eTypeTiming::Loop);
            SetTypeWriteStart(eTypeTiming::Close);
            m_State = eState::End;
            return;
        default:
            return;
    }
}

void QuestUIEventPictureTypeWrite::Initialize(engine::Text* targetText, float typeTerm, float waitSec) {
    m_TypeText = targetText;
    m_TypeTerm = typeTerm;
    m_CntFWait = waitSec;
    m_CntF = 0.0f;
    m_State = eState::Wait;
}

// Takes the whole caption from the text element and blanks it, so Initialize must have set the
// target before. TypeStart may already have been called; the state is therefore left alone.
void QuestUIEventPictureTypeWrite::Start() {
    engine::Text* text = m_TypeText.Get();
    m_TextBase = engine::Utf8::ToUtf16(text ? text->text : std::string());
    m_TextCharNum = m_TextBase.size();
    if (text) text->text.clear();
    m_Started = true;
}

void QuestUIEventPictureTypeWrite::Update() {
    // Without the m_Started test, a caption told to type before its Start would see a length of 0
    // and end without typing.
    if (m_State != eState::Exec || !m_Started) return;
    const float dt = GlobalMgr::GetDeltaTime();
    if (m_CntFWait > 0.0f) {
        m_CntFWait -= dt;
        return;
    }
    // At most one unit is typed per Update. A term of 0.1 s at 0.04 s a frame counts 0.06, 0.02,
    // -0.02 and types on the fourth Update.
    if (m_CntF > 0.0f) {
        m_CntF -= dt;
        return;
    }
    if (m_CntText < m_TextCharNum) {
        // The shown text is rebuilt from the start each time. A letter followed by an emoji is
        // three units: the letter shows for two steps, then both.
        std::u16string shown = m_TextBase.substr(0, m_CntText + 1);
        // Half a surrogate pair waits for its second unit.
        if (shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.pop_back();
        if (engine::Text* text = m_TypeText.Get()) text->text = engine::Utf8::FromUtf16(shown);
        ++m_CntText;
        m_CntF = m_TypeTerm;
    }
    // Tested outside the block above so that an empty caption ends too.
    if (m_CntText >= m_TextCharNum) m_State = eState::End;
}
