#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shop/BirthDayView.h"
#include "ui/UIBehaviour.h"

// The birthday input form: year and month are picked with the device's date dialog, which opens
// by itself and again on a touch of either field; Yes accepts a date that is not in the future,
// No or the back key cancel.
class BirthDayUI : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(BirthDayUI)
public:
    std::string ui = "Templates/Payment/BirthDayWindow";
    std::string bg = "Templates/Payment/BirthDayBG";

    bool IsClosed() const { return m_IsClosed; }
    bool IsOK() const { return m_BtnIndex != 0; }
    int GetYear() const { return m_Year; }
    int GetMonth() const { return m_Month; }
    int State() const { return m_State; }
    engine::GameObject* Window() const { return ui_instance.Get(); }
    BirthDayView* View() const { return m_MsgView.Get(); }

    // True when year and month lie after the current month.
    static bool IsFuture(int year, int month);

    void OnYes();
    void OnNo();
    void OnField(bool year);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void InputMake();
    void Show();
    void DestroyParts();
    void Leave();

    engine::Ref<engine::GameObject> ui_instance;
    engine::Ref<engine::GameObject> ui_bg;
    engine::Ref<BirthDayView> m_MsgView;
    engine::Ref<engine::Text> m_YearPlaceholder, m_MonthPlaceholder;
    engine::Ref<engine::Text> m_YearText, m_MonthText;
    int m_State = 0;
    int m_Year = 1970, m_Month = 6;
    int m_OldYear = 1970, m_OldMonth = 6;
    int m_BtnIndex = 0;
    bool m_IsClosed = false;
    bool m_BackPushed = false;
    static constexpr int m_iOSYearOffset = 1910;
    int m_MakeCount = 0;
};
