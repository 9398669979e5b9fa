/*
 * Shows a warning text across the screen and moves on to the title scene by timeout or tap. Start
 * builds the text object under the UI canvas and resets the timer; Update then advances the timer
 * frame by frame and requests the scene change a single time, with m_Changed as the latch.
 */
#include "title/BootScene.h"

#include "device/QZ3AppsFlyer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "title/StartupMarks.h"
#include "ui/UIController.h"

void BootScene::Start() {
    m_Cntf = 0.0f;
    engine::GameObject* canvas = UIController::GetUICanvas();
    engine::GameObject* go = engine::GameObject::Create("WarnText", canvas ? canvas->transform() : nullptr);
    auto rect = std::make_unique<engine::RectTransform>();
    rect->sizeDelta = {static_cast<float>(engine::Screen::width()),
                       static_cast<float>(engine::Screen::height())};
    // The RectTransform has to be in place before scale and position are set, since those calls
    // act on whichever transform the object holds.
    go->ReplaceTransform(std::move(rect));
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* text = go->AddComponent<engine::Text>();
    text->alignment = engine::eTextAnchor::MiddleCenter;
    text->fontSize = fontSize;
    text->supportRichText = true;
    text->text = TextManager::GetText("BootWarning");
    m_Text = text;
    QZ3AppsFlyer::Initialize();
}

void BootScene::Update() {
    if (m_Changed) return;
    // A tap before forceWaitSec is dropped, not remembered: with the default 0.5, a press at 0.3
    // does nothing and the player has to press again.
    if (m_Cntf >= forceWaitSec && engine::Input::GetMouseButtonDown(0)) {
        m_Changed = true;
        startup_marks::Print("boot-tap");
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Title, false);
        return;
    }
    // The timer must pass waitSec, not just reach it; with 4.0, the frame that brings it to 4.01
    // still ends here and the next one changes the scene.
    if (m_Cntf <= waitSec) {
        m_Cntf += GlobalMgr::GetDeltaTime();
    } else {
        m_Changed = true;
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Title, false);
    }
}
