/*
 * Collects the scroll rect and the area markers of the map by child path when the object wakes; a
 * marker's place in areaViewList follows from its number.
 */
#include "home/HomeMapView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HomeMapView::Awake() {
    engine::Transform* scroll = transform()->Find("scroll");
    if (scroll) scrollRect = scroll->gameObject()->GetComponent<engine::ScrollRect>();
    areaViewList.clear();
    // Numbers start at 01 and the first gap ends the search: with 01, 02 and 04 present, only two
    // markers are kept, at indexes 0 and 1.
    for (int n = 1;; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "scroll/image/%02d", n);
        engine::Transform* area = transform()->Find(path);
        if (!area) break;
        AreaView v;
        v.root = area->gameObject();
        auto part = [area](const char* p) -> engine::GameObject* {
            engine::Transform* t = area->Find(p);
            return t ? t->gameObject() : nullptr;
        };
        if (auto* go = part("marker/btn")) v.selectButton = go->GetComponent<engine::Button>();
        if (auto* go = part("marker/btn/Text_name")) v.nameText = go->GetComponent<engine::Text>();
        v.newIconRoot = part("marker/new");
        v.newIconEffect = part("marker/new_effect");
        areaViewList.push_back(v);
    }
}
