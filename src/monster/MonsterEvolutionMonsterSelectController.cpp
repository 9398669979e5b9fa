/*
 * Draws a monster's evolutions as a tree on a scrolling grid and reports the one the player taps.
 * SetBaseMonsterID builds the branches from master data, giving each a row and a column, and
 * ResetMonsterPanel then clears the grid and walks the tree twice, for the connecting lines and
 * for the thumbnails. A tap goes through OnMonsterSelect to the owner as an evolution ID. The view
 * must exist before the tree is set, since nothing is drawn later for a tree that was built
 * without it. Close ends by destroying the controller's object.
 */
#include "monster/MonsterEvolutionMonsterSelectController.h"

#include <algorithm>
#include <utility>

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace {

using Controller = MonsterEvolutionMonsterSelectController;

// Returns the largest column in the subtree; a branch without children answers with its own.
int Deepest(const Controller::EvolutionBranch& branch) {
    int deepest = branch.col;
    for (const auto& child : branch.childBranchList) deepest = std::max(deepest, Deepest(*child));
    return deepest;
}

}  // namespace

void Controller::Awake() {
    RegisterMonsterEvolutionComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(viewPrefab, transform()))
        view = copy->GetComponent<MonsterEvolveTreeView>();
}

// Numbers the tree depth first. The first child stays on its parent's row and each further child
// takes the next free row, which works because the counter is shared by reference through the
// recursion. If A evolves into B and C, and B into D and E, then A, B and D are on row 0, E on row
// 1 and C on row 2. The recursion stops at a monster without evolutions, so the master data must
// not lead back to an earlier monster.
std::shared_ptr<Controller::EvolutionBranch> Controller::MakeEvolutionBranch(int& rowCounter, int col,
                                                                             int monsterID) {
    auto branch = std::make_shared<EvolutionBranch>();
    branch->row = rowCounter;
    branch->col = col;
    branch->monsterMast = MonsterLogic::GetMonsterMasterInfo(monsterID);
    auto evolutions = MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monsterID);
    bool first = true;
    for (const auto& evolution : evolutions) {
        if (!evolution) continue;
        if (!first) ++rowCounter;
        first = false;
        auto child = MakeEvolutionBranch(rowCounter, col + 1, evolution->afterMonsterID);
        // Set on children alone. The root keeps an empty evolution, and that is how the panels
        // recognise the base monster.
        child->evolutionMast = evolution;
        branch->childBranchList.push_back(std::move(child));
    }
    return branch;
}

void Controller::SetBaseMonsterID(int baseMonsterID) {
    m_BaseMonsterID = baseMonsterID;
    int rowCounter = 0;
    rootBranch = MakeEvolutionBranch(rowCounter, 0, baseMonsterID);
    // The counter ends at the last row used, so the number of rows is one more: 2 gives 3 in the
    // example above.
    ResetMonsterPanel(rowCounter + 1);
}

void Controller::ResetMonsterPanel(int rowNum) {
    panelList.clear();
    m_Lines.clear();
    m_RowNum = rowNum;
    // Six columns fill the screen; a deeper tree widens the content so it scrolls sideways.
    m_ColNum = std::max(kColNum, rootBranch ? Deepest(*rootBranch) + 1 : 1);
    if (MonsterEvolveTreeView* v = view.Get())
        if (ScrollRectSeparator* grid = v->scrollRect.Get()) {
            grid->RemoveAllChildren();
            grid->Init(rowNum, m_ColNum, scrollViewCellSize, scrollViewOffset);
        }
    if (!rootBranch) return;
    AddLineSprite(*rootBranch);
    AddMonsterPanel(*rootBranch);
}

void Controller::AddLineSprite(const EvolutionBranch& branch) {
    const size_t n = branch.childBranchList.size();
    // Only lines leaving the base monster are enabled. The test compares addresses, so the walk
    // must start from the tree's own root and not from a copy.
    const bool enabled = &branch == rootBranch.get();
    for (size_t i = 0; i < n; ++i) {
        const EvolutionBranch& child = *branch.childBranchList[i];
        const bool bottom = i + 1 == n;
        LinePiece horizontal{LinePiece::eKind::Horizontal, child.row, branch.col, 1, i > 0, bottom, enabled};
        // Recorded before it is placed, so m_Lines describes the whole tree even when there is no
        // grid to draw on.
        m_Lines.push_back(horizontal);
        PlaceLine(horizontal);
        // The first child shares its parent's row and needs just the horizontal line. Each later
        // one is joined to its elder sibling by a vertical line; with siblings on rows 0 and 2 it
        // starts at row 0 with length 2. The last child also gets a corner, on row 0 + 2, its own
        // row.
        if (i > 0) {
            const EvolutionBranch& elder = *branch.childBranchList[i - 1];
            LinePiece vertical{LinePiece::eKind::Vertical,
                               elder.row,
                               branch.col,
                               child.row - elder.row,
                               false,
                               bottom,
                               enabled};
            m_Lines.push_back(vertical);
            PlaceLine(vertical);
            if (bottom) {
                LinePiece corner{LinePiece::eKind::Corner,
                                 elder.row + vertical.length,
                                 branch.col,
                                 1,
                                 false,
                                 true,
                                 enabled};
                m_Lines.push_back(corner);
                PlaceLine(corner);
            }
        }
        AddLineSprite(child);
    }
}

void Controller::PlaceLine(const LinePiece& line) {
    MonsterEvolveTreeView* v = view.Get();
    ScrollRectSeparator* grid = v ? v->scrollRect.Get() : nullptr;
    if (!grid) return;
    UIFactory* factory = UIFactory::Instance();
    engine::Image* image = nullptr;
    switch (line.kind) {
        case LinePiece::eKind::Horizontal:
            image = factory->MakeHorizontalLineImage();
            break;
        case LinePiece::eKind::Vertical:
            image = factory->MakeVerticalLineImage();
            break;
        case LinePiece::eKind::Corner:
            image = factory->MakeLineCornerImage();
            break;
    }
    if (!image) return;
    image->color = line.isEnabled ? enabledLineColor : discabledLineColor;
    engine::RectTransform* rt = image->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 1};
    // Adding comes before the offsets below, which are relative to the position the piece has in
    // its cell.
    grid->Add(line.row, line.col, rt);
    const float w = scrollViewCellSize.x;
    const float h = scrollViewCellSize.y;
    const float length = static_cast<float>(line.length);
    switch (line.kind) {
        case LinePiece::eKind::Horizontal: {
            rt->pivot = {0, 0.5f};
            float shift = 0;
            // A branched line starts at the middle of the cell, where the vertical one runs, and
            // is half a cell shorter. With a cell 100 wide and a lineSize.x of 4, a middle child's
            // line is shifted by 50 and the last child's by 52, leaving room for the corner.
            if (line.isBranched) shift = w / 2 + (line.isBottom ? lineSize.x / 2 : 0);
            rt->anchoredPosition.x += shift;
            rt->anchoredPosition.y -= h / 2;
            rt->sizeDelta = {length * w - (line.isBranched ? w / 2 : 0), lineSize.y};
            break;
        }
        case LinePiece::eKind::Vertical:
            rt->pivot = {0.5f, 1};
            rt->anchoredPosition.x += w / 2;
            rt->anchoredPosition.y -= h / 2;
            // The last vertical gives up half a line thickness to the corner: length 2, cell
            // height 80 and lineSize.y 4 make 160 - 2 = 158.
            rt->sizeDelta = {lineSize.x, length * h - (line.isBottom ? lineSize.y / 2 : 0)};
            break;
        case LinePiece::eKind::Corner:
            rt->anchoredPosition.x += w / 2;
            rt->anchoredPosition.y -= h / 2;
            rt->sizeDelta = {lineSize.x, lineSize.y};
            break;
    }
}

void Controller::AddMonsterPanel(const EvolutionBranch& branch) {
    MonsterEvolveTreeView* v = view.Get();
    ScrollRectSeparator* grid = v ? v->scrollRect.Get() : nullptr;
    MonsterThumbnailController* thumbnail = grid ? UIFactory::Instance()->MakeMonsterThumbnail() : nullptr;
    if (thumbnail) {
        thumbnail->Init();
        // The thumbnail holds this callback, so it is bound to the controller's life and does
        // nothing once the controller has gone.
        thumbnail->selectDelegate =
            engine::IfAlive(this, [](Controller& self, int id) { self.OnMonsterSelect(id); });
        const int id = branch.evolutionMast ? branch.evolutionMast->monsterEvolutionID : 0;
        thumbnail->SetMonsterInfo(branch.monsterMast.get(), 0, id);
        // True for a step that doesn't start from the base monster. Such a panel shows its
        // disabled mark, yet its select button stays on, so onSelect can receive these IDs too.
        const bool deeper = branch.evolutionMast && branch.evolutionMast->beforeMonsterID != m_BaseMonsterID;
        if (thumbnail->view && thumbnail->view->disableRoot) thumbnail->view->disableRoot->SetActive(deeper);
        thumbnail->SetSelectButtonEnabled(static_cast<bool>(branch.evolutionMast));
        thumbnail->SetLevelVisible(false);
        thumbnail->SetRarityVisible(false);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(thumbnail->transform())) {
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            rt->SetLocalScale({0.7f, 0.7f, 1});
            grid->Add(branch.row, branch.col, rt);
        }
        // The base monster gets the "now" text, its direct evolutions the arrow, and deeper ones
        // neither.
        if (!branch.evolutionMast)
            NowArrow(thumbnail, false, true);
        else if (!deeper)
            NowArrow(thumbnail, true, false);
        thumbnail->Open();
        panelList.emplace_back(thumbnail);
    }
    // Runs even if this branch got no thumbnail, so one failure doesn't drop the subtree.
    // panelList is therefore in depth-first order but may have fewer entries than the tree has
    // branches.
    for (const auto& child : branch.childBranchList) AddMonsterPanel(*child);
}

void Controller::NowArrow(MonsterThumbnailController* thumbnail, bool isArrow, bool isNowText) {
    engine::GameObject* copy = engine::Template::Instantiate(nowArrowPrefab, thumbnail->transform());
    if (!copy) return;
    arrow = copy->GetComponent<MonsterEvolveArrowView>();
    if (MonsterEvolveArrowView* a = arrow.Get()) {
        if (a->Arrow) a->Arrow->gameObject()->SetActive(isArrow);
        if (a->nowText) a->nowText->gameObject()->SetActive(isNowText);
    }
}

void Controller::Open(std::function<void()> onAnimationEnd) {
    MonsterEvolveTreeView* v = view.Get();
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

void Controller::Close(std::function<void()> onAnimationEnd) {
    for (auto& panel : panelList)
        if (MonsterThumbnailController* thumbnail = panel.Get()) thumbnail->Close();
    // The caller's callback runs before the object is destroyed, so it can still use the
    // controller. Binding to the controller's life makes a late animation end harmless.
    auto done = engine::IfAlive(this, [end = std::move(onAnimationEnd)](Controller& self) {
        if (end) end();
        engine::Object::Destroy(self.gameObject());
    });
    MonsterEvolveTreeView* v = view.Get();
    if (!v || !v->animator) {
        // Without an animator the callback and the destruction happen inside this call.
        done();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName, std::move(done)));
}

void Controller::OnMonsterSelect(int monsterEvolutionID) {
    // With no listener the tap is ignored entirely, sound included.
    if (!onSelect) return;
    SoundManager::PlaySE("COMMON_OK", false);
    onSelect(monsterEvolutionID);
}
