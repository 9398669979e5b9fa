/*
 * Parses a text script into input events and replays them into Input frame by frame. Parse cuts
 * the lines into stretches, each but the last ending at a wait, and sorts every stretch by frame.
 * Apply takes the due events of the current stretch, has Expand give them absolute frames and turn
 * object names into points, and collects them in m_Pending; Feed passes on those whose frame has
 * come. When a wait holds, Apply moves to the next stretch and counts its frames from there.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// Splits off up to maxWords words and leaves the remainder, without its leading blanks, in `rest`.
// For "50 type a  b" and two words, `rest` is "a  b", so typed text keeps its inner spacing. The
// results are views into `line` and must not outlive its text.
std::vector<std::string_view> Words(std::string_view line, size_t maxWords, std::string_view& rest) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size() && out.size() < maxWords) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Trailing blanks leave j equal to i; no empty word is added for them.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    rest = line.substr(std::min(i, line.size()));
    return out;
}

template <class T>
bool Number(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word has to be a number: "12px" stops before the end and is refused.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Returns 0 for an unknown name, which ParseCommand reports as an error. Upper-case letters are
// not accepted.
int32_t InputScript::KeyByName(std::string_view name) {
    struct Named {
        std::string_view name;
        int32_t key;
    };
    static constexpr Named kNames[] = {
        {"escape", eKeyCode::Escape},    {"back", eKeyCode::Escape},         {"return", eKeyCode::Return},
        {"enter", eKeyCode::Return},     {"backspace", eKeyCode::Backspace}, {"tab", eKeyCode::Tab},
        {"space", eKeyCode::Space},      {"delete", eKeyCode::Delete},       {"left", eKeyCode::LeftArrow},
        {"right", eKeyCode::RightArrow}, {"up", eKeyCode::UpArrow},          {"down", eKeyCode::DownArrow},
    };
    for (auto& n : kNames)
        if (n.name == name) return n.key;
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return name[0];
    return 0;
}

namespace {
bool IsNumber(std::string_view s) {
    float f = 0;
    return Number(s, f);
}

// One command's events at `frame`, appended to `out`.
Result<> ParseCommand(int64_t frame, std::string_view cmd, std::string_view rest, int lineNo,
                      std::vector<InputScript::Event>& out) {
    using eKind = InputScript::eKind;
    std::string_view tail;
    // No command takes more than five words here, so a limit of eight lets surplus words show up
    // in args.size() and fail the checks below.
    auto args = Words(rest, 8, tail);
    std::vector<float> nums;
    for (auto a : args) {
        float f = 0;
        if (!Number(a, f)) {
            // One word that is not a number empties the list, so nums holds either all the
            // arguments or none.
            nums.clear();
            break;
        }
        nums.push_back(f);
    }
    InputScript::Event e;
    e.frame = frame;
    e.line = lineNo;
    // The named forms are tested before the coordinate forms. "tap 540" is not a name, so it falls
    // through to the coordinate branch and fails there for want of a y.
    if (cmd == "tap" && args.size() == 1 && !IsNumber(args[0])) {
        e.kind = eKind::TapAt;
        e.from = std::string(args[0]);
        out.push_back(e);
    } else if (cmd == "drag" && args.size() == 3 && !IsNumber(args[0]) && !IsNumber(args[1])) {
        int steps = 0;
        if (!Number(args[2], steps) || steps < 1) return Result<>::Fail("expected NAME NAME frames");
        e.kind = eKind::DragTo;
        e.from = std::string(args[0]);
        e.to = std::string(args[1]);
        e.frames = steps;
        out.push_back(e);
    } else if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        if (nums.size() != 2 || args.size() != 2)
            return Result<>::Fail(cmd == "tap" ? "expected x y or a name" : "expected x y");
        e.point = Vector2(nums[0], nums[1]);
        if (cmd == "move")
            e.kind = eKind::Move;
        else if (cmd == "up")
            e.kind = eKind::Up;
        else
            e.kind = eKind::Down;
        out.push_back(e);
        if (cmd == "tap") {
            // The copy keeps the point, so the release lands where the press did, one frame later.
            e.kind = eKind::Up;
            e.frame = frame + 1;
            out.push_back(e);
        }
    } else if (cmd == "drag") {
        if (nums.size() != 5 || args.size() != 5 || nums[4] < 1)
            return Result<>::Fail("expected x1 y1 x2 y2 frames, or NAME NAME frames");
        // A fraction is cut off, so 2.5 gives 2 steps. The check above keeps steps at 1 or more,
        // which the division below needs.
        int steps = static_cast<int>(nums[4]);
        Vector2 a(nums[0], nums[1]), b(nums[2], nums[3]);
        e.kind = eKind::Down;
        e.point = a;
        out.push_back(e);
        // "30 drag 540 1500 540 500 10" presses at frame 30, moves at frames 31 to 40 by 100
        // layout pixels each, and lifts at frame 41.
        for (int i = 1; i <= steps; ++i) {
            e.kind = eKind::Move;
            e.frame = frame + i;
            e.point = Vector2::LerpUnclamped(a, b, static_cast<float>(i) / static_cast<float>(steps));
            out.push_back(e);
        }
        e.kind = eKind::Up;
        e.frame = frame + steps + 1;
        e.point = b;
        out.push_back(e);
    } else if (cmd == "key") {
        if (args.size() != 1) return Result<>::Fail("expected one key name");
        e.key = InputScript::KeyByName(args[0]);
        if (e.key == 0) return Result<>::Fail("unknown key " + std::string(args[0]));
        e.kind = eKind::KeyDown;
        out.push_back(e);
        e.kind = eKind::KeyUp;
        e.frame = frame + 1;
        out.push_back(e);
    } else if (cmd == "type") {
        if (rest.empty()) return Result<>::Fail("expected text");
        e.kind = eKind::Type;
        e.text = std::string(rest);
        out.push_back(e);
    } else if (cmd == "quit" || cmd == "kill") {
        e.kind = cmd == "quit" ? eKind::Quit : eKind::Kill;
        out.push_back(e);
    } else {
        return Result<>::Fail("unknown command " + std::string(cmd));
    }
    return Result<>::Ok();
}

// The sort must be stable: events of the same frame keep their script order, so a down written
// before a move is still fed first.
void SortByFrame(std::vector<InputScript::Event>& events) {
    std::stable_sort(
        events.begin(), events.end(),
        [](const InputScript::Event& a, const InputScript::Event& b) { return a.frame < b.frame; });
}
}  // namespace

// Starts the replay position and error afresh; the probe and m_Killed are left as they were. A
// wait closes the current stretch and opens an empty one, so the last stretch never has a wait.
Result<> InputScript::Parse(std::string_view text) {
    m_Stretches.assign(1, Stretch{});
    m_Stretch = 0;
    m_Next = 0;
    m_Start = 0;
    m_WaitBegan.reset();
    m_Pending.clear();
    m_Error.clear();
    int lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest;
        auto w = Words(line, 2, rest);
        if (w.empty() || w[0][0] == '#') continue;
        // A refused script leaves one empty stretch, so none of its earlier lines are replayed.
        // The message goes back in the Result only; m_Error is for failures during the replay.
        auto fail = [&](const std::string& why) {
            m_Stretches.assign(1, Stretch{});
            return Result<>::Fail("input script line " + std::to_string(lineNo) + ": " + why);
        };
        if (w[0] == "every") {
            // An empty last stretch after another one means that no event line has followed the
            // wait. Several every lines may follow the same wait, since they add no events to the
            // stretch.
            if (m_Stretches.size() < 2 || !m_Stretches.back().events.empty())
                return fail("every belongs right after a wait");
            std::optional<Wait>& wait = m_Stretches[m_Stretches.size() - 2].wait;
            int64_t period = 0;
            if (w.size() < 2 || !Number(w[1], period) || period < 1)
                return fail("expected every frames command");
            std::string_view cmdRest;
            auto c = Words(rest, 1, cmdRest);
            if (c.empty()) return fail("expected a command after every " + std::string(w[1]));
            Wait::Every every;
            every.period = period;
            // Parsed at frame 0, so the frames count from the beat; Apply adds the current frame.
            if (Result<> r = ParseCommand(0, c[0], cmdRest, lineNo, every.events); !r) return fail(r.Error());
            for (const Event& e : every.events)
                if (e.kind == eKind::Quit || e.kind == eKind::Kill || e.kind == eKind::Type)
                    return fail("every takes taps, drags and keys");
            SortByFrame(every.events);
            wait->every.push_back(std::move(every));
            continue;
        }
        int64_t frame = 0;
        if (w.size() < 2 || !Number(w[0], frame) || frame < 0) return fail("expected a frame and a command");
        std::string_view cmd = w[1];
        if (cmd == "wait") {
            std::string_view tail;
            auto args = Words(rest, 8, tail);
            Wait wait;
            wait.frame = frame;
            wait.line = lineNo;
            // A state takes two words, the machine and the value; the others take one. "wait scene
            // Quest 900" has words = 1 and must have three arguments: the kind, one word and the
            // limit.
            const size_t words = args.empty() ? 0 : args[0] == "state" ? 2 : 1;
            if (args.empty() ||
                (args[0] != "scene" && args[0] != "shown" && args[0] != "gone" && args[0] != "state"))
                return fail("expected wait scene|shown|gone|state");
            if (args.size() != words + 2 || !tail.empty() || !Number(args.back(), wait.limit) ||
                wait.limit < 1)
                return fail("expected wait " + std::string(args[0]) +
                            (words == 2 ? " MACHINE VALUE" : " NAME") + " frames");
            wait.what = std::string(args[0]);
            for (size_t i = 1; i <= words; ++i) wait.args.emplace_back(args[i]);
            m_Stretches.back().wait = std::move(wait);
            m_Stretches.emplace_back();
            continue;
        }
        if (Result<> r = ParseCommand(frame, cmd, rest, lineNo, m_Stretches.back().events); !r)
            return fail(r.Error());
    }
    // Lines of a stretch may be written in any frame order. Apply stops at the first event that is
    // not due, so it relies on this sort.
    for (Stretch& s : m_Stretches) SortByFrame(s.events);
    return Result<>::Ok();
}

Result<> InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<>::Fail("cannot read input script " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

// Flips y as well as scaling. On a 540 x 960 screen, layout (540, 1700) becomes (270, 110).
Vector2 InputScript::ToScreen(Vector2 layout) {
    float sx = static_cast<float>(Screen::width()) / 1080.0f;
    float sy = static_cast<float>(Screen::height()) / 1920.0f;
    return Vector2(layout.x * sx, static_cast<float>(Screen::height()) - layout.y * sy);
}

// Frames stay relative to each stretch, so they can drop back where a new one begins. Named
// commands are not expanded, and the events of every lines are not included.
std::vector<InputScript::Event> InputScript::Events() const {
    std::vector<Event> all;
    for (const Stretch& s : m_Stretches) all.insert(all.end(), s.events.begin(), s.events.end());
    return all;
}

bool InputScript::Finished() const {
    // The release of a named tap may still be waiting here after its stretch has run out.
    if (!m_Pending.empty()) return false;
    if (m_Stretches.empty()) return true;
    return m_Stretch + 1 >= m_Stretches.size() && m_Next >= m_Stretches.back().events.size();
}

void InputScript::Fail(int line, const std::string& why) {
    // The first failure is kept; later ones do not overwrite it.
    if (m_Error.empty()) m_Error = "input script line " + std::to_string(line) + ": " + why;
}

// Gives a point only if it lies on the screen: 0 is inside, the width and height are outside.
// Without a probe nothing is shown.
std::optional<Vector2> InputScript::Shown(std::string_view name) {
    const std::optional<Vector2> p = m_Probe ? m_Probe->Locate(name) : std::nullopt;
    if (!p || p->x < 0.0f || p->y < 0.0f || p->x >= static_cast<float>(Screen::width()) ||
        p->y >= static_cast<float>(Screen::height()))
        return std::nullopt;
    return p;
}

// Needs a probe, which Apply checks first. An object in play but beyond the screen edge is neither
// shown nor gone.
Result<bool> InputScript::Holds(const Wait& w) {
    if (w.what == "shown") return Result<bool>::Ok(Shown(w.args[0]).has_value());
    if (w.what == "gone") return Result<bool>::Ok(!m_Probe->Locate(w.args[0]).has_value());
    return m_Probe->Holds(w.what, w.args);
}

// Appends events with absolute frames, starting at `frame`. When it returns false, nothing has
// been appended.
bool InputScript::Expand(const Event& e, int64_t frame, std::vector<Event>& out) {
    auto at = [&](eKind kind, int64_t f, Vector2 p) {
        Event x;
        x.kind = kind;
        x.frame = f;
        x.point = p;
        x.screen = true;
        x.line = e.line;
        out.push_back(x);
    };
    if (e.kind != eKind::TapAt && e.kind != eKind::DragTo) {
        Event x = e;
        x.frame = frame;
        out.push_back(x);
        return true;
    }
    const std::optional<Vector2> a = Shown(e.from);
    if (!a) return false;
    if (e.kind == eKind::TapAt) {
        at(eKind::Down, frame, *a);
        at(eKind::Up, frame + 1, *a);
        return true;
    }
    // The target may be off the screen, so it is located without the Shown test. The probe is set
    // here, or Shown would have failed above.
    std::optional<Vector2> b = m_Probe->Locate(e.to);
    if (!b) return false;
    // A finger stays on the glass: towards a far object, it stops at the edge.
    b = Vector2(std::clamp(b->x, 0.0f, static_cast<float>(Screen::width() - 1)),
                std::clamp(b->y, 0.0f, static_cast<float>(Screen::height() - 1)));
    at(eKind::Down, frame, *a);
    for (int i = 1; i <= e.frames; ++i)
        at(eKind::Move, frame + i,
           Vector2::LerpUnclamped(*a, *b, static_cast<float>(i) / static_cast<float>(e.frames)));
    at(eKind::Up, frame + e.frames + 1, *b);
    return true;
}

void InputScript::Feed(const Event& e, bool& quit) {
    const Vector2 p = e.screen ? e.point : ToScreen(e.point);
    switch (e.kind) {
        case eKind::Down:
            Input::PointerDown(0, p);
            break;
        case eKind::Move:
            Input::PointerMove(0, p);
            break;
        case eKind::Up:
            Input::PointerUp(0, p);
            break;
        case eKind::KeyDown:
            Input::KeyDown(e.key);
            break;
        case eKind::KeyUp:
            Input::KeyUp(e.key);
            break;
        case eKind::Type:
            Input::TypeText(e.text);
            break;
        case eKind::Quit:
            quit = true;
            break;
        case eKind::Kill:
            m_Killed = quit = true;
            break;
        // Not met in a replay: Expand has already turned these into Down, Move and Up.
        case eKind::TapAt:
        case eKind::DragTo:
            break;
    }
}

// Returns true again on each call after a failure. A failure found here returns before the feeding
// step, so the script passes nothing to Input in that frame.
bool InputScript::Apply(int64_t frame) {
    if (Failed()) return true;
    bool quit = false;
    std::vector<Event> now;
    while (m_Stretch < m_Stretches.size()) {
        const Stretch& s = m_Stretches[m_Stretch];
        // If a wait was met at frame 130, an event at 5 in the next stretch is due at frame 135.
        const int64_t rel = frame - m_Start;
        while (m_Next < s.events.size() && s.events[m_Next].frame <= rel) {
            const Event& e = s.events[m_Next++];
            if (!Expand(e, frame, now)) {
                Fail(e.line, "tap " + e.from + (e.to.empty() ? "" : " to " + e.to) + ": not shown");
                return true;
            }
        }
        // The wait is first asked once all events of its stretch are taken, even those with a
        // later frame: with an event at 80 and a wait at 70, asking begins at 80.
        if (m_Next < s.events.size() || !s.wait || rel < s.wait->frame) break;
        const Wait& w = *s.wait;
        if (!m_WaitBegan) m_WaitBegan = frame;
        std::string what = w.what;
        for (const std::string& a : w.args) what += " " + a;
        if (!m_Probe) {
            Fail(w.line, "wait " + what + ": no game to ask");
            return true;
        }
        Result<bool> holds = Holds(w);
        if (!holds) {
            Fail(w.line, "wait " + what + ": " + holds.Error());
            return true;
        }
        if (*holds) {
            Log::Info("input script line " + std::to_string(w.line) + ": wait " + what + " met at frame " +
                      std::to_string(frame));
            // The loop goes on in the same frame, so an event at frame 0 of the next stretch runs
            // at once, and several waits can be met together.
            ++m_Stretch;
            m_Next = 0;
            m_Start = frame;
            m_WaitBegan.reset();
            continue;
        }
        const int64_t elapsed = frame - *m_WaitBegan;
        // Tested after the condition, so a wait met exactly at its limit passes. With limit 900
        // and a start at frame 70, it fails at frame 970.
        if (elapsed >= w.limit) {
            Fail(w.line, "wait " + what + ": not met within " + std::to_string(w.limit) + " frames");
            return true;
        }
        for (const Wait::Every& every : w.every) {
            // A period of 15 gives beats at 0, 15, 30 and so on, the first in the frame the wait
            // begins.
            if (elapsed % every.period != 0) continue;
            std::vector<Event> beat;
            bool shown = true;
            for (const Event& e : every.events) shown = shown && Expand(e, frame + e.frame, beat);
            // What is not on the screen now is not tapped: the beat is left out.
            if (shown) now.insert(now.end(), beat.begin(), beat.end());
        }
        break;
    }
    // Older events come first and the sort keeps that order. A release left from an earlier beat
    // is therefore fed before a new press of the same frame. Events already pending still run
    // after their wait is met.
    m_Pending.insert(m_Pending.end(), now.begin(), now.end());
    SortByFrame(m_Pending);
    size_t fed = 0;
    while (fed < m_Pending.size() && m_Pending[fed].frame <= frame) Feed(m_Pending[fed++], quit);
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<std::ptrdiff_t>(fed));
    return quit;
}

}  // namespace engine
