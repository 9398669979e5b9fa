/*
 * Registers the component types of the monster menu and its party, composition and evolution
 * screens. A static flag, raised before the calls, makes a later or nested call return at once.
 */
#include "monster/MonsterMenuComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterMainMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterPartyComponents.h"

void RegisterMonsterMenuComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    RegisterMonsterPartyComponents();
    RegisterMonsterCompositionComponents();
    RegisterMonsterEvolutionComponents();
    engine::ComponentRegistry::Register<MonsterMenuController>();
    engine::ComponentRegistry::Register<MonsterMainMenuController>();
}
