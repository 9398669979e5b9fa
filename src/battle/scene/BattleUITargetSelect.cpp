/*
 * Runs the target window through its opening, choosing and closing. Construct binds the five
 * entries once, whichever call comes first; In and Out start the animations, and Update moves the
 * mode on when they end. A tap travels from a thumbnail's delegate to OnButton, which stores the
 * index for the owner to poll through IsDecided and GetButtonIdx. The pick stays readable after
 * closing, until the next opening clears it.
 */
#include "battle/scene/BattleUITargetSelect.h"

#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleUIBar.h"
#include "engine/anim/Animator.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SEManager.h"
#include "ui/UIFactory.h"

namespace {

// Null for a missing root, a missing path or a transform that is not a RectTransform.
engine::RectTransform* RectAt(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
}

engine::Text* TextIn(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The thumbnail's place in its entry.
constexpr float c_thumbnailY = 40.0f;
constexpr float c_thumbnailScale = 0.75f;

// Has to run before the cast to size_t, where -1 would turn into a huge index into the
// five-element arrays.
bool ValidIdx(int idx) {
    return idx >= 0 && idx < 5;
}

}  // namespace

BattleUITargetSelect::BattleUITargetSelect() = default;
BattleUITargetSelect::~BattleUITargetSelect() = default;

void BattleUITargetSelect::Awake() {
    m_Window = gameObject();
}

void BattleUITargetSelect::Start() {
    Construct();
}

void BattleUITargetSelect::Construct() {
    // In, Out and the entry setters may arrive before Start, so each calls this first. The guard
    // also keeps a later Start from reaching the SetActive(false) at the end and hiding a window
    // that In has already opened.
    if (m_Constructed) return;
    m_Constructed = true;
    engine::Transform* win = Util::FindChild(transform(), "win");
    m_Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (win) {
        if (engine::Transform* p = win->Find("base_P")) m_PlayerBase = p->gameObject();
        if (engine::Transform* e = win->Find("base_E")) m_EnemyBase = e->gameObject();
    }
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        std::string name = "link_monster0" + std::to_string(i);
        engine::RectTransform* root = win ? RectAt(win, name) : nullptr;
        m_MonsterUIRootBuf[k] = root;
        // The bars are made before the root is checked, so they exist even for an entry missing
        // from the scene and SetBattleMonsterInfo can use them without a null check.
        m_MonsterHPBarBuf[k] = std::make_unique<BattleUIBar>();
        m_MonsterAPBarBuf[k] = std::make_unique<BattleUIBar>();
        if (!root) continue;
        MakeThumbnail(i, root);
        m_MonsterHPTextBuf[k] = TextIn(root, "Text_HPno");
        m_MonsterAPTextBuf[k] = TextIn(root, "Text_APno");
        m_MonsterHPBarBuf[k]->InitRect(RectAt(root, "HP/mask/HPbar_basered"),
                                       RectAt(root, "HP/mask/HPbar_damage"),
                                       RectAt(root, "HP/mask/HPbar_kaifuku"), RectAt(root, "HP/mask/HPbar"));
        // The AP bar has no counterpart to the red base strip of the HP bar, hence the null first
        // rect.
        m_MonsterAPBarBuf[k]->InitRect(nullptr, RectAt(root, "AP/mask/APbar_damage"),
                                       RectAt(root, "AP/mask/APbar_kaifuku"), RectAt(root, "AP/mask/APbar"));
    }
    m_Mode = eMode::Off;
    gameObject()->SetActive(false);
}

void BattleUITargetSelect::In() {
    Construct();
    // Repeated calls while opening or open change nothing, so they neither restart the animation
    // nor drop a pick. A call during Out does reopen the window.
    if (m_Mode == eMode::In || m_Mode == eMode::Exec) return;
    // Construct and the end of closing both leave the object inactive.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (m_Animator) {
        m_Animator->speed = 1.0f;
        m_Animator->Play("battle_monsterselect_win_in", 0, 0.0f);
    }
    m_Mode = eMode::In;
    // Without this, IsDecided would report the pick of the previous opening at once.
    m_InpFlag = false;
    m_InpIdx = 0;
}

void BattleUITargetSelect::Out() {
    Construct();
    // Closing is accepted even before the opening has finished; the mode then goes from In to Out
    // without passing Exec.
    if (m_Mode == eMode::Off || m_Mode == eMode::Out) return;
    if (m_Animator) {
        m_Animator->speed = 1.0f;
        m_Animator->Play("battle_monsterselect_win_out", 0, 0.0f);
    }
    m_Mode = eMode::Out;
}

void BattleUITargetSelect::Update() {
    if (m_Mode != eMode::In && m_Mode != eMode::Out) return;
    // Normalized time counts in clip lengths: 0.9 is still playing, 1.0 is done. A window without
    // an animator counts as done, so the mode cannot stick in In or Out.
    const bool ended = !m_Animator || m_Animator->GetNormalizedTime(0) >= 1.0f;
    if (!ended) return;
    if (m_Mode == eMode::In) {
        m_Mode = eMode::Exec;
    } else {
        m_Mode = eMode::Off;
        // Hidden only now, so that the closing animation can be seen to its end.
        gameObject()->SetActive(false);
    }
}

void BattleUITargetSelect::OnButton(int idx) {
    // The last tap wins: 1 followed by 3 leaves 3.
    m_InpFlag = true;
    m_InpIdx = idx;
    SEManager::Play("COMMON_OK", false);
}

void BattleUITargetSelect::SetBattleMonsterInfo(int idx, const BattleMonsterInfo* p_monster, bool is_player) {
    Construct();
    if (!ValidIdx(idx)) return;
    const size_t k = static_cast<size_t>(idx);
    SetThumbnail(idx, p_monster, is_player);
    // For a null unit the texts and bars keep their earlier values; the thumbnail and the side's
    // base are still updated.
    if (p_monster) {
        const auto& st = p_monster->m_CurrentStatus;
        if (m_MonsterHPTextBuf[k]) m_MonsterHPTextBuf[k]->text = std::to_string(st.m_HP);
        m_MonsterHPBarBuf[k]->Init(st.m_HP, st.m_HPMax);
        m_MonsterHPBarBuf[k]->Set(st.m_HP);
        if (m_MonsterAPTextBuf[k]) m_MonsterAPTextBuf[k]->text = std::to_string(st.m_AP);
        m_MonsterAPBarBuf[k]->Init(st.m_AP, st.m_APMax);
        m_MonsterAPBarBuf[k]->Set(st.m_AP);
    }
    // The base belongs to the whole window, so the latest call decides which side's base shows.
    // Entries of one showing should all pass the same is_player.
    if (m_PlayerBase) m_PlayerBase->SetActive(is_player);
    if (m_EnemyBase) m_EnemyBase->SetActive(!is_player);
}

void BattleUITargetSelect::SetEnable(int idx, bool flg) {
    Construct();
    if (!ValidIdx(idx)) return;
    // The thumbnail is a child of this root, so it is hidden along with the entry.
    if (auto* root = m_MonsterUIRootBuf[static_cast<size_t>(idx)].Get()) root->gameObject()->SetActive(flg);
}

bool BattleUITargetSelect::IsEntryShown(int idx) const {
    if (!ValidIdx(idx)) return false;
    // Being const, this does not construct; before construction the roots are empty and the answer
    // is false. It reads the entry's own flag, not whether the window is open.
    auto* root = m_MonsterUIRootBuf[static_cast<size_t>(idx)].Get();
    return root && root->gameObject()->activeSelf();
}

engine::Text* BattleUITargetSelect::GetHPText(int idx) const {
    return ValidIdx(idx) ? m_MonsterHPTextBuf[static_cast<size_t>(idx)].Get() : nullptr;
}

MonsterThumbnailController* BattleUITargetSelect::GetThumbnail(int idx) const {
    return ValidIdx(idx) ? m_ThumbnailBuf[static_cast<size_t>(idx)].Get() : nullptr;
}

void BattleUITargetSelect::MakeThumbnail(int idx, engine::RectTransform* root) {
    MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail();
    if (!thumb) return;
    thumb->transform()->SetParent(root, false);
    // Above the entry's HP and AP rows, which sit in its lower part.
    thumb->transform()->SetLocalPosition(engine::Vector3(0.0f, c_thumbnailY, 0.0f));
    thumb->transform()->SetLocalScale(engine::Vector3(c_thumbnailScale, c_thumbnailScale, 1.0f));
    thumb->transform()->SetAsFirstSibling();
    thumb->Init();
    // The callback uses the captured entry index and ignores the int it is given. IfAlive ties it
    // to this window, as the thumbnail holds the delegate.
    thumb->selectDelegate = engine::IfAlive(this, [idx](BattleUITargetSelect& s, int) { s.OnButton(idx); });
    m_ThumbnailBuf[static_cast<size_t>(idx)] = thumb;
}

void BattleUITargetSelect::SetThumbnail(int idx, const BattleMonsterInfo* p_monster, bool is_player) {
    if (MonsterThumbnailController* thumb = m_ThumbnailBuf[static_cast<size_t>(idx)].Get())
        thumb->SetBattleMonsterInfo(idx, p_monster, is_player);
}
