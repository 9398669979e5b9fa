/*
 * Compile-time integer limits with no state or functions; being constexpr they can size arrays,
 * and a changed value takes effect only in code that is recompiled.
 */
#pragma once

// Fixed limits of the game.
class ConstData {
public:
    static constexpr int PlayerNameLength = 8;
    static constexpr int SkillNameLength = 13;
    // Zero is reserved as the invalid ID, so a valid one must differ from it.
    static constexpr int InvalidPlayerMonsterID = 0;
    static constexpr int PlayerPartyNum = 5;
    static constexpr int PlayerPartyMemberNum = 4;
    // Zero-based, so the leader is the first entry.
    static constexpr int PlayerPartyLeaderMonsterIndex = 0;
    static constexpr int PlayerArenaPartyNum = 5;
    static constexpr int PlayerArenaPartyMemberNum = 5;
    // Fits a 32-bit int with room to add: 21 times this maximum still fits, 22 times overflows.
    static constexpr int PlayerGMMax = 99999999;
    static constexpr int PlayerRMMax = 99999999;
    static constexpr int PlayerRingMax = 99999999;
    static constexpr int MonsterActiveSkillNum = 6;
    static constexpr int MonsterActiveSkillParamNum = 12;
    static constexpr int MonsterPassiveSkillNum = 6;
    static constexpr int MonsterPassiveSkillParamNum = 3;
    static constexpr int MonsterKitNum = 3;
    static constexpr int MonsterLimitOverCount = 4;
    static constexpr int MonsterLimitOverMaxLevelAddNum = 5;
    static constexpr int MonsterSameFeedCategoryTiredCount = 3;
    static constexpr int MonsterCompositionFeedNum = 5;
    static constexpr int MonsterEvolutionMaterialNum = 5;
    static constexpr int MonsterFeedEffectStatusAddNum = 50;
    static constexpr int MonsterFeedEffectStatusOblivionItemID = 599999;
    static constexpr int EnemyMonsterNum = 5;
    static constexpr int LeaveMonsterNum = 30;
    // Independent of PlayerArenaPartyMemberNum, though both are 5.
    static constexpr int ArenaPartyMemberNum = 5;
    static constexpr int FriendCommentLength = 16;
};
