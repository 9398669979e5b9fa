#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while on. In a group, turning one on
// turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    FIELDS(interactable, transition, targetGraphic, colors, isOn, graphic, group)

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
};

class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = default;
    bool allowSwitchOff = false;
    FIELDS(allowSwitchOff)

    // The toggles of the group present in the scene, in hierarchy order.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
};

class Scrollbar;

// Scrolls its content inside its viewport by dragging, with elastic or clamped edges and
// inertia. Positions are normalized: 0 is the left or bottom end, 1 the right or top.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class eMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rect
    bool horizontal = true;
    bool vertical = true;
    eMovementType movementType = eMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
           scrollSensitivity, horizontalScrollbar, verticalScrollbar)

    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vector2(); }
    bool IsDragging() const { return m_Dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data, Vector2 delta) override;

    // Runs the scroll physics for `dt` seconds (LateUpdate does it each frame).
    void Step(float dt);

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's and the view's bounds in the view's space.
    void Bounds(Rect& view, Rect& contentBounds) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    bool ScreenToView(Vector2 screen, Vector2& local) const;
    void UpdateScrollbars();

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_PrevPosition;
    bool m_HavePrev = false;
};

// A handle along a track: value 0..1, handle size as a fraction of the track.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    enum class eDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    Ref<RectTransform> handleRect;
    eDirection direction = eDirection::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    UIEvent<float> onValueChanged;

    FIELDS(interactable, transition, targetGraphic, colors, handleRect, direction, value, size, numberOfSteps)

    void SetValue(float v, bool notify = true);
    void UpdateVisuals();
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    bool Vertical() const {
        return direction == eDirection::BottomToTop || direction == eDirection::TopToBottom;
    }
    bool Reversed() const {
        return direction == eDirection::RightToLeft || direction == eDirection::TopToBottom;
    }
};

// A choice among options: the caption shows the chosen one; a click opens a list made from the
// template (whose item holds a Toggle and the item text), a click on an item chooses it.
class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        FIELDS(text)
    };

    Dropdown() = default;
    Dropdown(const Dropdown&) = default;

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<RectTransform> templateRect;
    Ref<Text> itemText;
    UIEvent<int> onValueChanged;

    FIELDS(interactable, transition, targetGraphic, colors, options, captionText, templateRect, itemText)

    int value() const { return m_Value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return m_List.Get() != nullptr; }
    GameObject* List() const { return m_List.Get(); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    int m_Value = 0;
    Ref<GameObject> m_List;
};

// Editable text: focused by a click, fed with typed text (window or input script), limited in
// length and by content type; Return ends a one-line edit, as does a click elsewhere.
class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class eContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class eLineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;
    InputField(const InputField&) = default;

    std::string text;
    int characterLimit = 0;  // in UTF-16 units, as the game counts; 0: none
    eContentType contentType = eContentType::Standard;
    eLineType lineType = eLineType::SingleLine;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    FIELDS(interactable, transition, targetGraphic, colors, text, characterLimit, contentType, lineType,
           textComponent, placeholder)

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool Accepts(char32_t c) const;
    void Append(std::string_view typed);
    void ShowText();

    bool m_Focused = false;
};

}  // namespace engine
