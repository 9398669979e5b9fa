#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What quest objects need of the quest's event script, so they do not depend on the reader.

// The number of commands of a label, or none when the script has no such label. The event cursor
// hands out places; the executor fetches the command there.
class IQuestEventLabels {
public:
    virtual ~IQuestEventLabels() = default;
    virtual std::optional<std::size_t> GetLabelCommandCount(const std::string& key) const = 0;
};

// Whether a flag is set: what radar markers ask.
class IQuestFlagSource {
public:
    virtual ~IQuestFlagSource() = default;
    virtual bool GetFlag(std::string_view key) const = 0;
};

// A command of the script, by its label and its index within that label.
struct QuestEventCommandRef {
    std::string key;
    int idx = 0;
};
