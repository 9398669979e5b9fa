#pragma once

enum class eQuestDifficulty : int {
    Normal = 0,
    Hard = 1,
    VeryHard = 2,
    Max = 3,
};

enum class eQuestType : int {
    Main = 0,
    Story = 1,
    Normal = 2,
    Daily = 3,
    DayOfWeek = 4,
    Event = 5,
};

// Which event of a quest carries a random reward slot.
enum class eQuestRandomRewardConditionType : int {
    RandomBattle = 0,
    SymbolBattle = 1,
    EventBattle = 2,
    Treasure = 3,
    Max = 4,
};

enum class eQuestRandomRewardCategory : int {
    TreasureBox = 0,
    Egg = 1,
    Max = 2,
};

enum class eQuestUnlockConditionType : int {
    ClearQuest = 0,
};

enum class eAreaUnlockConditionType : int {
    ClearQuest = 0,
};

enum class eWorldUnlockConditionType : int {
    ClearQuest = 0,
};

// Which entry rule of a quest the screens name.
enum class eQuestOrderType : int {
    None = 0,
    MonsterCategory = 1,
    PassiveSkill = 2,
    PartyCost = 3,
    PartyMemberNum = 4,
    PlayerRank = 5,
    Item = 6,
};
