/*
 * Shows a date picker window built from a template and reports the chosen date to the plugin that
 * asked for it. Show binds the window to one plugin and wires its buttons; each arrow click runs
 * through Step, which changes the working date, lets the plugin bound it and redraws the three
 * values. The OK and cancel buttons hand that date back through the plugin's Answer.
 */
#include "engine/device/DatePickerDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceWindow.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Turns a value round inside first..last.
int Wrap(int value, int first, int last) {
    // The remainder of a negative number is negative in C++, so span is added before the second
    // remainder. For months 1..12, 13 gives 1, and 0 gives (-1 + 12) % 12 = 11, hence 12.
    const int span = last - first + 1;
    return first + ((value - first) % span + span) % span;
}

template <class T>
T* ChildComponent(GameObject* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(GameObject* root, const char* path, const std::string& text) {
    if (auto* label = ChildComponent<Text>(root, path)) label->text = text;
}

}  // namespace

DatePickerDialog::DatePickerDialog(std::string okCaption, std::string cancelCaption)
    : m_Ok(std::move(okCaption)), m_Cancel(std::move(cancelCaption)) {}

DatePickerDialog::~DatePickerDialog() {
    Close();
}

void DatePickerDialog::Show(DatePickerPlugin& dialog) {
    // Drops any window still open first, so that one plugin at a time is bound; without a template
    // the dialog then stays unbound.
    Close();
    GameObject* root = OpenDeviceWindow(kTemplate);
    if (!root) {
        Log::Warning("date dialog: no window template; answer it by script");
        return;
    }
    m_Root = root;
    m_Dialog = &dialog;
    m_Date = dialog.InitialDate();

    // Where the phone puts the dialog: top, centre or bottom of the screen.
    if (auto* window = dynamic_cast<RectTransform*>(root->transform()->Find("window"))) {
        const float y = dialog.Pos() == 0 ? 1.0f : dialog.Pos() == 2 ? 0.0f : 0.5f;
        // Anchors and pivot share one value, so at 1 the window's top edge meets the parent's top,
        // and at 0 the bottoms meet.
        window->anchorMin.y = window->anchorMax.y = window->pivot.y = y;
    }
    SetText(root, "window/title", dialog.Title());
    SetText(root, "window/btn_ok/label", m_Ok);
    SetText(root, "window/btn_cancel/label", m_Cancel);

    const std::pair<const char*, eField> columns[] = {
        {"window/year", eField::Year}, {"window/month", eField::Month}, {"window/day", eField::Day}};
    for (const auto& [path, field] : columns) {
        for (int delta : {1, -1}) {
            const std::string button = std::string(path) + (delta > 0 ? "/btn_up" : "/btn_down");
            if (auto* b = ChildComponent<Button>(root, button.c_str()))
                b->onClick.AddListener([this, field = field, delta] { Step(field, delta); });
        }
    }
    if (auto* ok = ChildComponent<Button>(root, "window/btn_ok"))
        ok->onClick.AddListener([this] {
            // The click itself does not close the window; that happens through Hide, another Show
            // or the destructor.
            if (m_Dialog) m_Dialog->Answer(DatePickerPlugin::kButtonConfirm, m_Date);
        });
    if (auto* cancel = ChildComponent<Button>(root, "window/btn_cancel"))
        cancel->onClick.AddListener([this] {
            if (m_Dialog) m_Dialog->Answer(DatePickerPlugin::kButtonCancel, m_Date);
        });
    Refresh();
}

void DatePickerDialog::Hide(DatePickerPlugin& dialog) {
    // A plugin that is not the one on show cannot close another's window.
    if (m_Dialog == &dialog) Close();
}

void DatePickerDialog::Step(eField field, int delta) {
    if (!m_Dialog) return;
    DatePickerPlugin::Date d = m_Date;
    switch (field) {
        case eField::Year:
            d.year += delta;
            break;
        case eField::Month:
            d.month = Wrap(d.month + delta, 1, 12);
            break;
        case eField::Day:
            // Wraps inside the current month without carrying: a step up from 31 January gives 1
            // January.
            d.day = Wrap(d.day + delta, 1, DatePickerPlugin::DaysInMonth(d.year, d.month));
            break;
    }
    m_Date = m_Dialog->KeepInBounds(d);
    Refresh();
}

void DatePickerDialog::Refresh() {
    GameObject* root = m_Root.Get();
    if (!root) return;
    SetText(root, "window/year/value", Format("{0}", m_Date.year));
    SetText(root, "window/month/value", Format("{0}", m_Date.month));
    SetText(root, "window/day/value", Format("{0}", m_Date.day));
}

void DatePickerDialog::Close() {
    if (GameObject* root = m_Root.Get()) Object::Destroy(root);
    m_Root = nullptr;
    m_Dialog = nullptr;
}

}  // namespace engine
