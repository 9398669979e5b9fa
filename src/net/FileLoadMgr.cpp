/*
 * Keeps requested loads in numbered slots and works through them one at a time. AddLoad joins a
 * request to the slot with the same address or fills a free one; Update picks the lowest waiting
 * slot, starts it and then calls Exec on it until it ends. A load id is the slot's index in
 * m_LoadObj, and m_LoadCount uses the same index, so both vectors must grow and clear together.
 * m_LoadIdx holds the slot in transfer, or -1.
 */
#include "net/FileLoadMgr.h"

#include "engine/core/GameObject.h"
#include "net/FileCacheMgr.h"
#include "net/FileLoadObj.h"
#include "net/FileVerMgr.h"

// Defined here because the header only declares FileLoadObj, and destroying the vector of
// unique_ptr needs the full type.
FileLoadMgr::FileLoadMgr() = default;
FileLoadMgr::~FileLoadMgr() = default;

FileLoadMgr* FileLoadMgr::Create() {
    return engine::GameObject::Create("FileLoadMgr")->AddComponent<FileLoadMgr>();
}

void FileLoadMgr::Awake() {
    if (s_Inst && s_Inst.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Inst = this;
}

void FileLoadMgr::OnDestroy() {
    // A duplicate destroyed by Awake gets here too and must leave the registered manager's loads
    // alone.
    if (s_Inst.Get() != this) return;
    ReleaseAll();
    s_Inst = nullptr;
}

int FileLoadMgr::LoadReq(const std::string& url, eType type) {
    FileLoadMgr* inst = s_Inst ? s_Inst.Get() : Create();
    return inst->AddLoad(url, type);
}

int FileLoadMgr::LoadReq_ImageIntoTexture(std::shared_ptr<engine::Texture> tex, const std::string& url) {
    FileLoadMgr* inst = s_Inst ? s_Inst.Get() : Create();
    return inst->AddLoad(url, eType::Texture, std::move(tex));
}

int FileLoadMgr::AddLoad(const std::string& url, eType type, std::shared_ptr<engine::Texture> tex) {
    for (size_t i = 0; i < m_LoadObj.size(); ++i) {
        if (m_LoadObj[i] && m_LoadObj[i]->GetUrl() == url) {
            // The first request decides the type; a joining one just adds to the count.
            ++m_LoadCount[i];
            return static_cast<int>(i);
        }
    }
    auto obj = std::make_unique<FileLoadObj>();
    obj->SetType(type);
    obj->SetTexture(std::move(tex));
    // SetUrl must come before Refuse: it sets the state to Wait, which would undo the End that
    // Refuse sets and queue the load after all. A refused load still takes a slot, so its caller
    // gets an id that reads as ended with an error.
    obj->SetUrl(url);
    // A name that could leave the download area or the cache folder goes nowhere.
    if (!FileCacheMgr::GetRelativePath(url)) obj->Refuse("refused address");

    // The lowest empty slot is reused: with 0, 1 and 2 in use and 1 released, the next new address
    // gets id 1. An id must therefore not be used after its last release.
    size_t id = 0;
    while (id < m_LoadObj.size() && m_LoadObj[id]) ++id;
    if (id == m_LoadObj.size()) {
        m_LoadObj.push_back(std::move(obj));
        m_LoadCount.push_back(1);
    } else {
        m_LoadObj[id] = std::move(obj);
        m_LoadCount[id] = 1;
    }
    m_LoadObjNum = static_cast<int>(m_LoadObj.size());
    m_LoadCheck = true;
    return static_cast<int>(id);
}

void FileLoadMgr::Update() {
    if (m_LoadObjNum == 0 || !m_LoadCheck || !FileVerMgr::isReady()) return;
    bool worked = false;
    if (m_LoadIdx >= 0) {
        if (FileLoadObj* obj = Find(m_LoadIdx)) obj->Exec();
        FileLoadObj* obj = Find(m_LoadIdx);
        // The next load starts in a later Update. Music that starts over from the cache is back in
        // state Load here, so it keeps its turn.
        if (!obj || obj->isEnd()) m_LoadIdx = -1;
        worked = true;
    } else {
        for (size_t i = 0; i < m_LoadObj.size(); ++i) {
            if (m_LoadObj[i] && m_LoadObj[i]->GetState() == FileLoadObj::eState::Wait) {
                m_LoadIdx = static_cast<int>(i);
                m_LoadObj[i]->Load();
                worked = true;
                break;
            }
        }
    }
    // With nothing in transfer or waiting, the scan rests until AddLoad sets the flag again.
    if (!worked) m_LoadCheck = false;
}

FileLoadObj* FileLoadMgr::Find(int loadId) const {
    if (loadId < 0 || static_cast<size_t>(loadId) >= m_LoadObj.size()) return nullptr;
    return m_LoadObj[static_cast<size_t>(loadId)].get();
}

const FileLoadObj* FileLoadMgr::GetLoadObj(int loadId) {
    FileLoadMgr* inst = s_Inst.Get();
    return inst ? inst->Find(loadId) : nullptr;
}

bool FileLoadMgr::isLoaded(int loadId) {
    const FileLoadObj* obj = GetLoadObj(loadId);
    return obj && obj->isEnd();
}

bool FileLoadMgr::isError(int loadId) {
    const FileLoadObj* obj = GetLoadObj(loadId);
    return obj && obj->isError();
}

std::shared_ptr<const engine::AssetBundle::Asset> FileLoadMgr::GetAssetBundle(int loadId,
                                                                              const std::string& assetName) {
    const FileLoadObj* obj = GetLoadObj(loadId);
    if (!obj || !obj->isEnd() || obj->isError() || !obj->GetAssetBundle()) return nullptr;
    std::string name = assetName;
    if (name.empty()) {
        const std::string& url = obj->GetUrl();
        size_t slash = url.find_last_of('/');
        name = slash == std::string::npos ? url : url.substr(slash + 1);
        if (size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    }
    return obj->GetAssetBundle()->LoadAsset(name);
}

engine::HttpRequestId FileLoadMgr::GetWWW(int loadId) {
    const FileLoadObj* obj = GetLoadObj(loadId);
    return obj ? obj->GetWWW() : engine::HttpRequestId{};
}

void FileLoadMgr::Unload(int loadId, bool force) {
    if (FileLoadMgr* inst = s_Inst.Get()) inst->Release(loadId, force);
}

void FileLoadMgr::Release(int loadId, bool force) {
    FileLoadObj* obj = Find(loadId);
    if (!obj) return;
    auto id = static_cast<size_t>(loadId);
    // Two requests for one address need two unforced calls: the first takes the count from 2 to 1,
    // the second frees the load.
    if (!force && m_LoadCount[id] > 1) {
        --m_LoadCount[id];
        return;
    }
    obj->Unload();
    // The slot is emptied, not erased, so the other ids keep their meaning.
    m_LoadObj[id].reset();
    m_LoadCount[id] = 0;
    if (m_LoadIdx == loadId) m_LoadIdx = -1;
}

void FileLoadMgr::UnloadAll(bool unloadAllLoadedObjects) {
    (void)unloadAllLoadedObjects;
    if (FileLoadMgr* inst = s_Inst.Get()) inst->ReleaseAll();
}

void FileLoadMgr::ReleaseAll() {
    for (auto& obj : m_LoadObj)
        if (obj) obj->Unload();
    m_LoadObj.clear();
    m_LoadCount.clear();
    m_LoadIdx = -1;
    m_LoadObjNum = 0;
}
