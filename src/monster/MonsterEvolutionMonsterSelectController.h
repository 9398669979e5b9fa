#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterMasterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "monster/MonsterEvolveArrowView.h"
#include "monster/MonsterEvolveTreeView.h"
#include "ui/ScrollRectSeparator.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;

// The evolution tree that grows from the base monster: a thumbnail per form on a grid (the column
// is the depth, a later sibling takes the row after its elder's subtree) joined by lines. A tap
// on a form reports the evolution that leads to it.
class MonsterEvolutionMonsterSelectController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterEvolutionMonsterSelectController)
public:
    static constexpr int kColNum = 6;

    struct EvolutionBranch {
        int row = 0;
        int col = 0;
        MasterRef<MonsterMasterInfo> monsterMast;
        MasterRef<MonsterEvolutionMasterInfo> evolutionMast;
        std::vector<std::shared_ptr<EvolutionBranch>> childBranchList;
    };
    // One line piece of the tree, in the cell it is placed at.
    struct LinePiece {
        enum class eKind { Horizontal, Vertical, Corner } kind;
        int row = 0;
        int col = 0;
        int length = 1;
        bool isBranched = false;
        bool isBottom = false;
        bool isEnabled = false;
    };

    MonsterEvolutionMonsterSelectController() = default;
    MonsterEvolutionMonsterSelectController(const MonsterEvolutionMonsterSelectController& other)
        : UIBehaviour(other),
          viewPrefab(other.viewPrefab),
          nowArrowPrefab(other.nowArrowPrefab),
          scrollViewColNum(other.scrollViewColNum),
          scrollViewCellSize(other.scrollViewCellSize),
          lineSize(other.lineSize),
          enabledLineColor(other.enabledLineColor),
          discabledLineColor(other.discabledLineColor) {}

    std::string viewPrefab = "Templates/Monster/EvolveTreeView";
    std::string nowArrowPrefab = "Templates/Monster/EvolveArrowView";
    int scrollViewColNum = kColNum;
    engine::Vector2 scrollViewCellSize{170, 170};
    engine::Vector2 lineSize{8, 8};
    engine::Color enabledLineColor{1.0f, 0.85f, 0.35f, 1.0f};
    engine::Color discabledLineColor{0.55f, 0.55f, 0.6f, 1.0f};

    FIELDS(viewPrefab, nowArrowPrefab, scrollViewColNum, scrollViewCellSize, lineSize, enabledLineColor,
           discabledLineColor)

    ScrollRectSeparator::Offset scrollViewOffset{20, 20, 20, 20};
    std::function<void(int)> onSelect;
    engine::Ref<MonsterEvolveTreeView> view;
    engine::Ref<MonsterEvolveArrowView> arrow;
    std::vector<engine::Ref<MonsterThumbnailController>> panelList;
    std::shared_ptr<EvolutionBranch> rootBranch;

    void SetBaseMonsterID(int baseMonsterID);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void OnMonsterSelect(int monsterEvolutionID);

    // The tree's grid: its rows, and its columns (six, or more when the tree is deeper, so the
    // deepest forms are reached by scrolling sideways).
    int RowNum() const { return m_RowNum; }
    int ColNum() const { return m_ColNum; }
    const std::vector<LinePiece>& Lines() const { return m_Lines; }

    // The tree of a monster: the evolutions whose before monster is the form, depth first.
    static std::shared_ptr<EvolutionBranch> MakeEvolutionBranch(int& rowCounter, int col, int monsterID);

protected:
    void Awake() override;

private:
    void ResetMonsterPanel(int rowNum);
    void AddLineSprite(const EvolutionBranch& branch);
    void AddMonsterPanel(const EvolutionBranch& branch);
    void PlaceLine(const LinePiece& line);
    void NowArrow(MonsterThumbnailController* thumbnail, bool isArrow, bool isNowText);

    int m_BaseMonsterID = 0;
    int m_RowNum = 0;
    int m_ColNum = kColNum;
    std::vector<LinePiece> m_Lines;
};
