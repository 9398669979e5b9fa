#include "title/TitleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/runtime/QuestFader.h"
#include "title/BootScene.h"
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
}
