/*
 * Keeps the handler stack behind static calls that work on the current instance. Instance creates
 * the object and its stack when they are missing, while Push, Pop, Peek and Remove never do, so
 * Initialize or Instance must run first or a pushed handler is dropped.
 */
#include "ui/BackBtnMgr.h"

#include "engine/input/Input.h"
#include "frame/Debug.h"

void BackBtnMgr::Awake() {
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
}

void BackBtnMgr::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the instance that stays.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

BackBtnMgr* BackBtnMgr::Instance() {
    // Relies on Awake of the new component to set s_Instance, which is read on the next line.
    if (!s_Instance) engine::GameObject::Create("BackBtnMgr")->AddComponent<BackBtnMgr>();
    BackBtnMgr* self = s_Instance.Get();
    if (self && !self->m_Stack) self->m_Stack = std::make_unique<std::vector<Handler>>();
    return self;
}

void BackBtnMgr::Initialize() {
    BackBtnMgr* self = Instance();
    if (!self) return;
    self->m_Stack->clear();
    self->m_KeyEnableFlag = true;
}

void BackBtnMgr::Push(Handler handler) {
    BackBtnMgr* self = s_Instance.Get();
    if (!self || !self->m_Stack) return;
    self->m_Stack->push_back(std::move(handler));
}

BackBtnMgr::Handler BackBtnMgr::Pop() {
    BackBtnMgr* self = s_Instance.Get();
    if (!self || !self->m_Stack || self->m_Stack->empty()) return nullptr;
    Handler top = std::move(self->m_Stack->back());
    self->m_Stack->pop_back();
    return top;
}

BackBtnMgr::Handler BackBtnMgr::Peek() {
    BackBtnMgr* self = s_Instance.Get();
    if (!self || !self->m_Stack || self->m_Stack->empty()) return nullptr;
    return self->m_Stack->back();
}

bool BackBtnMgr::Remove(const std::function<bool(const Handler&)>& match) {
    BackBtnMgr* self = s_Instance.Get();
    if (!self || !self->m_Stack || !match) return false;
    auto& stack = *self->m_Stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (match(*it)) {
            // A reverse iterator's base lies one element further on, hence the step. With A, B, C
            // stacked and B matching, it.base() is at C and std::next(it).base() is at B.
            stack.erase(std::next(it).base());
            return true;
        }
    return false;
}

void BackBtnMgr::Clear() {
    BackBtnMgr* self = s_Instance.Get();
    if (!self) return;
    if (self->m_Stack) self->m_Stack->clear();
    self->m_KeyEnableFlag = true;
}

void BackBtnMgr::SetKeyEnable(bool flag) {
    BackBtnMgr* self = s_Instance.Get();
    if (!self) return;
    self->m_KeyEnableFlag = flag;
    // The controllers follow the flag only through this method; KeyEnable, Initialize and Clear
    // change the flag alone.
    for (auto& ref : self->m_MonsterMenuBGControllerList)
        if (MonsterMenuBGController* c = ref.Get()) c->SetBackButtonEnabled(flag);
}

void BackBtnMgr::AddMonsterMenuBGController(MonsterMenuBGController* c) {
    BackBtnMgr* self = s_Instance.Get();
    if (!self) {
        Debug::LogWarning("AddMonsterMenuBGController Error!");
        return;
    }
    self->m_MonsterMenuBGControllerList.emplace_back(c);
}

void BackBtnMgr::RemoveMonsterMenuBGController(MonsterMenuBGController* c) {
    BackBtnMgr* self = s_Instance.Get();
    if (!self) return;
    std::erase_if(self->m_MonsterMenuBGControllerList,
                  [c](const engine::Ref<MonsterMenuBGController>& r) { return !r || r.Get() == c; });
}

void BackBtnMgr::Update() {
    if (!m_KeyEnableFlag || !engine::Input::GetKeyUp(engine::eKeyCode::Escape)) return;
    // Peek returns a copy, so the handler may pop itself or clear the stack while it is still
    // running.
    if (Handler top = Peek()) top();
}
