#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Developer self-tests of the test screen: condition sets, a packed JSON master, the player
// record's rules, JSON into a text map, a binary message echoed by the loopback test server and
// the time taken to serialise and encipher messages. Results go to the development log.
class TestController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(TestController)
public:
    static constexpr const char* kBinaryPath = "/appli/vd/php/Test/Binary/TestBinaryData.php";

    void TestWaitTaskFinish();
    void TestDataJson();
    void TestPlayerInfo();
    void TestJsonDictionary();
    void TestBinaryMessage();
    void TestCryptTime();

    const std::string& Log() const { return log; }
    // The echo server's address: the loopback origin of the local server's base, else empty.
    static std::string BinaryTestUrl();
    // Binary test routines still waiting for their answer.
    int PendingSends() const { return m_PendingSends; }

    std::string log;

private:
    engine::Routine SendMessage(std::vector<std::uint8_t> buf);
    int m_PendingSends = 0;
};
