#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace engine {

// Replayed input, one command a line, run at the start of its frame (frame 1 is the first):
//
//   # a comment
//   10 tap 540 1700              press at frame 10, release at frame 11
//   20 down 100 200 / 21 move 100 400 / 22 up 100 400
//   30 drag 540 1500 540 500 10  press, move evenly over 10 frames, release on the next
//   40 key escape                press and release a key (escape, return, backspace, tab,
//                                space, delete, left, right, up, down, or one letter or digit)
//   50 type こんにちは             text typed (the rest of the line)
//   60 quit                      ends the run
//
// Points are in the 1080 x 1920 layout, from the top-left corner, scaled to the screen.
class InputScript {
public:
    enum class eKind { Down, Move, Up, KeyDown, KeyUp, Type, Quit };
    struct Event {
        int64_t frame = 0;
        eKind kind = eKind::Down;
        Vector2 point;  // layout pixels, y down
        int32_t key = 0;
        std::string text;
    };

    // Parses a script; a bad line fails with its number.
    Result<> Parse(std::string_view text);
    Result<> LoadFile(const std::string& path);

    // Feeds the events of `frame` into Input; true when a quit command was reached.
    bool Apply(int64_t frame);
    bool Finished() const { return m_Next >= m_Events.size(); }
    const std::vector<Event>& Events() const { return m_Events; }

    // The screen point of a layout point, for the current screen size.
    static Vector2 ToScreen(Vector2 layout);
    static int32_t KeyByName(std::string_view name);

private:
    std::vector<Event> m_Events;
    size_t m_Next = 0;
};

}  // namespace engine
