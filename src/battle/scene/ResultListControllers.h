/*
 * Declares the result rows together with the view they draw on. Create builds a row object,
 * instantiates the view template below it, adds the controller and hands it the view. From then on
 * the controller's setters look up parts by name through the view, and Open and Close play the
 * view's animator states. The view reference is the state that the controllers share through their
 * base class, and it may be empty when the template could not be instantiated.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "ui/UIBehaviour.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
struct BattleMonsterResultInfo;

// Each value is also the index of a root object's name in SetInfoType, so the order must stay in
// step with that table.
enum class eResultMonsterListInfoType : int {
    QuestFeedInfo = 0,
    QuestRewardSelect = 1,
    QuestRewardResult = 2,
    BattleInfo = 3
};
// Chooses between the experience block and the status block inside the battle info.
enum class eResultBattleInfoType : int { Exp = 0, Status = 1 };
enum class eResultItemListBGType : int { Quest = 0, Support = 1, Manure = 2, RareManure = 3 };

// The parts of a result row view, found by name in the view's template; its open and close states.
class ResultRowView : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ResultRowView)
public:
    // State names handed to the animator by Open and Close; a view whose animator uses other names
    // has to change them before those calls.
    std::string openAnimatorStateName = "row_in";
    std::string closeAnimatorStateName = "row_out";

    engine::Animator* animator() const;
    // Null when the view has no child of that name; TextOf and ImageOf also give null when the
    // child lacks the component.
    engine::GameObject* Find(std::string_view name) const;
    engine::Text* TextOf(std::string_view name) const;
    engine::Image* ImageOf(std::string_view name) const;
};

// Base of the result rows: instantiates its view under itself and plays its open and close states.
class ResultRowController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(ResultRowController)
public:
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    ResultRowView* view() const { return m_View.Get(); }
    // Makes the row from the view template under `parent` at `localPos`.
    template <class T>
    static T* Create(const std::string& viewTemplate, engine::Transform* parent, engine::Vector3 localPos);

protected:
    // Empty until Create assigns it, and still empty afterwards if the template gave no object, so
    // derived rows test it before use.
    engine::Ref<ResultRowView> m_View;
};

class ResultMonsterListController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultMonsterListController)
public:
    // Number of status rows the setters accept, at indices 0 and 1, matching the parts "status0"
    // and "status1".
    static constexpr int statusInfoViewNum = 2;

    void SetInfoType(eResultMonsterListInfoType type);
    void SetBattleInfoType(eResultBattleInfoType type);
    void InitBattleMonsterInfo(const BattleMonsterResultInfo& info);
    void SetBattleMonsterLevelInfo(int beforeLevel, int nowLevel);
    void SetBattleMonsterExpInfo(float nowExp, int beforeExp, int afterExp, int nowLevelExp,
                                 int nextLevelExp);
    void SetBattleMonsterStatusInfoVisible(int index, bool visible);
    void SetBattleMonsterStatusInfo(int index, const std::string& name, int before, int after);
    engine::Transform* monsterIconRoot() const;

    // Read access for tests.
    float GetExpFill() const { return m_ExpFill; }
    // Kept apart from the fill of the current experience, since this one shows where the bar will
    // end.
    float GetAfterExpFill() const { return m_AfterExpFill; }
    std::string GetAddExpText() const;
    std::string GetAfterLevelText() const;
    bool IsLevelUpShown() const;
    bool IsStatusRowShown(int index) const;
    std::string GetStatusName(int index) const;
    std::string GetStatusBefore(int index) const;
    std::string GetStatusAfter(int index) const;

private:
    // Bar fractions from the last experience update, kept here so that they can be read even
    // without a view.
    float m_ExpFill = 0;
    float m_AfterExpFill = 0;
};

class ResultItemListController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultItemListController)
public:
    void SetBGType(eResultItemListBGType type);
    void SetItemName(const std::string& text);
    void SetItemCategoryName(const std::string& text);
    void SetItemNumText(const std::string& text);
    void SetItemGetMessage(const std::string& text);
    void SetTitle(const std::string& text);
    void SetTitleVisible(bool visible);
    void SetHousakuMessage(const std::string& text);
    void SetHousakuMessageVisible(bool visible);
    void SetGpsVisible(int gps_level, bool visible);
    engine::Transform* itemIconRoot() const;
    std::string GetItemName() const;
    std::string GetItemNumText() const;
};

class ResultGoldController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultGoldController)
public:
    void SetRewardIconVisible(bool visible);
    void SetRewardName(const std::string& name);
    void SetRewardGold(int gold);
};

class ResultSkillBoostExpBonusController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultSkillBoostExpBonusController)
public:
    void SetSkillBoostExpBonus(int bonus);
    std::string GetText() const;
};

// Does the part of Create that does not depend on the row type, so it can live outside the
// template. `view` is an output and is left untouched when the template cannot be instantiated.
engine::GameObject* MakeResultRowObject(const std::string& viewTemplate, engine::Transform* parent,
                                        engine::Vector3 localPos, engine::Ref<ResultRowView>& view);

// T must derive from ResultRowController, because the view is stored in its m_View.
template <class T>
T* ResultRowController::Create(const std::string& viewTemplate, engine::Transform* parent,
                               engine::Vector3 localPos) {
    engine::Ref<ResultRowView> view;
    engine::GameObject* obj = MakeResultRowObject(viewTemplate, parent, localPos, view);
    T* row = obj->AddComponent<T>();
    // The view arrives only after AddComponent has returned, so code that runs while T is being
    // constructed cannot use it yet.
    row->m_View = view;
    return row;
}
