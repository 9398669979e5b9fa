/*
 * Looks up the world map's widgets by name under a given root and returns them as a struct of
 * references.
 */
#include "quest/select/WorldMapView.h"

#include "monster/DoravazUzuroViewParts.h"

namespace pv = party_view;

WorldMapView WorldMapView::Bind(engine::GameObject* root) {
    WorldMapView v;
    if (!root) return v;
    // The layout sets the number of entries: counting stops at the first missing name, so world0,
    // world1 and world3 bind only two. Keep the numbers without gaps.
    for (int k = 0;; ++k) {
        engine::GameObject* w = pv::FindDeep(root, "world" + std::to_string(k));
        if (!w) break;
        WorldView wv;
        wv.root = w;
        wv.animator = w->GetComponent<engine::Animator>();
        wv.button = w->GetComponent<engine::Button>();
        wv.newIconRoot = pv::FindDeep(w, "newIconRoot");
        wv.newIconEffect = pv::FindDeep(w, "newIconEffect");
        wv.selectArrow = pv::FindDeep(w, "selectArrow");
        v.worldViewList.push_back(wv);
    }
    v.modeRoot = pv::FindDeep(root, "modeRoot");
    for (int i = 0; i < 3; ++i)
        v.modeToggleList[i] = pv::Part<engine::Toggle>(root, "modeToggle" + std::to_string(i));
    v.closeButton = pv::Part<engine::Button>(root, "closeButton");
    return v;
}
