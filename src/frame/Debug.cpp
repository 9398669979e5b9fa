/*
 * Passes messages unchanged to the engine's log, traces and warnings through separate calls; a
 * trace's context object is dropped.
 */
#include "frame/Debug.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"

bool Debug::IsEnable() {
    return build_settings::kDevelopmentBuild;
}

void Debug::Log(std::string_view message) {
    engine::Log::Trace(message);
}

void Debug::Log(std::string_view message, const engine::Object*) {
    Log(message);
}

void Debug::LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}
