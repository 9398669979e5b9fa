/*
 * Checks the free functions that pass control between the monster description and the monster
 * menu, with a recorder standing in for the menu. Each callback of the host appends a word to one
 * list, so a single comparison covers which requests were made, how often and in what order. The
 * back request is checked apart from that, through the real back handler stack.
 */
#include <string>
#include <vector>

#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionHandOffs.h"
#include "monster/PartyTestSupport.h"
#include "net/BaseResponse.h"

namespace {

namespace hand_off = monster_description_hand_off;

// A host that writes down what the hand-offs ask of the monster menu.
struct RecordingHost {
    // One shared log for all callbacks, in call order.
    std::vector<std::string> calls;
    std::string title;
    // Starts as List so that finding Party later proves the header call set it.
    eMonsterMenuBGIconType icon = eMonsterMenuBGIconType::List;
    // The callbacks hold a pointer to this recorder, so it must outlive the host it returns. The
    // header's own back function is dropped here; a back request can be counted only by way of the
    // handler stack.
    MonsterDescriptionHost Host() {
        MonsterDescriptionHost h;
        h.requestFullScreen = [this](bool full) { calls.push_back(full ? "full" : "not full"); };
        h.openMenuBG = [this](eMonsterMenuBGIconType i, const std::string& t, std::function<void()>) {
            icon = i;
            title = t;
            calls.push_back("header");
        };
        h.openDescription = [this](const PlayerMonsterInfo&) { calls.push_back("description"); };
        h.updateMonsterLockButtonCaption = [this](const PlayerMonsterInfo&) { calls.push_back("caption"); };
        h.returnToDefaultState = [this] { calls.push_back("default"); };
        return h;
    }
};

TEST_F(PartyScreenTest, ADescriptionOpensFullScreenWithItsEntrysTitleAndBackRequest) {
    struct Case {
        eMonsterDescriptionEntry entry;
        const char* title;
    } cases[] = {{eMonsterDescriptionEntry::CompositionBase, AllText::HomeMonsterCompositionTitle},
                 {eMonsterDescriptionEntry::CompositionFeed, AllText::HomeMonsterCompositionTitle},
                 {eMonsterDescriptionEntry::PartyCandidate, AllText::HomeDoravazUzuroTitle}};
    for (const Case& c : cases) {
        RecordingHost host;
        int backs = 0;
        // Taken anew for each case, so the check is on the one handler this call pushes, whatever
        // lies below it.
        const size_t depth = BackDepth();
        hand_off::ShowDescription(host.Host(), c.entry, *Monster(11, 1, 6), [&] { ++backs; });
        EXPECT_EQ(host.calls, (std::vector<std::string>{"full", "header", "description"}));
        EXPECT_EQ(host.title, TextManager::GetText(c.title));
        EXPECT_EQ(host.icon, eMonsterMenuBGIconType::Party);
        EXPECT_EQ(BackDepth(), depth + 1);
        BackKey();
        EXPECT_EQ(backs, 1);
        // Takes this case's handler off, or it would stay behind for the next case with a
        // reference to a dead counter.
        BackBtnMgr::Pop();
    }
}

TEST_F(PartyScreenTest, ALockReplyFlipsTheWorkingCopyOnlyOnSuccessAndAlwaysReturnsToDefault) {
    auto monster = Monster(11, 1, 6);
    RecordingHost ok;
    hand_off::OnMonsterLockReply(ok.Host(), BaseResponse(), monster.get());
    EXPECT_TRUE(monster->isFavorite);
    EXPECT_EQ(ok.calls, (std::vector<std::string>{"caption", "default"}));

    RecordingHost failed;
    // The same monster goes in again, now a favorite. A flip made despite the timeout would turn
    // it back to false, so the unchanged true is what shows that a failed reply leaves it alone.
    hand_off::OnMonsterLockReply(failed.Host(), BaseResponse(eNetworkError::Timeout), monster.get());
    EXPECT_TRUE(monster->isFavorite);
    EXPECT_EQ(failed.calls, std::vector<std::string>{"default"});
}

}  // namespace
