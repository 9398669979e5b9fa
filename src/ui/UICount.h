#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widgets.h"

// The press-and-hold counter of a quantity button: one step per press, then repeats that come
// faster, with a step that grows toward its limit once the interval is at its shortest.
class UICount : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
    ENGINE_COMPONENT_NOCOPY(UICount)
public:
    static constexpr float cntintr_start = 0.5f;
    static constexpr float cntintr_min = 0.01f;
    static constexpr float cntintr_next = 0.85f;

    engine::UIEvent<> onLongPress;

    float Count = 0;
    bool Pressed = false;

    void Init(float cnt, float start, float end, float min, bool loop);
    void Overwrite(float start, float end, float min);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // The same without an event, for owners that drive the counter themselves.
    void PointerDown();
    void PointerUp() { Pressed = false; }

    float Step() const { return cntadd; }
    float StepLimit() const { return cntaddmax; }
    float Interval() const { return cntintr; }

protected:
    void Start() override;
    void Update() override;

private:
    void Setup(float start, float end, float min);
    void CountCalc();

    engine::Ref<engine::Button> btn;
    float start_cnt = 0, end_cnt = 0, min_cnt = 1;
    bool loopflg = false;
    float counttim = 0;
    float cntadd = 0;
    float cntaddmax = 0;
    float cntintr = cntintr_start;
};
