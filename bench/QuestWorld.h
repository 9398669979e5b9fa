/*
 * Brings the game to a running quest for the scene benchmarks. The QuestWorld constructor loads
 * the masters, logs in and waits for the server to start the quest; only then can EnterUntil load
 * the Quest scene and step frames until its controller reaches the named state. FillObjects then
 * works on the QuestMain that EnterUntil returned, topping the map up to a fixed number of
 * objects. A wait that fails aborts the process, so callers get no half-ready world.
 */
#pragma once

// The demo's first quest started on a devserver of the bench's own, by a logged-in player with the
// demo masters; EnterUntil loads the Quest scene and runs it to a state of its controller.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "BenchData.h"
#include "ServedWorld.h"
#include "backup/LocalBackup.h"
#include "data/CommonTransactionManager.h"
#include "engine/core/ObjectQueries.h"
#include "frame/GlobalMgr.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "support/QuestTalks.h"

namespace bench {

constexpr int kQuest = 1001;

// Symbols around the party until the map holds `objects` objects.
inline void FillObjects(QuestMain& main, int objects) {
    QuestObjectGenerator* gen = main.MainInfo().questObj;
    const QuestVector2Int at = gen->Player()->Mover().Position();
    int n = static_cast<int>(gen->All().size());
    // n starts from the objects already on the map, so a map that holds enough gets none, while i
    // numbers only the added ones.
    for (int i = 0; n < objects; ++i, ++n) {
        QuestObjectEntity* e = QuestObjectEntity::Create("Extra" + std::to_string(i), gen->transform());
        // Fills rows of seven cells starting three left of and three below the party's
        // coordinates: i = 9 gives x - 1 and y - 2.
        e->Mover().Init(1, nullptr, at.x - 3 + i % 7, at.y - 3 + i / 7);
        e->Mover().UpdateTransform(1.0f);
        gen->CreateSymbolSprite(*e, 1, 0);
        gen->Other().push_back(e);
    }
}

struct QuestWorld : ServedWorld {
    QuestWorld(bool fixedDt, int width, int height,
               engine::Graphics::eBackend backend = engine::Graphics::eBackend::Offscreen)
        : ServedWorld(fixedDt, width, height, backend) {
        // A scene with nothing to build, which BM_QuestSceneLoad switches to between rounds so
        // that the Quest scene is entered afresh.
        app->Scenes().Register("Empty", nullptr);
        app->Start("Boot");
        using Set = bool (*)(std::string_view);
        for (auto [name, set] : {std::pair<const char*, Set>{"Monster", SetMastMonsterInfo},
                                 {"Quest", SetMastQuestInfo},
                                 {"Area", SetMastAreaInfo},
                                 {"Battle", SetMastBattleInfo},
                                 {"Item", SetMastItemInfo},
                                 {"Player", SetMastPlayerInfo}})
            set(ReadFile(DevDataPath(std::string("master/") + name + ".json")));
        LocalBackup::Init();
        GlobalMgr::SetSkipModeFlag(false);
        LogIn();
        bool started = false;
        QuestTransactionManager::Instance().StartQuest(1, 1, kQuest, eQuestDifficulty::Normal, 0, nullptr,
                                                       [&](const StartQuestResponse&) { started = true; });
        // The answer arrives through a callback while frames are stepped, and it writes to the
        // local flag by reference, so the constructor has to wait here.
        if (!StepUntil([&] { return started; })) std::abort();
    }
    // Frames stepped by the last EnterUntil.
    int enterFrames = 0;

    QuestMain* EnterUntil(std::string_view state) {
        app->Scenes().LoadScene(GlobalMgr::GetSceneName(GlobalMgr::eSceneID::Quest));
        QuestMain* main = nullptr;
        // The check below increments before it tests, so the first check brings this to 0; a state
        // met at the fourth check leaves 3.
        enterFrames = -1;
        if (!StepUntil([&] {
                ++enterFrames;
                // Looked up again at each check, because the controller does not exist until the
                // scene has loaded; main stays null until then and is tested before StateName is
                // called.
                main = engine::FindObjectOfType<QuestMain>();
                AnswerQuestTalks(main);
                return main && main->StateName() == state;
            }))
            std::abort();
        return main;
    }
};

}  // namespace bench
