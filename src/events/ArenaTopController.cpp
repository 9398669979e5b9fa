/*
 * Shows either the open arena event or the texts for when there is none, and loads the next
 * event's banner in the background. SetArenaInfo stores the event data and fills the view from it,
 * and Update later puts the banner in place once its texture has loaded. Button presses go out
 * through the callbacks the owner has set, and an unset callback is skipped. SetArenaInfo has to
 * come after Awake, which binds the view and clears the banner request.
 */
#include "events/ArenaTopController.h"

#include "engine/assets/Template.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "net/TextureLoadMgr.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

void ArenaTopController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform()))
        m_View = ArenaTopView::Bind(go);
    UIUtil::SetButtonClickListener(m_View.currentInfo.decideButton.Get(),
                                   engine::IfAlive(this, &ArenaTopController::OnDecide));
    UIUtil::SetButtonClickListener(m_View.currentInfo.ruleButton.Get(),
                                   engine::IfAlive(this, &ArenaTopController::OnRule));
    UIUtil::SetButtonClickListener(m_View.nextInfo.infoButton.Get(),
                                   engine::IfAlive(this, &ArenaTopController::OnNextInfo));
    nextArenaEventBannerLoadID = -1;
}

void ArenaTopController::Update() {
    // -1 means that no banner is awaited, so most of the work here is skipped until a request is
    // pending and loaded.
    if (nextArenaEventBannerLoadID < 0 || !TextureLoadMgr::isLoaded(nextArenaEventBannerLoadID)) return;
    if (engine::Image* banner = m_View.nextInfo.bannerImage.Get())
        if (auto sprite = TextureLoadMgr::GetSprite(nextArenaEventBannerLoadID)) banner->sprite = sprite;
    // Cleared even when the image or the sprite is missing, so a finished load is handled once and
    // not tried again each frame.
    nextArenaEventBannerLoadID = -1;
}

void ArenaTopController::SetArenaInfo(MasterRef<ArenaEventMasterInfo> openEvent, eEventState openState,
                                      MasterRef<ArenaEventMasterInfo> nextEvent,
                                      MasterRef<ArenaMasterInfo> arena) {
    // The three members must be stored before the test below, since IsEventOpen reads them and not
    // the parameters.
    openArenaEventMast = std::move(openEvent);
    openArenaEventState = openState;
    openArenaMast = std::move(arena);
    ArenaTopView::CurrentInfoView& current = m_View.currentInfo;
    // A true result means that both master references are set, which the lines using
    // openArenaEventMast and openArenaMast rely on.
    if (IsEventOpen()) {
        SetText(current.titleText, TextManager::GetText(AllText::ArenaTopOpenTitle));
        SetText(current.charaMessageText, openArenaEventMast->description);
        // If the image, the factory or the sprite is missing, the icon keeps what it had.
        if (engine::Image* icon = current.decideButtonImage.Get())
            if (UIFactory* factory = UIFactory::Instance())
                if (auto sprite = factory->GetArenaIconSprite(openArenaMast->arenaOrnamentType))
                    icon->sprite = sprite;
        SetActive(current.decideButton, true);
        SetText(current.ruleButtonText, TextManager::GetText(AllText::ArenaTopRuleButton));
    } else {
        SetText(current.titleText, TextManager::GetText(AllText::ArenaTopUnopenTitle));
        SetText(current.charaMessageText, TextManager::GetText(AllText::ArenaTopUnopenMessage));
        SetActive(current.decideButton, false);
        SetText(current.ruleButtonText, TextManager::GetText(AllText::ArenaTopRecordButton));
    }
    // Stays visible in both cases because its caption and its action change with the event
    // instead.
    SetActive(current.ruleButton, true);
    if (nextEvent) {
        SetActive(m_View.nextInfo.root, true);
        // The new ID replaces any earlier one, so Update no longer waits for a banner requested by
        // a previous call.
        nextArenaEventBannerLoadID = TextureLoadMgr::LoadReq(nextEvent->bannerURL);
    } else {
        SetActive(m_View.nextInfo.root, false);
        // Forgets a pending request too, so Update does not apply a banner to the hidden panel.
        nextArenaEventBannerLoadID = -1;
    }
}

// All three parts are needed: an event in the Open state whose arena master is missing counts as
// not open, and the screen then shows the unopen texts and offers the record.
bool ArenaTopController::IsEventOpen() const {
    return openArenaEventMast && openArenaEventState == eEventState::Open && openArenaMast;
}

void ArenaTopController::Open(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.openStateName, std::move(onAnimationEnd));
}

void ArenaTopController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeStateName, std::move(onAnimationEnd));
}

void ArenaTopController::OnDecide() {
    if (onCurrentEventDetailRequest) onCurrentEventDetailRequest();
}

// One button: the rules of an open event, else the record.
void ArenaTopController::OnRule() {
    // Uses the same test that chose the caption in SetArenaInfo; change the two together, or the
    // button will say one thing and do another.
    const Action& action = IsEventOpen() ? onCurrentEventRuleRequest : onEventRecordRequest;
    if (action) action();
}

void ArenaTopController::OnNextInfo() {
    if (onNextEventInfoRequest) onNextEventInfoRequest();
}
