#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/DatePickerPlugin.h"

namespace engine {

class Text;

// The in-game look of the native date dialog: a window with the title, the date with up and down
// controls for year, month and day, and cancel / OK. Both dialog styles (calendar, spinners) are
// drawn as spinners. The window survives scene changes, as the phone's dialog does.
class DatePickerDialog : public DatePickerPresenter {
public:
    static constexpr const char* kTemplate = "Templates/Device/DatePicker";

    DatePickerDialog(std::string okCaption, std::string cancelCaption);
    ~DatePickerDialog() override;
    DatePickerDialog(const DatePickerDialog&) = delete;
    DatePickerDialog& operator=(const DatePickerDialog&) = delete;

    void Show(DatePickerPlugin& dialog) override;
    void Hide(DatePickerPlugin& dialog) override;

    // The window on screen, if any; and the date it shows.
    GameObject* Window() const { return m_Root.Get(); }
    DatePickerPlugin::Date Shown() const { return m_Date; }

    enum class eField { Year, Month, Day };
    // One step of a spinner: month and day turn round, then the date is kept inside the bounds.
    void Step(eField field, int delta);

private:
    void Close();
    void Refresh();

    std::string m_Ok;
    std::string m_Cancel;
    Ref<GameObject> m_Root;
    DatePickerPlugin* m_Dialog = nullptr;
    DatePickerPlugin::Date m_Date;
};

}  // namespace engine
