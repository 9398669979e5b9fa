#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "monster/MonsterMenuBGController.h"

// The single receiver of the back key (Escape): a stack of handlers of which the top one is
// called, and left on the stack, each time the key goes up. One instance per scene.
class BackBtnMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BackBtnMgr)
public:
    using Handler = std::function<void()>;

    static void Initialize();
    static BackBtnMgr* Instance();
    static BackBtnMgr* Current() { return s_Instance.Get(); }

    static void Push(Handler handler);
    static Handler Pop();
    static Handler Peek();
    // Takes out the topmost handler that `match` picks, wherever it lies on the stack: for a
    // handler whose screen goes while others were pushed over it. False when none matches.
    static bool Remove(const std::function<bool(const Handler&)>& match);
    static void Clear();
    static void SetKeyEnable(bool flag);
    static void AddMonsterMenuBGController(MonsterMenuBGController* c);
    static void RemoveMonsterMenuBGController(MonsterMenuBGController* c);

    void KeyEnable(bool flag) { m_KeyEnableFlag = flag; }
    bool IsKeyEnable() const { return m_KeyEnableFlag; }
    bool StackCheck() const { return static_cast<bool>(m_Stack); }
    bool StackCountCheck() const { return m_Stack && !m_Stack->empty(); }
    size_t StackCount() const { return m_Stack ? m_Stack->size() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline engine::Ref<BackBtnMgr> s_Instance;
    std::unique_ptr<std::vector<Handler>> m_Stack;
    bool m_KeyEnableFlag = true;
    std::vector<engine::Ref<MonsterMenuBGController>> m_MonsterMenuBGControllerList;
};
