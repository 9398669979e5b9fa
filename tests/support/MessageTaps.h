#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/UITap.h"

class UICommonMessageWindow;

// Taps on the buttons of a message box's top window, as a player answers it; without a box named,
// the shared one of the UI root.
namespace message_taps {

// The button at `path` below the top window's layout ("dummy/btn_ok/btn_00/btn").
::testing::AssertionResult TapButton(UITap& tap, const std::string& path,
                                     UICommonMessageWindow* box = nullptr);

inline ::testing::AssertionResult TapOK(UITap& tap, UICommonMessageWindow* box = nullptr) {
    return TapButton(tap, "dummy/btn_ok/btn_00/btn", box);
}
inline ::testing::AssertionResult TapYes(UITap& tap, UICommonMessageWindow* box = nullptr) {
    return TapButton(tap, "dummy/btn_noyes/btn_01/btn", box);
}
inline ::testing::AssertionResult TapNo(UITap& tap, UICommonMessageWindow* box = nullptr) {
    return TapButton(tap, "dummy/btn_noyes/btn_00/btn", box);
}
// The n-th (0 to 2) of three choices.
inline ::testing::AssertionResult TapABC(UITap& tap, int index, UICommonMessageWindow* box = nullptr) {
    return TapButton(tap, "dummy/btn_abc/btn_0" + std::to_string(index) + "/btn", box);
}

}  // namespace message_taps
