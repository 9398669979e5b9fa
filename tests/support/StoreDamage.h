#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// The ways a key-value store file may be found at the next start (the store closed meanwhile).
struct StoreDamage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

inline const StoreDamage kStoreDamages[] = {
    {"emptied", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    {"cut in half",
     [](const std::filesystem::path& f) {
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
    {"cut inside the header", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 40); }},
    {"garbage header",
     [](const std::filesystem::path& f) {
         std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
         file << std::string(100, '#');
     }},
    {"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
};
