#pragma once

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "frame/Util.h"
#include "ui/CommonUIController.h"
#include "ui/TouchPanel.h"
#include "ui/UIFactory.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// The battle results open alike: their caption first, then a bare window B on the far root and a
// touch panel over both that asks to skip. `onWindowOpen` runs once the window has opened, or at
// once when its template is missing, so a result never waits on a window it could not make.
template <class Result>
void OpenResultWindow(Result& result, void (Result::*onWindowOpen)()) {
    engine::GameObject* caption =
        engine::Template::Instantiate(result.captionTemplate, result.nearUIRoot.Get(), false);
    result.captionController = caption ? Util::AddComponentOnce<CommonUIController>(caption) : nullptr;
    auto afterCaption = engine::IfAlive(&result, [onWindowOpen](Result& me) {
        if (engine::GameObject* win =
                engine::Template::Instantiate(me.windowTemplate, me.farUIRoot.Get(), false)) {
            me.windowController = Util::AddComponentOnce<WindowBController>(win);
            WindowBController* w = me.windowController.Get();
            w->SetTitleVisible(false);
            w->SetYesButtonVisible(false);
            w->SetNoButtonVisible(false);
            w->SetOKButtonVisible(false);
            w->SetScrollbarVisible(false);
            w->Open(engine::IfAlive(&me, onWindowOpen));
        } else {
            (me.*onWindowOpen)();
        }
        if (TouchPanel* panel = UIFactory::Instance()->MakeTouchPanel()) {
            panel->transform()->SetParent(me.nearUIRoot.Get(), false);
            me.touchPanel = panel;
            panel->onPointUp = engine::IfAlive(&me, &Result::OnSkipRequest);
        }
    });
    if (result.captionController)
        result.captionController->Open(afterCaption);
    else
        afterCaption();
}
