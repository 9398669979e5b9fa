#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterDataManager.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/LogCapture.h"

namespace monster_test {

// A master list of the given records, in that order.
template <class T>
MasterList<T> ListOf(std::initializer_list<T> records) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (const T& record : records) list->push_back(std::make_shared<T>(record));
    return list;
}

// Every list of the manager back to none, as before the first set is applied.
inline void ClearMonsterData() {
    LogCapture quiet;
    ApplyMastMonsterInfo(GetMastMonsterInfoResponse{});
}

}  // namespace monster_test
