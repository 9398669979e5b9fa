#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
std::vector<std::string_view> Words(std::string_view line, size_t maxWords, std::string_view& rest) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size() && out.size() < maxWords) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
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
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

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

Result<> InputScript::Parse(std::string_view text) {
    m_Events.clear();
    m_Next = 0;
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
        auto fail = [&](const std::string& why) {
            return Result<>::Fail("input script line " + std::to_string(lineNo) + ": " + why);
        };
        int64_t frame = 0;
        if (w.size() < 2 || !Number(w[0], frame) || frame < 0) return fail("expected a frame and a command");
        std::string_view cmd = w[1];
        std::string_view tail;
        auto args = Words(rest, 8, tail);
        std::vector<float> nums;
        for (auto a : args) {
            float f = 0;
            if (!Number(a, f)) {
                nums.clear();
                break;
            }
            nums.push_back(f);
        }
        Event e;
        e.frame = frame;
        if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
            if (nums.size() != 2 || args.size() != 2) return fail("expected x y");
            e.point = Vector2(nums[0], nums[1]);
            if (cmd == "move")
                e.kind = eKind::Move;
            else if (cmd == "up")
                e.kind = eKind::Up;
            else
                e.kind = eKind::Down;
            m_Events.push_back(e);
            if (cmd == "tap") {
                e.kind = eKind::Up;
                e.frame = frame + 1;
                m_Events.push_back(e);
            }
        } else if (cmd == "drag") {
            if (nums.size() != 5 || args.size() != 5 || nums[4] < 1)
                return fail("expected x1 y1 x2 y2 frames");
            int steps = static_cast<int>(nums[4]);
            Vector2 a(nums[0], nums[1]), b(nums[2], nums[3]);
            e.kind = eKind::Down;
            e.point = a;
            m_Events.push_back(e);
            for (int i = 1; i <= steps; ++i) {
                e.kind = eKind::Move;
                e.frame = frame + i;
                e.point = Vector2::LerpUnclamped(a, b, static_cast<float>(i) / static_cast<float>(steps));
                m_Events.push_back(e);
            }
            e.kind = eKind::Up;
            e.frame = frame + steps + 1;
            e.point = b;
            m_Events.push_back(e);
        } else if (cmd == "key") {
            if (args.size() != 1) return fail("expected one key name");
            e.key = KeyByName(args[0]);
            if (e.key == 0) return fail("unknown key " + std::string(args[0]));
            e.kind = eKind::KeyDown;
            m_Events.push_back(e);
            e.kind = eKind::KeyUp;
            e.frame = frame + 1;
            m_Events.push_back(e);
        } else if (cmd == "type") {
            if (rest.empty()) return fail("expected text");
            e.kind = eKind::Type;
            e.text = std::string(rest);
            m_Events.push_back(e);
        } else if (cmd == "quit") {
            e.kind = eKind::Quit;
            m_Events.push_back(e);
        } else {
            return fail("unknown command " + std::string(cmd));
        }
    }
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return Result<>::Ok();
}

Result<> InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<>::Fail("cannot read input script " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

Vector2 InputScript::ToScreen(Vector2 layout) {
    float sx = static_cast<float>(Screen::width()) / 1080.0f;
    float sy = static_cast<float>(Screen::height()) / 1920.0f;
    return Vector2(layout.x * sx, static_cast<float>(Screen::height()) - layout.y * sy);
}

bool InputScript::Apply(int64_t frame) {
    bool quit = false;
    while (m_Next < m_Events.size() && m_Events[m_Next].frame <= frame) {
        const Event& e = m_Events[m_Next++];
        switch (e.kind) {
            case eKind::Down:
                Input::PointerDown(0, ToScreen(e.point));
                break;
            case eKind::Move:
                Input::PointerMove(0, ToScreen(e.point));
                break;
            case eKind::Up:
                Input::PointerUp(0, ToScreen(e.point));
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
        }
    }
    return quit;
}

}  // namespace engine
