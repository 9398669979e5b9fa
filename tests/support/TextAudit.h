#pragma once

#include <string>
#include <vector>

#include "engine/ui/UISystem.h"

// Records the UI draws while it lives and tells what a player could not read in the newest frame:
// a text cut off by its rect (lines left out, or wider than the rect), a line
// that starts with a character Japanese text never starts a line with, and a text that a nearby
// picture or text overlaps without framing it.
class TextAudit {
public:
    TextAudit();
    ~TextAudit();
    TextAudit(const TextAudit&) = delete;
    TextAudit& operator=(const TextAudit&) = delete;

    static const TextAudit* Current() { return s_Current; }
    // One line per fault of the newest frame drawn.
    std::vector<std::string> Faults() const;

private:
    bool HiddenByLaterPanel(const engine::UISystem::DrawnGraphic& d, const engine::Rect& glyphs) const;

    static inline const TextAudit* s_Current = nullptr;
    std::vector<engine::UISystem::DrawnGraphic> m_Record;
};
