/*
 * Steps a number while a button is held. PointerDown makes the first step and restarts the timer,
 * then Update repeats it until PointerUp, multiplying the interval by 0.85 each time.
 */
#include "ui/UICount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UICount::Start() {
    btn = gameObject()->GetComponent<engine::Button>();
}

void UICount::Init(float cnt, float start, float end, float min, bool loop) {
    Count = cnt;
    loopflg = loop;
    Setup(start, end, min);
}

void UICount::Overwrite(float start, float end, float min) {
    Setup(start, end, min);
}

void UICount::Setup(float start, float end, float min) {
    start_cnt = start;
    end_cnt = end;
    min_cnt = min;
    // From 1 to 501 with min 1 the step is 1 and the limit 5; from 99 to 1 both are -1.
    cntadd = end - start < 1.0f ? -min : min;
    cntaddmax = (end - start) / 100.0f;
    // The limit lies on the step's own side and is at least one step, whichever way the counter
    // runs, so a plus counter speeds up as a minus counter does.
    if (cntadd > 0.0f) {
        if (cntaddmax < cntadd) cntaddmax = cntadd;
    } else {
        if (cntaddmax > cntadd) cntaddmax = cntadd;
    }
}

void UICount::CountCalc() {
    Count += cntadd;
    // Passing the end wraps to the start when looping and otherwise stops at the end.
    if ((cntadd > 0.0f && Count > end_cnt) || (cntadd <= 0.0f && Count < end_cnt))
        Count = loopflg ? start_cnt : end_cnt;
}

void UICount::OnPointerDown(engine::PointerEventData&) {
    PointerDown();
}

void UICount::OnPointerUp(engine::PointerEventData&) {
    PointerUp();
}

void UICount::PointerDown() {
    if (engine::Button* b = btn.Get(); b && !b->IsInteractable()) return;
    CountCalc();
    cntintr = cntintr_start;
    counttim = 0;
    Pressed = true;
}

void UICount::Update() {
    if (!Pressed) return;
    counttim += engine::Time::unscaledDeltaTime();
    if (counttim <= cntintr) return;
    counttim = 0;
    CountCalc();
    cntintr *= cntintr_next;
    // From 0.5 the interval first falls below 0.01 at the 25th repeat. The step then doubles per
    // repeat: 1, 2, 4, then 5 if that is the limit.
    if (cntintr < cntintr_min) {
        cntintr = cntintr_min;
        cntadd *= 2.0f;
        if ((cntadd > 0.0f && cntadd >= cntaddmax) || (cntadd < 0.0f && cntadd <= cntaddmax))
            cntadd = cntaddmax;
    }
    onLongPress.Invoke();
}
