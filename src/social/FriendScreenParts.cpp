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
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"

namespace friend_screen {

bool ShowFailure(UICommonMessageWindow* message, eNetworkError error) {
    if (error == eNetworkError::Success) return false;
    if (!message) return true;
    const std::string_view key = error == transaction::NotAvailableOffline
                                     ? AllText::HomeFeatureNotYetAvailable
                                     : AllText::CommonError_Network;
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
    if (image && UIFactory::Instance())
        image->sprite = UIFactory::Instance()->GetMenuIndexIconSprite(static_cast<eMenuIndexIconType>(icon));
}

UICommonListWindow* PushListWindow(UIPopupWindowStacker* stacker, const std::string& pref) {
    engine::GameObject* holder = stacker ? stacker->Push(pref) : nullptr;
    if (!holder) return nullptr;
    auto* window = holder->GetComponent<UICommonListWindow>();
    return window ? window : holder->AddComponent<UICommonListWindow>();
}

void FillPlate(engine::GameObject* row, const PlayerQuestSupporterInfo& player) {
    HomeWindowUtil::SetText(row, "plate/Text_name", player.name);
    HomeWindowUtil::SetText(row, "plate/Text_rank",
                            engine::Format(TextManager::GetText(AllText::CommonRankFormat), player.rank));
    HomeWindowUtil::SetText(row, "plate/Text_comment", player.comment);
    HomeWindowUtil::SetActive(row, "plate/vermin", player.vermin > 0);
    HomeWindowUtil::SetText(row, "plate/btn_select/btn/Text_btn",
                            TextManager::GetText(AllText::CommonDecide));
}

}  // namespace friend_screen
