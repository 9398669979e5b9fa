/*
 * Declares a target window whose owner drives it by polling. The owner fills the entries, calls
 * In, watches IsDecided, reads GetButtonIdx and calls Out; the mode changes that end each
 * animation happen in Update. Entry indices run from 0 to 4 on either side.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine
class BattleMonsterInfo;
class BattleUIBar;
class MonsterThumbnailController;

// The target window of the command panel: five entries of one side; a tap on an entry picks it.
class BattleUITargetSelect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUITargetSelect)
public:
    // The usual round is Off, In, Exec, Out, Off. In and Out last as long as their animations;
    // Exec is the fully open window.
    enum class eMode : int { Off = 0, In = 1, Exec = 2, Out = 3 };

    BattleUITargetSelect();
    // Defined in the source file because BattleUIBar is only declared here, and unique_ptr needs
    // the full type to delete it.
    ~BattleUITargetSelect() override;

    void In();
    void Out();
    void SetBattleMonsterInfo(int idx, const BattleMonsterInfo* p_monster, bool is_player);
    void SetEnable(int idx, bool flg);
    void OnButton(int idx);
    bool IsDecided() const { return m_InpFlag; }
    // Means something only while IsDecided is true, since 0 is also the value after In.
    int GetButtonIdx() const { return m_InpIdx; }

    eMode GetMode() const { return m_Mode; }
    bool IsEntryShown(int idx) const;
    engine::Text* GetHPText(int idx) const;
    MonsterThumbnailController* GetThumbnail(int idx) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Construct();
    void MakeThumbnail(int idx, engine::RectTransform* root);
    void SetThumbnail(int idx, const BattleMonsterInfo* p_monster, bool is_player);

    engine::Ref<engine::GameObject> m_Window;
    engine::Ref<engine::GameObject> m_PlayerBase;
    engine::Ref<engine::GameObject> m_EnemyBase;
    engine::Ref<engine::Animator> m_Animator;
    eMode m_Mode = eMode::Off;
    // The arrays below run in parallel: one index means the same entry in each.
    std::array<engine::Ref<engine::RectTransform>, 5> m_MonsterUIRootBuf;
    std::array<engine::Ref<MonsterThumbnailController>, 5> m_ThumbnailBuf;
    std::array<engine::Ref<engine::Text>, 5> m_MonsterHPTextBuf;
    std::array<engine::Ref<engine::Text>, 5> m_MonsterAPTextBuf;
    std::array<std::unique_ptr<BattleUIBar>, 5> m_MonsterHPBarBuf;
    std::array<std::unique_ptr<BattleUIBar>, 5> m_MonsterAPBarBuf;
    bool m_InpFlag = false;
    int m_InpIdx = 0;
    bool m_Constructed = false;
};
