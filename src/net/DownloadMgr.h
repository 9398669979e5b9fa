#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class DownloadObj;

// Brings files onto the device before play: paths below the download area's "/res/" are fetched
// through four parallel slots into the file cache, skipping what the cache holds at its listed
// version and retrying a failed file up to five times. A file that fails every try ends the
// download with an error dialog that leads back to the title. Lives on the object "DownloadMgr"
// of the scene that made it.
class DownloadMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(DownloadMgr)
public:
    static constexpr int c_downloadNum = 4;
    static constexpr int c_retryNumMax = 5;

    static DownloadMgr* GetInstance() { return s_Inst.Get(); }

    // The static calls make the manager when there is none.
    static void AddList(const std::vector<std::string>& urls);
    // The same with the platform folder "android/" before each path.
    static void AddList_Asb(const std::vector<std::string>& urls);
    // Queues a path unless it is listed already, its file is cached at its listed version or it
    // could leave the download area.
    void AddLoad(const std::string& url);

    // Nothing listed, or every listed path done.
    static bool isEnd();
    // 0 before the slots exist; 1 with nothing listed; else the share of the listed files done.
    static float GetProgress();
    // Paths started so far, and paths listed.
    static int GetDoneNum();
    static int GetAllNum();

    // NetworkMgr::GetDLURLTop() + "/res/" + path.
    static std::string CreateURL(const std::string& path);

    DownloadObj* GetSlot(int index) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static DownloadMgr* Instance();
    void Fail(const DownloadObj& slot);

    static inline engine::Ref<DownloadMgr> s_Inst;

    std::optional<std::vector<std::string>> m_URLList;
    std::vector<engine::Ref<DownloadObj>> m_ObjArray;
    std::vector<int> m_RetryCnt;
    int m_Idx = 0;
    int m_DownloadNum = c_downloadNum;
    int m_LoadedNum = 0;
    int m_RetryNumMax = c_retryNumMax;
    bool m_Failed = false;
};
