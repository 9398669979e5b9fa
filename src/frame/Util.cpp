/*
 * Small static helpers whose one piece of kept state is the set of overlay font sizes behind
 * GUIStyles. The waits build on each other: WaitAllTaskFinish suspends for PollInterval between
 * calls of IsAllTaskFinish. The font sizes form a chain as well, from the screen size through
 * GetGUIScale to GetGUIFontSize, and UpdateGUIDefaultFontSize has to be called to carry a changed
 * screen size into the stored styles.
 */
#include "frame/Util.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/text/Utf8.h"
#include "frame/GlobalMgr.h"

engine::Transform* Util::FindChild(engine::Transform* trans, std::string_view name) {
    if (!trans) return nullptr;
    if (trans->GetName() == name) return trans;
    for (int i = 0; i < trans->childCount(); ++i)
        if (engine::Transform* found = FindChild(trans->GetChild(i), name)) return found;
    return nullptr;
}

engine::GameObject* Util::FindChild(engine::GameObject* obj, std::string_view name) {
    engine::Transform* found = obj ? FindChild(obj->transform(), name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* Util::InstantiateChild(engine::Transform* parent, const engine::GameObject& original) {
    return engine::GameObject::Instantiate(original, parent, false);
}

engine::GameObject* Util::InstantiateChild(engine::Transform* parent, const engine::GameObject& original,
                                           engine::Vector3 pos, engine::Quaternion rot) {
    engine::GameObject* clone = engine::GameObject::Instantiate(original, parent, false);
    clone->transform()->SetLocalPosition(pos);
    clone->transform()->SetLocalRotation(rot);
    return clone;
}

void Util::RemoveAllChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

// Null entries are skipped and so count as finished; an empty list answers true.
bool Util::IsAllTaskFinish(const TaskList& task) {
    for (const auto& f : task)
        if (f && !f()) return false;
    return true;
}

float Util::PollInterval() {
    int fps = engine::Application::GetTargetFrameRate();
    return fps >= 1 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
}

// The list and the callback come by value so that the coroutine frame owns them across
// suspensions; references could outlive the caller's objects.
engine::Routine Util::WaitAllTaskFinish(TaskList task, std::function<void()> onFinish) {
    while (!IsAllTaskFinish(task)) co_await engine::WaitForSeconds{PollInterval()};
    if (onFinish) onFinish();
}

engine::Routine Util::DelayCall(float waitTime, std::function<void()> action) {
    co_await engine::WaitForSeconds{waitTime};
    if (action) action();
}

int Util::RoundToInt(float v) {
    // fmod keeps the sign of v, so both directions work: 2.4 becomes 2.8 and is cut to 2, 2.5
    // becomes 3.0, and -2.5 becomes -3.0.
    float shifted = v + std::fmod(v, 1.0f);
    return static_cast<int>(shifted);
}

float Util::GetGUIScale() {
    int w = GlobalMgr::GetScreenWidth();
    int h = GlobalMgr::GetScreenHeight();
    // Compares the screen with 9:16 without dividing, in long long so the products cannot overflow
    // an int. At 1080 x 1920 both sides are 17280 and the height decides; a narrower screen scales
    // by its width.
    if (static_cast<long long>(w) * 16 >= static_cast<long long>(h) * 9)
        return static_cast<float>(h) / static_cast<float>(GlobalMgr::EDITOR_SCREEN_HEIGHT_F);
    return static_cast<float>(w) / GlobalMgr::EDITOR_SCREEN_WIDTH_F;
}

int Util::GetGUIFontSize() {
    int size = static_cast<int>(GetGUIScale() * 24.0f);
    // A scale of 1.5 gives 36; a scale of 0.4 gives 9.6, cut to 9 and then raised to the floor of
    // 12.
    return size < 12 ? 12 : size;
}

Util::GUIStyleSizes& Util::GUIStyles() {
    static GUIStyleSizes s_Styles;
    return s_Styles;
}

void Util::UpdateGUIDefaultFontSize() {
    int size = GetGUIFontSize();
    GUIStyles().button = size;
    GUIStyles().label = size;
    GUIStyles().textField = size;
}

bool Util::IsUnsupportedCharacterExists(std::string_view s) {
    for (char32_t cp : engine::Utf8::CodePoints(s))
        if (cp > 0xFFFF) return true;
    return false;
}
