#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "QuestWorld.h"
#include "data/PlayerDataManager.h"
#include "engine/core/GameObject.h"
#include "quest/result/QuestUIResultMain.h"
#include "quest/result/QuestUIResult_Achieve.h"
#include "quest/result/QuestUIResult_Feed.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/result/QuestUIResult_Item.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace bench {

// Logged in, the quest started and cleared after twelve random battles and a treasure.
struct ResultWorld : QuestWorld {
    ResultWorld(int width = 540, int height = 960) : QuestWorld(true, width, height) {
        before = PlayerDataManager::Instance()->DuplicatePlayerInfo();
        for (int i = 0; i < 12; ++i) QuestTemporaryPlayerInfo::AddRandomBattleCount();
        const auto& rewards = QuestDataManager::Instance()->GetQuestTreasureRewardMasterInfoList();
        if (rewards && !rewards->empty())
            QuestTemporaryPlayerInfo::AddResultRewardInfo(rewards->front().get());
        QuestTemporaryPlayerInfo::SetQuestClear(true);
        // Off the boot screen, which would go on to the title some seconds in, taking the screens.
        app->Scenes().LoadScene("Empty");
        app->Step();
        if (!UIController::GetUICanvas())
            engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
    }
    // Real time for downloads, frames going on.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
        StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    }
    QuestUIResultMain* Result() {
        QuestUIResultMain* result = QuestUIResultMain::Create(UIController::GetUICanvas()->transform());
        result->Init(*before);
        return result;
    }

    std::shared_ptr<PlayerInfo> before;
};

// Feeds and skips the staging until the result shows the screen `reached` asks for.
inline void FeedThrough(ResultWorld& world, QuestUIResultMain& result, const std::function<bool()>& reached) {
    if (!world.StepUntil([&] {
            if (QuestUIResult_FeedSelect* select = result.FeedSelect()) {
                const std::string s = select->StateName();
                if (s == "SelectFeed" || s == "ThrowFeed" || s == "ShowManure") select->OnClick_Decide();
            }
            return reached();
        }))
        std::abort();
}

}  // namespace bench
