/*
 * Opens message windows on a popup stacker and routes their answers back to the callers. Each
 * Open_ method goes through PushWindow, which makes the window, shows the button group of the
 * variant, fits the height to the text and appends a record to m_Windows. The Open_ method then
 * fills captions and installs a click handler that finds its record again and answers at most
 * once. m_Windows and the stacker form parallel stacks, so each opened window needs its own
 * Close(), which takes the top one off both.
 */
#include "ui/UICommonMessageWindow.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/Debug.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

namespace {

// Indexed by eVariant: OK is 0, NoYes is 1 and ABC is 2, so the order must follow the enum. The
// fourth entry has no variant and is listed so that PushWindow hides that group too.
const char* const c_Groups[] = {"dummy/btn_ok", "dummy/btn_noyes", "dummy/btn_abc", "dummy/btn_yesno"};

// A null root or a path that is not found gives null, so callers can test the result alone.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
    if (engine::GameObject* go = Child(root, path))
        if (auto* t = go->GetComponent<engine::Text>()) t->text = text;
}

// An empty text leaves the caption the template already has, where SetText would blank it.
void SetCaption(engine::GameObject* root, const std::string& path, const std::string& text) {
    if (!text.empty()) SetText(root, path, text);
}

// Layout units to pixels where `go` is drawn: the scale of its root canvas.
float DrawScale(engine::GameObject* go) {
    float scale = 1.0f;
    // The walk does not stop at the first canvas: an outer one overwrites the scale of a nested
    // one, and without a canvas it stays 1.
    for (engine::GameObject* p = go; p; p = p->GetParent())
        if (auto* canvas = p->GetComponent<engine::Canvas>()) scale = canvas->scaleFactor();
    return scale;
}

// The height the message text needs beyond what its rect gives, in layout units; 0 when every
// line shows. Measured as drawn, so a long text that wraps counts all its lines.
float MissingTextHeight(engine::GameObject* layout) {
    engine::GameObject* go = Child(layout, "dummy/Text_02");
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    // With nothing to measure the answer is 0, which leaves the window at the height asked for.
    if (!text || !rect || text->text.empty()) return 0.0f;
    const float scale = DrawScale(go);
    const engine::Rect r = rect->rect();
    // Half a pixel of slack, as the text's own truncation allows.
    return std::max(0.0f, text->PreferredHeight(r.width, scale) - r.height - 0.5f / scale);
}

}  // namespace

// Component types are registered before the stacker template is instantiated, so that the template
// can name them. Without that template a bare stacker is built in code and given its background
// path by hand.
void UICommonMessageWindow::Awake() {
    RegisterUIComponents();
    engine::GameObject* stacker = engine::Template::Instantiate(prefPopupStacker, transform());
    if (!stacker) {
        stacker = engine::GameObject::Create("PopupStacker", transform());
        stacker->AddComponent<UIPopupWindowStacker>()->prefBG = "Templates/UI/PopupBG";
    }
    m_UIPopupStacker = stacker->GetComponent<UIPopupWindowStacker>();
}

void UICommonMessageWindow::LateUpdate() {
    // A shown message stays over the panels made after it (loading overlays, screens opened in
    // the meantime); another shown message box keeps its place above it.
    engine::Transform* parent = transform()->parent();
    // Nothing moves while no window is open, so an idle box leaves the sibling order alone.
    if (!IsOpen() || !parent) return;
    // Looks only at the siblings after this one. A loading panel there sends the box to the end;
    // if all of them are open message boxes, the loop ends without a move. Without that exception
    // two open boxes would pass each other every frame.
    for (int i = transform()->GetSiblingIndex() + 1; i < parent->childCount(); ++i) {
        auto* other = parent->GetChild(i)->gameObject()->GetComponent<UICommonMessageWindow>();
        if (!other || !other->IsOpen()) {
            transform()->SetAsLastSibling();
            return;
        }
    }
}

// Appends a record even when no window could be made. The callers write to m_Windows.back() before
// or without testing the returned pointer, and rely on that record being theirs.
UISetupObject* UICommonMessageWindow::PushWindow(const std::string& text, Size size, eVariant variant) {
    // A shown message goes over every screen on its canvas, those made after the box included.
    transform()->SetAsLastSibling();
    UIPopupWindowStacker* stacker = m_UIPopupStacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefMessageWindow) : nullptr;
    UISetupObject* setup = window ? window->GetComponent<UISetupObject>() : nullptr;
    m_UISetup = setup;
    Window record;
    record.text = text;
    record.size = size;
    record.variant = variant;
    record.isNoYes = variant == eVariant::NoYes;
    record.object = window;
    m_Windows.push_back(record);
    if (!setup) {
        Debug::LogWarning("UICommonMessageWindow: no message window template at " + prefMessageWindow);
        return nullptr;
    }
    engine::GameObject* layout = setup->UIObject();
    const char* shown = c_Groups[static_cast<int>(variant)];
    // Comparing pointers is enough here, because shown was taken from this same array.
    for (const char* group : c_Groups)
        if (engine::GameObject* go = Child(layout, group)) go->SetActive(group == shown);
    // The text has to be in place before the height is chosen, since MissingTextHeight measures
    // what the Text component holds.
    SetText(layout, "dummy/Text_02", text);
    if (auto* rect = layout ? dynamic_cast<engine::RectTransform*>(layout->transform()) : nullptr) {
        // The window follows its text: the asked height, or the next that shows every line;
        // past the largest it grows to the text.
        CalcHeight(size, rect);
        // Suppose the text rect stretches with the window and LINE2 (320) is 100 units short:
        // LINE4 (408) is still 12 short, so the loop goes on to LINE8 (584) and stops there.
        while (size != Size::LINE8 && MissingTextHeight(layout) > 0.0f) {
            size = static_cast<Size>(static_cast<int>(size) + 1);
            CalcHeight(size, rect);
        }
        // Adds 0 unless LINE8 was too low as well; a text that is still 50 units short makes the
        // window 634 high.
        rect->sizeDelta.y += MissingTextHeight(layout);
        m_Windows.back().size = size;
    }
    return setup;
}

void UICommonMessageWindow::Open_OK(std::string text, Size size, std::function<void()> callback,
                                    std::string text_ok, BGMode mode) {
    // The back key goes off for as long as the OK window waits. The button's handler turns it on
    // again, or Close() does if the button was never pressed.
    BackBtnMgr::SetKeyEnable(false);
    UISetupObject* setup = PushWindow(text, size, eVariant::OK);
    m_Windows.back().mode = mode;
    m_Windows.back().captionOk = text_ok;
    if (!setup) return;
    engine::GameObject* layout = setup->UIObject();
    if (engine::GameObject* base = Child(layout, "dummy/base_normal"))
        SetBGMode(mode, base->GetComponent<engine::Image>());
    SetCaption(layout, "dummy/btn_ok/btn_00/btn/Text_btn", text_ok);
    // The handler keeps a reference to the window object and not a pointer to the record, because
    // m_Windows can move its records when another window is pushed.
    engine::Ref<engine::GameObject> window = m_Windows.back().object;
    setup->SetOnClick_Button(
        engine::IfAlive(this, [window, callback](UICommonMessageWindow& s, const std::string&) {
            Window* w = s.FindWindow(window.Get());
            if (!w || w->answered) return;
            BackBtnMgr::SetKeyEnable(true);
            // Set before the callback runs, because the callback may call Close(), which removes
            // the record and leaves w dangling. Nothing may touch w after the callback.
            w->answered = true;
            if (callback) callback();
        }));
}

// Button clicks and the back key share one handler, so whichever comes first gives the answer and
// the other finds the record answered.
void UICommonMessageWindow::Open_NoYes(std::string text, Size size, std::function<void(bool)> callback,
                                       std::string text_yes, std::string text_no) {
    UISetupObject* setup = PushWindow(text, size, eVariant::NoYes);
    m_Windows.back().captionYes = text_yes;
    m_Windows.back().captionNo = text_no;
    if (!setup) return;
    engine::GameObject* layout = setup->UIObject();
    // The caller's captions go onto the pair that is shown (and onto the unused group as well).
    SetCaption(layout, "dummy/btn_noyes/btn_01/btn/Text_btn", text_yes);
    SetCaption(layout, "dummy/btn_noyes/btn_00/btn/Text_btn", text_no);
    SetCaption(layout, "dummy/btn_yesno/btn_01/btn/Text_btn", text_yes);
    SetCaption(layout, "dummy/btn_yesno/btn_00/btn/Text_btn", text_no);
    engine::Ref<engine::GameObject> window = m_Windows.back().object;
    auto click =
        engine::IfAlive(this, [window, callback](UICommonMessageWindow& s, const std::string& value) {
            Window* w = s.FindWindow(window.Get());
            if (!w || w->answered) return;
            // Takes off the back key entry pushed at the end of this method. The answered check
            // above keeps a second click from popping an entry that belongs to someone else.
            BackBtnMgr::Pop();
            w->answered = true;
            if (!callback) return;
            // A value other than yes or no still marks the window answered, but the callback is
            // not called.
            if (value == "yes")
                callback(true);
            else if (value == "no")
                callback(false);
        });
    setup->SetOnClick_Button(click);
    BackBtnMgr::Push([click] {
        SoundManager::PlaySE("COMMON_CANCEL", false);
        click("no");
    });
}

// Leaves the back key alone, unlike the other two kinds of window. The button values a, b and c
// reach the callback as 0, 1 and 2.
void UICommonMessageWindow::Open_ABC(std::string text, Size size, std::function<void(int)> callback,
                                     std::string text_a, std::string text_b, std::string text_c) {
    UISetupObject* setup = PushWindow(text, size, eVariant::ABC);
    if (!setup) return;
    engine::GameObject* layout = setup->UIObject();
    SetCaption(layout, "dummy/btn_abc/btn_00/btn/Text_btn", text_a);
    SetCaption(layout, "dummy/btn_abc/btn_01/btn/Text_btn", text_b);
    SetCaption(layout, "dummy/btn_abc/btn_02/btn/Text_btn", text_c);
    engine::Ref<engine::GameObject> window = m_Windows.back().object;
    setup->SetOnClick_Button(
        engine::IfAlive(this, [window, callback](UICommonMessageWindow& s, const std::string& value) {
            Window* w = s.FindWindow(window.Get());
            if (!w || w->answered) return;
            w->answered = true;
            if (!callback) return;
            if (value == "a")
                callback(0);
            else if (value == "b")
                callback(1);
            else if (value == "c")
                callback(2);
        }));
}

void UICommonMessageWindow::Close() {
    Debug::Log("window close");
    if (!m_Windows.empty()) {
        // An OK window closed before its button was pressed would leave the back key off.
        if (m_Windows.back().variant == eVariant::OK && !m_Windows.back().answered)
            BackBtnMgr::SetKeyEnable(true);
        // Once the record is gone, FindWindow returns null for this window, so a click during its
        // closing animation is ignored.
        m_Windows.pop_back();
    }
    if (UIPopupWindowStacker* stacker = m_UIPopupStacker.Get()) stacker->Pop();
    engine::GameObject* top = m_Windows.empty() ? nullptr : m_Windows.back().object.Get();
    // The window below becomes the current one again; after the last window there is none.
    m_UISetup = top ? top->GetComponent<UISetupObject>() : nullptr;
}

void UICommonMessageWindow::CalcHeight(Size size, engine::RectTransform* rect) {
    if (!rect) return;
    // The enum value is the table index and is not range-checked, so a new Size needs a new height
    // in the table.
    rect->sizeDelta.y = size_height_tbl[static_cast<size_t>(size)];
}

void UICommonMessageWindow::SetBGMode(BGMode mode, engine::Image* image) {
    if (!image) return;
    image->color = bg_color_tbl[static_cast<size_t>(mode)];
}

// The returned pointer holds only until m_Windows changes.
UICommonMessageWindow::Window* UICommonMessageWindow::FindWindow(engine::GameObject* object) {
    // Records whose window could not be made hold a null object too, so a null search would match
    // one of them.
    if (!object) return nullptr;
    for (Window& w : m_Windows)
        if (w.object.Get() == object) return &w;
    return nullptr;
}
