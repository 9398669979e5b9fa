/*
 * Brings up the engine, the common services, the UI canvas and the back key stack, in that order,
 * and then stores a player record for the screen tests to work on. A test instantiates its screen
 * under the canvas with Make, drives it through the tap helper or BackKey, and lets Frames carry
 * the input through before it checks. TearDown drops the tap helper first, because it was built on
 * the app that the base class then takes down.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "frame/DataStoreManager.h"
#include "monster/MonsterPartyComponents.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

// The party screens on the UI canvas, headless on the fixed clock, with the demo monster masters
// and a player of six monsters (ids 11 to 16, cost 6, 10, 2, 6, 10, 2) stored as the record.
class PartyScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        engine::Input::Reset();
        // The store is reached through a singleton, so it is wiped before the services are
        // installed.
        DataStoreManager::Instance()->DeleteAll();
        {
            // The capture ends with this block, so it covers the service start and the master load
            // but not what the test itself logs.
            LogCapture quiet;
            InstallCommonServices();
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
        }
        RegisterMonsterPartyComponents();
        if (!UIController::GetUICanvas())
            engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        taps = std::make_unique<UITap>(*app);
        PlayerDataManager::Instance()->SetPlayerInfo(MakePlayer());
        Frames(1);
    }
    void TearDown() override {
        taps.reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    static std::shared_ptr<PlayerMonsterInfo> Monster(int playerMonsterID, int monsterID, int cost,
                                                      std::vector<int> skills = {}) {
        auto m = std::make_shared<PlayerMonsterInfo>();
        m->playerMonsterID = playerMonsterID;
        m->monsterID = monsterID;
        m->level = 5;
        m->cost = cost;
        // Full HP and AP that follow from the ID tell the monsters apart: monster 11 has 111 HP
        // and 31 AP.
        m->hp = m->maxHP = 100 + playerMonsterID;
        m->ap = m->maxAP = 20 + playerMonsterID;
        m->atk = 30;
        m->def = 30;
        m->spd = 30;
        m->wis = 30;
        m->gut = 30;
        m->activeSkillIDList = skills;
        // Both skill lists end up six long, with 0 as the empty place: {101, 102} becomes {101,
        // 102, 0, 0, 0, 0}.
        m->activeSkillIDList.resize(6, 0);
        m->activeSkillLevelList.assign(6, 1);
        m->ResetMasterInfo();
        return m;
    }
    // Five parties, each led by monster 11, party 0 of 11 and 12.
    static std::shared_ptr<PlayerInfo> MakePlayer() {
        auto p = std::make_shared<PlayerInfo>();
        p->maxPartyCost = 20;
        const int masters[] = {1, 2, 3, 4, 5, 6};
        const int costs[] = {6, 10, 2, 6, 10, 2};
        for (int i = 0; i < 6; ++i)
            p->monsterList.push_back(Monster(11 + i, masters[i], costs[i], {101, 102}));
        for (int i = 0; i < ConstData::PlayerPartyNum; ++i) {
            auto party = std::make_shared<PlayerPartyInfo>();
            party->playerMonsterIDList = {11, i == 0 ? 12 : 0, 0, 0};
            p->partyList.push_back(party);
        }
        // Monster 13 is held but sits in none of the parties.
        p->supportPlayerMonsterID = 13;
        return p;
    }
    static std::shared_ptr<PlayerInfo> WorkingCopy() {
        return PlayerDataManager::Instance()->DuplicatePlayerInfo();
    }

    template <class T>
    static T* Make(const std::string& path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        // Null when the template gives no object or the object lacks the component, so callers
        // assert on the result.
        return go ? go->GetComponent<T>() : nullptr;
    }
    void BackKey() {
        taps->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    // Without a current manager the depth counts as 0.
    static size_t BackDepth() { return BackBtnMgr::Current() ? BackBtnMgr::Current()->StackCount() : 0; }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        // The reference is tested first, so a component that is already gone reads as not shown.
        return c && c->gameObject()->activeInHierarchy();
    }

    std::unique_ptr<UITap> taps;
    // Registered by address in SetUp; as a member of the fixture it outlasts TearDown.
    engine::AnimationSystem animation;
};
