#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a state-driven script asks of the running game: whether a condition holds and where an
// object is. The game supplies it; without one, waits and named taps fail.
class InputScriptProbe {
public:
    virtual ~InputScriptProbe() = default;
    // `what` is "scene" or "state", `args` its words. An error names a condition the game cannot
    // answer (an unknown state machine).
    virtual Result<bool> Holds(std::string_view what, const std::vector<std::string>& args) = 0;
    // The screen point (y up) of the object `name` in play, on the screen or beyond its edge;
    // none when no such object is in play.
    virtual std::optional<Vector2> Locate(std::string_view name) = 0;
};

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
//   70 kill                      ends the process at once, nothing saved (a phone's system
//                                killing the game)
//
// State-driven commands act on what the game shows, through its probe:
//
//   70 wait scene Quest 900      from frame 70, wait until the scene Quest runs, at most 900
//                                frames; also "wait state MACHINE VALUE N", "wait shown NAME N"
//                                (in play and on the screen) and "wait gone NAME N" (out of play)
//   every 15 tap 540 960         while the wait above lasts, every 15 frames from its start:
//   every 20 tap NAME            any tap or drag; one naming an object not shown is left out
//   0 tap NAME                   the middle of the shown object NAME (or a path's end, a/b)
//   0 drag NAME NAME 8           from a shown object towards another over 8 frames, the finger
//                                kept on the screen
//
// Frames after a wait count from the frame it was met. A wait that runs out, or a named tap
// whose object is not shown, fails the script.
//
// Points are in the 1080 x 1920 layout, from the top-left corner, scaled to the screen.
class InputScript {
public:
    enum class eKind { Down, Move, Up, KeyDown, KeyUp, Type, Quit, Kill, TapAt, DragTo };
    struct Event {
        int64_t frame = 0;
        eKind kind = eKind::Down;
        Vector2 point;  // layout pixels, y down
        int32_t key = 0;
        std::string text;
        // Named taps and drags: the objects, resolved when their frame comes.
        std::string from;
        std::string to;
        int frames = 0;
        bool screen = false;  // `point` is already a screen point
        int line = 0;
    };
    struct Wait {
        int64_t frame = 0;  // from the start of its stretch
        std::string what;
        std::vector<std::string> args;
        int64_t limit = 0;
        int line = 0;
        struct Every {
            int64_t period = 1;
            std::vector<Event> events;  // frames from the beat
        };
        std::vector<Every> every;
    };

    // Parses a script; a bad line fails with its number.
    Result<> Parse(std::string_view text);
    Result<> LoadFile(const std::string& path);

    void SetProbe(InputScriptProbe* probe) { m_Probe = probe; }

    // Feeds the events of `frame` into Input; true when a quit command was reached or the
    // script failed (see Failed).
    bool Apply(int64_t frame);
    bool Finished() const;
    bool Failed() const { return !m_Error.empty(); }
    bool Killed() const { return m_Killed; }
    const std::string& Error() const { return m_Error; }
    // Every timed event of the script, stretch after stretch.
    std::vector<Event> Events() const;

    // The screen point of a layout point, for the current screen size.
    static Vector2 ToScreen(Vector2 layout);
    static int32_t KeyByName(std::string_view name);

private:
    // The events up to a wait (or the end), and the wait.
    struct Stretch {
        std::vector<Event> events;
        std::optional<Wait> wait;
    };

    void Fail(int line, const std::string& why);
    Result<bool> Holds(const Wait& w);
    std::optional<Vector2> Shown(std::string_view name);
    // Named commands become pointer events from `frame`; false when an object is not shown.
    bool Expand(const Event& e, int64_t frame, std::vector<Event>& out);
    void Feed(const Event& e, bool& quit);

    std::vector<Stretch> m_Stretches;
    size_t m_Stretch = 0;
    size_t m_Next = 0;
    int64_t m_Start = 0;
    std::optional<int64_t> m_WaitBegan;
    std::vector<Event> m_Pending;  // expanded events, absolute frames
    InputScriptProbe* m_Probe = nullptr;
    std::string m_Error;
    bool m_Killed = false;
};

}  // namespace engine
