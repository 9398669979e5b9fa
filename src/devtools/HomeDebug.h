#pragma once

#include <functional>
#include <string>

#include "devtools/DebugGUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class MonsterEvolvePlayer;
class MonsterDescriptionModelViewController;

// The home scene's debug overlay: changes player data on the device and the game server, forces
// the composition result text and jumps between scenes.
class HomeDebug : public DebugGUI {
    ENGINE_COMPONENT_NOCOPY(HomeDebug)
public:
    static constexpr int kEntryCount = 14;
    // The band starts of the item ids "Add Item NutsAll" grants, and how many of each band.
    static constexpr int kItemBands[] = {300000, 400000, 500000, 600000};
    static constexpr int kItemBandWidth = 100000;
    static constexpr int kItemsPerBand = 99;
    static constexpr int kItemGrant = 10;
    static constexpr const char* kMoviePath = "/appli/qz3/tutorial_0907_encode_ios.mp4";
    // What "Evo Open" replays: player monster kEvoMonsterID evolving by kEvoEvolutionID, shown with
    // the model kEvoModelName.
    static constexpr int kEvoMonsterID = 30;
    static constexpr int kEvoEvolutionID = 1005;
    static constexpr const char* kEvoModelName = "wo_ch0006";

    std::string modelViewTemplate = "Templates/Model/MonsterDescriptionModelView";
    std::string evolutionPlayerTemplate = "Templates/Monster/EvolvePlayer";
    std::function<void(bool)> requestAllScreen;
    engine::Ref<engine::Transform> EvolutionTransform;
    engine::Ref<engine::Transform> HomeMainTransform;
    engine::Ref<MonsterEvolvePlayer> evolutionPlayer;
    engine::Ref<MonsterDescriptionModelViewController> descriptionModelController;
    engine::Ref<engine::GameObject> m_TopTransform;
    engine::Ref<engine::GameObject> m_BottomTransform;

    // The evolution preview of the "Evo Open" and "Evo Close" entries.
    void EvoOpen();
    void EvoClose();

    // The address of the developers' movie server; empty: "Movie Test" only logs that it has none.
    static void SetMovieServer(std::string base) { s_MovieServer = std::move(base); }

    // Adds kItemGrant of the first kItemsPerBand items of each band to the live player record.
    static void AddItemNutsAll();
    static void RecoverBP();

protected:
    void Awake() override;

private:
    static inline std::string s_MovieServer;
};
