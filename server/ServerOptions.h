#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

// What the command line asks of one run.
struct ServerOptions {
    int port = 8443;  // 0: any free port
    std::filesystem::path dataDir;
    std::filesystem::path devDataDir;
    std::filesystem::path generatedDir;     // what the build generated: download/ and files/
    std::filesystem::path faultsFile;       // empty: no faults file
    std::filesystem::path versionsFile;     // empty: <devdata>/version.json
    std::filesystem::path clockFile;        // tests: seconds the server's clock runs ahead
    std::vector<std::string> faultOptions;  // each "PATH:KIND[=VALUE]"
    int minServerVer = 1;
    // The seed of the generator behind every chance the server decides; none: a fresh one.
    std::optional<unsigned> seed;
    bool help = false;

    static constexpr const char* c_usage =
        "usage: vandrel-devserver [--port N] [--data DIR] [--devdata DIR] [--faults FILE]\n"
        "                         [--fault PATH:KIND[=VALUE]]... [--min-server-ver N] [--versions FILE]\n"
        "                         [--generated DIR] [--seed N] [--clock FILE]\n";

    // Reads the arguments after the program name. On a fault, none, with the reason in error.
    static engine::Result<ServerOptions> Parse(const std::vector<std::string>& args);

    // $XDG_DATA_HOME/vandrel-devserver, else ~/.local/share/vandrel-devserver; empty when neither
    // variable is set.
    static std::filesystem::path DefaultDataDir();

    // <devdata>/<name> when the devdata folder has it, else <generated>/<name>: the build's
    // download tree and file list serve unless a devdata folder brings its own.
    std::filesystem::path DevDataFolder(const char* name) const;
};
