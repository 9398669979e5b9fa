#pragma once

#include <string>
#include <vector>

// The plain values the quest snapshot keeps of a map object; the backup files read and write them
// without the objects themselves.

// What the quest snapshot keeps of a mover.
struct SQuestObjectMoverBk {
    int movePower = 0;
    int x = 0;
    int y = 0;
    int dirX = 0;
    int dirY = -1;
};

// What the quest snapshot keeps of an event cursor.
struct SQuestObjectEventBk {
    struct KeyIdxBk {
        std::string key;
        int idx = 0;
    };
    std::string key;
    std::string keyNow;
    int idx = 0;
    std::vector<KeyIdxBk> keyIdx;  // bottom of the stack first
    bool isEnd = false;
};
