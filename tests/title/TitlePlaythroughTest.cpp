/*
 * Plays the title from its idle step with taps, typed text and the back key, checking what each
 * step leaves behind. The long test goes from the terms through character making and the first
 * quest to Home, then launches again and expects the stored player to skip all of that. The part
 * ids picked during character making are kept and compared with the working copy, the stored
 * record and the player loaded on the second run. The two shorter tests stay around the terms
 * dialog: the page it opens and its answer to the back key. Taps wait for the step they belong to,
 * since one that comes too early is lost.
 */
#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "engine/core/ObjectQueries.h"
#include "frame/TextManager.h"
#include "home/HomeMenuNewsController.h"
#include "net/LoginMgr.h"
#include "quest/runtime/QuestMain.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "support/QuestTalks.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"
#include "title/TermsOfServiceController.h"
#include "title/TitleTestSupport.h"

namespace {

using Step = TitleMainController::eStep;
using MakeStep = CharaMakeSceneController::eStep;
using Scene = GlobalMgr::eSceneID;

using namespace title_points;

class TitlePlaythroughTest : public TitleFlowTest {
protected:
    // The index counts from zero, so TapToggle(2) picks the third entry. TogglePoint fills in both
    // coordinates.
    void TapToggle(int i) {
        float x, y;
        TogglePoint(i, x, y);
        Tap(x, y);
    }
    // Taps decide and waits for the next step.
    void Decide(MakeStep next) {
        // A fatal failure in here returns from Decide alone; the test that called it carries on
        // with its next line.
        TapAt(kDecide);
        ASSERT_TRUE(WaitStep(next));
    }
};

TEST_F(TitlePlaythroughTest, FirstRunMakesACharacterAndASecondRunGoesHome) {
    ASSERT_TRUE(WaitStep(Step::Default)) << "the title never became idle";
    Frames(2);
    EXPECT_TRUE(Golden("title"));

    // Declining the terms stores nothing and leaves the idle title.
    TapAt(kStart);
    ASSERT_TRUE(WaitStep(Step::TermsOfService));
    // The step and its controller are waited for separately, as reaching the step doesn't by
    // itself prove that the dialog exists.
    ASSERT_TRUE(RunUntil([] { return Title()->GetTermsController() != nullptr; }));
    Frames(12);
    EXPECT_TRUE(Golden("terms"));
    TapAt(kDisagree);
    ASSERT_TRUE(WaitStep(Step::Default));
    EXPECT_FALSE(LoginMgr::IsUserCreated());

    TapAt(kStart);
    ASSERT_TRUE(WaitStep(Step::TermsOfService));
    Frames(12);
    TapAt(kAgree);
    ASSERT_TRUE(WaitScene(Scene::CharaMake, 30.0)) << "the road never reached character making";
    EXPECT_TRUE(LoginMgr::IsUserCreated());
    // Through the opening fades the window shows no step's controls, and a tap there is lost.
    ASSERT_TRUE(WaitStep(MakeStep::Init));
    {
        CharaMakeWindowController* win = CharaMake()->windowController.Get();
        ASSERT_TRUE(win && win->view.Get());
        const CharaMakeWindowView& v = *win->view.Get();
        for (const auto& root : {v.genderRoot, v.partsRoot, v.nameRoot})
            EXPECT_FALSE(root.Get()->activeInHierarchy()) << root.Get()->GetName();
    }
    // Tapped on purpose while the controls are hidden. The working copy still being Male once the
    // Gender step arrives shows that this tap had no effect.
    TapAt(kFemale);
    ASSERT_TRUE(WaitStep(MakeStep::Gender));
    EXPECT_EQ(CharaMake()->GetWorkingCopy().gender, eGender::Male);
    // The avatar has to finish loading before the picture is taken, or the result would depend on
    // load timing.
    ASSERT_TRUE(RunUntil([] { return CharaMake()->playerViewController.Get()->GetModel()->IsLoaded(); }));
    Frames(2);
    EXPECT_TRUE(Golden("charamake_gender"));

    // Gender, hair style 3, hair colour 2, then the first face, skin and eye colour.
    TapAt(kFemale);
    // Choosing a gender moves on by itself, unlike the part steps, which need a tap on decide.
    ASSERT_TRUE(WaitStep(MakeStep::HairStyle));
    CharaMakeSceneController* make = CharaMake();
    // Index 2 is the third style and index 1 below is the second colour. The ids are kept, not the
    // positions, because the working copy and the stored record hold ids. Styles are looked up by
    // gender, colours are not.
    const int hairStyle = make->GetHairStylePartsData(eGender::Female, 2).inGameID;
    const int hairColor = make->GetHairColorPartsData(1).inGameID;
    TapToggle(2);
    EXPECT_EQ(make->GetWorkingCopy().hairStyle, hairStyle);
    // Each style's choice shows the head it gives.
    ASSERT_TRUE(RunUntil([&] { return make->playerViewController.Get()->GetModel()->IsLoaded(); }));
    Frames(2);
    EXPECT_TRUE(Golden("charamake_hair_style"));
    Decide(MakeStep::HairColor);
    TapToggle(1);
    EXPECT_EQ(make->GetWorkingCopy().hairColor, hairColor);
    // The preview follows the choice.
    ASSERT_TRUE(RunUntil([&] { return make->playerViewController.Get()->GetModel()->IsLoaded(); }));
    // The preview holds a colour value while the choice is an id, so the master entry for that id
    // supplies the value to compare.
    const auto* master = PlayerDataManager::Instance()->GetPlayerAvatarHairColorMasterInfo(hairColor).get();
    ASSERT_TRUE(master);
    EXPECT_EQ(make->playerViewController.Get()->GetModel()->GetLoadInfo().colHair, master->GetColor());
    Frames(2);
    EXPECT_TRUE(Golden("charamake_hair_color"));
    Decide(MakeStep::Face);
    Decide(MakeStep::SkinColor);
    Decide(MakeStep::EyeColor);
    Decide(MakeStep::Name);

    // The name field is tapped before typing, so that the text has a field to go to.
    TapAt(kNameField);
    Type("ゆうしゃ");
    TapAt(kDecide);
    ASSERT_TRUE(WaitStep(MakeStep::Confirm));
    Frames(10);
    TapAt(kConfirmYes);
    // The first quest starts; giving it up from the quest menu leads back to Home.
    ASSERT_TRUE(WaitScene(Scene::Quest, 120.0));
    QuestMain* quest = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The quest is looked up on each poll and stays null until it exists. Answering talks
            // inside the condition keeps the quest moving while the wait runs; without it a talk
            // could hold the quest before CalcPlayer.
            quest = engine::FindObjectOfType<QuestMain>();
            AnswerQuestTalks(quest);
            return quest && quest->StateName() == "CalcPlayer";
        },
        120.0));
    ASSERT_TRUE(TapOn(quest->MainInfo().questMenu->MenuButton(), "btn"));
    // Giving up takes three windows in this order: entry "1" of the quest menu, the give-up
    // question, then the quest end window. The change to Home is awaited only after the last ok.
    QuestUIMainMenu_StateMenu* menu = quest->MainInfo().questMenu->QuestMenu();
    EXPECT_TRUE(TapBound(menu->QuestMenuWindow(), "1"));
    EXPECT_TRUE(TapBound(menu->GiveUpWindow(), "ok"));
    EXPECT_TRUE(TapBound(menu->QuestEndWindow(), "ok"));
    ASSERT_TRUE(WaitScene(Scene::Home, 120.0));

    // The record on the device and on the server.
    auto stored = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "ゆうしゃ");
    EXPECT_EQ(stored->gender, eGender::Female);
    EXPECT_EQ(stored->hairStyle, hairStyle);
    EXPECT_EQ(stored->hairColor, hairColor);
    // Dressed as the preview showed, in the base one-piece (the request carries no clothes).
    EXPECT_EQ(stored->tops, PlayerDataManager::Instance()->GetBaseTopsID(eGender::Female));
    EXPECT_EQ(stored->bottoms,
              PlayerDataManager::Instance()->GetBaseAvatarPartID(eGender::Female, ePart::Lower));

    // A second launch: no terms, no character making, straight on to Home.
    Relaunch();
    // The ids and the name are plain values and stay usable after the relaunch. The object
    // pointers taken in the first run are not used past this point.
    ASSERT_TRUE(WaitStep(Step::Default));
    TapAt(kStart);
    // Latched during the wait, because a terms dialog that came and went would leave no trace once
    // Home is reached.
    bool sawTerms = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Title() is tested first because the condition keeps running while the title scene
            // gives way to Home.
            if (Title() && Title()->GetTermsController()) sawTerms = true;
            return GlobalMgr::GetCurrentSceneID() == Scene::Home;
        },
        30.0));
    EXPECT_FALSE(sawTerms);
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "ゆうしゃ");  // as the server sent it back
    EXPECT_EQ(player->hairStyle, hairStyle);
}

TEST_F(TitlePlaythroughTest, TheTermsPageOpensFramedAboveTheDialog) {
    ASSERT_TRUE(WaitStep(Step::Default));
    TapAt(kStart);
    ASSERT_TRUE(RunUntil([] { return Title()->GetTermsController() != nullptr; }));
    // Held through a Ref so that it can be tested again after frames have run, which a raw pointer
    // to a destroyed object would not allow.
    engine::Ref<TermsOfServiceController> terms(Title()->GetTermsController());
    ASSERT_TRUE(
        RunUntil([&] { return terms && terms.Get()->GetState() == TermsOfServiceController::eState::Open; }));
    EXPECT_TRUE(TapBound(terms.Get()->GetDialog(), "check"));
    Frames(5);
    ASSERT_TRUE(terms);
    // Searched for below the terms dialog's own object, so a news page opened elsewhere would not
    // be found here.
    HomeMenuNewsController* page =
        terms.Get()->gameObject()->GetComponentInChildren<HomeMenuNewsController>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->PageAddress().find("/html/Game/legal/userpolicy.php"), std::string::npos)
        << page->PageAddress();
    EXPECT_EQ(terms.Get()->Check(), TermsOfServiceController::eResult::None);  // the dialog waits
}

TEST_F(TitlePlaythroughTest, TheBackKeyDeclinesTheTermsAndThenAsksToQuit) {
    ASSERT_TRUE(WaitStep(Step::Default));
    TapAt(kStart);
    ASSERT_TRUE(RunUntil([] { return Title()->GetTermsController() != nullptr; }));
    engine::Ref<TermsOfServiceController> terms(Title()->GetTermsController());
    Back();
    ASSERT_TRUE(terms);
    // The two reads differ on purpose: GetResult has the No as soon as the key is pressed, while
    // Check holds it back, so the title doesn't move on yet.
    EXPECT_EQ(terms.Get()->GetResult(), TermsOfServiceController::eResult::No);
    EXPECT_EQ(terms.Get()->Check(), TermsOfServiceController::eResult::None);  // still closing
    ASSERT_TRUE(WaitStep(Step::Default));
    // Its handler went with it: the title's own answers now.
    Back();
    // The same key gets another answer here because the title is back in Default. This is why the
    // wait for that step comes before the second press.
    ASSERT_TRUE(WaitStep(Step::ApplicationCloseWindow));
    UICommonMessageWindow* quit = Title()->GetQuitWindow();
    ASSERT_TRUE(quit && quit->IsOpen());
    // The last window in the list is taken as the quit question, so the open check has to come
    // first.
    EXPECT_EQ(quit->Windows().back().text, TextManager::GetText("ApplicationCloseText"));
    EXPECT_EQ(quit->Windows().back().captionYes, TextManager::GetText("CommonYes"));
    EXPECT_TRUE(TapNo(quit));
    ASSERT_TRUE(WaitStep(Step::Default));
}

}  // namespace
