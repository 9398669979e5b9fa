/*
 * Keeps one message overlay behind s_pInst and routes the static calls to it. Initialize only
 * clones the template; the clone's Awake registers the instance and finds its text. A tap raises a
 * flag that the next Update turns into m_IsEnd, which then stays set for that instance.
 */
#include "devtools/BattleTestAids.h"

#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Can still return null, when there is no template or canvas to build from.
BattleTestResultMessage* BattleTestResultMessage::GetInstance() {
    if (!s_pInst.Get()) Initialize();
    return s_pInst.Get();
}

void BattleTestResultMessage::Initialize() {
    if (s_pInst.Get()) return;
    const std::string pref = BattleUICommandSelect::GetTestResultMessagePref();
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    // Without a running battle HUD there is no template to clone.
    if (pref.empty() || !canvas) return;
    engine::GameObject* copy = engine::Template::Instantiate(pref, canvas->transform());
    if (copy) copy->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void BattleTestResultMessage::FinalizeEx() {
    if (BattleTestResultMessage* inst = s_pInst.Get()) engine::Object::Destroy(inst->gameObject());
    // Cleared at once, so a following GetInstance can build a new overlay without waiting for the
    // old one's OnDestroy.
    s_pInst = nullptr;
}

bool BattleTestResultMessage::IsEnd() {
    BattleTestResultMessage* inst = s_pInst.Get();
    return inst ? inst->m_IsEnd : true;
}

void BattleTestResultMessage::ClearMessage() {
    SetMessage(std::string());
}

void BattleTestResultMessage::SetMessage(const std::string& mes) {
    if (BattleTestResultMessage* inst = s_pInst.Get())
        if (engine::Text* text = inst->m_Text.Get()) text->text = mes;
}

// The line break goes in front, so the first line added to an empty text follows a blank one.
void BattleTestResultMessage::AddMessage(const std::string& mes) {
    if (BattleTestResultMessage* inst = s_pInst.Get())
        if (engine::Text* text = inst->m_Text.Get()) text->text = text->text + "\n" + mes;
}

std::string BattleTestResultMessage::GetMessage() {
    BattleTestResultMessage* inst = s_pInst.Get();
    engine::Text* text = inst ? inst->m_Text.Get() : nullptr;
    return text ? text->text : std::string();
}

void BattleTestResultMessage::Awake() {
    // A second overlay removes itself and leaves the registered one untouched.
    if (s_pInst.Get() && s_pInst.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_pInst = this;
    m_Text = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (engine::Text* text = m_Text.Get()) text->text.clear();
    m_OnClickFlag = false;
    m_IsEnd = false;
}

void BattleTestResultMessage::Update() {
    if (m_OnClickFlag) m_IsEnd = true;
    m_OnClickFlag = false;
}

void BattleTestResultMessage::OnDestroy() {
    // A duplicate, or an old overlay that ends after a new one has registered, must not clear the
    // live reference.
    if (s_pInst.Get() == this) s_pInst = nullptr;
}
