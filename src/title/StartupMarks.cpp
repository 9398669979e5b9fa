/*
 * Prints named start-up marks to stdout, flushed at once, while a flag that starts off is on.
 */
#include "title/StartupMarks.h"

#include <cstdio>

namespace startup_marks {

namespace {
bool s_Enabled = false;
}

void SetEnabled(bool on) {
    s_Enabled = on;
}

bool IsEnabled() {
    return s_Enabled;
}

void Print(const char* name) {
    if (!s_Enabled) return;
    std::printf("mark %s\n", name);
    std::fflush(stdout);
}

}  // namespace startup_marks
