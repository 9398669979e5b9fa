#pragma once

#include <optional>
#include <string>

#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterMasterInfo.h"
#include "frame/ObjectInfo.h"

// A reward or price as the screens show it: its kind, id and number, a display name and the
// number with its unit. The texts are looked up each time they are read.
class ObjectData {
public:
    ObjectData(eObjectType objectType, int objectID, int objectNum)
        : m_objectType(objectType), m_objectID(objectID), m_objectNum(objectNum) {}
    virtual ~ObjectData() = default;

    eObjectType objectType() const { return m_objectType; }
    int objectID() const { return m_objectID; }
    int objectNum() const { return m_objectNum; }

    // None for the base.
    virtual std::optional<std::string> objectName() const { return std::nullopt; }
    virtual std::optional<std::string> objectNumWithUnit() const { return std::nullopt; }

private:
    eObjectType m_objectType;
    int m_objectID;
    int m_objectNum;
};

// Pieces of an item.
class ItemObjectData : public ObjectData {
public:
    ItemObjectData(MasterRef<ItemMasterInfo> itemMast, int itemNum)
        : ItemObjectData(itemMast ? itemMast->itemID : 0, itemMast, itemNum) {}
    // For an item whose master is missing: the id is kept and the name is empty.
    ItemObjectData(int itemID, MasterRef<ItemMasterInfo> itemMast, int itemNum)
        : ObjectData(eObjectType::Item, itemID, itemNum), itemMast(std::move(itemMast)) {}

    std::optional<std::string> objectName() const override;
    std::optional<std::string> objectNumWithUnit() const override;

    const MasterRef<ItemMasterInfo> itemMast;
};

// One monster at a level.
class MonsterObjectData : public ObjectData {
public:
    MonsterObjectData(MasterRef<MonsterMasterInfo> monsterMast, int level)
        : MonsterObjectData(monsterMast ? monsterMast->monsterID : 0, monsterMast, level) {}
    // For a monster whose master is missing: the id is kept and the name is empty.
    MonsterObjectData(int monsterID, MasterRef<MonsterMasterInfo> monsterMast, int level)
        : ObjectData(eObjectType::Monster, monsterID, 1), monsterMast(std::move(monsterMast)), level(level) {}

    std::optional<std::string> objectName() const override;
    std::optional<std::string> objectNumWithUnit() const override;

    const MasterRef<MonsterMasterInfo> monsterMast;
    const int level;
};

class GMObjectData : public ObjectData {
public:
    explicit GMObjectData(int amount) : ObjectData(eObjectType::GM, 0, amount) {}
    std::optional<std::string> objectName() const override;
    std::optional<std::string> objectNumWithUnit() const override;
};

class RMObjectData : public ObjectData {
public:
    explicit RMObjectData(int amount) : ObjectData(eObjectType::RM, 0, amount) {}
    std::optional<std::string> objectName() const override;
    std::optional<std::string> objectNumWithUnit() const override;
};

class RingObjectData : public ObjectData {
public:
    explicit RingObjectData(int amount) : ObjectData(eObjectType::Ring, 0, amount) {}
    std::optional<std::string> objectName() const override;
    std::optional<std::string> objectNumWithUnit() const override;
};
