/*
 * Splits a number into decimal figures, hands them to the views from the right, then spaces the
 * used views by anchorX and hides the rest.
 */
#include "ui/NumberViewController.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void NumberViewController::SetNumber(int value) {
    const int count = static_cast<int>(numberViews.size());
    const int maxFigures = maxFigureNum();
    // Widened first, so the lowest int has a positive counterpart.
    long long a = std::llabs(static_cast<long long>(value));
    int shown = 1;
    for (int i = 0; i < maxFigures; ++i) {
        if (NumberView* v = numberViews[static_cast<size_t>(count - 1 - i)].Get())
            v->SetNumber(static_cast<int>(a % 10));
        // 42 on three places ends with shown = 2, or 3 with zeroPadding.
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
        // Two figures, intervalX 20 and anchorX 0.5 stand at -10 and 10.
        const float x = anchorX * (static_cast<float>(1 - shown) * static_cast<float>(intervalX)) +
                        static_cast<float>(intervalX) * static_cast<float>(shown + j);
        v->transform()->SetLocalPosition({x, p.y, p.z});
        v->gameObject()->SetActive(-j <= shown);
    }
    number = value;
}
