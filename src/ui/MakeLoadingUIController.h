/*
 * Provides a loading screen that a scene can carry itself: a controller picks one of three views
 * by number, and each view owns one panel. Callers start and advance it with OpenLoading and end
 * it with DeleteLoading, while Update changes the tips in between. The copy constructors take only
 * template paths, so a copy builds its own views and panels.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/LoadingUIMgr.h"
#include "ui/TipsDataManager.h"
#include "ui/UIBehaviour.h"

// These are the numbers OpenLoading takes as load_id. The initial m_LoadID of 0 matches none of
// them, so DeleteLoading does nothing before the first OpenLoading.
enum class eLoading_Id : int { Normal = 1, Tips = 2, ProgressBar = 3 };

// The plain loading cover of the stand-alone loading screen.
class UILoading_Normal : public UIBehaviour {
    ENGINE_COMPONENT(UILoading_Normal)
public:
    UILoading_Normal() = default;
    // The panel is not copied: with a shared reference, DeletePanel on the copy would destroy the
    // original's panel.
    UILoading_Normal(const UILoading_Normal& other) : UIBehaviour(other), prefPanel(other.prefPanel) {}

    std::string prefPanel = "Templates/UI/LoadingSimple";
    FIELDS(prefPanel)

    void Show();
    // Removes the panel only; the view stays and Show can build a new one.
    void DeletePanel();
    engine::GameObject* Panel() const { return m_LoadingNormal.Get(); }

private:
    engine::Ref<engine::GameObject> m_LoadingNormal;
};

// The loading cover with a tip.
class UILoading_Tips : public UIBehaviour {
    ENGINE_COMPONENT(UILoading_Tips)
public:
    UILoading_Tips() = default;
    UILoading_Tips(const UILoading_Tips& other) : UIBehaviour(other), prefPanel(other.prefPanel) {}

    std::string prefPanel = "Templates/UI/LoadingTips";
    FIELDS(prefPanel)

    void Show(int tipsID);
    void DeletePanel();
    // Null until Show has built a panel with a LoadingTipsInfo, and again after DeletePanel.
    LoadingTipsInfo* Panel() const { return m_LoadingNormalTips.Get(); }

private:
    engine::Ref<LoadingTipsInfo> m_LoadingNormalTips;
    // The last tip that was found; an unknown id leaves it unchanged.
    std::shared_ptr<const LoadingTipsMasterInfo> m_LoadInfo;
};

// The loading cover with a tip, a bar and a percentage.
class UILoading_ProgressBar : public UIBehaviour {
    ENGINE_COMPONENT(UILoading_ProgressBar)
public:
    UILoading_ProgressBar() = default;
    UILoading_ProgressBar(const UILoading_ProgressBar& other)
        : UIBehaviour(other), prefPanel(other.prefPanel) {}

    std::string prefPanel = "Templates/UI/LoadingProgressBar";
    FIELDS(prefPanel)

    float bar_scale = 0.0f;
    // The last percentage shown, from 0 to 100, while bar_scale holds it as a fraction clamped to
    // 0 to 1: 50 gives 0.5.
    float bar_persent = 0.01f;

    void Show(int tipsID, float persent);
    void DeletePanel();
    LoadingTipsInfo* Panel() const { return m_LoadingDownloadTips.Get(); }

private:
    engine::Ref<LoadingTipsInfo> m_LoadingDownloadTips;
    std::shared_ptr<const LoadingTipsMasterInfo> m_LoadInfo;
};

// A self-contained loading screen a scene may carry: one of three covers, with tips drawn at
// random and changed every five seconds.
class MakeLoadingUIController : public UIBehaviour {
    ENGINE_COMPONENT(MakeLoadingUIController)
public:
    static constexpr float TipsTerm = 5.0f;

    MakeLoadingUIController() = default;
    MakeLoadingUIController(const MakeLoadingUIController& other)
        : UIBehaviour(other),
          prefNormal(other.prefNormal),
          prefTips(other.prefTips),
          prefProgressBar(other.prefProgressBar) {}

    // Templates of the views, not of the panels; each view names its panel template in its own
    // prefPanel.
    std::string prefNormal = "Templates/UI/LoadingViewNormal";
    std::string prefTips = "Templates/UI/LoadingViewTips";
    std::string prefProgressBar = "Templates/UI/LoadingViewProgressBar";
    FIELDS(prefNormal, prefTips, prefProgressBar)

    float time = 0.0f;
    float bar_scale = 0.0f;

    // Only the progress bar uses persent. Calling again with a new value moves the bar and keeps
    // the current tip, whose timer runs on.
    void OpenLoading(int load_id, float persent);
    void DeleteLoading();

    int TipsID() const { return m_TipsID; }
    bool IsLoad() const { return m_IsLoad; }
    // Null until OpenLoading has first asked for that kind; DeleteLoading does not reset it.
    UILoading_Normal* Normal() const { return m_Load01.Get(); }
    UILoading_Tips* Tips() const { return m_Load02.Get(); }
    UILoading_ProgressBar* ProgressBar() const { return m_Load03.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    // Fills the slot of a kind on first use, so kinds that are not asked for cost nothing.
    template <class T>
    T* View(engine::Ref<T>& ref, const std::string& path);
    void DrawTips();

    engine::Ref<UILoading_Normal> m_Load01;
    engine::Ref<UILoading_Tips> m_Load02;
    engine::Ref<UILoading_ProgressBar> m_Load03;
    std::shared_ptr<const LoadingTipsMasterInfo> m_LoadInfo;
    int m_LoadID = 0;
    int m_TipsID = 0;
    // Read again on each Update while loading, so tips that arrive late are counted.
    int m_TipsNum = 0;
    // Holds the percentage last given to OpenLoading, not a time; the tip timer is the public
    // `time`.
    float m_Time = 0.0f;
    bool m_IsLoad = false;
};
