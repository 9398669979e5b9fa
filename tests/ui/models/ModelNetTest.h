#pragma once

#include <memory>

#include "engine/render/Presentation.h"
#include "net/FileVerMgr.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/ModelFactory.h"

// The game against the devserver with the generated download tree of the demo data, the demo
// monster and quest masters, and the presentation layer (animation and offscreen drawing).
class ModelNetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A scene of our own: the boot scene would move on to the title.
        app->Scenes().LoadScene("Empty");
        Frames(1);
        {
            LogCapture quiet;
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        }
        presentation = OpenOffscreenPresentation(*app, width, height);
        ASSERT_TRUE(presentation);
        FileVerMgr::Initialize(1);
        ASSERT_TRUE(RunUntil([] { return FileVerMgr::isReady(); }));
    }
    void TearDown() override {
        presentation.reset();
        NetTest::TearDown();
    }

    template <class T>
    bool Loaded(T* model) {
        return RunUntil([model] { return model->IsLoaded(); });
    }

    int width = 320;
    int height = 240;
    std::unique_ptr<engine::Presentation> presentation;
};
