/*
 * Helpers for building the friend screens: failure messages, icons, list windows, player plates
 * and the supporter monster window. Windows are pushed onto the stacker the caller passes, and the
 * controller found on them is returned. Null comes back when the stacker, the template or the
 * needed component is missing, so callers have to check the result. Rows of a list window are
 * filled through FillPlate, which looks up the plate inside the row and binds its buttons.
 */
#include "social/FriendScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "net/TransactionFields.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/select/QuestSelectComponents.h"
#include "quest/select/SupporterInfoViewController.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"

namespace friend_screen {

bool ShowFailure(UICommonMessageWindow* message, eNetworkError error) {
    if (error == eNetworkError::Success) return false;
    // Still answers true without a message window: the request failed, even if the player cannot
    // be told.
    if (!message) return true;
    const std::string_view key = error == transaction::NotAvailableOffline
                                     ? AllText::HomeFeatureNotYetAvailable
                                     : AllText::CommonError_Network;
    // The button's callback keeps the plain message pointer, so the window has to live until OK is
    // pressed.
    message->Open_OK(TextManager::GetText(key), UICommonMessageWindow::Size::LINE2,
                     [message] { message->Close(); });
    return true;
}

bool IsSendableComment(std::string_view comment) {
    return !Util::IsUnsupportedCharacterExists(comment);
}

void SetIcon(engine::GameObject* layout, std::string_view path, eFriendIcon icon) {
    engine::GameObject* go = HomeWindowUtil::Child(layout, path);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    // The cast means that eFriendIcon values must match the numbers of eMenuIndexIconType. If the
    // object, its Image or the factory is missing, the icon stays as it was.
    if (image && UIFactory::Instance())
        image->sprite = UIFactory::Instance()->GetMenuIndexIconSprite(static_cast<eMenuIndexIconType>(icon));
}

UICommonListWindow* PushListWindow(UIPopupWindowStacker* stacker, const std::string& pref) {
    RegisterQuestSelectComponents();  // the rows are supporter plates
    engine::GameObject* holder = stacker ? stacker->Push(pref) : nullptr;
    if (!holder) return nullptr;
    auto* window = holder->GetComponent<UICommonListWindow>();
    // A controller already on the window is reused, and one is added only when there is none, so a
    // window does not end up with two.
    return window ? window : holder->AddComponent<UICommonListWindow>();
}

SupporterInfoViewController* Plate(engine::GameObject* row) {
    return row ? row->GetComponentInChildren<SupporterInfoViewController>(true) : nullptr;
}

SupporterInfoViewController* FillPlate(engine::GameObject* row,
                                       std::shared_ptr<PlayerQuestSupporterInfo> player,
                                       std::function<void()> onSelect, std::function<void()> onInfo) {
    SupporterInfoViewController* plate = Plate(row);
    if (!plate) return nullptr;
    plate->SetSupporterInfo(std::move(player));
    plate->VerminMarkActive(false);
    // Both delegates are replaced on each fill, even when the new callback is empty. A click then
    // does nothing instead of acting on the player the row showed before.
    plate->selectButtonClickDelegate = [onSelect = std::move(onSelect)](const auto&) {
        if (onSelect) onSelect();
    };
    plate->infoButtonClickDelegate = [onInfo = std::move(onInfo)](const auto&) {
        if (onInfo) onInfo();
    };
    return plate;
}

SupporterMonsterInfoController* PushMonsterInfo(UIPopupWindowStacker* stacker, const std::string& pref,
                                                std::shared_ptr<PlayerQuestSupporterInfo> player) {
    RegisterQuestSelectComponents();
    if (!stacker) return nullptr;
    // The count tells whether Push added an entry even though no usable window came back. If it
    // went from 2 to 3, that entry is popped; if it is still 2, nothing is popped and the window
    // below stays.
    const size_t before = stacker->Count();
    engine::GameObject* go = stacker->Push(pref);
    auto* info = go ? go->GetComponent<SupporterMonsterInfoController>() : nullptr;
    if (!info) {
        // A background pushed without its window goes again.
        if (stacker->Count() > before) stacker->Pop();
        return nullptr;
    }
    // The closer gets its state name before the window opens, so it is ready by the time the
    // player can close it.
    go->AddComponent<UIPopupWindowCloser>()->stateNameClose = kMonsterInfoCloseState;
    info->Open(std::move(player), nullptr);
    return info;
}

}  // namespace friend_screen
