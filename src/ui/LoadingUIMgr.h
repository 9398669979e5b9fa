#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The parts of a loading panel.
class LoadingTipsInfo : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingTipsInfo)
public:
    LoadingTipsInfo() = default;
    LoadingTipsInfo(const LoadingTipsInfo&) = default;

    engine::Ref<engine::Text> markText;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::RectTransform> barRoot;

    FIELDS(markText, tipsText, descriptionText, percentText, barRoot)
};

// Loading overlays of three kinds, counted per kind so that nested users share one overlay; an
// overlay may wait a delay before it shows, so short waits never flash a cover. Every static
// operation does nothing while no manager exists.
class LoadingUIMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LoadingUIMgr)
public:
    enum class eType : int { None = -1, Simple = 0, Tips = 1, ProgressBar = 2, Num = 3 };

    // The panel template of each kind.
    std::array<std::string, 3> templates = {"Templates/UI/LoadingSimple", "Templates/UI/LoadingTips",
                                            "Templates/UI/LoadingProgressBar"};

    static LoadingUIMgr* Instance() { return s_Inst.Get(); }

    static void Open(eType type, float delaySec);
    static void Close(eType type);
    static void SetMarkText(eType type, const std::string& text);
    static void SetProgressBarDesc(const std::string& text);
    static void SetProgress(float progress, const std::string& text = "");

    int GetOpenNum(eType type) const;
    const std::string& GetMarkText(eType type) const;
    float GetProgress() const { return m_Progress; }
    engine::GameObject* GetHolder(eType type) const;
    // The shown panel of that kind, or none (not open, or still waiting its delay).
    LoadingTipsInfo* GetPanel(eType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool Valid(eType type) { return type >= eType::Simple && type < eType::Num; }
    void OpenCore(eType type, float delaySec);
    void CloseCore(eType type);

    static inline engine::Ref<LoadingUIMgr> s_Inst;
    std::array<engine::Ref<engine::GameObject>, 3> m_ObjList;
    std::array<int, 3> m_OpenNum{};
    std::array<int, 3> m_OpenNumPrev{};
    float m_Progress = 0.0f;
};
