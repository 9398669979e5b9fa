#include "monster/MonsterListMenuController.h"

#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"

void MonsterListMenuController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    m_Content = party_view::Node(go, "content");
    m_CostRoot = party_view::FindDeep(go, "costRoot");
    m_CostText = party_view::Part<engine::Text>(go, "costText");
    SetCostVisible(false);
}

void MonsterListMenuController::Open(std::shared_ptr<PlayerInfo> playerInfo, bool, int) {
    m_PlayerInfo = std::move(playerInfo);
    Build(false);
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void MonsterListMenuController::Opens(std::shared_ptr<PlayerInfo> playerInfo, bool longPress, bool) {
    m_PlayerInfo = std::move(playerInfo);
    Build(longPress);
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void MonsterListMenuController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_Animator, "window_out", std::move(onAnimationEnd));
}

void MonsterListMenuController::Build(bool longPress) {
    if (!m_PlayerInfo) return;
    using Self = MonsterListMenuController;
    for (const auto& monster : m_PlayerInfo->monsterList) {
        if (!monster || m_Panels.count(monster->playerMonsterID)) continue;
        MonsterThumbnailController* thumb = party_view::MakeThumbnail(m_Content.Get());
        if (!thumb) continue;
        thumb->SetMonsterInfo(monster.get());
        thumb->selectDelegate = engine::IfAlive(this, [](Self& s, int id) {
            if (s.selectDelegate) s.selectDelegate(id);
        });
        if (longPress)
            thumb->SetLongPressDelegate(engine::IfAlive(this,
                                                        [](Self& s, int id) {
                                                            if (s.longPressDelegate) s.longPressDelegate(id);
                                                        }),
                                        kLongPressTime);
        m_Panels[monster->playerMonsterID] = thumb;
    }
    UpdateMonsterPanelScrollView();
}

void MonsterListMenuController::UpdateMonsterPanelScrollView() {
    if (!m_PlayerInfo) return;
    int index = 0;
    for (const auto& monster : m_PlayerInfo->monsterList) {
        if (!monster) continue;
        if (MonsterThumbnailController* thumb = GetMonsterPanel(monster->playerMonsterID))
            thumb->transform()->SetSiblingIndex(index++);
    }
}

void MonsterListMenuController::SetCostText(const std::string& text) {
    party_view::SetText(m_CostText, text);
}
void MonsterListMenuController::SetCostVisible(bool visible) {
    party_view::SetActive(m_CostRoot, visible);
}

MonsterThumbnailController* MonsterListMenuController::GetMonsterPanel(int playerMonsterID) const {
    auto it = m_Panels.find(playerMonsterID);
    return it == m_Panels.end() ? nullptr : it->second.Get();
}
