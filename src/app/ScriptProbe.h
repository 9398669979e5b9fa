#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

// What an input script's waits and named taps ask of the game: the running scene, objects in
// play by name (or by the end of their path, "Window/ok"; a template's copy by the template's
// name), and the quest's state machines ("quest": the quest scene's state, "event": its event
// executor's mode, "feed": the result's feeding selection, whose "Request" waits for the finish).
class ScriptProbe : public engine::InputScriptProbe {
public:
    engine::Result<bool> Holds(std::string_view what, const std::vector<std::string>& args) override;
    std::optional<engine::Vector2> Locate(std::string_view name) override;

    // The state a machine is in now; empty when it does not run. Unknown machines fail.
    static engine::Result<std::string> StateOf(std::string_view machine);
};
