// Typing a 200-character talk with inline tags: one step of the window alone (the next unit, the
// tags put back, the text element set), and a whole frame of the talk screen over the UI root,
// drawn offscreen at 540 x 960 and 1080 x 1920, while the talk types.
#include <benchmark/benchmark.h>

#include <string>

#include "OffscreenWorld.h"
#include "app/CommonServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

// 200 characters of text around five tag pairs.
std::string LongTalk() {
    std::string text;
    const std::string piece = "森の奥には<color=#c03030>古い祠</color>があると聞いた。";  // 20 characters
    while (engine::Utf8::Utf16Length(text) + 20 <= 200) text += piece;
    return text;
}

QuestEventSpeechData::Talk Talk() {
    QuestEventSpeechData::Talk t;
    t.chara = "guide";
    t.text = LongTalk();
    return t;
}

void BM_TalkTypingStep(benchmark::State& state) {
    OffscreenWorld world(540, 960);
    auto* w = GameObject::Create("Talk")->AddComponent<QuestUIEventTalkWindow>();
    w->Init(Talk());
    for (auto _ : state) {
        w->Exec(QuestUIEventTalkWindow::messageSpeed);
        if (w->IsEnd()) {
            state.PauseTiming();
            w->Init(Talk());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TalkTypingStep)->Unit(benchmark::kMicrosecond);

void BM_TalkTypingFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    InstallCommonServices();
    GameObject* canvas = UIController::GetUICanvas();
    auto* layout =
        GameObject::Create("Chara", canvas->transform())->AddComponent<QuestUIEventTalkCharaLayout>();
    auto* m =
        GameObject::Create("TalkScreen", canvas->transform())->AddComponent<QuestUIEventTalkWindowManager>();
    m->Init(canvas->transform(), layout);
    auto open = [&] {
        m->Open({Talk()});
        for (int i = 0; i < 17; ++i) {
            m->Exec();
            world.app->Step();
        }
    };
    open();
    for (auto _ : state) {
        m->Exec();
        world.app->Step();
        if (m->CurrWindow() && m->CurrWindow()->IsEnd()) {
            state.PauseTiming();
            m->Close();
            for (int i = 0; i < 17; ++i) {
                m->Exec();
                world.app->Step();
            }
            open();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TalkTypingFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
