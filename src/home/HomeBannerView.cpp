/*
 * Looks up the banner strip's controls by path under a layout root and gathers them in one struct;
 * a path that is not found leaves its reference empty instead of stopping the rest.
 */
#include "home/HomeBannerView.h"

#include <string_view>

#include "engine/core/Transform.h"

namespace {

template <class T>
engine::Ref<T> Part(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

HomeBannerView HomeBannerView::Bind(engine::GameObject* root) {
    HomeBannerView v;
    v.Btn_Img = Part<engine::Button>(root, "Btn_Img");
    v.Btn_R = Part<engine::Button>(root, "Btn_R");
    v.Btn_L = Part<engine::Button>(root, "Btn_L");
    // Found through Btn_Img, so renaming that object in the layout loses the picture too.
    v.BannerImg = Part<engine::Image>(root, "Btn_Img/BannerImg");
    return v;
}
