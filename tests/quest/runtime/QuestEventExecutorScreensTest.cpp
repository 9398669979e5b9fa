#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "events/RaidBossMasterInfo.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/screens/QuestUIEventFader.h"
#include "quest/screens/QuestUIEventPictureManager.h"
#include "quest/screens/QuestUIEventRaidBossEncounter.h"
#include "support/EngineTest.h"

namespace {

// The screens the event script drives, on the virtual clock (1/30 s a frame).
class QuestEventScreensTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("Canvas");
    }
    engine::GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(QuestEventScreensTest, PicturesShowOneAfterAnotherAndCloseBySlot) {
    auto list = std::make_shared<std::vector<std::shared_ptr<QuestEventPictureMasterInfo>>>();
    for (int id : {1, 2})
        list->push_back(std::make_shared<QuestEventPictureMasterInfo>(
            QuestEventPictureMasterInfo{id, "pic" + std::to_string(id)}));
    QuestDataManager::Instance()->SetQuestEventPictureMasterInfoList(list);
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance();
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(canvas->transform()->childCount(), 1) << "a second manager is not made";

    // A picture holds the manager for its loop time: 0.5 s is 15 frames and the one that finds 0.
    pm->SetInfo(1, 0.5f);
    pm->Open();
    int frames = 0;
    while (!pm->isLoopEnd() && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 18);
    ASSERT_NE(pm->Picture(0), nullptr);

    // The same id shown after the first was closed: the closed slot ends the search.
    pm->Close(1);
    EXPECT_EQ(pm->Picture(0), nullptr);
    pm->SetInfo(1, 0.0f);
    pm->Open();
    Frames(3);
    ASSERT_TRUE(pm->isLoopEnd());
    pm->Close(1);
    EXPECT_NE(pm->Picture(1), nullptr);

    // A picture without master is passed over rather than waited for.
    pm->SetInfo(99, 1.0f);
    pm->Open();
    Frames(2);
    EXPECT_TRUE(pm->isLoopEnd());
    EXPECT_EQ(pm->Idx(), 3);

    // One id in two slots: both close.
    for (int i = 0; i < 2; ++i) {
        pm->SetInfo(2, 0.0f);
        pm->Open();
        Frames(3);
    }
    ASSERT_NE(pm->Picture(3), nullptr);
    ASSERT_NE(pm->Picture(4), nullptr);
    pm->Close(2);
    EXPECT_EQ(pm->Picture(3), nullptr);
    EXPECT_EQ(pm->Picture(4), nullptr);

    // A sixth picture shows nothing and does not wait.
    pm->SetInfo(2, 5.0f);
    pm->Open();
    EXPECT_TRUE(pm->isLoopEnd());
    EXPECT_EQ(pm->Idx(), QuestUIEventPictureManager::PIC_NUM);
    pm->CloseAll();
    EXPECT_EQ(pm->Picture(1), nullptr);
}

TEST_F(QuestEventScreensTest, FaderTimesAndItsImage) {
    QuestUIEventFader::Initialize(canvas);
    QuestUIEventFader* f = QuestUIEventFader::instance();
    ASSERT_NE(f, nullptr);

    // 0 s: black at the next update, which also reports the end; a 0 s fade in keeps a clear image.
    f->Out(0.0f);
    EXPECT_FALSE(f->IsEnd());
    Frames(1);
    EXPECT_TRUE(f->IsEnd());
    ASSERT_NE(f->Img(), nullptr);
    EXPECT_EQ(f->Img()->color.a, 1.0f);
    f->In(0.0f);
    Frames(1);
    ASSERT_NE(f->Img(), nullptr);
    EXPECT_EQ(f->Img()->color.a, 0.0f);

    // Progress is elapsed squared over the fade time: a 2 s fade is full at about 1.41 s.
    f->Out(2.0f);
    Frames(1);  // the start value
    Frames(43);
    EXPECT_NEAR(f->Alpha(), 1.0f, 1e-6f);
    EXPECT_FALSE(f->IsEnd());
    Frames(20);
    EXPECT_TRUE(f->IsEnd());

    // A fade in removes the image at its end.
    f->In(0.5f);
    Frames(30);
    EXPECT_TRUE(f->IsEnd());
    EXPECT_EQ(f->Img(), nullptr);
}

TEST_F(QuestEventScreensTest, RaidBossBannerShowsFourSecondsAndClosesInOne) {
    QuestMainInfo info;
    info.canvasTop = info.canvasBottom = canvas;
    auto* bad = engine::GameObject::Create("Banner")->AddComponent<QuestUIEventRaidBossEncounter>();
    bad->Init(info, nullptr, nullptr, 10);
    EXPECT_TRUE(bad->IsError());
    EXPECT_FALSE(bad->IsEnd());

    RaidBossMasterInfo boss;
    boss.timeLimitMinute = 1500;
    RaidBossMonsterMasterInfo monster;
    monster.name = "Dragon";
    auto* ui = engine::GameObject::Create("Banner")->AddComponent<QuestUIEventRaidBossEncounter>();
    ui->Init(info, &boss, &monster, 30);
    EXPECT_FALSE(ui->IsError());
    EXPECT_NE(ui->BossText().find("Dragon"), std::string::npos);
    EXPECT_NE(ui->BossText().find("30"), std::string::npos);
    EXPECT_NE(ui->TimeText().find("1時間00分"), std::string::npos) << "whole days are not shown";
    Frames(145);
    EXPECT_FALSE(ui->IsEnd());
    Frames(10);
    EXPECT_TRUE(ui->IsEnd());
    const int banners = canvas->transform()->childCount();
    engine::Object::Destroy(ui->gameObject());
    Frames(1);
    EXPECT_EQ(canvas->transform()->childCount(), banners - 2) << "the banners go with it";
}
