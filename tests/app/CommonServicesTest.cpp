/*
 * Checks what InstallCommonServices leaves behind: the services present after one call, what a
 * second call keeps or resets, and what outlives a scene load. Each test installs the services and
 * runs a frame before it looks at them. The fixture also registers an extra scene, so that there
 * is somewhere to go.
 */
#include <gtest/gtest.h>

#include "app/CommonServices.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"
#include "ui/BackBtnMgr.h"
#include "ui/LoadingUIMgr.h"
#include "ui/SEManager.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

class CommonServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Gives LoadScene a known name; the scene load test is the one that goes there.
        app->Scenes().Register("Next", nullptr);
    }
};

TEST_F(CommonServicesTest, MakesTheRunLongServicesFromTheirTemplates) {
    InstallCommonServices();
    Frames(1);

    engine::GameObject* canvas = UIController::GetUICanvas();
    // ASSERT, not EXPECT, because the lines below dereference the canvas and would crash on null.
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetName(), "UIBase");
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_TRUE(scaler);
    // Exact comparison is fine here, as a float holds 1080 and 1920 without rounding.
    EXPECT_EQ(scaler->referenceResolution.x, 1080.0f);
    EXPECT_EQ(scaler->referenceResolution.y, 1920.0f);
    ASSERT_TRUE(UIController::GetUICamera());
    EXPECT_TRUE(UIController::GetUICamera()->GetComponent<engine::Camera>());
    // Compares the component pointers, so a canvas tied to some other camera fails even though a
    // camera is set.
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->worldCamera.Get(),
              UIController::GetUICamera()->GetComponent<engine::Camera>());
    ASSERT_TRUE(UIController::GetMsgWinObject());
    EXPECT_TRUE(UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>());
    // The message window must be a direct child of the canvas, not merely somewhere below it.
    EXPECT_EQ(UIController::GetMsgWinObject()->transform()->parent(), canvas->transform());

    EXPECT_TRUE(UIFactory::Exists());
    EXPECT_TRUE(LoadingUIMgr::Instance());
    EXPECT_TRUE(SoundManager::Exists());
    EXPECT_TRUE(SEManager::Exists());
    EXPECT_TRUE(SEManager::Instance()->IsInitialized());
    EXPECT_TRUE(engine::EventSystem::current());
    ASSERT_TRUE(BackBtnMgr::Current());
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
}

TEST_F(CommonServicesTest, SecondCallKeepsOneOfEachAndStartsAFreshBackKeyStack) {
    InstallCommonServices();
    Frames(1);
    UIController* controller = UIController::GetInstance();
    UIFactory* factory = UIFactory::Instance();
    // Puts the back key manager into a state the second call has to undo. Without these two lines
    // the checks at the end could pass even if nothing was reset.
    BackBtnMgr::Push([] {});
    BackBtnMgr::SetKeyEnable(false);

    InstallCommonServices();
    Frames(1);
    // Equal pointers show that the first instance was kept, and the counts below catch a duplicate
    // made beside it.
    EXPECT_EQ(UIController::GetInstance(), controller);
    EXPECT_EQ(UIFactory::Instance(), factory);
    EXPECT_EQ(engine::FindObjectsOfType<UIController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<UIFactory>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LoadingUIMgr>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<SEManager>().size(), 1u);
    // The back key manager is the exception to keeping state: the pushed entry is gone and the
    // keys work again.
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 0u);
    EXPECT_TRUE(BackBtnMgr::Current()->IsKeyEnable());
}

TEST_F(CommonServicesTest, ServicesSurviveASceneLoadWhileSceneWindowsGo) {
    InstallCommonServices();
    Frames(1);
    // Placed under the same canvas as the message window, so the test shows that the load removes
    // a scene's own window and spares the common one.
    engine::Ref<engine::GameObject> window(
        engine::GameObject::Create("SceneWindow", UIController::GetUICanvas()->transform()));
    // Held as Ref, which turns false once its object is destroyed. A raw pointer would stay
    // non-null and prove nothing.
    engine::Ref<UIController> controller(UIController::GetInstance());
    engine::Ref<UIFactory> factory(UIFactory::Instance());
    engine::Ref<LoadingUIMgr> loading(LoadingUIMgr::Instance());
    engine::Ref<SoundManager> sound(SoundManager::Instance());
    engine::Ref<SEManager> se(SEManager::Instance());

    app->Scenes().LoadScene("Next");
    // The load is not judged until two frames have run, which lets the change of scene and the
    // removal of old objects finish.
    Frames(2);
    EXPECT_FALSE(window);
    EXPECT_TRUE(controller);
    EXPECT_TRUE(factory);
    EXPECT_TRUE(loading);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(se);
    EXPECT_TRUE(UIController::GetMsgWinObject());
    EXPECT_TRUE(UIController::GetUICamera());
}

}  // namespace
