#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace feature_error {

// Shows `text` in the common message window with an OK button; the OK closes the window and
// then runs `onClosed`. Without a message window `onClosed` runs at once, so a flow never waits
// on a dialog that cannot appear.
void ShowText(const std::string& text, std::function<void()> onClosed = nullptr);
// The same with the text of a text table key.
void Show(std::string_view key, std::function<void()> onClosed = nullptr);

}  // namespace feature_error
