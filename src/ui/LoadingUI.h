#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/LoadingUIMgr.h"

// The holder of one open overlay; its panel lives on the UI canvas, registered to survive scenes.
class LoadingUIBase : public engine::Behaviour {
public:
    std::string panelTemplate;

    virtual void Init(float delaySec) = 0;
    virtual void SetMarkText(const std::string& text);
    LoadingTipsInfo* Panel() const { return m_LoadingTipsInfo.Get(); }
    const std::string& MarkText() const { return m_MarkText; }

protected:
    bool MakePanel();
    void OnDestroy() override;

    engine::Ref<LoadingTipsInfo> m_LoadingTipsInfo;
    std::string m_MarkText;
    float m_CntDelay = 0.0f;
};

class LoadingUI_Simple : public LoadingUIBase {
    ENGINE_COMPONENT_NOCOPY(LoadingUI_Simple)
public:
    void Init(float delaySec) override;

protected:
    void Update() override;
};

// Shows one tip at a time and moves on every Term seconds; remembers where it stopped.
class LoadingUI_Tips : public LoadingUIBase {
    ENGINE_COMPONENT_NOCOPY(LoadingUI_Tips)
public:
    float Term = 7.0f;

    void Init(float delaySec) override;
    int TipsID() const { return m_TipsID; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowTips(int index);
    int NextTips() const { return m_TipsID + 1 < m_TipsNum ? m_TipsID + 1 : 0; }
    void Rotate();

    int m_TipsID = 0;
    int m_TipsNum = 0;
    float m_Cnt = 0.0f;
};

// Shows at once, whatever the delay, with a bar, a description and a percentage.
class LoadingUI_ProgressBar : public LoadingUI_Tips {
    ENGINE_COMPONENT_NOCOPY(LoadingUI_ProgressBar)
public:
    LoadingUI_ProgressBar() { Term = 5.0f; }

    void Init(float delaySec) override;
    void SetDesc(const std::string& text);
    void SetProgress(float progress, const std::string& text);

protected:
    void Update() override;
};
