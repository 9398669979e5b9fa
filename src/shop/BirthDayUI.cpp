/*
 * Runs a form that asks for a year and month of birth through a date picker. Build makes the form
 * and sets m_State to 0, and Update drives it from there: 0 waits and opens the picker, 1 follows
 * it until it ends, 2 lets the buttons work, 3 closes and 4 is finished. Confirming a month later
 * than the current one leads to 5, where the form is gone and an error window brings it back
 * through Build. The outcome is left in m_Year, m_Month, m_BtnIndex and m_IsClosed.
 */
#include "shop/BirthDayUI.h"

#include "device/AndroidDatePicker.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

// A null root or an unknown path gives null, which the callers have to allow for.
engine::Text* FindText(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Button* FindButton(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// Puts the year first so that plain comparison orders the months: 1999 and 12 give 199912, below
// 200001 for the next January.
int YearMonth(int year, int month) {
    return year * 100 + month;
}

}  // namespace

void BirthDayUI::Start() {
    Build();
}

void BirthDayUI::OnDestroy() {
    // The flag pairs the Push with one Pop. Closing through Update has already popped, and a
    // second Pop could remove a handler that belongs to something else.
    if (m_BackPushed) BackBtnMgr::Pop();
    m_BackPushed = false;
}

void BirthDayUI::Build() {
    ui_bg = engine::Template::Instantiate(bg, transform());
    ui_instance = engine::Template::Instantiate(ui, transform());
    engine::GameObject* window = ui_instance.Get();
    m_MsgView = window ? window->GetComponent<BirthDayView>() : nullptr;
    if (BirthDayView* view = m_MsgView.Get()) {
        view_parts::Write(view->titleText, Text(AllText::CommonBirthdayInputDialogTitle));
        view_parts::Write(view->messageText, Text(AllText::CommonBirthdayInputDialogMessage));
        view_parts::Write(view->yesText, Text(AllText::CommonYes));
        view_parts::Write(view->noText, Text(AllText::CommonNo));
        UIUtil::SetButtonClickListener(view->yesButton.Get(), engine::IfAlive(this, &BirthDayUI::OnYes));
        UIUtil::SetButtonClickListener(view->noButton.Get(), engine::IfAlive(this, &BirthDayUI::OnNo));
    }
    for (auto [path, key] :
         {std::pair{"Text_03", AllText::CommonAD}, std::pair{"Text_04", AllText::CommonYear},
          std::pair{"Text_05", AllText::CommonMonth}})
        if (engine::Text* t = FindText(window, path)) t->text = Text(key);
    m_YearText = FindText(window, "InputField/Text");
    m_YearPlaceholder = FindText(window, "InputField/Placeholder");
    m_MonthText = FindText(window, "InputField2/Text");
    m_MonthPlaceholder = FindText(window, "InputField2/Placeholder");
    // A touch on a field opens the date dialog again; the fields only show text.
    UIUtil::SetButtonClickListener(FindButton(window, "InputField"),
                                   engine::IfAlive(this, [](BirthDayUI& s) { s.OnField(true); }));
    UIUtil::SetButtonClickListener(FindButton(window, "InputField2"),
                                   engine::IfAlive(this, [](BirthDayUI& s) { s.OnField(false); }));
    // The year and month are not reset here, so a rebuilt form offers the values chosen before.
    view_parts::Write(m_YearPlaceholder, std::to_string(m_Year));
    view_parts::Write(m_MonthPlaceholder, std::to_string(m_Month));
    view_parts::Write(m_YearText, "");
    view_parts::Write(m_MonthText, "");
    // Build runs again after the future-month error; the flag keeps that from pushing a second
    // handler.
    if (!m_BackPushed) {
        BackBtnMgr::Push(engine::IfAlive(this, [](BirthDayUI& s) {
            if (s.m_State == 2) s.Leave();
        }));
        m_BackPushed = true;
    }
    m_State = 0;
}

void BirthDayUI::Update() {
    switch (m_State) {
        case 0:
            // Only a new form waits for two frames first; a rebuilt one opens the dialog at once.
            if (++m_MakeCount < 3) break;
            // Counting from 0, the first two updates break and the third gets here. The count is
            // not reset, so later passes through state 0 open the picker without the wait.
            InputMake();
            m_State = 1;
            break;
        case 1: {
            // Read on each update while the picker is open, so the form follows the selection
            // before it is confirmed.
            m_Year = AndroidDatePicker::GetYear();
            m_Month = AndroidDatePicker::GetMonth();
            if (!AndroidDatePicker::IsEnd()) {
                Show();
                break;
            }
            // An ending other than confirm restores the last kept values: with 1990 and 5 kept and
            // 1992 and 7 dialled, the form shows 1990 and 5 again.
            if (AndroidDatePicker::GetButtonIdx() != engine::DatePickerPlugin::kButtonConfirm) {
                m_Year = m_OldYear;
                m_Month = m_OldMonth;
            }
            m_OldYear = m_Year;
            m_OldMonth = m_Month;
            Show();
            m_State = 2;
            break;
        }
        // The yes, no and back handlers only set this state; the form's objects are destroyed
        // here, outside the click. Moving on to 4, which has no case, makes the closing run once.
        case 3:
            DestroyParts();
            m_IsClosed = true;
            if (m_BackPushed) BackBtnMgr::Pop();
            m_BackPushed = false;
            m_State = 4;
            break;
        default:
            break;
    }
}

void BirthDayUI::Show() {
    view_parts::Write(m_YearText, std::to_string(m_Year));
    view_parts::Write(m_MonthText, std::to_string(m_Month));
}

void BirthDayUI::InputMake() {
    const engine::DateTime today = GlobalMgr::GetNow();
    AndroidDatePicker::Initialize();
    AndroidDatePicker::SetTitle("生年月");
    AndroidDatePicker::SetPos(AndroidDatePicker::Pos::BOTTOM);
    // The picker starts from the form's current values, so opening it again keeps the earlier
    // choice.
    AndroidDatePicker::SetYear(m_Year);
    AndroidDatePicker::SetMonth(m_Month);
    AndroidDatePicker::SetMaxDate(today.Year(), today.Month(), today.Day());
    // m_iOSYearOffset serves as the earliest year, counted from January 1.
    AndroidDatePicker::SetMinDate(m_iOSYearOffset, 1, 1);
    AndroidDatePicker::SetDay(0);
    AndroidDatePicker::OnSpinner();
    AndroidDatePicker::Make();
    view_parts::Show(m_YearPlaceholder, false);
    view_parts::Show(m_MonthPlaceholder, false);
}

bool BirthDayUI::IsFuture(int year, int month) {
    const engine::DateTime now = GlobalMgr::GetNow();
    const int chosen = YearMonth(year, month);
    const int current = YearMonth(now.Year(), now.Month());
    Debug::Log("total : " + std::to_string(chosen) + " now : " + std::to_string(current));
    // The current month itself is accepted, as only a larger number counts as future.
    return chosen > current;
}

void BirthDayUI::OnField(bool year) {
    if (m_State != 2) return;
    view_parts::Show(year ? m_YearPlaceholder : m_MonthPlaceholder, false);
    // Goes back to 0 without Build: the form stays and only the picker opens again.
    m_State = 0;
}

void BirthDayUI::OnNo() {
    if (m_State != 2) return;
    m_BtnIndex = 0;
    m_State = 3;
}

// Closes like OnNo but leaves m_BtnIndex as it was.
void BirthDayUI::Leave() {
    m_State = 3;
}

void BirthDayUI::OnYes() {
    if (m_State != 2) return;
    Debug::Log("year : " + std::to_string(m_Year) + " month : " + std::to_string(m_Month));
    if (!IsFuture(m_Year, m_Month)) {
        m_BtnIndex = 1;
        m_State = 3;
        return;
    }
    DestroyParts();
    // Update has no case for 5, so the form rests until Build sets the state back to 0.
    m_State = 5;
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        // With no message window to wait for, the form is rebuilt at once; otherwise state 5 would
        // never end.
        Build();
        return;
    }
    win->Open_OK(Text(AllText::CommonBirthdayInputFutureError), UICommonMessageWindow::Size::LINE2,
                 engine::IfAlive(this,
                                 [](BirthDayUI& s) {
                                     // The window is looked up again at click time and not
                                     // captured, since it may have gone by then. Build runs in
                                     // either case.
                                     if (engine::GameObject* g = UIController::GetMsgWinObject())
                                         if (auto* w = g->GetComponent<UICommonMessageWindow>()) w->Close();
                                     s.Build();
                                 }),
                 "", UICommonMessageWindow::BGMode::Normal);
}

// Clearing the references after Destroy means a second call finds nothing left to destroy, and
// Build can fill them again.
void BirthDayUI::DestroyParts() {
    if (engine::GameObject* go = ui_bg.Get()) engine::Object::Destroy(go);
    if (engine::GameObject* go = ui_instance.Get()) engine::Object::Destroy(go);
    ui_bg = nullptr;
    ui_instance = nullptr;
    m_MsgView = nullptr;
}
