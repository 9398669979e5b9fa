#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/CacheFolder.h"
#include "net/DownloadMgr.h"
#include "net/FileVerMgr.h"
#include "support/NetTest.h"

// The game against a devserver that serves a download tree and a file version list of the test's
// own, from a devdata folder made for the suite. Every test starts with an empty cache and tree.
class FileNetTest : public NetTest {
protected:
    static void SetUpTestSuite() {
        s_DevData =
            std::filesystem::temp_directory_path() / ("vandrel-devdata-" + std::to_string(::getpid()));
        std::filesystem::remove_all(s_DevData);
        std::filesystem::create_directories(s_DevData / "download");
        std::filesystem::create_directories(s_DevData / "files");
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }

    void SetUp() override {
        Cache().DeleteAll();
        std::filesystem::remove_all(s_DevData / "download");
        std::filesystem::create_directories(s_DevData / "download");
        std::filesystem::remove(s_DevData / "files" / "FileVersionList.json");
        NetTest::SetUp();
        m_LogStart = s_Server->Log().size();
    }

    static engine::CacheFolder Cache() { return engine::CacheFolder::Temporary(); }

    // A file of the download server, at `path` below "/res/".
    static void PutFile(const std::string& path, const std::string& bytes) {
        std::filesystem::path file = s_DevData / "download" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static void PutList(const nlohmann::json& list) {
        std::ofstream(s_DevData / "files" / "FileVersionList.json", std::ios::binary) << list.dump();
    }

    // Reads the list `ver` from the server (as the start-up check does) and waits until it is in.
    void ReadList(const nlohmann::json& list, int ver = 1) {
        PutList(list);
        FileVerMgr::Initialize(ver);
        ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    }

    // Requests the server answered for `path` (below "/appli/qz3/") since the test began.
    int Requests(const std::string& path) const {
        std::string log = s_Server->Log().substr(m_LogStart);
        std::regex line("POST /appli/qz3/" +
                        std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + " [0-9]+");
        return static_cast<int>(
            std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator()));
    }

    const UICommonMessageWindow::Window* Dialog() {
        auto* win = MessageWindow();
        return win && win->IsOpen() ? &win->Windows().back() : nullptr;
    }

    static inline std::filesystem::path s_DevData;
    size_t m_LogStart = 0;
};
