#pragma once

// Start-up measurement marks: with `--startup-marks` the client prints "mark <name>" lines on
// stdout at the moments a start-up bench times (first frame drawn, the boot screen taking a tap,
// the title's first frame, the title taking input).
namespace startup_marks {

void SetEnabled(bool on);
bool IsEnabled();
// Prints "mark <name>" and flushes, when enabled.
void Print(const char* name);

}  // namespace startup_marks
