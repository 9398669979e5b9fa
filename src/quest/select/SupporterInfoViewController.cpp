/*
 * Runs one supporter plate: it builds the view, fills it from the given candidate and passes
 * button presses on with that candidate attached. Awake must have bound the view before
 * SetSupporterInfo can show anything. The login text is a static helper, so the view can use it
 * without a controller.
 */
#include "quest/select/SupporterInfoViewController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

// Picks the largest whole unit and cuts off the rest: 26 hours gives 1 day, 90 minutes gives 1
// hour and 59 minutes stays 59 minutes. A negative span fails both unit tests and ends in the
// minutes branch, where -5 is raised to 0.
std::string SupporterInfoViewController::LastLoginText(engine::TimeSpan elapsed) {
    if (elapsed.Days() < 1) {
        if (elapsed.Hours() < 1)
            return engine::Format(TextManager::GetText(AllText::FriendLoginTimeMinutes),
                                  std::max(0, static_cast<int>(elapsed.TotalMinutes())));
        return engine::Format(TextManager::GetText(AllText::FriendLoginTimeHours),
                              static_cast<int>(elapsed.TotalHours()));
    }
    return engine::Format(TextManager::GetText(AllText::FriendLoginTimeDays),
                          static_cast<int>(elapsed.TotalDays()));
}

void SupporterInfoViewController::Awake() {
    // Binding comes first because the listeners and the mark below work on the refs it fills.
    view = SupporterInfoView::Bind(engine::Template::Instantiate(viewTemplate, transform()));
    if (engine::Button* b = view.selectButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](SupporterInfoViewController& s) { s.OnSelectButtonClick(); }));
    if (engine::Button* b = view.infoButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](SupporterInfoViewController& s) { s.OnInfoButtonClick(); }));
    // The mark starts hidden whatever the template holds, until the owner turns it on.
    VerminMarkActive(false);
}

// Keeps the shared info for the click handlers. A null info is stored too, but the plate then goes
// on showing its earlier content.
void SupporterInfoViewController::SetSupporterInfo(std::shared_ptr<PlayerQuestSupporterInfo> info) {
    supporterInfo = std::move(info);
    if (supporterInfo) view.Fill(*supporterInfo, GlobalMgr::GetNow());
}

void SupporterInfoViewController::VerminMarkActive(bool active) {
    pv::SetActive(view.friendBug, active);
}

void SupporterInfoViewController::Open(std::function<void()> onEnd) {
    pv::PlayAndCall(*this, view.animator, view.openAnimatorStateName, std::move(onEnd));
}
void SupporterInfoViewController::Close(std::function<void()> onEnd) {
    pv::PlayAndCall(*this, view.animator, view.closeAnimatorStateName, std::move(onEnd));
}
// Hands over the stored pointer as it is, so a receiver can get null if no info was set.
void SupporterInfoViewController::OnSelectButtonClick() {
    if (selectButtonClickDelegate) selectButtonClickDelegate(supporterInfo);
}
void SupporterInfoViewController::OnInfoButtonClick() {
    if (infoButtonClickDelegate) infoButtonClickDelegate(supporterInfo);
}
