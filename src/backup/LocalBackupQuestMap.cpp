/*
 * Serialises the map objects and the event script as a flat run of values with no field tags, so
 * each reader must take values in exactly the order its writer put them. Lists are stored as a
 * count followed by their entries, and entities nest inside the generator's lists. Readers return
 * whatever they built even after the reader has failed; the caller learns of it from the reader,
 * not from the result.
 */
#include "backup/LocalBackupQuestMap.h"

#include <memory>

namespace quest_map_bk {

namespace {

// Passed with every read here. Contents older than this give defaults without consuming bytes, so
// a section is either read whole or defaulted whole, with counts of 0. A field added under the
// same number would shift everything after it in existing files.
constexpr int kVersion = 100;

// A count read from the file; a damaged one runs into the file's end, where every read fails the
// reader and the loops stop.
int ReadCount(const LocalBackupBase& file, LocalBackupReader& r, bool& error) {
    const int n = file.ReadInt(r, error, "", 0, kVersion);
    // The count is a signed number: four 0xFF bytes read as -1 and become 0, an empty list.
    return n < 0 ? 0 : n;
}

}  // namespace

// The order differs from the struct's: elemIdx and objectName go before the mover and event. With
// one byte for the flag and four for each number, the name starts 9 bytes in.
void WriteEntity(LocalBackupWriter& w, const SQuestObjectEntityBk& e) {
    w.Bool(e.active);
    w.Int(e.type);
    w.Int(e.elemIdx);
    w.String(e.objectName);
    w.Int(e.mover.movePower);
    w.Int(e.mover.x);
    w.Int(e.mover.y);
    w.Int(e.mover.dirX);
    w.Int(e.mover.dirY);
    w.String(e.event.key);
    w.String(e.event.keyNow);
    w.Int(e.event.idx);
    w.Bool(e.event.isEnd);
    w.Int(static_cast<int32_t>(e.event.keyIdx.size()));
    for (const auto& k : e.event.keyIdx) {
        w.String(k.key);
        w.Int(k.idx);
    }
}

SQuestObjectEntityBk ReadEntity(const LocalBackupBase& file, LocalBackupReader& r) {
    // The read calls require this flag, but it isn't returned; running out of bytes is recorded in
    // r.
    bool error = false;
    SQuestObjectEntityBk e;
    e.active = file.ReadBool(r, error, "", false, kVersion);
    e.type = file.ReadInt(r, error, "", 0, kVersion);
    e.elemIdx = file.ReadInt(r, error, "", 0, kVersion);
    e.objectName = file.ReadString(r, error, "", "", kVersion);
    e.mover.movePower = file.ReadInt(r, error, "", 0, kVersion);
    e.mover.x = file.ReadInt(r, error, "", 0, kVersion);
    e.mover.y = file.ReadInt(r, error, "", 0, kVersion);
    e.mover.dirX = file.ReadInt(r, error, "", 0, kVersion);
    e.mover.dirY = file.ReadInt(r, error, "", 0, kVersion);
    e.event.key = file.ReadString(r, error, "", "", kVersion);
    e.event.keyNow = file.ReadString(r, error, "", "", kVersion);
    e.event.idx = file.ReadInt(r, error, "", 0, kVersion);
    e.event.isEnd = file.ReadBool(r, error, "", false, kVersion);
    const int n = ReadCount(file, r, error);
    // Failure is tested before each entry, so the entry being read when the bytes end is still
    // added. With a count of 3 and the end inside the second, two entries result.
    for (int i = 0; i < n && !r.Failed(); ++i) {
        SQuestObjectEventBk::KeyIdxBk k;
        k.key = file.ReadString(r, error, "", "", kVersion);
        k.idx = file.ReadInt(r, error, "", 0, kVersion);
        e.event.keyIdx.push_back(std::move(k));
    }
    return e;
}

void WriteGenerator(LocalBackupWriter& w, const SQuestObjectGeneratorBk& g) {
    WriteEntity(w, g.player);
    w.Int(static_cast<int32_t>(g.other.size()));
    for (const auto& e : g.other) WriteEntity(w, e);
    w.Int(static_cast<int32_t>(g.all.size()));
    for (const auto& e : g.all) WriteEntity(w, e);
}

SQuestObjectGeneratorBk ReadGenerator(const LocalBackupBase& file, LocalBackupReader& r) {
    bool error = false;
    SQuestObjectGeneratorBk g;
    g.player = ReadEntity(file, r);
    // Must follow the writer's order, other then all. Both lists share one layout, so swapping
    // them would exchange their contents without any read failing.
    for (auto* list : {&g.other, &g.all}) {
        const int n = ReadCount(file, r, error);
        for (int i = 0; i < n && !r.Failed(); ++i) list->push_back(ReadEntity(file, r));
    }
    return g;
}

void WriteEventScript(LocalBackupWriter& w, const SQuestEventScriptBk& s) {
    w.Int(static_cast<int32_t>(s.m_Flags.size()));
    for (const auto& f : s.m_Flags) {
        w.String(f.key);
        w.Bool(f.value);
    }
    w.Int(static_cast<int32_t>(s.m_Triggers.trigger.size()));
    for (const auto& c : s.m_Triggers.trigger) {
        // A null command still takes its place in the count, as an empty type with 0 parameters. A
        // null followed by "A" with x and y is stored as 2, "", 0, "A", 2, x, y.
        w.String(c ? c->type : std::string());
        w.Int(c ? static_cast<int32_t>(c->prm.size()) : 0);
        if (c)
            for (const auto& p : c->prm) w.String(p);
    }
}

SQuestEventScriptBk ReadEventScript(const LocalBackupBase& file, LocalBackupReader& r) {
    bool error = false;
    SQuestEventScriptBk s;
    const int flags = ReadCount(file, r, error);
    for (int i = 0; i < flags && !r.Failed(); ++i) {
        QuestEventScript::Script::Flag f;
        f.key = file.ReadString(r, error, "", "", kVersion);
        f.value = file.ReadBool(r, error, "", false, kVersion);
        s.m_Flags.push_back(std::move(f));
    }
    const int commands = ReadCount(file, r, error);
    for (int i = 0; i < commands && !r.Failed(); ++i) {
        // Each entry gets a new command, so one saved as null returns as an object with an empty
        // type, not as null.
        auto c = std::make_shared<QuestEventScript::Script::Command>();
        c->type = file.ReadString(r, error, "", "", kVersion);
        const int prms = ReadCount(file, r, error);
        for (int k = 0; k < prms && !r.Failed(); ++k)
            c->prm.push_back(file.ReadString(r, error, "", "", kVersion));
        s.m_Triggers.trigger.push_back(std::move(c));
    }
    return s;
}

const SQuestObjectEntityBk* Find(const std::vector<SQuestObjectEntityBk>& list, int elemIdx,
                                 const std::string& name) {
    // Both parts must match: among (3, "door") and (3, "chest"), asking for 3 and "chest" gives
    // the second. The pointer refers into the list, so it is valid only until the list is changed
    // or destroyed.
    for (const auto& e : list)
        if (e.elemIdx == elemIdx && e.objectName == name) return &e;
    return nullptr;
}

std::optional<SQuestObjectGeneratorBk>& Record() {
    // Created at the first call, so it can be used during static initialisation too. It starts
    // empty, and callers assign or reset it through the reference.
    static std::optional<SQuestObjectGeneratorBk> record;
    return record;
}

}  // namespace quest_map_bk
