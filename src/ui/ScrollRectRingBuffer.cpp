/*
 * Shows a long list with a few row objects that are moved and filled again while scrolling.
 * m_ElemList is kept in display order, and its row p stands for entry m_PrevIdx + p. Scrolling
 * calls UpdateTopIndex, which moves rows from one end to the other and sets a flag; the next
 * Update then refills them through the callback.
 */
#include "ui/ScrollRectRingBuffer.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"

void ScrollRectRingBuffer::Init(float top, float bottom, float spacing, engine::RectTransform* content,
                                const std::string& rowTemplate, int elem_num, int elem_max,
                                engine::Scrollbar* scrollBar, Callback callback) {
    m_Top = top;
    m_Bottom = bottom;
    m_Spacing = spacing;
    m_Callback = std::move(callback);
    m_ElemMax = elem_max;
    m_ScrollBar = scrollBar;
    m_Content = content;
    m_ContentHeight = CalcContentHeight(top, bottom, spacing, elem_max);
    if (content) content->sizeDelta = {0.0f, m_ContentHeight};
    // Rows of an earlier Init are destroyed, so the buffer can be set up again.
    for (auto& ref : m_ElemList)
        if (engine::RectTransform* row = ref.Get()) engine::Object::Destroy(row->gameObject());
    m_ElemList.clear();
    for (int i = 0; i < elem_num && content; ++i) {
        engine::GameObject* go = engine::Template::Instantiate(rowTemplate, content);
        auto* row = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
        if (!row) continue;
        Place(row, i);
        m_ElemList.emplace_back(row);
    }
    if (scrollBar) {
        // The listener is tied to this object's life, so the scrollbar does not call into a
        // destroyed buffer.
        scrollBar->onValueChanged.AddListener(
            engine::IfAlive(this, [](ScrollRectRingBuffer& s, float) { s.UpdateTopIndex(); }));
        scrollBar->SetValue(1.0f, false);
    }
    m_PrevIdx = 0;
    // Fills the rows at once, without waiting for Update.
    UpdateButton();
}

void ScrollRectRingBuffer::Place(engine::RectTransform* row, int entry) {
    engine::Vector3 p = row->localPosition();
    row->SetLocalPosition({p.x, CalcContentPositionY(m_Top, m_Spacing, entry), 0.0f});
}

void ScrollRectRingBuffer::ResetElementMax(int elem_max) {
    m_ElemMax = elem_max;
    m_ContentHeight = CalcContentHeight(m_Top, m_Bottom, m_Spacing, elem_max);
    if (engine::RectTransform* content = m_Content.Get())
        content->sizeDelta = {content->sizeDelta.x, m_ContentHeight};
    // The shorter or longer content may change the top entry. The direct refill after it is needed
    // because entries can appear or vanish even when the top stays the same.
    UpdateTopIndex();
    UpdateButton();
}

void ScrollRectRingBuffer::UpdateTopIndex() {
    engine::RectTransform* content = m_Content.Get();
    // Zero spacing would mean a division by zero below.
    if (!content || m_ElemList.empty() || m_Spacing == 0.0f) return;
    const float y = content->anchoredPosition.y / content->localScale().y;
    // With top 10 and spacing 100, a y of 250 gives 2.4 and so entry 2.
    const int index = static_cast<int>((y - m_Top) / m_Spacing);  // toward zero: negative above the top
    if (index == m_PrevIdx) return;
    const int count = static_cast<int>(m_ElemList.size());
    // Moves one row per step, so a long jump still leaves the rows in order and without gaps.
    while (m_PrevIdx != index) {
        if (index > m_PrevIdx) {
            ++m_PrevIdx;
            auto first = m_ElemList.front();
            m_ElemList.erase(m_ElemList.begin());
            // With 8 rows, going from entry 2 to 3 sends the first row to 8 - 1 + 3 = 10, just
            // below entry 9.
            if (engine::RectTransform* row = first.Get()) Place(row, count - 1 + m_PrevIdx);
            m_ElemList.push_back(first);
        } else {
            --m_PrevIdx;
            auto last = m_ElemList.back();
            m_ElemList.pop_back();
            // Going back, the last row takes the new top entry.
            if (engine::RectTransform* row = last.Get()) Place(row, m_PrevIdx);
            m_ElemList.insert(m_ElemList.begin(), last);
        }
    }
    // Several scroll events in one frame share a single refill.
    m_IsUpdateButtonRequested = true;
}

void ScrollRectRingBuffer::UpdateButton() {
    for (size_t p = 0; p < m_ElemList.size(); ++p) {
        engine::RectTransform* row = m_ElemList[p].Get();
        if (!row) continue;
        const int entry = m_PrevIdx + static_cast<int>(p);
        // Rows beyond either end of the list are hidden and not passed to the callback.
        const bool shown = entry >= 0 && entry < m_ElemMax;
        row->gameObject()->SetActive(shown);
        if (shown && m_Callback) m_Callback(entry, row->gameObject());
    }
}

void ScrollRectRingBuffer::Update() {
    if (!m_IsUpdateButtonRequested) return;
    // Cleared before the refill, so a request made inside a callback is kept for the next frame.
    m_IsUpdateButtonRequested = false;
    UpdateButton();
}
