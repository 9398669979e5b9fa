/*
 * Holds hand-run checks of the task list, JSON reading, player record limits, binary messages and
 * encryption speed, all reporting through DebugMgr::Log. Most finish within the call. The binary
 * message test goes on in a routine: it serializes a sample, posts it to a server on this machine
 * and decodes the reply when its size matches what was sent. SampleHoge supplies the nested data
 * for both the message test and the timing test.
 */
#include "devtools/TestController.h"

#include <chrono>
#include <map>

#include "data/ItemDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "devtools/BinaryMessage.h"
#include "engine/assets/Resources.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpForm.h"
#include "engine/text/TimeSpan.h"
#include "frame/Crypt.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/Util.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "ui/TipsDataManager.h"

namespace {

// Shared by the serialize and encrypt loops, so their two times cover the same number of rounds
// and can be compared directly.
constexpr int kCryptRounds = 2800;

const char* Bool(bool b) {
    return b ? "True" : "False";
}

// The four arrays have different lengths (1, 2, 4 and 3), so a reader that takes one array's count
// for another's falls out of step with the data.
HogeMessage SampleHoge() {
    HogeMessage hoge;
    hoge.int8Data = 1;
    hoge.int16Data = 2;
    hoge.int32Data = 4;
    hoge.stringData = "test";
    hoge.int8DataArray = {1};
    hoge.int16DataArray = {2, 3};
    hoge.int32DataArray = {4, 5, 6, 7};
    hoge.stringDataArray = {"foo", "bar", "hoge"};
    return hoge;
}

// Converts to ticks of 100 nanoseconds, the unit FromTicks is given: 1.5 milliseconds becomes
// 15,000 ticks. Anything below one tick is cut off.
std::string Elapsed(std::chrono::steady_clock::duration d) {
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(d);
    return engine::TimeSpan::FromTicks(ticks.count()).ToString();
}

// Compares the text exactly and resolves nothing, so other spellings, such as capitals or another
// loopback address, are refused.
bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

void TestController::TestWaitTaskFinish() {
    const std::function<bool()> true1 = [] { return true; }, true2 = [] { return true; };
    const std::function<bool()> false1 = [] { return false; }, false2 = [] { return false; };
    // Each row holds the tasks left after the additions and removals its label describes: "true +
    // false - false" is just {true1}. The results are logged for reading, not compared with an
    // expected value.
    const std::pair<const char*, Util::TaskList> rows[] = {
        {"empty task:", {}},
        {" null + true task:", {true1}},
        {"true + false task:", {true1, false1}},
        {"true + false - false task:", {true1}},
        {"true1 + true2 task:", {true1, true2}},
        {"true1 + true2 - true1 - true2 + false1 + false2 task:", {false1, false2}},
        {"replace true task:", {true1}},
    };
    for (const auto& [label, tasks] : rows)
        DebugMgr::Log(std::string(label) + Bool(Util::IsAllTaskFinish(tasks)));
}

void TestController::TestDataJson() {
    std::optional<std::string> text = engine::Resources::LoadText("Test/Data/LoadingTipsMast");
    if (!text) return;
    auto read = JsonWrapper::ToObject<std::vector<LoadingTipsMasterInfo>>(*text);
    (void)read;
    DebugMgr::Log(*text);
}

void TestController::TestPlayerInfo() {
    // The condition passed in is the failure, and the message spells out that same condition. A
    // run in which every check holds logs nothing.
    auto check = [](bool failed, const char* message) {
        if (failed) DebugMgr::Log(message);
    };
    PlayerInfo playerInfo;
    check(playerInfo.IsInitialized(), "playerInfo.IsInitialized()");
    playerInfo.name = "Test";
    check(!playerInfo.IsInitialized(), "!playerInfo.IsInitialized()");
    playerInfo.AddRankExp(100);
    check(playerInfo.rankExp != 100, "playerInfo.rankExp != 100");
    // A negative amount is expected to leave rankExp at 100, not to take it back to 0.
    playerInfo.AddRankExp(-100);
    check(playerInfo.rankExp != 100, "playerInfo.rankExp != 100 #2");
    auto monster = [](int id) {
        auto m = std::make_shared<PlayerMonsterInfo>();
        m->playerMonsterID = id;
        return m;
    };
    auto first = monster(1);
    playerInfo.AddMonsterInfo(first);
    check(playerInfo.monsterList.size() != 1, "playerInfo.monsterList.Count != 1");
    // A different object with the same playerMonsterID: the list must stay at one entry, so
    // duplicates are judged by id and not by pointer.
    playerInfo.AddMonsterInfo(monster(1));
    check(playerInfo.monsterList.size() != 1, "playerInfo.monsterList.Count != 1 #2");
    // Id 1 is already in the list, so this offers one monster more than fits. With a maximum of 50
    // it adds ids 2 to 51, and the last one has to be turned away.
    for (int i = 0; i < playerInfo.maxMonsterNum; ++i) playerInfo.AddMonsterInfo(monster(i + 2));
    const auto max = static_cast<size_t>(playerInfo.maxMonsterNum);
    check(playerInfo.monsterList.size() != max, "playerInfo.monsterList.Count != playerInfo.maxMonsterNum");
    playerInfo.RemoveMonsterInfo(first);
    check(playerInfo.monsterList.size() != max - 1,
          "playerInfo.monsterList.Count != playerInfo.maxMonsterNum - 1");
    // The item checks need a real master entry for its id and maxNum. Without one the method stops
    // here, and the gm and rm checks below do not run either.
    const auto& items = ItemDataManager::Instance()->GetItemMasterInfoList();
    if (!items || items->empty() || !items->front()) {
        DebugMgr::Log("TestPlayerInfo: no item master");
        return;
    }
    const auto& itemMast = *items->front();
    playerInfo.AddItem(itemMast.itemID, 1);
    check(playerInfo.itemList.size() != 1, "playerInfo.itemList.Count != 1");
    // Taking the last piece must remove the entry itself, not leave one with a count of 0.
    playerInfo.RemoveItem(itemMast.itemID, 1);
    check(!playerInfo.itemList.empty(), "playerInfo.itemList.Count != 0");
    playerInfo.AddItem(itemMast.itemID, itemMast.maxNum + 100);
    auto held = playerInfo.GetItemInfoByItemID(itemMast.itemID);
    check(!held || held->num != itemMast.maxNum,
          "playerInfo.GetItemInfoByItemID(itemMast.itemID).num != itemMast.maxNum");
    // The amount is 100 above the cap of 99999999, so the sum must stop at the cap. Taking the
    // same amount away would then give -100, which must stop at 0. The rm checks repeat this.
    playerInfo.AddGM(100000099);
    check(playerInfo.gm != 99999999, "playerInfo.gm != ConstData.PlayerGMMax");
    playerInfo.AddGM(-100000099);
    check(playerInfo.gm != 0, "playerInfo.gm != 0");
    playerInfo.AddRM(100000099);
    check(playerInfo.rm != 99999999, "playerInfo.rm != ConstData.PlayerRMMax");
    playerInfo.AddRM(-100000099);
    check(playerInfo.rm != 0, "playerInfo.rm != 0");
}

void TestController::TestJsonDictionary() {
    auto read = JsonWrapper::ToObject<std::map<std::string, std::string>>(R"({"message":"SampleText"})");
    if (!read) return;
    for (const auto& [key, value] : *read) DebugMgr::Log(key + ":" + value);
}

void TestController::TestBinaryMessage() {
    TestMessage message;
    // The cast assigns only the HogeMessage part and leaves the other members of TestMessage as
    // they were. Clearing int16DataArray then sends an empty array at the top level, while the
    // nested hogeData still carries {2, 3}.
    static_cast<HogeMessage&>(message) = SampleHoge();
    message.int16DataArray.clear();
    message.hogeData = SampleHoge();
    DebugMgr::Log("send:" + JsonWrapper::ToJson(message));
    MessageWriter writer;
    message.Serialize(writer);
    StartRoutine(SendMessage(writer.GetBuffer()));
}

// Keeps the scheme, host and port of the configured local server and replaces its path with
// kBinaryPath. Returns an empty string, which SendMessage takes as a refusal, when there is no
// scheme or the host is not a loopback name.
std::string TestController::BinaryTestUrl() {
    const std::string& top = NetworkSettings::Get(NetworkMgr::eServerType::Localhost).urlTop;
    const size_t scheme = top.find("://");
    if (scheme == std::string::npos) return {};
    const size_t hostStart = scheme + 3;
    const size_t pathStart = top.find('/', hostStart);
    // With no slash after the host, pathStart is npos and substr keeps the whole text.
    const std::string origin = top.substr(0, pathStart);
    std::string host = origin.substr(hostStart);
    // Without the port; a bracketed IPv6 host keeps its brackets.
    host = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
    if (!IsLoopbackHost(host)) return {};
    return origin + kBinaryPath;
}

// The buffer is taken by value so that the routine owns it: it is read again after the wait, when
// the caller's writer is long gone.
engine::Routine TestController::SendMessage(std::vector<std::uint8_t> buf) {
    const std::string url = BinaryTestUrl();
    if (url.empty()) {
        DebugMgr::Log("TestBinaryMessage: the local server is not on this machine");
        co_return;
    }
    engine::HttpForm form;
    // The length is passed explicitly because the message is binary, and a zero byte would
    // otherwise end the text early.
    form.AddField("message", std::string_view(reinterpret_cast<const char*>(buf.data()), buf.size()));
    engine::HttpRequestOptions options;
    options.caFile = NetworkSettings::CAFile();
    engine::HttpClient& http = engine::HttpClient::Default();
    const engine::HttpRequestId id = http.PostForm(url, form, options);
    ++m_PendingSends;
    co_await engine::WaitUntil{[&http, id] { return !http.IsRunning(id); }};
    --m_PendingSends;
    const engine::HttpResult* result = http.Result(id);
    // The body is copied out before Release, after which result is no longer used. A missing
    // result counts as an empty body.
    const std::string body = result ? result->body : std::string();
    http.Release(id);
    // Only a reply as long as the message sent is decoded; any other, such as an error text, is
    // logged as it came.
    if (body.size() == buf.size()) {
        MessageReader reader(std::vector<std::uint8_t>(body.begin(), body.end()));
        TestMessage message;
        message.Deserialize(reader);
        DebugMgr::Log("recv:" + JsonWrapper::ToJson(message));
    } else {
        DebugMgr::Log(body);
    }
}

void TestController::TestCryptTime() {
    auto start = std::chrono::steady_clock::now();
    TestMessage message;
    message.int8Data = 1;
    message.int16Data = 2;
    message.int32Data = 4;
    message.stringData = "test";
    message.int8DataArray.assign(10, 0);
    message.int16DataArray.assign(10, 0);
    message.int32DataArray.assign(10, 0);
    for (int i = 0; i < 10; ++i) message.stringDataArray.push_back(std::to_string(i));
    message.hogeData = SampleHoge();
    std::vector<std::uint8_t> buffer;
    for (int i = 0; i < kCryptRounds; ++i) {
        // Changes the message each round: int32Data starts at 4 and ends at 2804. The writer is
        // new each time, so buffer ends up holding just the last message, which the encrypt loop
        // then uses for all its rounds.
        ++message.int32Data;
        MessageWriter writer;
        message.Serialize(writer);
        buffer = writer.GetBuffer();
    }
    log = "Time serialize:" + Elapsed(std::chrono::steady_clock::now() - start);
    // Restarted after the first time has been written to log, so the encrypt figure leaves out
    // serialization. The serialize figure does include building the message.
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCryptRounds; ++i) (void)Crypt::EncryptRJ256(std::span<const std::uint8_t>(buffer));
    log += " encrypt:" + Elapsed(std::chrono::steady_clock::now() - start);
    DebugMgr::Log(log);
}
