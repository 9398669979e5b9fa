/*
 * Builds the scene objects of a quest map from its object groups. Awake must have set up the
 * sprite manager, which markers and symbols draw from, before Create is called. Create drops the
 * previous map, then CreateObjects sorts each group, makes one entity per object, reads its
 * settings and fills in a default sprite and marker where none was given. Any setting that fails
 * aborts the whole map, and the error names the object and value.
 */
#include "quest/runtime/QuestObjectGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/PlayerDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestObjectAI.h"
#include "quest/runtime/QuestObjectAICalc_ChaseTarget.h"
#include "quest/runtime/QuestObjectAICalc_Patrol.h"
#include "quest/runtime/QuestObjectAICalc_UserInput.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectEvent.h"
#include "quest/runtime/QuestObjectMoveRangeDrawer.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestObjectSpriteManager.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestPartyData.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"

namespace {

using ST = QuestObjectSpriteManager::SpriteType;
using MT = QuestObjectRadarMarker::MarkerType;

// Compared with an object's tile number within its tile set, as worked out in CreateObjects.
constexpr int kTypePlayer = 0;
constexpr int kTypeEnemy = 1;
constexpr int kTypeItem = 2;
constexpr int kTypeNPC = 3;

// A whole decimal integer with an optional sign; none for anything else.
std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Checking ptr against end refuses trailing text such as "12a"; a number too large for int
    // fails through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Returns a view into the same characters, so the result lives no longer than the text passed in.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

int ToSprite(ST t) {
    return static_cast<int>(t);
}

}  // namespace

void QuestObjectGenerator::Awake() {
    engine::ComponentRegistry::Register<QuestObjectSpriteManager>();
    engine::ComponentRegistry::Register<QuestObjectMoveRangeDrawer>();
    engine::GameObject* mgr = nullptr;
    if (!prefSpriteManager.empty()) mgr = engine::Template::Instantiate(prefSpriteManager, transform());
    if (mgr) m_SpriteManager = mgr->GetComponentInChildren<QuestObjectSpriteManager>(true);
    // Reached when no template is set, when it could not be instantiated, or when it holds no
    // sprite manager. The manager is then built in code with the default sprite templates.
    if (!m_SpriteManager) {
        engine::GameObject* go = engine::GameObject::Create("QuestObjectSpriteManager", transform());
        m_SpriteManager = go->AddComponent<QuestObjectSpriteManager>();
        m_SpriteManager->prefSprite = QuestObjectSpriteManager::DefaultTemplatePaths();
    }
}

int QuestObjectGenerator::OrderKey(const TiledMapData::ObjectElement& object) {
    const std::string* order = object.properties.Find("Order");
    // Three outcomes: no Order gives kOrderMissing, " 3 " gives 3, and text that is no integer
    // gives 0 instead of an error.
    if (!order) return kOrderMissing;
    return ParseInt(Trim(*order)).value_or(0);
}

std::vector<std::string> QuestObjectGenerator::SplitValue(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one position past the end so that the last part is closed like the others. Since a part
    // needs at least one character, "1, 5" gives "1" and "5" with nothing empty between, and a
    // value of only separators gives no parts.
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != ',' && value[i] != ' ') continue;
        if (i > start) parts.emplace_back(value.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

// Names need not be unique: the first match in creation order wins, and null means there is none.
QuestObjectEntity* QuestObjectGenerator::Find(std::string_view name) const {
    for (QuestObjectEntity* e : m_All)
        if (e->gameObject()->GetName() == name) return e;
    return nullptr;
}

void QuestObjectGenerator::CreateRadarMarker(QuestObjectEntity& entity, std::string key, MT type) {
    auto* marker = entity.gameObject()->AddComponent<QuestObjectRadarMarker>();
    marker->Init(*m_SpriteManager, prefSpriteMarkerBalloon, std::move(key), static_cast<int>(type));
    m_Marker.push_back(marker);
}

void QuestObjectGenerator::CreateSymbolSprite(QuestObjectEntity& entity, int id, int anim_id) {
    auto* sprite = entity.gameObject()->AddComponent<QuestObjectSymbolSprite>();
    sprite->Init(*m_SpriteManager, id);
    sprite->Play(anim_id);
    m_Symbol.push_back(sprite);
}

// Entities are parented to the group objects, so only the groups are destroyed here. The remaining
// lists hold plain pointers into them and have to be emptied along with them.
void QuestObjectGenerator::Clear() {
    for (engine::GameObject* g : m_Groups) engine::Object::DestroyImmediate(g);
    m_Groups.clear();
    m_Player = nullptr;
    m_Other.clear();
    m_All.clear();
    m_Marker.clear();
    m_Symbol.clear();
}

engine::Result<void> QuestObjectGenerator::Create(TiledMapData& data, const QuestPartyData* party_data,
                                                  std::string_view mapName) {
    Clear();
    auto result = CreateObjects(data, party_data, mapName);
    if (!result) Clear();  // no half-built map
    return result;
}

engine::Result<void> QuestObjectGenerator::CreateObjects(TiledMapData& data, const QuestPartyData* party_data,
                                                         std::string_view mapName) {
    using R = engine::Result<void>;
    // Sorts the caller's map data in place. The sort is stable, so objects with the same Order
    // keep their place in the file.
    for (auto& group : data.GetObjectGroups())
        std::stable_sort(group.objElement.begin(), group.objElement.end(),
                         [](const auto& a, const auto& b) { return OrderKey(a) < OrderKey(b); });

    // Stays 0 when there is no player info; used below to look up treasures.
    const int questID = [] {
        const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
        return player ? player->questID : 0;
    }();

    for (auto& group : data.GetObjectGroups()) {
        engine::GameObject* node = engine::GameObject::Create(group.name, transform());
        // Recorded before it is filled, so that Clear can also remove a group that failed halfway.
        m_Groups.push_back(node);
        for (std::size_t i = 0; i < group.objElement.size(); ++i) {
            const TiledMapData::ObjectElement& object = group.objElement[i];
            auto fail = [&](std::string_view setting, std::string_view value, std::string_view why) {
                return R::Fail(std::string(mapName) + ": object \"" + object.name + "\" setting \"" +
                               std::string(setting) + "\" value \"" + std::string(value) +
                               "\": " + std::string(why));
            };
            // Keeps a tile size of 0 from dividing by zero below.
            const int tw = std::max(data.TileWidth(), 1);
            const int th = std::max(data.TileHeight(), 1);
            const int x = static_cast<int>(std::floor(object.x)) / tw;
            // Tiled counts y downwards and gives a tile object's bottom edge, while rows here
            // count upwards. On a map 20 tiles high with 32-pixel tiles, the top row has y 32 and
            // becomes 19, the bottom row has y 640 and becomes 0.
            const int y = data.Height() - static_cast<int>(std::floor(object.y)) / th;

            QuestObjectEntity* entity = QuestObjectEntity::Create(object.name, node->transform());
            entity->transform()->SetLocalPosition({static_cast<float>(x), 0.0f, static_cast<float>(y)});
            // The index is the position after sorting, not the one in the file.
            entity->ElemIdx(static_cast<int>(i));
            m_All.push_back(entity);
            const TiledMapData::TileSet* set = nullptr;
            // Tiled keeps flip flags in the top bits of a gid, which would upset the tile set
            // lookup.
            const std::uint32_t gid = object.gid & TiledMapData::GID_MASK;
            // The number within the tile set decides the type: first gid 101 and gid 102 give 1,
            // an enemy. Without a matching set the gid itself is used.
            const int type = data.GetTileSet(gid, set) >= 0 && set ? static_cast<int>(gid) - set->firstGID
                                                                   : static_cast<int>(gid);
            entity->Type(type);

            // The player is set up from the party alone: its settings are not read, and it goes
            // into m_All but not m_Other. If a map holds several, m_Player ends up as the last.
            if (type == kTypePlayer) {
                std::shared_ptr<QuestMoveCostData> costs;
                int power = 1;
                int anim = 1;
                if (party_data) {
                    costs = party_data->moveCostData();
                    power = party_data->leaderMovePower();
                    anim = static_cast<int>(party_data->leaderMonsterCategory()) + 1;
                }
                // Covers both a missing party and a party without a cost table.
                if (!costs) {
                    auto made = QuestMoveCostData::Create(1);
                    if (!made) return fail("Move", "", made.Error());
                    costs = std::move(*made);
                }
                entity->Mover().Init(power, costs, x, y);
                entity->AI().Init(std::make_unique<QuestObjectAICalc_UserInput>());
                m_Player = entity;
                CreateRadarMarker(*entity, "", MT::Player);
                CreateSymbolSprite(*entity, ToSprite(ST::Player), anim);
                continue;
            }

            auto defaultCosts = QuestMoveCostData::Create(1);
            if (!defaultCosts) return fail("Move", "", defaultCosts.Error());
            // Gives the mover a position and cost table even when no Move setting follows; power 0
            // holds until one does.
            entity->Mover().Init(0, *defaultCosts, x, y);
            bool hasModel = false;
            for (const auto& setting : object.properties.property) {
                const std::string& name = setting.name;
                const std::string& value = setting.value;
                // Other properties, Order among them, are passed over here so that they cannot
                // trip the value checks below.
                if (name != "Model" && name != "Move" && name != "AI" && name != "Event" && name != "Marker")
                    continue;
                // Event and Marker take the raw value, so it may be empty or contain commas and
                // spaces; the settings after them are split and need a leading integer.
                if (name == "Event") {
                    entity->Event().Init(value);
                    continue;
                }
                if (name == "Marker") {
                    CreateRadarMarker(*entity, value, MT::Target);
                    continue;
                }
                const auto p = SplitValue(value);
                if (p.empty()) return fail(name, value, "no value");
                const auto p0 = ParseInt(p[0]);
                if (!p0) return fail(name, value, "\"" + p[0] + "\" is no integer");
                if (name == "Model") {
                    int anim = 1;
                    if (p.size() >= 2) {
                        const auto p1 = ParseInt(p[1]);
                        if (!p1) return fail(name, value, "\"" + p[1] + "\" is no integer");
                        anim = *p1;
                    }
                    CreateSymbolSprite(*entity, *p0, anim);
                    hasModel = true;
                } else if (name == "Move") {
                    std::shared_ptr<QuestMoveCostData> table = *defaultCosts;
                    if (p.size() >= 2) {
                        // A second part that is no integer is ignored and the default table stays,
                        // whereas an integer that yields no table is an error.
                        if (const auto id = ParseInt(p[1])) {
                            auto made = QuestMoveCostData::Create(*id);
                            if (!made) return fail(name, value, made.Error());
                            table = std::move(*made);
                        }
                    }
                    // The setting is scaled by 15, so "2" gives a move power of 30. This replaces
                    // the Init above, including its cost table.
                    entity->Mover().Init(*p0 * 15, table, x, y);
                } else {  // "AI"
                    // Everything after the AI number; p has at least one part here, so the range
                    // is valid even if it is empty.
                    std::vector<std::string> names(p.begin() + 1, p.end());
                    switch (*p0) {
                        case 0:
                            // The range is fixed for this number; further parts of the value are
                            // not looked at.
                            entity->AI().Init(std::make_unique<QuestObjectAICalc_ChaseTarget>(12));
                            break;
                        case 1:
                            entity->AI().Init(std::make_unique<QuestObjectAICalc_Patrol>(std::move(names)));
                            break;
                        case 2:
                            // Same as 1 with kDeadEnd as an extra last target: "2,A,B" patrols A,
                            // B, then kDeadEnd.
                            names.emplace_back(kDeadEnd);
                            entity->AI().Init(std::make_unique<QuestObjectAICalc_Patrol>(std::move(names)));
                            break;
                        case 3: {
                            // "3,8" chases within 8, a bare "3" within 5.
                            int range = 5;
                            if (p.size() >= 2) {
                                const auto p1 = ParseInt(p[1]);
                                if (!p1) return fail(name, value, "\"" + p[1] + "\" is no integer");
                                range = *p1;
                            }
                            entity->AI().Init(std::make_unique<QuestObjectAICalc_ChaseTarget>(range));
                            break;
                        }
                        default:
                            break;  // no AI of that number: the object keeps what it had
                    }
                }
            }

            // Only people, enemies and items have a default look; an object of any other type
            // without a Model gets no sprite.
            if (!hasModel) {
                if (type == kTypeNPC) {
                    CreateSymbolSprite(*entity, ToSprite(ST::NPC), 1);
                } else if (type == kTypeEnemy) {
                    CreateSymbolSprite(*entity, ToSprite(ST::Enemy), 1);
                } else if (type == kTypeItem) {
                    int sprite = ToSprite(ST::Treasure);
                    auto treasure =
                        QuestDataManager::Instance()->GetQuestTreasureMasterInfo(questID, object.name);
                    // Without a master entry for this quest and name the plain Treasure sprite
                    // stays.
                    if (treasure) {
                        auto reward = QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfo(
                            eQuestRandomRewardConditionType::Treasure, treasure->questTreasureID);
                        if (reward) {
                            auto master = QuestDataManager::Instance()->GetQuestTreasureRewardMasterInfo(
                                reward->rewardID);
                            // A reward whose master entry is missing stops the whole map, unlike a
                            // missing treasure or reward, which just changes the sprite.
                            if (!master)
                                return fail("treasure reward", object.name,
                                            "no treasure reward master " + std::to_string(reward->rewardID));
                            if (master->category == eQuestRandomRewardCategory::Egg)
                                sprite = ToSprite(ST::EggWH);
                            else
                                sprite = ToSprite(master->subCategory != 0 ? ST::TreasureGD : ST::TreasureSV);
                        } else {
                            // No reward is recorded for this treasure, so the look is drawn at
                            // random from the sprites numbered from TreasureSV on.
                            sprite = ToSprite(ST::TreasureSV) + engine::Random::Range(0, 3);
                        }
                    }
                    CreateSymbolSprite(*entity, sprite, 1);
                }
            }
            // A Marker setting has already added its component, and it then stands in place of the
            // default enemy or item marker.
            const bool hasMarker = entity->gameObject()->GetComponent<QuestObjectRadarMarker>() != nullptr;
            if (!hasMarker) {
                if (type == kTypeEnemy) CreateRadarMarker(*entity, "", MT::Enemy);
                if (type == kTypeItem) CreateRadarMarker(*entity, "", MT::Item);
            }
            m_Other.push_back(entity);
        }
    }
    return R::Ok();
}
