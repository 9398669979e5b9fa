/*
 * Builds the scrolling boss list and fills its rows on demand. Init keeps the response and the
 * click callback, instantiates the frame and hands the ring buffer a callback; the ring buffer
 * then calls OnUpdateListItem with an index and a row object, and the row is filled from the kept
 * response. A click goes back to the owner as the index into that same response.
 */
#include "events/RaidBossSelectController.h"

#include "events/RaidBossMenuController.h"

#include "battle/scene/BattleUIBar.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "events/ArenaRankingTopController.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/NetworkMgr.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/SupporterMenuController.h"
#include "social/EventLogic.h"
#include "ui/BackBtnMgr.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using EncounterInfo = GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo;
using EntryInfo = GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo;

namespace {

// Accepts a null root, so a template that failed to instantiate ends in a null child instead of a
// crash.
engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    return root ? HomeWindowUtil::Child(root, path) : nullptr;
}

}  // namespace

// ---- boss row

void RaidBossSelectController::Init(const GetRaidBossBattleInfoTransaction::Response& response,
                                    std::function<void(int)> on_click) {
    // Kept as a member because rows are filled from it later, after the caller's reference may be
    // gone.
    m_Response = response;
    m_OnClick = std::move(on_click);
    // A missing list counts as zero bosses, the same as an empty one.
    const int count =
        response.raidBossEncounterInfoList ? static_cast<int>(response.raidBossEncounterInfoList->size()) : 0;
    // Leaves before the frame is made, so GetSelectList returns null for a player without bosses.
    if (count == 0) return;
    engine::GameObject* frame = engine::Template::Instantiate(prefQuestSelect, transform(), false);
    m_SelectList = frame;
    engine::GameObject* content = Child(frame, "area/InfoScrollView/Root");
    if (!content) return;
    engine::GameObject* bar = Child(frame, "Scrollbar");
    auto* ring = content->AddComponent<ScrollRectRingBuffer>();
    ring->Init(120, 120, 120, content->GetComponent<engine::RectTransform>(), prefListItemPC, 8, count,
               bar ? bar->GetComponent<engine::Scrollbar>() : nullptr,
               [this](int idx, engine::GameObject* row) { OnUpdateListItem(idx, row); });
}

void RaidBossSelectController::OnUpdateListItem(int idx, engine::GameObject* row) {
    if (!row) return;
    const auto& list = m_Response.raidBossEncounterInfoList;
    // An index outside the list hides the row: with 3 bosses, 0 to 2 are shown while -1 and 3 are
    // switched off. The row is switched on again below once it gets a valid index.
    if (!list || idx < 0 || idx >= static_cast<int>(list->size())) {
        row->SetActive(false);
        return;
    }
    row->SetActive(true);
    auto* item = Util::AddComponentOnce<RaidBossSelectListItemController>(row);
    item->SetRaidBossInfo((*list)[static_cast<size_t>(idx)]);
    if (engine::GameObject* clickable = Child(row, "list"))
        if (auto* button = clickable->GetComponent<engine::Button>()) {
            // The row object may have served another boss before; without this its old listener
            // would stay and one click would report two indices.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, idx] {
                if (m_OnClick) m_OnClick(idx);
            });
        }
}
