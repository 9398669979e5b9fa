#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/MasterList.h"

// A master list of copies of the given rows, in that order.
template <class T>
MasterList<T> MakeList(std::initializer_list<T> rows) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (const T& row : rows) list->push_back(std::make_shared<T>(row));
    return list;
}
