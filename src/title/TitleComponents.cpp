/*
 * Registers the component types of the title, character making and account screens with the
 * engine's registry, in one function that does its work on the first call only. Screens look such
 * components up on objects made from templates, as ReissuePasswordController does with
 * TakeOverDataEX7View, so call it before they are built. TermsOfServiceController keeps the same
 * order for the home window: it registers the components, then makes the template.
 */
#include "title/TitleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "monster/MonsterMessageDialogCController.h"
#include "quest/runtime/QuestFader.h"
#include "title/BootScene.h"
#include "title/ChangeMailAddressController.h"
#include "title/ChangePasswordController.h"
#include "title/ChangeSecretQuestionController.h"
#include "title/CharaMakeController.h"
#include "title/CharaMakeSceneController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowController.h"
#include "title/CharaMakeWindowView.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerView.h"
#include "title/PlayerViewController.h"
#include "title/RegisterUserAccountController.h"
#include "title/TakeOverData4View.h"
#include "title/TakeOverData5View.h"
#include "title/TakeOverData6View.h"
#include "title/TakeOverDataEX1View.h"
#include "title/TakeOverDataEX2View.h"
#include "title/TakeOverDataEX3View.h"
#include "title/TakeOverDataEX7View.h"
#include "title/TermsOfServiceController.h"
#include "title/TitleHelpMenuController.h"
#include "title/TitleMainController.h"
#include "title/TransferUserAccountController.h"

void RegisterTitleComponents() {
    // Static, so it lasts between calls; the check and the set have no lock, so the calls belong
    // on one thread.
    static bool s_Done = false;
    if (s_Done) return;
    // Set before the first registration, so a nested call returns at once instead of registering
    // twice.
    s_Done = true;
    engine::ComponentRegistry::Register<QuestFader>();
    engine::ComponentRegistry::Register<BootScene>();
    engine::ComponentRegistry::Register<TitleMainController>();
    engine::ComponentRegistry::Register<TermsOfServiceController>();
    engine::ComponentRegistry::Register<PlayerAvatarModel>();
    engine::ComponentRegistry::Register<PlayerViewController>();
    engine::ComponentRegistry::Register<PlayerView>();
    engine::ComponentRegistry::Register<CharaMakeView>();
    engine::ComponentRegistry::Register<CharaMakeTypeView>();
    engine::ComponentRegistry::Register<CharaMakeWindowView>();
    engine::ComponentRegistry::Register<CharaMakeController>();
    engine::ComponentRegistry::Register<CharaMakeTypeController>();
    engine::ComponentRegistry::Register<CharaMakeWindowController>();
    engine::ComponentRegistry::Register<CharaMakeSceneController>();
    // This view has no include under its own name above; its declaration comes in through another
    // header.
    engine::ComponentRegistry::Register<MonsterMessageDialogCView>();
    engine::ComponentRegistry::Register<MonsterMessageDialogCController>();
    engine::ComponentRegistry::Register<TitleHelpMenuController>();
    // The seven account views are components and get an entry each; the row struct that
    // TakeOverDataEX2View holds is plain data and has none.
    engine::ComponentRegistry::Register<TakeOverData4View>();
    engine::ComponentRegistry::Register<TakeOverData5View>();
    engine::ComponentRegistry::Register<TakeOverData6View>();
    engine::ComponentRegistry::Register<TakeOverDataEX1View>();
    engine::ComponentRegistry::Register<TakeOverDataEX2View>();
    engine::ComponentRegistry::Register<TakeOverDataEX3View>();
    engine::ComponentRegistry::Register<TakeOverDataEX7View>();
    // The panel is registered, but ReissuePasswordHostController is abstract, since MainInputState
    // is pure virtual, and so isn't listed.
    engine::ComponentRegistry::Register<ReissuePasswordController>();
    engine::ComponentRegistry::Register<RegisterUserAccountController>();
    engine::ComponentRegistry::Register<ChangeMailAddressController>();
    engine::ComponentRegistry::Register<ChangePasswordController>();
    engine::ComponentRegistry::Register<ChangeSecretQuestionController>();
    engine::ComponentRegistry::Register<TransferUserAccountController>();
}
