/*
 * Declares a button component whose se value selects one of the click sound names.
 */
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

// Plays the button's click sound, one of the three common ones.
class UIButtonSoundPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(UIButtonSoundPlayer)
public:
    enum class SEType : int { None = -1, OK = 0, Cancel = 1, Check = 2 };
    // In the order of SEType: Cancel, 1, is COMMON_CANCEL. None, -1, lies outside the array.
    static constexpr std::array<const char*, 3> se_key_name = {"COMMON_OK", "COMMON_CANCEL", "COMMON_CHECK"};

    UIButtonSoundPlayer() = default;
    UIButtonSoundPlayer(const UIButtonSoundPlayer&) = default;

    SEType se = SEType::None;

    FIELDS(se)

    void OnClick();

protected:
    void Start() override;
};
