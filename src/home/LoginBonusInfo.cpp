/*
 * Maps a running login count to a sheet, a day on that sheet and the matching reward row, with
 * both count calculations reading values below 1 as 1.
 */
#include "home/LoginBonusInfo.h"

#include <algorithm>

int LoginBonusInfo::CalcSheetNo(int count) const {
    // Counts start at 1; anything lower reads as the first day.
    const int a = (std::max(count, 1) - 1) / SET_NUM;
    if (a < sheetNum) return a;
    if (sheetNum <= 1) return 0;
    // With sheetNum 3, counts 22 to 28 give a = 3 and (2 % 2) + 1 = 1, while 29 gives a = 4 and
    // sheet 2.
    return ((a - 1) % (sheetNum - 1)) + 1;
}

int LoginBonusInfo::CalcSheetIdx(int count) {
    return (std::max(count, 1) - 1) % SET_NUM;
}

int LoginBonusInfo::GetInfoIdx(int sheetNo, int idx) const {
    for (size_t i = 0; i < mast.size(); ++i)
        if (mast[i] && mast[i]->SheetNo == sheetNo && mast[i]->Idx == idx) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<LoginBonusRewardMasterInfo> LoginBonusInfo::GetLoginBonusRewardInfo(int sheetNo,
                                                                                    int sheetIdx) const {
    const int i = GetInfoIdx(sheetNo, sheetIdx);
    return i < 0 ? nullptr : mast[static_cast<size_t>(i)];
}

std::shared_ptr<LoginBonusRewardMasterInfo> LoginBonusInfo::GetLoginBonusRewardInfo(int count) const {
    return GetLoginBonusRewardInfo(CalcSheetNo(count), CalcSheetIdx(count));
}
