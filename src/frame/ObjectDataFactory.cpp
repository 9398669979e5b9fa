/*
 * Turns a kind, an id and a number into the matching display object: items and monsters have their
 * master info looked up by id, while the three currencies take the number alone and ignore the id.
 */
#include "frame/ObjectDataFactory.h"

#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"

std::unique_ptr<ObjectData> ObjectDataFactory::Create(eObjectType objectType, int objectID, int objectNum) {
    switch (objectType) {
        case eObjectType::Item:
            return std::make_unique<ItemObjectData>(objectID, ItemLogic::GetItemMasterInfo(objectID),
                                                    objectNum);
        case eObjectType::Monster:
            return std::make_unique<MonsterObjectData>(objectID, MonsterLogic::GetMonsterMasterInfo(objectID),
                                                       objectNum);
        case eObjectType::GM:
            return std::make_unique<GMObjectData>(objectNum);
        case eObjectType::RM:
            return std::make_unique<RMObjectData>(objectNum);
        case eObjectType::Ring:
            return std::make_unique<RingObjectData>(objectNum);
        // Etc, Num and any value outside the enum end here, so a caller must test the result
        // before using it.
        default:
            return nullptr;
    }
}
