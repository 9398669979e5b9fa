/*
 * Checks the local backup from single values up to whole files. The value tests write and read
 * bytes in memory and compare them with digests built here by hand. The set tests go through the
 * static LocalBackup to the main, home and quest files and their ".b" copies in the user data
 * folder. The main file holds the seed that the hashed values of the others depend on, so the
 * files only make sense as a set. Load comes before the first Save in each of these tests, and
 * Restart then shows what really reached the disk. The finish error test uses no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backup/LocalBackup.h"
#include "backup/LocalBackupQuestPlayer.h"
#include "data/PlayerInfo.h"
#include "engine/io/Paths.h"
#include "frame/Hash.h"
#include "support/FileModes.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const LocalBackupWriter& w) {
    return w.Bytes();
}

// The digest is taken over the value's text followed by the seed, and is stored as a string with
// its length in front: 0x20 for 32 characters.
std::string HashString(const std::string& text, const std::string& seed) {
    return std::string(1, '\x20') + Hash::GetMD5(text + seed);
}

// Lowest byte first, so -5 becomes FB FF FF FF.
std::string LE(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}

fs::path PathOf(const std::string& name) {
    return engine::Paths::UserDataFolder() / name;
}

// A file that cannot be opened reads as an empty string rather than failing the test here.
std::string ReadAll(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next load sees the whole contents.
    std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
}

// A reader that exposes the protected loader, to read back exactly what was written.
class Probe : public LocalBackupBase {
public:
    // Stands at version 100 like a file just loaded. The using line below makes the protected
    // version public, so that a test can lower it and see how older contents are treated.
    Probe() : LocalBackupBase(100, "probe.dat") { m_LoadVersion = 100; }
    using LocalBackupBase::m_LoadVersion;
};

TEST(LocalBackupValueTest, HashedValuesCarryTheDigestOfTheirTextAndTheSeed) {
    const std::string seed = "abcdefghij0123";
    struct Case {
        const char* what;
        void (*write)(LocalBackupWriter&, const std::string&);
        std::string expected;
    };
    // The digest covers the decimal text and not the stored bytes: -5 is hashed as "-5" and true
    // as "1". The seed is handed to the lambdas as an argument because they must convert to plain
    // function pointers and so cannot capture it.
    const Case cases[] = {
        {"negative int",
         [](LocalBackupWriter& w, const std::string& s) { LocalBackupBase::WriteInt(w, -5, s); },
         LE(-5) + HashString("-5", seed)},
        {"zero", [](LocalBackupWriter& w, const std::string& s) { LocalBackupBase::WriteInt(w, 0, s); },
         LE(0) + HashString("0", seed)},
        {"true", [](LocalBackupWriter& w, const std::string& s) { LocalBackupBase::WriteBool(w, true, s); },
         std::string(1, '\x01') + HashString("1", seed)},
        {"empty string",
         [](LocalBackupWriter& w, const std::string& s) { LocalBackupBase::WriteString(w, "", s); },
         std::string(1, '\0') + HashString("", seed)},
        {"empty seed is plain",
         [](LocalBackupWriter& w, const std::string&) { LocalBackupBase::WriteInt(w, -5, ""); }, LE(-5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalBackupWriter w;
        c.write(w, seed);
        EXPECT_EQ(Bytes(w), c.expected);
    }
}

TEST(LocalBackupValueTest, StringsHaveASevenBitGroupLengthAndFloatsAShortText) {
    LocalBackupWriter w;
    // 200 does not fit in seven bits. The low group is 72 (0x48), written as 0xC8 with the top bit
    // set to say that more follows, and the rest, 200 >> 7 = 1, is the second byte. Two length
    // bytes and 200 characters make 202.
    w.String(std::string(200, 'x'));
    EXPECT_EQ(Bytes(w).substr(0, 2), "\xC8\x01");
    EXPECT_EQ(Bytes(w).size(), 202u);

    // The text has at most seven significant digits, so 12345678 is rounded to 1.234568E+07 while
    // 1234567 is still written out. On the small side 0.0001 stays plain and 0.00001 turns to an
    // exponent. The exact form matters because this text is what gets hashed: another spelling of
    // the same number gives another digest.
    const std::pair<float, const char*> texts[] = {
        {0.5f, "0.5"},       {1.0f, "1"},       {0.1f, "0.1"},       {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"}, {-2.25f, "-2.25"}, {0.0001f, "0.0001"}, {1234567.0f, "1234567"},
    };
    for (auto [value, text] : texts) EXPECT_EQ(LocalBackupBase::FloatText(value), text) << value;
}

TEST(LocalBackupValueTest, ValuesReadBackAndAWrongSeedGivesTheDefault) {
    // The values carry no names or tags, so they have to be read in the order and with the types
    // in which they were written.
    LocalBackupWriter w;
    LocalBackupBase::WriteInt(w, 42, "seed-a");
    LocalBackupBase::WriteFloat(w, 0.25f, "seed-a");
    LocalBackupBase::WriteString(w, "日本語", "seed-a");
    LocalBackupBase::WriteLong(w, -1234567890123LL, "seed-a");
    LocalBackupBase::WriteBool(w, true);

    Probe p;
    {
        LocalBackupReader r(w.Bytes());
        bool error = false;
        // The last two arguments are the default and the version in which the value was added. The
        // default 7 differs from the stored 42, so a fallback cannot pass for a real read.
        EXPECT_EQ(p.ReadInt(r, error, "seed-a", 7, 100), 42);
        EXPECT_EQ(p.ReadFloat(r, error, "seed-a", 0, 100), 0.25f);
        EXPECT_EQ(p.ReadString(r, error, "seed-a", "", 100), "日本語");
        EXPECT_EQ(p.ReadLong(r, error, "seed-a", 0, 100), -1234567890123LL);
        EXPECT_TRUE(p.ReadBool(r, error, "", false, 100));
        EXPECT_FALSE(error);
        EXPECT_FALSE(r.Failed());
    }
    {
        LocalBackupReader r(w.Bytes());
        bool error = false;
        // The stored digest belongs to "42" with seed-a. With seed-b it does not match, so the
        // default is returned and the error flag is raised, though the bytes themselves are
        // complete.
        EXPECT_EQ(p.ReadInt(r, error, "seed-b", 7, 100), 7);
        EXPECT_TRUE(error);
    }
    {
        // Contents older than the value's version are not read at all.
        p.m_LoadVersion = 99;
        LocalBackupReader r(w.Bytes());
        bool error = false;
        // The value asks for version 100 and the contents count as 99, so the default comes back.
        // This is the normal way to load older contents and must not raise the error flag.
        EXPECT_EQ(p.ReadInt(r, error, "seed-a", 7, 100), 7);
        EXPECT_FALSE(error);
    }
}

TEST(LocalBackupValueTest, MalformedBytesFailTheReaderInsteadOfThrowing) {
    // Lengths are given explicitly so that the bytes are taken as they stand. The second text is
    // split into two literals because a hex escape takes in all hex digits after it, and a and b
    // are hex digits. In the third, C3 opens a two-byte character that 28 cannot complete. In the
    // last, five groups of seven bits already cover a 32-bit length, yet the fifth still asks for
    // more.
    const std::string cases[] = {
        std::string("\x01\x02", 2),  // an int cut short
        std::string("\x05"
                    "ab",
                    3),                              // a string longer than the file
        std::string("\x02\xC3\x28", 3),              // not UTF-8
        std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6),  // a length of more than five groups
    };
    for (const std::string& bytes : cases) {
        LocalBackupReader r(bytes);
        // The size picks the call: the two-byte case is the only one read as an int. A new string
        // case of two bytes would end up here too.
        if (bytes.size() == 2)
            r.Int();
        else
            r.String();
        EXPECT_TRUE(r.Failed());
    }
}

// Gives each test an empty disk and fresh objects. Both steps are needed, since the state of
// LocalBackup is static and outlives a test just as the files do. TearDown repeats them so that
// nothing is left for tests outside this fixture.
class LocalBackupSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        LocalBackup::Init();
    }
    void TearDown() override {
        Clean();
        LocalBackup::Init();
    }
    static void Clean() {
        for (const char* name :
             {LocalBackup::mainFileName, LocalBackup::homeFileName, LocalBackup::questFileName}) {
            std::error_code ec;
            // The error_code form does not throw when the file is absent. remove_all also takes
            // away a folder standing in a file's place, which the failed save test creates.
            fs::remove_all(PathOf(name), ec);
            fs::remove_all(PathOf(std::string(name) + ".b"), ec);
        }
    }
    // A restart: fresh objects read from disk.
    static void Restart() {
        // Init comes first so that a value seen after Load was read from the files and is not
        // simply still in memory.
        LocalBackup::Init();
        LocalBackup::Load();
    }
    static void SaveHome(eQuestDifficulty difficulty, int world, int area) {
        LocalBackup::HomeFile.Difficulty = difficulty;
        LocalBackup::HomeFile.WorldID = world;
        LocalBackup::HomeFile.AreaID = area;
        // Saves the whole set and not just the home file, so a quest snapshot set beforehand is
        // written along with it.
        LocalBackup::Save();
    }
    static std::string Copy(const char* name) { return std::string(name) + ".b"; }
};

TEST_F(LocalBackupSetTest, AFirstRunWritesOnlyTheMainFileUntilTheFirstSave) {
    LocalBackup::Load();
    const std::string main = ReadAll(LocalBackup::mainFileName);
    // Three ints and an empty string, 13 bytes in all. The first is the version 100, and the
    // string is the place of the seed, which is still empty until something has been saved.
    EXPECT_EQ(main, LE(100) + LE(0) + LE(0) + std::string(1, '\0'));
    EXPECT_EQ(ReadAll(Copy(LocalBackup::mainFileName)), main);
    EXPECT_EQ(LocalBackup::HomeFile.Difficulty, eQuestDifficulty::Normal);
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 1);
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_FALSE(fs::exists(PathOf(LocalBackup::homeFileName)));
    EXPECT_FALSE(fs::exists(PathOf(LocalBackup::questFileName)));

    LocalBackup::Save();
    const std::string seed = LocalBackup::GetHashSeed();
    ASSERT_EQ(seed.size(), 14u);
    // The first save turns the second int from 0 to 1 and fills in the seed, with 0x0E giving its
    // length of 14. The digests expected in the home file below are built with this same seed.
    EXPECT_EQ(ReadAll(LocalBackup::mainFileName), LE(100) + LE(1) + LE(0) + "\x0E" + seed);
    EXPECT_EQ(ReadAll(LocalBackup::homeFileName),
              LE(0) + HashString("0", seed) + LE(1) + HashString("1", seed) + LE(1) + HashString("1", seed));
    // No snapshot: the mark alone, 1 byte and its hash.
    EXPECT_EQ(ReadAll(LocalBackup::questFileName).size(), 34u);
    for (const char* name :
         {LocalBackup::mainFileName, LocalBackup::homeFileName, LocalBackup::questFileName})
        EXPECT_EQ(ReadAll(Copy(name)), ReadAll(name)) << name;
}

TEST_F(LocalBackupSetTest, TheHomeSelectionAndAQuestSnapshotSurviveARestart) {
    LocalBackup::Load();
    // Setting the main values is enough to make a snapshot: the resume mark is found set after the
    // restart without a separate call. The arguments are turn, movcount and battleidx.
    LocalBackup::QuestFile.SetQuestMain(12, 3, 1);
    LocalBackup::QuestFile.SetQuestSupportOrgLv(40);
    SaveHome(eQuestDifficulty::Hard, 2, 5);

    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.Difficulty, eQuestDifficulty::Hard);
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 2);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 5);
    ASSERT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_EQ(LocalBackup::QuestFile.QuestMainBk().turn, 12);
    EXPECT_EQ(LocalBackup::QuestFile.QuestMainBk().movcount, 3);
    EXPECT_EQ(LocalBackup::QuestFile.QuestMainBk().battleidx, 1);
    EXPECT_EQ(LocalBackup::QuestFile.QuestSupportOrgLv(), 40);

    // Ending the quest clears the mark on disk at once.
    LocalBackup::QuestFile.QuestEnd();
    LocalBackup::Save();
    Restart();
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());
}

// After a restart the title gives the record the quest of the snapshot's player section, the
// only place the file keeps it.
TEST_F(LocalBackupSetTest, ARestartedTitlePutsTheSnapshotsQuestBack) {
    LocalBackup::Load();
    PlayerInfo running;
    running.questID = 1001;
    LocalBackup::QuestFile.SetResume(running.questID, true);
    LocalBackup::QuestFile.SetQuestMain(4, 0, 0);
    // The player section is saved from this shared record, so it has to be filled before Save.
    quest_player_bk::Record() = quest_player_bk::Take(running);
    LocalBackup::Save();

    // Emptied so that the 1001 expected below can only come from the file and not from what was
    // left in memory.
    quest_player_bk::Record().reset();
    Restart();
    ASSERT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    PlayerInfo record;
    record.questID = 7;  // what the server's record says
    LocalBackup::QuestFile.ResumeTitle(record);
    EXPECT_EQ(record.questID, 1001);

    // Without a snapshot the record keeps its quest.
    LocalBackup::QuestFile.QuestEnd();
    LocalBackup::Save();
    Restart();
    // Assigning inside the call starts from a fresh record, whose quest is 0. An untouched 0
    // afterwards shows that nothing was put in; the record from before would still hold 1001.
    LocalBackup::QuestFile.ResumeTitle(record = PlayerInfo{});
    EXPECT_EQ(record.questID, 0);
}

TEST_F(LocalBackupSetTest, QuestSectionsFollowInOrderAndAFailedSectionCountsAsNotLoaded) {
    using Section = LocalBackupQuest::eSection;
    std::vector<int> read;
    bool failPlayer = false;
    // Builds a writer and a reader that handle one hashed int. The reader notes what it read and
    // returns true for failure. It holds read and failPlayer by reference, so flipping the flag
    // later works without installing the section again, but value by copy, because the parameter
    // is gone once this returns.
    auto section = [&](int value) {
        return LocalBackupQuest::SectionIO{
            [value](LocalBackupWriter& w, const std::string& seed) {
                LocalBackupBase::WriteInt(w, value, seed);
            },
            [&, value](const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed) {
                bool error = false;
                read.push_back(file.ReadInt(r, error, seed, -1, 100));
                return error || (value == 3 && failPlayer);
            }};
    };
    const std::pair<Section, int> sections[] = {{Section::MapObjects, 1},
                                                {Section::EventScript, 2},
                                                {Section::Player, 3},
                                                {Section::QuestTemporary, 4},
                                                {Section::QuestMasters, 5}};
    for (auto [which, value] : sections) LocalBackupQuest::SetSection(which, section(value));
    bool mastersMatch = false;
    LocalBackupQuest::SetQuestDataCheck([&] { return mastersMatch; });

    LocalBackup::Load();
    // True although the check would answer false: with no snapshot to resume there is nothing to
    // compare, so the check does not decide the result.
    EXPECT_TRUE(LocalBackup::QuestFile.QuestDataVerify());  // nothing pending
    LocalBackup::QuestFile.SetQuestMain(7, 2, 0);
    LocalBackup::Save();
    Restart();
    EXPECT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    // Exactly one entry per section, in file order. A read of the copy as well would have added a
    // second run of five.
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5}));
    // The answer of the installed check comes straight through, and it is asked again on each
    // call, as the change of mastersMatch shows.
    EXPECT_FALSE(LocalBackup::QuestFile.QuestDataVerify());
    mastersMatch = true;
    EXPECT_TRUE(LocalBackup::QuestFile.QuestDataVerify());

    // A section that fails its check makes the file and its copy unusable: the set is reset.
    failPlayer = true;
    Restart();
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());

    // The sections and the check are static and hold references to locals of this test. They are
    // removed here because TearDown and later tests still use the backup after those locals are
    // gone.
    for (auto [which, value] : sections) LocalBackupQuest::SetSection(which, {});
    LocalBackupQuest::SetQuestDataCheck(nullptr);
}

TEST_F(LocalBackupSetTest, ADamagedFileFallsBackToItsCopyAndBothDamagedResetTheSet) {
    LocalBackup::Load();
    LocalBackup::QuestFile.SetQuestMain(4, 0, 0);
    SaveHome(eQuestDifficulty::Hard, 3, 2);
    const std::string good = ReadAll(LocalBackup::homeFileName);
    std::string bad = good;
    // The difficulty takes 4 bytes and its digest 33, so byte 37 is the lowest byte of the world.
    // Flipping its lowest bit turns 3 into 2, which the stored digest of "3" does not match.
    bad[4 + 33] ^= 0x01;  // the world value

    WriteAll(LocalBackup::homeFileName, bad);
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 3);
    // The values are good, yet the error stays set to tell that they came from the copy because
    // the file itself could not be used.
    EXPECT_EQ(LocalBackup::HomeFile.GetError(), ELocalBackupError::ORGLOAD_ERROR);
    EXPECT_EQ(ReadAll(LocalBackup::homeFileName), bad);  // left until the next save
    EXPECT_TRUE(LocalBackup::QuestFile.GetResumeFlg());

    // With the copy damaged in the same way there is nothing left to fall back to. The error
    // changes to the copy's, and the quest snapshot goes too although its own files were not
    // touched.
    WriteAll(Copy(LocalBackup::homeFileName), bad);
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.GetError(), ELocalBackupError::BKLOAD_ERROR);
    EXPECT_EQ(LocalBackup::HomeFile.Difficulty, eQuestDifficulty::Normal);
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 1);
    EXPECT_FALSE(LocalBackup::QuestFile.GetResumeFlg());  // the whole set is cleared
    EXPECT_EQ(ReadAll(Copy(LocalBackup::homeFileName)), ReadAll(LocalBackup::homeFileName));
}

TEST_F(LocalBackupSetTest, AnAreaOfZeroIsResetWhileTheRestStaysLoaded) {
    LocalBackup::Load();
    LocalBackup::QuestFile.SetQuestMain(9, 0, 0);
    // The 0 is saved with a matching digest, so the hash check passes and it is the value itself
    // that gets refused. World 2 goes back to 1 together with the area, while the quest snapshot
    // is kept.
    SaveHome(eQuestDifficulty::Hard, 2, 0);
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 1);
    EXPECT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    Restart();  // rewritten with the defaults
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 1);
    EXPECT_EQ(LocalBackup::HomeFile.GetError(), ELocalBackupError::NO_ERROR);
}

TEST_F(LocalBackupSetTest, AMissingFileIsReadFromItsCopy) {
    LocalBackup::Load();
    SaveHome(eQuestDifficulty::Normal, 2, 3);
    // Without the main file the seed has to come from its copy as well, and only with that seed do
    // the digests in the home copy match.
    fs::remove(PathOf(LocalBackup::mainFileName));
    fs::remove(PathOf(LocalBackup::homeFileName));
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 2);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 3);
    EXPECT_EQ(LocalBackup::MainFile.LoadHash(), LocalBackup::GetHashSeed());
    // A missing file that its copy can replace is not reported, unlike a damaged one, which leaves
    // ORGLOAD_ERROR.
    EXPECT_EQ(LocalBackup::HomeFile.GetError(), ELocalBackupError::NO_ERROR);
}

TEST_F(LocalBackupSetTest, ClearingWithoutSavingChangesNothingOnDisk) {
    LocalBackup::Load();
    SaveHome(eQuestDifficulty::Normal, 2, 3);
    // Resets the values in memory only. The files change with the next Save, so a restart before
    // that brings world 2 back.
    LocalBackup::DataClr();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 2);
}

TEST_F(LocalBackupSetTest, FilesAreTheOwnersAloneEvenUnderAnOpenUmask) {
    // Has to stand before Load, which creates the first files. It is a named object and so lives
    // until the end of the test, covering the later save too.
    OpenUmask open;
    LocalBackup::Load();
    // A file an older build left open to others is closed by the next save.
    fs::permissions(PathOf(LocalBackup::mainFileName), fs::perms(0644));
    SaveHome(eQuestDifficulty::Hard, 2, 1);
    EXPECT_EQ(PermissionBits(engine::Paths::UserDataFolder()), 0700);
    for (const char* name :
         {LocalBackup::mainFileName, LocalBackup::homeFileName, LocalBackup::questFileName}) {
        EXPECT_EQ(PermissionBits(PathOf(name)), 0600) << name;
        EXPECT_EQ(PermissionBits(PathOf(Copy(name))), 0600) << name;
    }
}

TEST_F(LocalBackupSetTest, AFailedSaveKeepsThePreviousSaveInTheCopyAndStopsTheSet) {
    LocalBackup::Load();
    SaveHome(eQuestDifficulty::Normal, 2, 3);
    const std::string before = ReadAll(Copy(LocalBackup::homeFileName));
    const std::string questBefore = ReadAll(LocalBackup::questFileName);
    // A folder in the file's place cannot be written.
    fs::remove(PathOf(LocalBackup::homeFileName));
    fs::create_directory(PathOf(LocalBackup::homeFileName));
    // Changes the quest data so that a quest file written in spite of the failure would differ
    // from questBefore.
    LocalBackup::QuestFile.SetQuestMain(1, 0, 0);
    SaveHome(eQuestDifficulty::Normal, 4, 4);
    EXPECT_EQ(LocalBackup::HomeFile.GetError(), ELocalBackupError::ORGSAVE_ERROR);
    // The copy still holds world 2 and area 3. Were it replaced before the file itself had been
    // written, a failed save would lose both.
    EXPECT_EQ(ReadAll(Copy(LocalBackup::homeFileName)), before);
    EXPECT_EQ(ReadAll(LocalBackup::questFileName), questBefore);  // not reached

    // With the folder gone the home file is simply missing, so the restart reads the copy and the
    // last good save comes back.
    fs::remove(PathOf(LocalBackup::homeFileName));
    Restart();
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 2);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, 3);
}

TEST(LocalBackupQuestTest, FinishErrorsMapToWhatTheResultScreenDoes) {
    using F = LocalBackupQuest::FinishErrorCode;
    // Code, answers in a row with that code, what follows. Only a feature code gives up, at the
    // third refusal.
    struct Case {
        int code;
        int refusals;
        F expected;
    };
    // The limit counts from the third refusal on and not just at it: 10001 retries at 1 and 2 and
    // ends in an error at both 3 and 7. Codes such as 92 and 100 still retry at 3 and 4, and 300
    // quits the app at the first answer as at the fifth.
    const Case cases[] = {
        {0, 1, F::SUCCESS},   {101, 1, F::ERROR},   {102, 1, F::ERROR},   {103, 1, F::ERROR},
        {300, 1, F::APPQUIT}, {300, 5, F::APPQUIT}, {90, 1, F::RETRY},    {92, 3, F::RETRY},
        {100, 4, F::RETRY},   {203, 1, F::RETRY},   {10001, 1, F::RETRY}, {10001, 2, F::RETRY},
        {10001, 3, F::ERROR}, {10001, 7, F::ERROR}, {10000, 3, F::ERROR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalBackupQuest::CheckFinishNetError(static_cast<eNetworkError>(c.code), c.refusals),
                  c.expected)
            << c.code << " x" << c.refusals;
}

}  // namespace
