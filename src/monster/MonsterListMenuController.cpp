/*
 * Builds thumbnails for the monsters of a player record, lets a grid place them in one pass, and
 * then keeps only the rows in view active. Open and Opens run Build, which fills m_Panels and ends
 * in LayOutPanels; from there ShowRowsInView takes over, and LateUpdate repeats it as the list
 * scrolls. A reordered record goes through UpdateMonsterPanelScrollView, which reuses the panels.
 * The order of the children under the content has to match the grid's cells, since a panel's row
 * is computed from its child index.
 */
#include "monster/MonsterListMenuController.h"

#include <cmath>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/ui/RectTransform.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SEManager.h"

namespace {
// A panel hidden before its opening has ended shows opened when it comes back into view.
void FinishOpening(engine::GameObject* go) {
    auto* thumb = go->GetComponent<MonsterThumbnailController>();
    MonsterThumbnailView* v = thumb ? thumb->view.Get() : nullptr;
    engine::Animator* a = v ? v->animator.Get() : nullptr;
    if (!a || !a->IsEnabled()) return;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 is the end of the state, so a panel hidden at 0.4 jumps to its
    // finished pose. A panel in another state, such as closing, is left alone.
    if (info.IsName(v->openAnimatorStateName) && info.normalizedTime < 1.0f)
        a->Play(v->openAnimatorStateName, -1, 1.0f);
}
}  // namespace

void MonsterListMenuController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    // Without a view the part references stay empty, and the layout methods return early on that.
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

void MonsterListMenuController::SetNarrow(bool narrow) {
    // Once narrow, the margin stays for the life of the list.
    if (narrow && m_Grid) m_Grid->padding.bottom = kNarrowBottomMargin;
}

void MonsterListMenuController::Open(std::shared_ptr<PlayerInfo> playerInfo, bool narrow, int soundType) {
    // Comes before Build, whose layout pass works with the grid's padding.
    SetNarrow(narrow);
    // -1 means no choice, not a reset: after an Open with 2, a later Open with -1 still uses 2.
    if (soundType != -1) m_SoundType = soundType;
    m_PlayerInfo = std::move(playerInfo);
    Build(false);
    UpdateMonsterNum();
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void MonsterListMenuController::Opens(std::shared_ptr<PlayerInfo> playerInfo, bool longPress, bool narrow) {
    SetNarrow(narrow);
    m_PlayerInfo = std::move(playerInfo);
    UpdateMonsterNum();
    Build(longPress);
    party_view::PlayAndCall(*this, m_Animator, "window_in", nullptr);
}

void MonsterListMenuController::Close(Action onAnimationEnd) {
    // Panels out of view are not seen leaving and cannot run an animation while inactive.
    for (auto& [id, panel] : m_Panels)
        if (MonsterThumbnailController* p = panel.Get(); p && p->gameObject()->activeSelf()) p->Close();
    // The callback may run long after this call, so it holds a Ref and looks the object up again
    // instead of keeping a bare pointer.
    engine::Ref<engine::GameObject> self(gameObject());
    party_view::PlayAndCall(*this, m_Animator, "window_out", [self, done = std::move(onAnimationEnd)] {
        // The caller's callback goes first, while the list still exists. The Ref is read after it,
        // in case the callback has already removed the object.
        if (done) done();
        if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
    });
}

void MonsterListMenuController::Build(bool longPress) {
    m_Panels.clear();
    if (engine::Transform* content = m_Content.Get()) {
        // The children are gathered first because reparenting changes childCount and the indices.
        // Old panels are moved out of the content as well as destroyed: Destroy waits for the
        // frame's end, and until then they would take up cells in the new layout.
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
        thumb->selectDelegate =
            engine::IfAlive(this, [](MonsterListMenuController& s, int id) { s.OnMonsterSelect(id); });
        thumb->SetMonsterInfo(monster.get());
        ShowSortValue(*thumb, *monster);
        if (longPress)
            thumb->SetLongPressDelegate(engine::IfAlive(this, [](MonsterListMenuController& s,
                                                                 int id) { s.OnMonsterLongSelect(id); }),
                                        kLongPressTime);
        else
            thumb->SetSoundCommonOk(true, m_SoundType);
        thumb->Open();
        // Ids are expected to be unique. For a repeated id the map keeps the later panel, and
        // lookups and reordering reach that one alone.
        m_Panels[monster->playerMonsterID] = thumb;
    }
    LayOutPanels();
}

void MonsterListMenuController::LayOutPanels() {
    engine::Transform* content = m_Content.Get();
    engine::GridLayoutGroup* grid = m_Grid.Get();
    auto* rect = engine::RectTransform::Of(content);
    if (!content || !grid || !rect) return;
    // Every panel takes its cell, hidden or not, so a row shown later is already in place.
    for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->gameObject()->SetActive(true);
    // The previous pass left the grid disabled, so it has to be switched on again before the
    // rebuild.
    grid->SetEnabled(true);
    if (!content->gameObject()->activeInHierarchy()) {
        // Laid out by the frame's own pass once shown; the first LateUpdate then takes over.
        m_LaidOutWidth = -1.0f;
        return;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Resting the grid also protects the placement: if it went on working, it could close up the
    // cells of panels that ShowRowsInView hides, and child index and position would no longer
    // agree.
    grid->SetEnabled(false);
    // LateUpdate compares against this to notice a resize. The starting value of -1 matches no
    // real width, so it forces a layout.
    m_LaidOutWidth = rect->rect().width;
    // Forced, because every panel was just activated and an unchanged row range would otherwise
    // skip the hiding.
    ShowRowsInView(true);
}

void MonsterListMenuController::ShowRowsInView(bool force) {
    engine::Transform* content = m_Content.Get();
    engine::GridLayoutGroup* grid = m_Grid.Get();
    auto* rect = engine::RectTransform::Of(content);
    auto* viewport = content ? engine::RectTransform::Of(content->parent()) : nullptr;
    if (!rect || !grid || !viewport) return;
    // The distance from one row's top to the next: cells 100 high with a spacing of 10 give 110.
    const float pitch = grid->cellSize.y + grid->spacing.y;
    // When the grid fails the test below, the method returns with the panels as LayOutPanels left
    // them, all active, so the list stays complete and merely hides nothing.
    const int columns = grid->constraintCount;
    // Rows can be told from the scroll offset only for a fixed column count hung from the top.
    if (grid->constraint != engine::GridLayoutGroup::eConstraint::FixedColumnCount ||
        grid->startAxis != engine::GridLayoutGroup::eAxis::Horizontal || columns < 1 || pitch <= 0.0f ||
        rect->pivot.y != 1.0f || rect->anchorMin.y != 1.0f || rect->anchorMax.y != 1.0f)
        return;
    const float scale = content->localScale().y > 0.0f ? content->localScale().y : 1.0f;
    // The content's offset and the viewport's height are in the viewport's units; dividing by the
    // content's scale brings them to the units of the cells. At a scale of 0.5, a viewport of 400
    // covers 800 units of content.
    const float top = rect->anchoredPosition.y / scale - static_cast<float>(grid->padding.top);
    const float height = viewport->rect().height / scale;
    // The scroll view has moved the content by now (its LateUpdate runs first: it is made in
    // Awake). A row counts from the gap above it to the gap below, for parts that stick out.
    const float gap = grid->spacing.y;
    // With cells of 100, a gap of 10, no padding, a scroll of 250 and a viewport of 400, first is
    // floor(140 / 110) + 1 = 2 and last is ceil(660 / 110) - 1 = 5. Row 1 ends at 210, or 220 with
    // its gap, above the view; row 6 starts at 660 and its gap at 650, just where the view ends.
    const int first = static_cast<int>(std::floor((top - grid->cellSize.y - gap) / pitch)) + 1;
    const int last = static_cast<int>(std::ceil((top + height + gap) / pitch)) - 1;
    // Most scrolling stays within the same rows, and this spares those frames the walk over the
    // panels.
    if (!force && first == m_FirstShownRow && last == m_LastShownRow) return;
    m_FirstShownRow = first;
    m_LastShownRow = last;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* go = content->GetChild(i)->gameObject();
        // With 5 columns, child 12 is in row 12 / 5 = 2, counting from 0.
        const int row = i / columns;
        const bool shown = row >= first && row <= last;
        if (go->activeSelf() == shown) continue;
        // Has to happen before SetActive, while the panel's animator can still be read and moved
        // on.
        if (!shown) FinishOpening(go);
        go->SetActive(shown);
    }
}

void MonsterListMenuController::ShowSortValue(MonsterThumbnailController& panel,
                                              const PlayerMonsterInfo& monster) const {
    // Sorting by cost shows the cost in place of the level. For other sorts the text is set to
    // empty, so that a cost from an earlier sort does not linger on a reused panel.
    const bool cost = m_PlayerInfo && m_PlayerInfo->monsterSortType() == eMonsterSortType::Cost;
    panel.SetLevelVisible(!cost);
    panel.SetSortText(cost ? std::to_string(monster.cost) : std::string());
}

void MonsterListMenuController::UpdateMonsterNum() {
    if (!m_PlayerInfo) return;
    // Gives a text such as "37/50". The size also counts null entries, which Build passes over.
    party_view::SetText(m_MonsterNumText, std::to_string(m_PlayerInfo->monsterList.size()) + "/" +
                                              std::to_string(m_PlayerInfo->maxMonsterNum));
}

void MonsterListMenuController::UpdateMonsterPanelScrollView() {
    if (!m_PlayerInfo) return;
    // All panels leave the content first, and those found in the record return in its order, which
    // becomes the child order. With panels 1, 2, 3 and a record of 3, 1, the content ends up as 3,
    // 1 and panel 2 stays outside. A monster without a panel is skipped, since only Build makes
    // panels.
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
    LayOutPanels();
}

// The exact comparison of floats is enough here, because the stored width was read from the same
// rect. Without a rect the call falls through to ShowRowsInView, which returns at once.
void MonsterListMenuController::LateUpdate() {
    // A new canvas size moves the cells across; the grid places them again.
    if (auto* rect = engine::RectTransform::Of(m_Content.Get()); rect && rect->rect().width != m_LaidOutWidth)
        LayOutPanels();
    else
        ShowRowsInView(false);
}

void MonsterListMenuController::OnMonsterSelect(int playerMonsterID) {
    if (!selectDelegate) return;
    selectDelegate(playerMonsterID);
    // Reads a member after the delegate has run, so the list must outlive that call. It does even
    // if the delegate closes it, as Destroy waits for the frame's end.
    if (m_SoundType == -1) SEManager::Play("COMMON_OK", false);
}

void MonsterListMenuController::OnMonsterLongSelect(int playerMonsterID) {
    if (longPressDelegate) longPressDelegate(playerMonsterID);
}

void MonsterListMenuController::SetGuideText(const std::string& text) {
    party_view::SetText(m_GuideText, text);
}
void MonsterListMenuController::SetCostText(const std::string& text) {
    party_view::SetText(m_CostText, text);
}
void MonsterListMenuController::SetCostVisible(bool visible) {
    party_view::SetActive(m_CostRoot, visible);
}

engine::Transform* MonsterListMenuController::dialogRoot() const {
    // Falls back to the list's own transform, so dialogs have a parent even when the view has no
    // such node. The cast is needed because transform() is not const.
    return m_DialogRoot ? m_DialogRoot.Get() : const_cast<MonsterListMenuController*>(this)->transform();
}

MonsterThumbnailController* MonsterListMenuController::GetMonsterPanel(int playerMonsterID) const {
    auto it = m_Panels.find(playerMonsterID);
    // Uses find because indexing would add an empty entry for an unknown id. A known id can also
    // give null once its panel is destroyed.
    return it == m_Panels.end() ? nullptr : it->second.Get();
}
