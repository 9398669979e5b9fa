/*
 * Builds the record of references to the top bar's parts by looking nodes up by name in an
 * instantiated layout. Bind makes one pass over the tree for each part, and the lookups come from
 * home_view, while Badge does the same for a counter with its own small subtree. A name the layout
 * lacks leaves an empty reference instead of stopping the bind, so code that uses the view has to
 * test each one.
 */
#include "home/HomeTopView.h"

#include <string>

#include "home/HomeViewParts.h"

using home_view::Part;

namespace {

// The number is searched for below the badge's own node, because several badges carry a child
// called "Text_no" and a search from the bar's root would find the first one for all of them. With
// no badge node the text stays empty too, which SetCount tolerates.
BadgeViewController Badge(engine::GameObject* root, const std::string& name) {
    BadgeViewController badge;
    badge.root = home_view::FindDeep(root, name);
    badge.countText = Part<engine::Text>(badge.root.Get(), "Text_no");
    return badge;
}

}  // namespace

HomeTopView HomeTopView::Bind(engine::GameObject* root) {
    HomeTopView v;
    v.playerNameText = Part<engine::Text>(root, "playerNameText");
    v.playerLevelText = Part<engine::Text>(root, "playerLevelText");
    v.bpText = Part<engine::Text>(root, "bpText");
    v.bpTimeText = Part<engine::Text>(root, "bpTimeText");
    v.gmText = Part<engine::Text>(root, "gmText");
    v.rmText = Part<engine::Text>(root, "rmText");
    v.ringText = Part<engine::Text>(root, "ringText");
    v.expGaugeImage = Part<engine::Image>(root, "expGaugeImage");
    v.bpGaugeImage = Part<engine::Image>(root, "bpGaugeImage");
    v.menuButton = Part<engine::Button>(root, "menuButton");
    v.itemButton = Part<engine::Button>(root, "itemButton");
    v.purchaseButton = Part<engine::Button>(root, "purchaseButton");
    v.worldButton = Part<engine::Button>(root, "worldButton");
    v.raidBossButton = Part<engine::Button>(root, "raidBossButton");
    v.itemChangeButton = Part<engine::Button>(root, "itemChangeButton");
    v.arenaButton = Part<engine::Button>(root, "arenaButton");
    v.menuButtonBadge = Badge(root, "menuButtonBadge");
    v.raidBossButtonBadge = Badge(root, "raidBossButtonBadge");
    v.itemChangeButtonBadge = Badge(root, "itemChangeButtonBadge");
    v.ticketRoot = home_view::FindDeep(root, "ticketRoot");
    v.ticketNameText = Part<engine::Text>(root, "ticketNameText");
    v.ticketTimeLimitText = Part<engine::Text>(root, "ticketTimeLimitText");
    v.ticketIconImage = Part<engine::Image>(root, "ticketIconImage");
    // The icon names end in the array index, gpsStatusIcon0 to gpsStatusIcon3, in step with the
    // values of eGpsStatus: Disable is 2, so its icon is gpsStatusIcon2.
    for (size_t i = 0; i < v.gpsStatusIcon.size(); ++i)
        v.gpsStatusIcon[i] = home_view::FindDeep(root, "gpsStatusIcon" + std::to_string(i));
    return v;
}
