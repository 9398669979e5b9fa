#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "frame/ServiceRegistry.h"
#include "support/LogCapture.h"

// A fresh application on the virtual clock for each test, with an empty scene loaded. Each test
// starts as a new process would: every run-long service is back at its start, before the test's
// own set-up runs (which may then change settings before the application starts).
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { ServiceRegistry::ResetAllForTesting(); }
    void SetUp() override {
        engine::ApplicationOptions options;
        options.fixedDt = !realClock;
        options.headless = true;
        options.transferWaitSec = transferWaitSec;
        app = std::make_unique<engine::Application>(options);
        app->Scenes().Register("Empty", nullptr);
        app->Start("Empty");
    }
    void TearDown() override {
        app.reset();
        ServiceRegistry::ResetAllForTesting();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }

    std::unique_ptr<engine::Application> app;
    // Frames last as long as they take, as on a device, instead of 1/30 s each. Read when the
    // application starts.
    bool realClock = false;
    // How long a frame waits for a transfer to the devserver (ApplicationOptions). Fault tests
    // with delays and hangs set 0 in their constructor: those transfers then take real time.
    double transferWaitSec = engine::ApplicationOptions{}.transferWaitSec;
};
