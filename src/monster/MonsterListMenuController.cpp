#include "monster/MonsterListMenuController.h"

#include <vector>

#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SEManager.h"

using Self = MonsterListMenuController;

void Self::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    m_Content = party_view::Node(go, "content");
    if (m_Content) m_Grid = m_Content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    m_ScrollRect = party_view::Part<engine::ScrollRect>(go, "scroll");
    m_DialogRoot = party_view::Node(go, "dialogRoot");
    m_CostRoot = party_view::FindDeep(go, "costRoot");
    m_CostText = party_view::Part<engine::Text>(go, "costText");
    m_GuideText = party_view::Part<engine::Text>(go, "guideText");
    m_MonsterNumText = party_view::Part<engine::Text>(go, "monsterNumText");
    SetCostVisible(false);
}

void Self::SetNarrow(bool narrow) {
    // Once narrow, the margin stays for the life of the list.
    if (narrow && m_Grid) m_Grid->padding.bottom = kNarrowBottomMargin;
}

void Self::Open(std::shared_ptr<PlayerInfo> playerInfo, bool narrow, int soundType) {
    SetNarrow(narrow);
    if (soundType != -1) m_SoundType = soundType;
    m_PlayerInfo = std::move(playerInfo);
    Build(false);
    UpdateMonsterNum();
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void Self::Opens(std::shared_ptr<PlayerInfo> playerInfo, bool longPress, bool narrow) {
    SetNarrow(narrow);
    m_PlayerInfo = std::move(playerInfo);
    UpdateMonsterNum();
    Build(longPress);
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void Self::Close(Action onAnimationEnd) {
    for (auto& [id, panel] : m_Panels)
        if (MonsterThumbnailController* p = panel.Get()) p->Close();
    engine::Ref<engine::GameObject> self(gameObject());
    party_view::PlayAndCall(*this, m_Animator, "window_out", [self, done = std::move(onAnimationEnd)] {
        if (done) done();
        if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
    });
}

void Self::Build(bool longPress) {
    m_Panels.clear();
    if (engine::Transform* content = m_Content.Get()) {
        std::vector<engine::Transform*> children;
        for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->SetParent(transform(), false);
            engine::Object::Destroy((*it)->gameObject());
        }
    }
    if (!m_PlayerInfo) return;
    for (const auto& monster : m_PlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* thumb = party_view::MakeThumbnail(m_Content.Get());
        if (!thumb) continue;
        thumb->selectDelegate = engine::IfAlive(this, [](Self& s, int id) { s.OnMonsterSelect(id); });
        thumb->SetMonsterInfo(monster.get());
        ShowSortValue(*thumb, *monster);
        if (longPress)
            thumb->SetLongPressDelegate(
                engine::IfAlive(this, [](Self& s, int id) { s.OnMonsterLongSelect(id); }), kLongPressTime);
        else
            thumb->SetSoundCommonOk(true, m_SoundType);
        thumb->Open();
        m_Panels[monster->playerMonsterID] = thumb;
    }
}

void Self::ShowSortValue(MonsterThumbnailController& panel, const PlayerMonsterInfo& monster) const {
    const bool cost = m_PlayerInfo && m_PlayerInfo->monsterSortType() == eMonsterSortType::Cost;
    panel.SetLevelVisible(!cost);
    panel.SetSortText(cost ? std::to_string(monster.cost) : std::string());
}

void Self::UpdateMonsterNum() {
    if (!m_PlayerInfo) return;
    party_view::SetText(m_MonsterNumText, std::to_string(m_PlayerInfo->monsterList.size()) + "/" +
                                              std::to_string(m_PlayerInfo->maxMonsterNum));
}

void Self::UpdateMonsterPanelScrollView() {
    if (!m_PlayerInfo) return;
    for (auto& [id, panel] : m_Panels)
        if (MonsterThumbnailController* p = panel.Get()) p->transform()->SetParent(transform(), false);
    for (const auto& monster : m_PlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* thumb = GetMonsterPanel(monster->playerMonsterID);
        if (!thumb) continue;
        thumb->SetMonsterInfo(monster.get());
        ShowSortValue(*thumb, *monster);
        thumb->transform()->SetParent(m_Content.Get(), false);
    }
}

void Self::OnMonsterSelect(int playerMonsterID) {
    if (!selectDelegate) return;
    selectDelegate(playerMonsterID);
    if (m_SoundType == -1) SEManager::Play("COMMON_OK", false);
}

void Self::OnMonsterLongSelect(int playerMonsterID) {
    if (longPressDelegate) longPressDelegate(playerMonsterID);
}

void Self::SetGuideText(const std::string& text) {
    party_view::SetText(m_GuideText, text);
}
void Self::SetCostText(const std::string& text) {
    party_view::SetText(m_CostText, text);
}
void Self::SetCostVisible(bool visible) {
    party_view::SetActive(m_CostRoot, visible);
}

engine::Transform* Self::dialogRoot() const {
    return m_DialogRoot ? m_DialogRoot.Get() : const_cast<Self*>(this)->transform();
}

MonsterThumbnailController* Self::GetMonsterPanel(int playerMonsterID) const {
    auto it = m_Panels.find(playerMonsterID);
    return it == m_Panels.end() ? nullptr : it->second.Get();
}
