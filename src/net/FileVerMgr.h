#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"

class WebAct;

// The version of every downloadable file, by its name without folder and extension. The list is
// fetched from the game server once per list version and kept in the temporary cache folder as
// "AsbVer_<version>". The downloader and the file loader start nothing until a list has been read.
// Lives on the object "FileVerMgr" for the whole run.
class FileVerMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FileVerMgr)
public:
    enum class eState : int { Init = 0, GetAsbVer = 1, Load = 2, End = 3, None = -1 };

    // The values a list may hold. Integers of any size read as int64_t, the other numbers as double.
    struct Value;
    using List = std::vector<Value>;
    using Table = std::unordered_map<std::string, Value>;
    struct Value {
        std::variant<std::int64_t, double, std::string, bool, std::shared_ptr<List>, std::shared_ptr<Table>>
            v;
    };

    static constexpr const char* FILE_NAME = "AsbVer";
    static constexpr const char* c_path = "Game/Version/GetAsbVer.php";

    static FileVerMgr* GetInstance() { return s_Inst.Get(); }

    // Starts reading list `ver`: from the cache file when it is there, else from the server. The
    // table read before stays in use until the new one is ready.
    static void Initialize(int ver);
    void Init(int ver);

    // A list has been read (and stays so).
    static bool isReady();
    // The listed version of the file whose name without extension is `fileName`; -1 before a list
    // has been read and for a name the list lacks or holds as anything but a 32-bit integer.
    static int GetVersion(const std::string& fileName);
    // GetVersion of the last path segment of `url`, without its extension.
    static int GetVersionFromURL(const std::string& url);

    // The cache file of list `ver`.
    std::string GetLocalPath(int ver) const;
    static std::string GetCacheFileName(int ver);

    // The members of a JSON object text, nested objects as tables and arrays as lists of their
    // scalars; null members are left out. None when the text is not well-formed JSON.
    static std::shared_ptr<Table> JsonToHash(std::string_view json);
    // The reply as the cache keeps it: ASCII, one '?' per other character.
    static std::string ToAscii(std::string_view text);

    eState GetState() const { return m_State; }
    int GetVer() const { return m_Ver; }

    // Test support: no instance, nothing destroyed yet.
    static void ResetForTesting();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static FileVerMgr* Create();
    static bool WarnIfDestroyed();
    void SendRequest();
    void OnRequestEnd(WebAct* act, int ver);
    void LoadList();
    void Fail(const std::string& text);

    static inline engine::Ref<FileVerMgr> s_Inst;
    static inline bool s_Destroied = false;

    std::shared_ptr<const Table> m_Info;
    int m_Ver = -1;
    eState m_State = eState::None;
    bool m_Init = false;
    // The reply just received for m_Ver, read from memory so a failed cache write loses nothing.
    std::string m_Received;
    bool m_HasReceived = false;
    // The cache file of m_Ver was found damaged once and fetched again.
    bool m_Refetched = false;
};
