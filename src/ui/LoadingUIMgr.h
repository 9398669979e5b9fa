#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

// Loading overlays of three kinds, counted per kind so that nested users share one overlay.
// Every static operation does nothing while no manager exists.
class LoadingUIMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(LoadingUIMgr)
public:
    enum class eType : int { None = -1, Simple = 0, Tips = 1, ProgressBar = 2, Num = 3 };

    static LoadingUIMgr* Instance() { return s_Inst.Get(); }

    static void Open(eType type, float delaySec);
    static void Close(eType type);
    static void SetMarkText(eType type, const std::string& text);
    static void SetProgressBarDesc(const std::string& text);
    static void SetProgress(float progress, const std::string& text = "");

    int GetOpenNum(eType type) const;
    const std::string& GetMarkText(eType type) const;
    float GetProgress() const { return m_Progress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool Valid(eType type) { return type >= eType::Simple && type < eType::Num; }

    static inline engine::Ref<LoadingUIMgr> s_Inst;
    std::array<int, 3> m_OpenNum{};
    std::array<std::string, 3> m_MarkText;
    std::string m_ProgressDesc;
    float m_Progress = 0.0f;
};
