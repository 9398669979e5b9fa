#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/scene/BattleUICommandSelect.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "home/HomeScene.h"
#include "home/HomeWindowComponents.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterPartyComponents.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/screens/QuestTalkComponents.h"
#include "quest/select/QuestSelectComponents.h"
#include "shop/ShopComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "title/TitleComponents.h"
#include "ui/ModelFactory.h"
#include "ui/UISetupObject.h"

namespace {

// What a template's build reports when the file itself is wrong: a reference that finds nothing
// of its kind, a value of the wrong kind or an asset that does not load. (A component type that
// no registered code knows is reported too, but registration is per feature, so it is not a fault
// of the file.)
bool IsFaultOfTheFile(const std::string& line) {
    for (const char* fault : {"nothing of the right kind", "value of the wrong kind", "cannot load"})
        if (line.find(fault) != std::string::npos) return true;
    return false;
}

class ContentTemplatesTest : public EngineTest {};

// Every generated template is read by the components its screens register; a path written
// relative to the wrong node leaves a widget without its text or graphic, silently but for a
// warning, so each file is loaded here and its warnings are read.
TEST_F(ContentTemplatesTest, EveryTemplateLoadsWithItsReferencesResolved) {
    RegisterUIComponents();
    RegisterModelComponents();
    RegisterTitleComponents();
    RegisterHomeComponents();
    RegisterHomeWindowComponents();
    RegisterShopComponents();
    RegisterMonsterMenuComponents();
    RegisterMonsterPartyComponents();
    RegisterMonsterCompositionComponents();
    RegisterMonsterEvolutionComponents();
    RegisterQuestSelectComponents();
    RegisterQuestTalkComponents();
    RegisterQuestResultComponents();
    BattleUICommandSelect::RegisterComponents();

    const std::filesystem::path root = engine::Resources::Root();
    std::vector<std::string> faults;
    size_t loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Templates")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        LogCapture log;
        if (engine::Template::Load(path))
            ++loaded;
        else
            faults.push_back(path + ": does not load");
        for (const std::string& line : log.Lines())
            if (IsFaultOfTheFile(line)) faults.push_back(line);
    }
    EXPECT_GT(loaded, 100u);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
