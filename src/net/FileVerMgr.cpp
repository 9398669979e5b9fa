/*
 * Obtains the list of file versions, keeps a copy in the cache folder and answers version lookups
 * by file name. Initialize chooses the start: state Load when the list's cache file exists, else
 * Init, from which Update sends a request and waits in GetAsbVer. OnRequestEnd stores the reply
 * and hands its text to LoadList through m_Received, and LoadList parses it with HashReader into
 * m_Info. Success ends in End and makes isReady true; failure ends in None with a warning dialog.
 * Lookups read m_Info and answer -1 when it has no usable entry.
 */
#include "net/FileVerMgr.h"

#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/CacheFolder.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/WebAct.h"
#include "net/eNetworkError.h"

namespace {

constexpr const char* c_destroyedWarning = "FileVerMgr is already Destroied.";

// Reads the tokens of a JSON text once. The outermost object is the table; a nested object or an
// array is stored under the member name last read at the level of the table that holds it.
class HashReader : public nlohmann::json::json_sax_t {
public:
    std::shared_ptr<FileVerMgr::Table> root;

    bool null() override { return true; }
    bool boolean(bool v) override { return Scalar(v); }
    bool number_integer(number_integer_t v) override { return Scalar(static_cast<std::int64_t>(v)); }
    bool number_unsigned(number_unsigned_t v) override {
        // Non-negative whole numbers arrive here, so a version 3 is stored as int64. A value above
        // that range, such as 9223372036854775808, is kept as a double, which GetVersion does not
        // accept.
        if (v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Scalar(static_cast<std::int64_t>(v));
        return Scalar(static_cast<double>(v));
    }
    bool number_float(number_float_t v, const string_t&) override { return Scalar(static_cast<double>(v)); }
    bool string(string_t& v) override { return Scalar(std::move(v)); }
    bool binary(binary_t&) override { return true; }

    bool start_object(std::size_t) override {
        // Containers outside the root table are counted, not built. For the text [{"a":1}]
        // m_Outside goes 1, 2, 1, 0 and root stays null.
        if (m_Outside > 0 || (root && m_Frames.empty())) {
            ++m_Outside;
            return true;
        }
        auto table = std::make_shared<FileVerMgr::Table>();
        if (!root) {
            root = table;
        } else if (FileVerMgr::Value* slot = Slot()) {
            // Attached before the frame is pushed, since Slot looks for the innermost table and
            // would otherwise find the new one. Entry and frame share the table, so members read
            // later appear in both.
            slot->v = table;
        }
        m_Frames.push_back(Frame{table, nullptr, {}});
        return true;
    }
    bool end_object() override {
        if (m_Outside > 0) {
            --m_Outside;
            return true;
        }
        m_Frames.pop_back();
        return true;
    }
    bool key(string_t& k) override {
        if (m_Outside == 0 && !m_Frames.empty() && m_Frames.back().table) m_Frames.back().key = std::move(k);
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_Outside > 0 || m_Frames.empty()) {
            ++m_Outside;
            return true;
        }
        auto list = std::make_shared<FileVerMgr::List>();
        if (FileVerMgr::Value* slot = Slot()) slot->v = list;
        m_Frames.push_back(Frame{nullptr, list, {}});
        return true;
    }
    bool end_array() override {
        if (m_Outside > 0) {
            --m_Outside;
            return true;
        }
        m_Frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // One open object or array, with either table or list set. The key stays after its value has
    // begun, so it still names the entry while an array inside is open.
    struct Frame {
        std::shared_ptr<FileVerMgr::Table> table;
        std::shared_ptr<FileVerMgr::List> list;
        std::string key;
    };

    // Each value is made in its place (a moved variant trips a false warning of gcc 12).
    template <class T>
    bool Scalar(T&& raw) {
        if (m_Outside > 0 || m_Frames.empty()) return true;
        FileVerMgr::Value* slot = nullptr;
        if (Frame& top = m_Frames.back(); top.list) {
            slot = &top.list->emplace_back();
        } else {
            slot = Slot();
        }
        if (slot) slot->v.template emplace<std::decay_t<T>>(std::forward<T>(raw));
        return true;
    }
    // The entry under the current member name of the innermost table.
    FileVerMgr::Value* Slot() {
        // Lists are passed over, so in {"a":[1,{"b":2}]} the inner object goes to the root's entry
        // "a" and takes the place of the list there. The list's own frame still holds it, so later
        // elements have a valid target.
        for (auto it = m_Frames.rbegin(); it != m_Frames.rend(); ++it)
            if (it->table) return &(*it->table)[it->key];
        return nullptr;
    }

    std::vector<Frame> m_Frames;
    int m_Outside = 0;  // depth inside values that belong to no table (a top level that is not an object)
};

}  // namespace

void FileVerMgr::Awake() {
    if (s_Inst && s_Inst.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Inst = this;
    s_Destroied = false;
}

void FileVerMgr::OnDestroy() {
    if (s_Inst.Get() != this) return;
    s_Inst = nullptr;
    // Tells a destroyed manager from one not made yet: isReady creates the second but answers
    // false for the first.
    s_Destroied = true;
}

void FileVerMgr::ResetForTesting() {
    s_Inst = nullptr;
    s_Destroied = false;
}

FileVerMgr* FileVerMgr::Create() {
    engine::GameObject* go = engine::GameObject::Create("FileVerMgr");
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<FileVerMgr>();
}

bool FileVerMgr::WarnIfDestroyed() {
    if (s_Inst || !s_Destroied) return false;
    Debug::LogWarning(c_destroyedWarning);
    return true;
}

void FileVerMgr::Initialize(int ver) {
    // The warning does not stop the call: a new manager is made even after the old one was
    // destroyed.
    WarnIfDestroyed();
    FileVerMgr* inst = s_Inst ? s_Inst.Get() : Create();
    inst->Init(ver);
}

void FileVerMgr::Init(int ver) {
    // m_Info and m_Init keep their values, so lookups answer from the previous list, if there is
    // one, until the new one has been read.
    m_Ver = ver;
    m_HasReceived = false;
    m_Received.clear();
    m_Refetched = false;
    m_State = engine::CacheFolder::Temporary().Exists(GetCacheFileName(ver)) ? eState::Load : eState::Init;
}

bool FileVerMgr::isReady() {
    if (WarnIfDestroyed()) return false;
    FileVerMgr* inst = s_Inst ? s_Inst.Get() : Create();
    return inst->m_Init;
}

int FileVerMgr::GetVersion(const std::string& fileName) {
    FileVerMgr* inst = s_Inst.Get();
    if (!inst) {
        WarnIfDestroyed();
        return -1;
    }
    if (!inst->m_Info) return -1;
    auto it = inst->m_Info->find(fileName);
    if (it == inst->m_Info->end()) return -1;
    const auto* number = std::get_if<std::int64_t>(&it->second.v);
    // A version outside int counts as none, because the cast below would change its value.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(*number);
}

int FileVerMgr::GetVersionFromURL(const std::string& url) {
    if (WarnIfDestroyed()) return -1;
    // The list is keyed by bare file name: "android/Monster/bd_ad0001.asb" is looked up as
    // "bd_ad0001", so files of one name in different folders share a version.
    size_t slash = url.find_last_of('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    if (size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return GetVersion(name);
}

std::string FileVerMgr::GetCacheFileName(int ver) {
    return std::string(FILE_NAME) + "_" + std::to_string(ver);
}

std::string FileVerMgr::GetLocalPath(int ver) const {
    return engine::CacheFolder::Temporary().PathOf(GetCacheFileName(ver)).string();
}

std::string FileVerMgr::ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One mark for the whole UTF-8 sequence of a character; a stray byte counts alone.
        size_t length = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        size_t n = 1;
        // Stops at the first byte that does not continue the character, so a cut-off sequence
        // swallows no plain text: the bytes E3 41 give "?A".
        while (n < length && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out += '?';
        i += n;
    }
    return out;
}

std::shared_ptr<FileVerMgr::Table> FileVerMgr::JsonToHash(std::string_view json) {
    HashReader reader;
    bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    if (!ok) return nullptr;
    // JSON without an object at its top gives an empty table, not null. LoadList then counts it as
    // read, and lookups answer -1.
    return reader.root ? reader.root : std::make_shared<Table>();
}

void FileVerMgr::Update() {
    switch (m_State) {
        case eState::Init:
            SendRequest();
            m_State = eState::GetAsbVer;
            break;
        case eState::Load:
            LoadList();
            break;
        case eState::GetAsbVer:
        case eState::End:
        case eState::None:
            break;
    }
}

void FileVerMgr::SendRequest() {
    WebAct* act = WebAct::Create();
    act->SetURL(c_path);
    act->AddField("pid", 2);
    act->AddField("Request", engine::Format("{0}", engine::Random::value()));
    engine::Ref<FileVerMgr> self(this);
    engine::Ref<WebAct> actRef(act);
    // Copied because m_Ver may change before the reply comes. The two references are tested in the
    // callback because either object may be gone by then.
    const int ver = m_Ver;
    act->StartAccess([self, actRef, ver] {
        WebAct* a = actRef.Get();
        if (!a) return;
        if (FileVerMgr* mgr = self.Get()) {
            mgr->OnRequestEnd(a, ver);
        } else {
            a->Dispose();
        }
    });
}

void FileVerMgr::OnRequestEnd(WebAct* act, int ver) {
    // A reply to a version asked for before the latest Initialize only fills its own cache file.
    const bool current = ver == m_Ver && m_State == eState::GetAsbVer;
    if (act->IsError()) {
        Debug::Log("Get AsbVer :Error");
        const int code = static_cast<int>(act->GetError());
        act->Dispose();
        if (current) Fail(engine::Format(TextManager::GetText(AllText::NetError_Default), code));
        return;
    }
    std::string text = ToAscii(act->GetText());
    act->Dispose();
    engine::Result<> saved = engine::CacheFolder::Temporary().WriteText(GetCacheFileName(ver), text);
    // A failed write is only logged, since LoadList gets the text through m_Received and does not
    // need the file.
    if (!saved) {
        Debug::LogWarning("SaveAsbVer Exception");
        Debug::LogWarning(saved.Error());
    }
    if (!current) return;
    m_Received = std::move(text);
    m_HasReceived = true;
    m_State = eState::Load;
}

void FileVerMgr::LoadList() {
    const std::string name = GetCacheFileName(m_Ver);
    engine::CacheFolder cache = engine::CacheFolder::Temporary();
    std::string text;
    // Noted before m_HasReceived is cleared, because it decides below whether a new fetch is
    // tried.
    bool fromFile = !m_HasReceived;
    engine::Result<std::string> read = engine::Result<std::string>::Ok({});
    if (m_HasReceived) {
        text = std::move(m_Received);
        m_Received.clear();
        m_HasReceived = false;
    } else {
        read = cache.ReadText(name);
        if (read) text = std::move(read).Value();
    }
    std::shared_ptr<Table> table = read ? JsonToHash(text) : nullptr;
    if (table) {
        m_Info = std::move(table);
        m_State = eState::End;
        m_Init = true;
        return;
    }
    Debug::LogWarning("AsbVer cache unreadable: " + (read ? name + " is not JSON" : read.Error()));
    if (fromFile && !m_Refetched) {
        // A damaged cache file is fetched again, once.
        cache.Delete(name);
        m_Refetched = true;
        m_State = eState::Init;
        return;
    }
    // A reply that is not JSON ends here without another request. If it was written to the cache,
    // the next Initialize for this version finds that file, fails to parse it, deletes it and
    // fetches the list once more.
    Fail(engine::Format(TextManager::GetText(AllText::NetError_Default),
                        static_cast<int>(eNetworkError::Response)));
}

void FileVerMgr::Fail(const std::string& text) {
    // In None, Update does nothing, so no request goes out until Initialize is called again.
    // m_Init is left alone, so a list read earlier stays in use.
    m_State = eState::None;
    WebAct::OpenWarnDialog(text, "", [] { GlobalMgr::BackToTitle(); });
}
