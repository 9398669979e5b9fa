#pragma once

#include <memory>
#include <string>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "frame/ObjectInfo.h"

// One day's reward of a login bonus sheet.
struct LoginBonusRewardMasterInfo {
    int SheetNo = 0;
    int Idx = 0;
    eObjectType Type = eObjectType::Item;
    int ID = 0;
    int Num = 0;
    std::string Text;

    FIELDS(SheetNo, Idx, Type, ID, Num, Text)
};

// The login bonus of one home visit: every sheet's rewards and the player's day count.
struct LoginBonusInfo {
    static constexpr int SET_NUM = 7;

    RecordList<LoginBonusRewardMasterInfo> mast;
    int loginCount = 0;
    int sheetNum = 0;

    FIELDS(mast, loginCount, sheetNum)

    // Sheets 0 .. sheetNum-1 are used once in order, then 1 .. sheetNum-1 repeat. A table of one
    // sheet (or none) repeats sheet 0, where the repeat rule would divide by zero.
    int CalcSheetNo(int count) const;
    // The day within its sheet, 0 to 6.
    static int CalcSheetIdx(int count);
    int SheetNo() const { return CalcSheetNo(loginCount); }
    int SheetIdx() const { return CalcSheetIdx(loginCount); }

    // Position in `mast` of the first row of that sheet and day; -1 when there is none.
    int GetInfoIdx(int sheetNo, int idx) const;
    std::shared_ptr<LoginBonusRewardMasterInfo> GetLoginBonusRewardInfo(int sheetNo, int sheetIdx) const;
    std::shared_ptr<LoginBonusRewardMasterInfo> GetLoginBonusRewardInfo(int count) const;
};
