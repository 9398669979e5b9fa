#pragma once

#include <string>

// Placeholder sounds for the download tree as WAV files (16-bit mono PCM), which the audio backend
// plays like any other: short tones for the sound effects, a few seconds of music for each piece.
// Each number gives its own pitch and tune; the same number always gives the same bytes.
namespace placeholder {

// A short tone of one to three notes, about a quarter of a second.
std::string ToneWav(int index);
// A little tune of `seconds` over a bass line, its key and tempo chosen by `index`.
std::string MusicWav(int index, float seconds);

}  // namespace placeholder
