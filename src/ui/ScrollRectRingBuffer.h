#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

// A vertical list of any length over a small ring of pooled rows: rows that scroll out at one end
// move to the other and are refilled for the entries they now stand for.
class ScrollRectRingBuffer : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ScrollRectRingBuffer)
public:
    using Callback = std::function<void(int, engine::GameObject*)>;

    // rowTemplate is a template path; elem_num rows are pooled over elem_max entries.
    void Init(float top, float bottom, float spacing, engine::RectTransform* content,
              const std::string& rowTemplate, int elem_num, int elem_max, engine::Scrollbar* scrollBar,
              Callback callback);
    void ResetElementMax(int elem_max);
    void Reset() { UpdateButton(); }
    bool IsInitialized() const { return static_cast<bool>(m_Content); }

    static float CalcContentHeight(float top, float bottom, float spacing, int elem_max) {
        return static_cast<float>(elem_max - 1) * spacing + top + bottom;
    }
    static float CalcContentPositionY(float top, float spacing, int idx) {
        return -top - static_cast<float>(idx) * spacing;
    }

    // Moves the rows for the content's present position (the scrollbar's listener runs it).
    void UpdateTopIndex();

    int PrevIdx() const { return m_PrevIdx; }
    int ElemMax() const { return m_ElemMax; }
    float ContentHeight() const { return m_ContentHeight; }
    const std::vector<engine::Ref<engine::RectTransform>>& Elements() const { return m_ElemList; }

protected:
    void Update() override;

private:
    void UpdateButton();
    void Place(engine::RectTransform* row, int entry);

    float m_Top = 0, m_Bottom = 0, m_Spacing = 1;
    engine::Ref<engine::RectTransform> m_Content;
    float m_ContentHeight = 0;
    std::vector<engine::Ref<engine::RectTransform>> m_ElemList;
    int m_ElemMax = 0;
    engine::Ref<engine::Scrollbar> m_ScrollBar;
    int m_PrevIdx = 0;
    bool m_IsUpdateButtonRequested = false;
    Callback m_Callback;
};
