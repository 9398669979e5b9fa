#include "ui/NumberViewController.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void NumberView::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* img = image.Get()) img->sprite = sprite;
}

void NumberView::SetNumber(int value) {
    m_Digit = std::abs(value) % 10;
    if (static_cast<size_t>(m_Digit) < numberSprites.size())
        Show(numberSprites[static_cast<size_t>(m_Digit)]);
}

void NumberView::SetMinus() {
    m_Digit = -1;
    Show(minusSprite);
}

void NumberView::SetPlus() {
    m_Digit = -1;
    Show(plusSprite);
}

void NumberViewController::SetNumber(int value) {
    const int count = static_cast<int>(numberViews.size());
    const int maxFigures = maxFigureNum();
    long long a = std::llabs(static_cast<long long>(value));
    int shown = 1;
    for (int i = 0; i < maxFigures; ++i) {
        if (NumberView* v = numberViews[static_cast<size_t>(count - 1 - i)].Get())
            v->SetNumber(static_cast<int>(a % 10));
        if (shown < maxFigures && (a >= 10 || zeroPadding)) ++shown;
        a /= 10;
    }
    if (value < 0 && isSigned && count - 1 - shown >= 0) {
        if (NumberView* v = numberViews[static_cast<size_t>(count - 1 - shown)].Get()) v->SetMinus();
        ++shown;
    }
    for (int j = -1; j >= -count; --j) {
        NumberView* v = numberViews[static_cast<size_t>(count + j)].Get();
        if (!v) continue;
        engine::Vector3 p = v->transform()->localPosition();
        const float x = anchorX * (static_cast<float>(1 - shown) * static_cast<float>(intervalX)) +
                        static_cast<float>(intervalX) * static_cast<float>(shown + j);
        v->transform()->SetLocalPosition({x, p.y, p.z});
        v->gameObject()->SetActive(-j <= shown);
    }
    number = value;
}
