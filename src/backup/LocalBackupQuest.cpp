#include "backup/LocalBackupQuest.h"

#include "backup/LocalBackupQuestMap.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "backup/LocalBackupQuestTemporary.h"

LocalBackupQuest::SectionIO LocalBackupQuest::DefaultSection(eSection section) {
    using namespace quest_map_bk;
    switch (section) {
        case eSection::MapObjects:
            return {[](LocalBackupWriter& w, const std::string&) {
                        WriteGenerator(w, Record().value_or(SQuestObjectGeneratorBk{}));
                    },
                    [](const LocalBackupBase& file, LocalBackupReader& r, const std::string&) {
                        Record() = ReadGenerator(file, r);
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
        default:
            return {};
    }
}
