#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterDataManager.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "support/LogCapture.h"
#include "support/MakeList.h"

namespace monster_test {

// Every list of the manager back to none, as before the first set is applied.
inline void ClearMonsterData() {
    LogCapture quiet;
    ApplyMastMonsterInfo(GetMastMonsterInfoResponse{});
}

}  // namespace monster_test
