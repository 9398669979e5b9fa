#include "quest/scene/QuestScene.h"

#include "app/CommonServices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "ui/LoadingUIMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace {

constexpr float kLoadingSec = 1.0f;
constexpr const char* kNotBuiltText = "クエストはまだ遊べません。\nホームにもどります。";

class QuestScenePlaceholder : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestScenePlaceholder)
protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        LoadingUIMgr::Open(LoadingUIMgr::eType::Simple, 0.0f);
        co_await engine::WaitForSeconds{kLoadingSec};
        LoadingUIMgr::Close(LoadingUIMgr::eType::Simple);
        DebugMgr::Log("Quest: the quest scene is not built yet");
        // Back to Home the quest is given up, as a retirement ends it, so that no later start
        // offers to resume it; whatever the answer, Home follows.
        auto toHome = [] {
            QuestTemporaryPlayerInfo::SetQuestClear(false);
            QuestTransactionManager::Instance().FinishQuest(
                [](const FinishQuestResponse&) { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false); });
        };
        engine::GameObject* go = UIController::GetMsgWinObject();
        UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
        if (!win) {
            toHome();
            co_return;
        }
        engine::Ref<UICommonMessageWindow> ref(win);
        win->Open_OK(
            kNotBuiltText, UICommonMessageWindow::Size::LINE2,
            [ref, toHome] {
                if (UICommonMessageWindow* w = ref.Get()) w->Close();
                toHome();
            },
            "OK", UICommonMessageWindow::BGMode::Normal);
    }
};

}  // namespace

void QuestScene::Build() {
    InstallCommonServices();
    engine::GameObject::Create("QuestScene")->AddComponent<QuestScenePlaceholder>();
}
