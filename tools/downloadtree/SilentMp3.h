#pragma once

#include <string>

// A valid MPEG-1 Layer III stream of silence (mono, 44.1 kHz, 128 kbit/s) about `seconds` long:
// frames whose side information is all zero decode to silence in any player.
std::string SilentMp3(double seconds);
