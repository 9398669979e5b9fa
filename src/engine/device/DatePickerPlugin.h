#pragma once

#include <deque>
#include <string>
#include <vector>

namespace engine {

class DatePickerPlugin;

// Draws the date dialog and reports the user's choice with DatePickerPlugin::Answer. The game's
// screens install one; without it the dialog is answered only by a script or a test.
class DatePickerPresenter {
public:
    virtual ~DatePickerPresenter() = default;
    virtual void Show(DatePickerPlugin& dialog) = 0;
    virtual void Hide(DatePickerPlugin& /*dialog*/) {}
};

// Host stand-in of the phone's native date dialog. The caller configures it, shows it with Make
// and polls IsEnd; the answer comes from the installed presenter, from a queued script answer (on
// the frame after Make) or from a direct Answer call. Every call is recorded for tests.
class DatePickerPlugin {
public:
    static constexpr int kButtonNone = 0;     // not closed yet
    static constexpr int kButtonConfirm = 1;  // the confirming button
    static constexpr int kButtonCancel = 2;

    struct Date {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
    };
    struct ScriptedAnswer {
        int buttonIdx = kButtonConfirm;
        Date date;
    };

    DatePickerPlugin();
    ~DatePickerPlugin();
    DatePickerPlugin(const DatePickerPlugin&) = delete;
    DatePickerPlugin& operator=(const DatePickerPlugin&) = delete;

    void SetTitle(const std::string& title);
    void SetPos(int pos);
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    void SetMaxDate(int year, int month, int day);
    void SetMinDate(int year, int month, int day);
    void SetCalenderShow(bool show);
    void SetSpinnersShow(bool show);
    void ProjectStyle();
    void Make();
    bool IsEnd() const;
    int GetButtonIdx() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;

    // The dialog's settings, for a presenter to draw.
    const std::string& Title() const { return m_Title; }
    int Pos() const { return m_Pos; }
    // The date the dialog starts on: the set year, month and day, day 0 meaning the 1st, kept
    // inside the set bounds.
    Date InitialDate() const;
    bool HasMinDate() const { return m_HasMin; }
    bool HasMaxDate() const { return m_HasMax; }
    Date MinDate() const { return m_Min; }
    Date MaxDate() const { return m_Max; }
    bool CalendarShown() const { return m_Calendar; }
    bool SpinnersShown() const { return m_Spinners; }
    bool IsProjectStyle() const { return m_ProjectStyle; }
    bool IsShowing() const { return m_Showing; }
    // A date moved inside the set bounds and onto a real day, as the dialog keeps its spinners.
    Date KeepInBounds(Date d) const;
    static int DaysInMonth(int year, int month);

    // Closes the showing dialog with a button and, for the confirming one, the date picked; the
    // date is kept inside the set bounds as the dialog would. False when no dialog is showing.
    bool Answer(int buttonIdx, Date date);
    // The dialog on screen now, if any.
    static DatePickerPlugin* Showing() { return s_Showing; }

    static void SetPresenter(DatePickerPresenter* presenter) { s_Presenter = presenter; }
    static void QueueAnswer(ScriptedAnswer answer) { s_Queued.push_back(answer); }

    // Every native call in order, as "Name(args)"; objects made so far.
    static const std::vector<std::string>& Calls() { return s_Calls; }
    static int CreatedCount() { return s_Created; }
    static void ClearRecords();

private:
    static void Record(std::string call) { s_Calls.push_back(std::move(call)); }

    std::string m_Title;
    int m_Pos = 0;
    Date m_Set;
    bool m_HasMin = false;
    bool m_HasMax = false;
    Date m_Min;
    Date m_Max;
    bool m_Calendar = false;
    bool m_Spinners = false;
    bool m_ProjectStyle = false;
    bool m_Showing = false;
    bool m_Ended = false;
    int m_ButtonIdx = kButtonNone;
    Date m_Result;
    unsigned m_Generation = 0;  // which Make a queued answer belongs to

    static inline DatePickerPlugin* s_Showing = nullptr;
    static inline DatePickerPresenter* s_Presenter = nullptr;
    static inline std::deque<ScriptedAnswer> s_Queued;
    static inline std::vector<std::string> s_Calls;
    static inline int s_Created = 0;
};

}  // namespace engine
