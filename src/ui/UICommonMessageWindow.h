#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class UIPopupWindowStacker;
class UISetupObject;

// The common message box: one OK button, a no/yes pair or three choices, in three heights and two
// background colours. A window is never lower than its text: a text that needs more lines than the
// asked height shows gets the next height that holds it (or more than the largest). Windows stack
// on the box's own popup stacker; a click never closes a window, the caller's callback decides and
// calls Close().
class UICommonMessageWindow : public engine::Behaviour {
    ENGINE_COMPONENT(UICommonMessageWindow)
public:
    enum class Size : int { LINE2 = 0, LINE4 = 1, LINE8 = 2 };
    enum class BGMode : int { Normal = 0, Attention = 1 };
    enum class eVariant : int { OK = 0, NoYes = 1, ABC = 2 };

    static constexpr std::array<float, 3> size_height_tbl = {320.0f, 408.0f, 584.0f};
    static constexpr std::array<engine::Color, 2> bg_color_tbl = {
        engine::Color(231.0f / 255.0f, 216.0f / 255.0f, 190.0f / 255.0f, 1.0f),
        engine::Color(244.0f / 255.0f, 136.0f / 255.0f, 136.0f / 255.0f, 1.0f)};

    // What a window was opened with, for the screens and tests that look at the open windows.
    struct Window {
        std::string text;
        // The height shown: the one asked for, or a larger one when the text needs it.
        Size size = Size::LINE2;
        BGMode mode = BGMode::Normal;
        eVariant variant = eVariant::OK;
        bool isNoYes = false;
        std::string captionOk;  // empty: the template's caption
        std::string captionYes;
        std::string captionNo;
        bool answered = false;
        engine::Ref<engine::GameObject> object;  // the window copy
    };

    UICommonMessageWindow() = default;
    UICommonMessageWindow(const UICommonMessageWindow& other)
        : Behaviour(other),
          prefMessageWindow(other.prefMessageWindow),
          prefPopupStacker(other.prefPopupStacker) {}

    std::string prefMessageWindow = "Templates/UI/CommonMessageWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    FIELDS(prefMessageWindow, prefPopupStacker)

    void Open_OK(std::string text, Size size, std::function<void()> callback, std::string text_ok = "",
                 BGMode mode = BGMode::Normal);
    void Open_NoYes(std::string text, Size size, std::function<void(bool)> callback,
                    std::string text_yes = "", std::string text_no = "");
    void Open_YesNo(std::string text, Size size, std::function<void(bool)> callback,
                    std::string text_yes = "", std::string text_no = "") {
        Open_NoYes(std::move(text), size, std::move(callback), std::move(text_yes), std::move(text_no));
    }
    void Open_ABC(std::string text, Size size, std::function<void(int)> callback, std::string text_a = "",
                  std::string text_b = "", std::string text_c = "");
    // Pops the top window (its closing animation plays, then it is destroyed).
    void Close();

    static void CalcHeight(Size size, engine::RectTransform* rect);
    static void SetBGMode(BGMode mode, engine::Image* image);

    const std::vector<Window>& Windows() const { return m_Windows; }
    bool IsOpen() const { return !m_Windows.empty(); }
    UISetupObject* GetUISetup() const { return m_UISetup.Get(); }
    UIPopupWindowStacker* GetStacker() const { return m_UIPopupStacker.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UISetupObject* PushWindow(const std::string& text, Size size, eVariant variant);
    Window* FindWindow(engine::GameObject* object);

    engine::Ref<UISetupObject> m_UISetup;
    engine::Ref<UIPopupWindowStacker> m_UIPopupStacker;
    std::vector<Window> m_Windows;
};
