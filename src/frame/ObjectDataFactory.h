#pragma once

#include <memory>

#include "frame/ObjectData.h"

class ObjectDataFactory {
public:
    // The display object of a triple: an item with objectNum pieces, a monster at level objectNum
    // (its count always 1), or a currency amount. None for Etc and any other kind. An item or
    // monster whose master is missing still shows its count, under an empty name.
    static std::unique_ptr<ObjectData> Create(eObjectType objectType, int objectID, int objectNum);
};
