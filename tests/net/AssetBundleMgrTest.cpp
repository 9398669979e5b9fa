/*
 * Checks which file each kind of bundle request asks for, and how model categories and generations
 * turn into races. The fixture sets made-up download URLs and adds a NetworkMgr; a request then
 * yields a load ID, and PathOf reads the URL of its load object and cuts it down to the path below
 * the platform folder. The second test skips the requests and calls the race and file name
 * functions directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "net/AssetBundleMgr.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "quest/runtime/QuestDataManager.h"
#include "support/EngineTest.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace {

using ABM = AssetBundleMgr;
using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;

class AssetBundleMgrTest : public EngineTest {
protected:
    // A download server that is never reached: nothing starts before a file version list is read.
    void SetUp() override {
        EngineTest::SetUp();
        // The server type and its URLs are set before the NetworkMgr component exists, so they are
        // in place when it starts.
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, "https://api.example/appli/qz3",
                                      "https://dl.example/appli/qz3");
        engine::GameObject::Create("NetworkMgr")->AddComponent<NetworkMgr>();
    }
    static std::string PathOf(int loadId) {
        const FileLoadObj* obj = FileLoadMgr::GetLoadObj(loadId);
        std::string prefix = "https://dl.example/appli/qz3/res/android/";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. A missing load object or a foreign URL gives "?", which equals none of the
        // expected paths and so fails the case.
        if (!obj || obj->GetUrl().rfind(prefix, 0) != 0) return "?";
        return obj->GetUrl().substr(prefix.size());
    }
};

MonsterModelIDMasterInfo Model(Cat cat, Gen gen, int number) {
    return MonsterModelIDMasterInfo(cat, gen, number);
}

TEST_F(AssetBundleMgrTest, EachRequestLoadsTheBundleItNames) {
    // One record with four different names, so a mix-up of map types shows: Quest takes the fm
    // name, Battle bm, Village vm and Town tm. It is the record that map 3 finds in the cases
    // below.
    auto motif = std::make_shared<QuestMotifMasterInfo>();
    motif->questMotifID = eQuestMotifID::Ice;
    motif->modelNameFM = "fm03";
    motif->modelNameBM = "bm03";
    motif->modelNameVM = "vm03";
    motif->modelNameTM = "tm03";
    // The vector is built with a count of 1, so this record is the whole list.
    QuestDataManager::Instance()->SetQuestMotifMasterInfoList(
        std::make_shared<std::vector<std::shared_ptr<QuestMotifMasterInfo>>>(1, motif));

    struct Case {
        // The request is held as a callable so that it runs inside the loop, under the trace of
        // its own case.
        std::function<int()> request;
        const char* path;
    };
    // Numbers are padded but not cut: models, avatars and quests use at least four digits, so 12
    // becomes 0012 and 12345 stays whole, while maps use two. Model files put the race before the
    // generation (bd_ad) and motion files the other way round (adbd). The upper part carries a
    // gender letter, but hat and helmet do not, so both genders share one hat file. Category Max
    // falls back to wo, and the unknown map type 9 gives fm01 whatever the map number.
    const std::vector<Case> cases = {
        {[] { return ABM::LoadReq_Monster(Model(Cat::Bird, Gen::Adult, 12)); }, "Monster/bd_ad0012.asb"},
        {[] { return ABM::LoadReq_AnimatorCtrl(Model(Cat::Bird, Gen::Adult, 12)); }, "Motion/adbd_ac.asb"},
        {[] { return ABM::LoadReq_Monster(Model(Cat::Wolf, Gen::Child, 3)); }, "Monster/wo_ch0003.asb"},
        {[] { return ABM::LoadReq_AnimatorCtrl(Model(Cat::Wolf, Gen::Child, 3)); }, "Motion/chwo_ac.asb"},
        {[] { return ABM::LoadReq_Monster(Model(Cat::Max, Gen::Adult, 1)); }, "Monster/wo_ad0001.asb"},
        {[] { return ABM::LoadReq_Monster(Model(Cat::DemiHuman_Giant, Gen::Child, 9999)); },
         "Monster/hb_ch9999.asb"},
        {[] { return ABM::LoadReq_AnimatorCtrl(ABM::eRace::PlayerWV); }, "Motion/plwv_ac.asb"},
        {[] { return ABM::LoadReq_Avatar(ABM::eGender::Female, ABM::ePart::Upper, 7); },
         "Player/pl_up_f0007.asb"},
        {[] { return ABM::LoadReq_Avatar(ABM::eGender::Male, ABM::ePart::Hat, 7); }, "Player/pl_ht_0007.asb"},
        {[] { return ABM::LoadReq_Avatar(ABM::eGender::Female, ABM::ePart::Hat, 7); },
         "Player/pl_ht_0007.asb"},
        {[] { return ABM::LoadReq_Avatar(ABM::eGender::None, ABM::ePart::Helmet, 12345); },
         "Player/pl_hl_12345.asb"},
        {[] { return ABM::LoadReq_Map(3, ABM::eMapType::Farm, ABM::eMapAssetType::Light); },
         "Map/fa03_dlight.asb"},
        {[] { return ABM::LoadReq_Map(1, ABM::eMapType::Home, ABM::eMapAssetType::RenderSetting); },
         "Map/sh01_rendersetting.asb"},
        {[] { return ABM::LoadReq_MapOption(1, 5, ABM::eMapType::Home); }, "Map/sh01_05.asb"},
        // Motif maps take the record of motif mapId - 1.
        {[] { return ABM::LoadReq_Map(3, ABM::eMapType::Quest, ABM::eMapAssetType::Model); }, "Map/fm03.asb"},
        {[] { return ABM::LoadReq_Map(3, ABM::eMapType::Battle, ABM::eMapAssetType::Light); },
         "Map/bm03_dlight.asb"},
        {[] { return ABM::LoadReq_Map(3, ABM::eMapType::Village, ABM::eMapAssetType::Model); },
         "Map/vm03.asb"},
        {[] { return ABM::LoadReq_MapOption(3, 2, ABM::eMapType::Town); }, "Map/tm03_02.asb"},
        {[] { return ABM::LoadReq_Map(7, static_cast<ABM::eMapType>(9), ABM::eMapAssetType::Model); },
         "Map/fm01.asb"},
        {[] { return ABM::LoadReq_Effect("eff_fire01.asb"); }, "Effect/eff_fire01.asb"},
        {[] { return ABM::LoadReq_QuestData(25); }, "QuestData/0025_quest.asb"},
        {[] { return ABM::LoadReq_QuestData(12345); }, "QuestData/12345_quest.asb"},
        {[] { return ABM::LoadReq("Sound/se_common.asb"); }, "Sound/se_common.asb"},
    };
    for (const Case& c : cases) {
        // The cases share one check, so the trace names the expected path when one of them fails.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathOf(c.request()), c.path);
    }
    // A motif map without its record has no prefix.
    EXPECT_EQ(ABM::GetFileName_Map(5, ABM::eMapType::Quest, ABM::eMapAssetType::Model), ".asb");
}

TEST_F(AssetBundleMgrTest, RacesOfModelsAndTheirFileNames) {
    // The last two categories, -1 and 12, lie outside the table and fall back to WO like a wolf.
    const std::vector<std::pair<Cat, ABM::eRace>> adults = {{Cat::Wolf, ABM::eRace::WO},
                                                            {Cat::Bird, ABM::eRace::BD},
                                                            {Cat::Horse, ABM::eRace::HR},
                                                            {Cat::Buffalo, ABM::eRace::BF},
                                                            {Cat::Serpent, ABM::eRace::DR},
                                                            {Cat::Dragon, ABM::eRace::WV},
                                                            {Cat::DemiHuman_Male, ABM::eRace::HM},
                                                            {Cat::DemiHuman_Female, ABM::eRace::HF},
                                                            {Cat::DemiHuman_Giant, ABM::eRace::HB},
                                                            {static_cast<Cat>(-1), ABM::eRace::WO},
                                                            {static_cast<Cat>(12), ABM::eRace::WO}};
    for (auto [cat, race] : adults) {
        SCOPED_TRACE(static_cast<int>(cat));
        EXPECT_EQ(ABM::convModelIDToRaceID(Model(cat, Gen::Adult, 1)), race);
        // The child race is nine further on; any generation but Adult counts as a child.
        auto child = Model(cat, Gen::Adult, 1);
        // The generation is overwritten with 5 after the model was built as an adult, so the two
        // differ in nothing but this field.
        child.generation = static_cast<Gen>(5);
        EXPECT_EQ(static_cast<int>(ABM::convModelIDToRaceID(child)), static_cast<int>(race) + 9);
    }
    // Race 17 is the last one with a file name here. The numbers on either side of the range, 18
    // and -1, give an empty name and no fallback race.
    EXPECT_EQ(ABM::GetFileName_Monster(17, 1), "wv_ch0001.asb");
    EXPECT_EQ(ABM::GetFileName_Monster(18, 1), "");
    EXPECT_EQ(ABM::GetFileName_Monster(-1, 1), "");
    // This function counts races differently from the file names above: there 17 is the child of
    // wv, nine on from its adult, while here 16 already gives the adult WV and 1 a child.
    EXPECT_EQ(ABM::GetMonsterRace(1), ABM::eRace::chBD);
    EXPECT_EQ(ABM::GetMonsterRace(16), ABM::eRace::WV);
}

}  // namespace
