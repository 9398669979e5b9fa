#include "shop/RStoreMng.h"

#include <utility>

void RStoreMng::On(engine::GameObject*, UIAction uiaction, UIAction payact) {
    s_UIAction = std::move(uiaction);
    s_PayAction = std::move(payact);
    s_Running = true;
    if (s_UIAction) s_UIAction(true);
}

void RStoreMng::Close() {
    if (!s_Running) return;
    s_Running = false;
    if (s_UIAction) s_UIAction(false);
}
