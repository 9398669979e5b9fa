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
