// The bar helper of the battle utilities moves a UI rect, so it is built with the screens while
// the rest of the utilities stay with the battle rules.
#include "battle/engine/BattleUtil.h"
#include "engine/ui/RectTransform.h"

void BattleUtil::SetBarWidth(engine::RectTransform* p_rect_tra, float ww) {
    if (!p_rect_tra) return;
    const engine::Vector2 mn = p_rect_tra->offsetMin();
    engine::Vector2 mx = p_rect_tra->offsetMax();
    mx.x = mn.x + ww;
    p_rect_tra->SetOffsetMax(mx);
}
