#pragma once

#include <string>
#include <vector>

#include "data/CommonTransactionManager.h"
#include "data/ItemIconController.h"
#include "data/PlayerDataManager.h"
#include "device/WebViewController.h"
#include "engine/core/Transform.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Selectable.h"
#include "home/HomeBannerController.h"
#include "home/HomeMainController.h"
#include "home/HomeMenuController.h"
#include "home/HomeTopController.h"
#include "home/HomeTransactionManager.h"
#include "home/LoginBonusController.h"
#include "net/TextureLoadMgr.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/select/WorldMapController.h"
#include "support/DevData.h"
#include "support/FeatureEndpoints.h"
#include "support/NetTest.h"
#include "ui/UIController.h"

// A logged-in player with the demo masters, entering the Home scene against the devserver.
class HomeSceneTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Animation, UI events and drawing come with the presentation layer.
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions options;
        options.backend = drawing ? engine::Graphics::eBackend::Offscreen : engine::Graphics::eBackend::None;
        options.audio = false;
        ASSERT_TRUE(presentation->Open(options).IsOk());
        ASSERT_TRUE(SetMastHomeInfo(ReadDevData("master/Home.json")));
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        ASSERT_TRUE(SetMastPlayerInfo(ReadDevData("master/Player.json")));
        ASSERT_TRUE(SetMastAreaInfo(ReadDevData("master/Area.json")));
        ASSERT_TRUE(Login());
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        ASSERT_TRUE(PlayerDataManager::Instance()->GetPlayerInfo());
        // The file version list, as the start-up check reads it: downloads load by it.
        ASSERT_TRUE(ReadFileVersionList());
    }

    // Pictures come from the download server in their own time: the item icons on the canvas and,
    // on the idle hub, the first banner.
    bool WaitForPictures(bool banners = false) {
        return RunUntil([banners] {
            std::vector<ItemIconController*> icons;
            UIController::GetUICanvas()->GetComponentsInChildren<ItemIconController>(icons, false);
            for (ItemIconController* icon : icons)
                if (icon->PendingLoadID() != -1) return false;
            HomeBannerController* banner = banners ? Home()->GetBannerController() : nullptr;
            if (!banner || banner->GetNum() == 0) return true;
            const int first = banner->GetLoadID(0);
            return first >= 0 && TextureLoadMgr::isLoaded(first);
        });
    }

    void EnterHome() {
        app->Scenes().LoadScene("Home");
        ASSERT_TRUE(RunUntil([] { return HomeMainController::Instance() != nullptr; }));
    }

    // From the entry through the login bonus sheets and the first news page to the idle hub.
    void PassNoticesToIdleHub() {
        ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
        LoginBonusController* bonus = Home()->GetLoginBonusController();
        ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
        bonus->OnBack();
        ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
        bonus->OnBack();
        ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
        ASSERT_TRUE(TapOn(Home()->GetNewsPage()->gameObject(), "btn_close"));
        ASSERT_TRUE(RunUntil([this] {
            return InState(Home()->State<&HomeMainController::DefaultState>()) ||
                   InState(Home()->State<&HomeMainController::WorldMapState>());
        }));
        // A world with quests none of which is cleared opens the world map by itself.
        if (InState(Home()->State<&HomeMainController::WorldMapState>())) {
            ASSERT_TRUE(RunUntil([] { return Home()->GetWorldMap() != nullptr; }));
            Home()->GetWorldMap()->OnClick("close");
        }
        ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    }

    // The top bar's menu button tapped as a player taps it: the home menu once its window is up,
    // or none.
    HomeMenuController* OpenHomeMenu() {
        if (!Taps().Tap(Home()->topController->view().menuButton.Get()) ||
            !RunUntilState<&HomeMainController::HomeMenuState>())
            return nullptr;
        HomeMenuController* menu = Home()->GetHomeMenu();
        return menu && menu->MainMenuUI() ? menu : nullptr;
    }

    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
    }

    // Normal quests of world 1, each a pair (quest id, area id), in the quest and area masters
    // (ClearAreaQuests takes them out again).
    static void AddAreaQuests(std::initializer_list<std::pair<int, int>> questAreas) {
        auto quests = std::make_shared<std::vector<std::shared_ptr<QuestMasterInfo>>>();
        auto links = std::make_shared<std::vector<std::shared_ptr<AreaQuestMasterInfo>>>();
        for (auto [questID, areaID] : questAreas) {
            auto q = std::make_shared<QuestMasterInfo>();
            q->questID = questID;
            q->questType = eQuestType::Normal;
            quests->push_back(q);
            auto link = std::make_shared<AreaQuestMasterInfo>();
            link->worldID = 1;
            link->areaID = areaID;
            link->questID = questID;
            links->push_back(link);
        }
        QuestDataManager::Instance()->SetQuestMasterInfoList(quests);
        AreaDataManager::Instance()->SetAreaQuestMasterInfoList(links);
        // Only these quests: no unlock condition of the demo quests applies to them.
        QuestDataManager::Instance()->SetQuestUnlockConditionMasterInfoList(nullptr);
        AreaDataManager::Instance()->SetAreaUnlockConditionMasterInfoList(nullptr);
        AreaDataManager::Instance()->SetWorldUnlockConditionMasterInfoList(nullptr);
    }

    static void ClearAreaQuests() {
        QuestDataManager::Instance()->SetQuestMasterInfoList(nullptr);
        AreaDataManager::Instance()->SetAreaQuestMasterInfoList(nullptr);
    }

    bool drawing = false;
    engine::Presentation* TapPresentation() override { return presentation.get(); }
    std::unique_ptr<engine::Presentation> presentation;

    static HomeMainController* Home() { return HomeMainController::Instance(); }
    bool InState(const FSM::StateFunc& s) const { return Home() && Home()->IsCurrentState(s); }
    template <void (HomeMainController::*M)(FSM::Case)>
    bool RunUntilState(double wall = 10.0) {
        return RunUntil([this] { return Home() && Home()->IsCurrentState(Home()->State<M>()); }, wall);
    }

    // A tap on the button at `path` below `root`.
    ::testing::AssertionResult Click(engine::GameObject* root, const std::string& path) {
        return TapOn(root, path);
    }
};
