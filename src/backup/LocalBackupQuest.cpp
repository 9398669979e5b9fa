/*
 * Moves a quest snapshot between its file and the in-memory records of its five sections, and
 * judges whether a pending resume still fits the current quest masters. DefaultSection pairs a
 * writer, which serialises a section's record, with a reader, which replaces that record. DataClr
 * empties the same records, while QuestDataVerify compares the master and player records with the
 * live quest data. The records are shared through accessor functions, not held in the object, so a
 * load changes what later checks see.
 */
#include "backup/LocalBackupQuest.h"

#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestMasters.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"
#include "quest/runtime/QuestDataManager.h"

LocalBackupQuest::SectionIO LocalBackupQuest::DefaultSection(eSection section) {
    using namespace quest_map_bk;
    switch (section) {
        case eSection::MapObjects:
            // The file has no mark for a missing record, so an empty one is written as a default
            // value to keep the following sections in place. After a load it therefore comes back
            // as a present, default record.
            return {[](LocalBackupWriter& w, const std::string&) {
                        WriteGenerator(w, Record().value_or(SQuestObjectGeneratorBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string&) {
                        Record() = ReadGenerator(file, r);
                        // False even when the bytes ran out: the reader keeps that failure itself,
                        // and ReadFile tests it once the callback returns.
                        return false;
                    }};
        case eSection::EventScript:
            return {[](LocalBackupWriter& w, const std::string&) {
                        WriteEventScript(w, QuestEventScriptBk::Get().value_or(SQuestEventScriptBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string&) {
                        QuestEventScriptBk::Set(ReadEventScript(file, r));
                        return false;
                    }};
        case eSection::Player:
            return {[](LocalBackupWriter& w, const std::string& seed) {
                        quest_player_bk::Write(w, seed, quest_player_bk::Record().value_or(SPlayerInfoBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed) {
                        SPlayerInfoBk bk;
                        const bool failed = quest_player_bk::Read(file, r, seed, bk);
                        // The record is replaced even when a hash check failed, so the returned
                        // flag alone tells the caller that these values are unusable.
                        quest_player_bk::Record() = std::move(bk);
                        return failed;
                    }};
        case eSection::QuestTemporary:
            return {[](LocalBackupWriter& w, const std::string& seed) {
                        quest_temporary_bk::Write(w, seed,
                                                  quest_temporary_bk::Record().value_or(SQuestTemporaryBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed) {
                        SQuestTemporaryBk bk;
                        const bool failed = quest_temporary_bk::Read(file, r, seed, bk);
                        quest_temporary_bk::Record() = std::move(bk);
                        return failed;
                    }};
        case eSection::QuestMasters:
            return {[](LocalBackupWriter& w, const std::string&) {
                        quest_masters_bk::Write(w, quest_masters_bk::Record().value_or(SQuestDataBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string&) {
                        SQuestDataBk bk;
                        const bool failed = quest_masters_bk::Read(file, r, bk);
                        quest_masters_bk::Record() = std::move(bk);
                        return failed;
                    }};
        // Num is a count, not a section. It gets two empty functions, and calling either would
        // throw std::bad_function_call.
        default:
            return {};
    }
}

void LocalBackupQuest::DataClr() {
    // The quest ID and the masters mark keep their values, but with this flag down QuestDataVerify
    // returns before looking at them.
    m_ResumeFlg = false;
    quest_map_bk::Record().reset();
    QuestEventScriptBk::Set(std::nullopt);
    quest_player_bk::Record().reset();
    quest_temporary_bk::Record().reset();
    quest_masters_bk::Record().reset();
}

bool LocalBackupQuest::QuestDataVerify() const {
    if (!m_ResumeFlg) return true;
    // An installed check decides alone; the mark and the records are not consulted.
    if (s_QuestDataCheck) return s_QuestDataCheck();
    if (!m_MastersMatch) return false;
    const auto& masters = quest_masters_bk::Record();
    const QuestDataManager* dat = QuestDataManager::Instance();
    // With no saved copy or no live data there is nothing to compare, which counts as a match.
    if (!masters || !dat) return true;
    const auto& player = quest_player_bk::Record();
    // Two reward IDs come from the player record, not the master one; without a player record both
    // are passed as 0.
    return !quest_masters_bk::Differs(*dat, *masters, player ? player->questAchievementRewardID : 0,
                                      player ? player->questFriendRewardID : 0);
}
