#include "title/TitleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterMessageDialogCController.h"
#include "quest/runtime/QuestFader.h"
#include "title/BootScene.h"
#include "title/CharaMakeSceneController.h"
#include "title/CharaMakeWindows.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"
#include "title/TermsOfServiceController.h"
#include "title/TitleMainController.h"

void RegisterTitleComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<QuestFader>();
    engine::ComponentRegistry::Register<BootScene>();
    engine::ComponentRegistry::Register<TitleMainController>();
    engine::ComponentRegistry::Register<TermsOfServiceController>();
    engine::ComponentRegistry::Register<PlayerAvatarModel>();
    engine::ComponentRegistry::Register<PlayerViewController>();
    engine::ComponentRegistry::Register<CharaMakeView>();
    engine::ComponentRegistry::Register<CharaMakeTypeView>();
    engine::ComponentRegistry::Register<CharaMakeWindowView>();
    engine::ComponentRegistry::Register<CharaMakeController>();
    engine::ComponentRegistry::Register<CharaMakeTypeController>();
    engine::ComponentRegistry::Register<CharaMakeWindowController>();
    engine::ComponentRegistry::Register<CharaMakeSceneController>();
    engine::ComponentRegistry::Register<MonsterMessageDialogCView>();
    engine::ComponentRegistry::Register<MonsterMessageDialogCController>();
}
