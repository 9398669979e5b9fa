#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/io/HttpClient.h"

class FileLoadObj;

// The one load queue of the current scene. A caller asks for a full address and gets a load id;
// loads of one address share the id with a reference count. One file is transferred at a time,
// in id order, from the cache when it holds the file at its listed version, else from the
// download server (and cached). Nothing starts before the file version list has been read. Every
// load is released when the scene ends. Lives on the object "FileLoadMgr", made on demand.
class FileLoadMgr : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FileLoadMgr)
public:
    enum class eType : int { Asb = 0, Texture = 1, Bgm = 2, None = 3 };

    FileLoadMgr();
    ~FileLoadMgr() override;

    static FileLoadMgr* GetInstance() { return s_Inst.Get(); }

    // Make the manager when there is none.
    static int LoadReq(const std::string& url, eType type);
    // An image load (type Texture) whose image is decoded into `tex` when it ends. A request that
    // joins a load already queued or finished for the address keeps that load's target.
    static int LoadReq_ImageIntoTexture(std::shared_ptr<engine::Texture> tex, const std::string& url);

    // The load has ended, loaded or failed.
    static bool isLoaded(int loadId);
    static bool isError(int loadId);
    // From a loaded bundle, the asset named `assetName`, or with an empty name the asset named like
    // the file (the address's last segment without extension). None after a failed load, for
    // another kind of load and for an unknown id.
    static std::shared_ptr<const engine::AssetBundle::Asset> GetAssetBundle(int loadId,
                                                                            const std::string& assetName);
    // The transfer that holds the load's bytes (images, streamed music); a null id when none.
    static engine::HttpRequestId GetWWW(int loadId);
    static void Unload(int loadId, bool force);
    // Releases every load whatever its count. Assets taken from bundles are shared, so their holders
    // keep them either way; the flag asks for nothing more.
    static void UnloadAll(bool unloadAllLoadedObjects);

    // The load behind an id, or none.
    static const FileLoadObj* GetLoadObj(int loadId);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static FileLoadMgr* Create();
    int AddLoad(const std::string& url, eType type, std::shared_ptr<engine::Texture> tex = nullptr);
    FileLoadObj* Find(int loadId) const;
    void Release(int loadId, bool force);
    void ReleaseAll();

    static inline engine::Ref<FileLoadMgr> s_Inst;

    std::vector<std::unique_ptr<FileLoadObj>> m_LoadObj;
    std::vector<int> m_LoadCount;
    int m_LoadIdx = -1;
    bool m_LoadCheck = false;
    int m_LoadObjNum = 0;
};
