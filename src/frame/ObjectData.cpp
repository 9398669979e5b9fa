/*
 * Produces the display texts for each kind of reward or price. Items and monsters take their name
 * from the master record, the other kinds from a fixed text key. Numbers go through Counted, which
 * puts objectNum into the kind's own format text.
 */
#include "frame/ObjectData.h"

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

namespace {

std::string Counted(const char* formatKey, int num) {
    return engine::Format(TextManager::GetText(formatKey), num);
}

}  // namespace

std::optional<std::string> ItemObjectData::objectName() const {
    // A missing master yields a present but empty name, unlike the base class, which yields none.
    return itemMast ? itemMast->name : std::string();
}

std::optional<std::string> ItemObjectData::objectNumWithUnit() const {
    return Counted(AllText::CommonItemNumFormat, objectNum());
}

std::optional<std::string> MonsterObjectData::objectName() const {
    return monsterMast ? monsterMast->name : std::string();
}

std::optional<std::string> MonsterObjectData::objectNumWithUnit() const {
    // The number is 1 here, since the constructor passes 1 to the base; the level is not part of
    // this text.
    return Counted(AllText::CommonMonsterNumFormat, objectNum());
}

std::optional<std::string> GMObjectData::objectName() const {
    return TextManager::GetText(AllText::CommonGM);
}

std::optional<std::string> GMObjectData::objectNumWithUnit() const {
    return Counted(AllText::CommonGMFormat, objectNum());
}

std::optional<std::string> RMObjectData::objectName() const {
    return TextManager::GetText(AllText::CommonRM);
}

std::optional<std::string> RMObjectData::objectNumWithUnit() const {
    return Counted(AllText::CommonRMFormat, objectNum());
}

// Ring data carries id 0 and no master, so the name depends on the kind alone.
std::optional<std::string> RingObjectData::objectName() const {
    return TextManager::GetText(AllText::CommonRing);
}

std::optional<std::string> RingObjectData::objectNumWithUnit() const {
    return Counted(AllText::CommonRingFormat, objectNum());
}
