/*
 * Gives the music keys as named constants, so a mistyped name fails to compile, where a mistyped
 * string would only fail at run time. The constants are pointers to literals, which live for the
 * whole run and can be stored without copying. Compare them by their text, since the == operator
 * on two such pointers compares addresses.
 */
#pragma once

// The music keys: each constant is the soundName of a master entry, equal to its own name.
struct AllBGM {
    // The text is the key itself, so changing its spelling here also means changing the soundName
    // of the master entry.
    static constexpr const char* TITLE01_MainThema = "TITLE01_MainThema";
    static constexpr const char* MAP01_Sougen = "MAP01_Sougen";
    static constexpr const char* MAP02_Jungle = "MAP02_Jungle";
    static constexpr const char* MAP03_Yuki = "MAP03_Yuki";
    static constexpr const char* MAP04_Sabaku = "MAP04_Sabaku";
    static constexpr const char* MAP05_Kazan = "MAP05_Kazan";
    static constexpr const char* MAP06_Dungeon = "MAP06_Dungeon";
    static constexpr const char* MAP07_Umi = "MAP07_Umi";
    static constexpr const char* MAP08_LastDungeon = "MAP08_LastDungeon";
    static constexpr const char* MAP09_Machi = "MAP09_Machi";
    static constexpr const char* MAP10_Mura = "MAP10_Mura";
    static constexpr const char* BATTLE01_Normal = "BATTLE01_Normal";
    static constexpr const char* BATTLE02_Boss = "BATTLE02_Boss";
    static constexpr const char* BATTLE03_BigBoss = "BATTLE03_BigBoss";
    static constexpr const char* BATTLE04_VS = "BATTLE04_VS";
    static constexpr const char* HOME01_Home = "HOME01_Home";
    static constexpr const char* HOME02_Seisan = "HOME02_Seisan";
    static constexpr const char* EVENT01_Pinch = "EVENT01_Pinch";
    static constexpr const char* EVENT02_Kinpaku = "EVENT02_Kinpaku";
    static constexpr const char* EVENT03_Sinpi = "EVENT03_Sinpi";
    static constexpr const char* EVENT04_Tassei = "EVENT04_Tassei";
    static constexpr const char* EVENT05_Kanashii = "EVENT05_Kanashii";
    static constexpr const char* JINGLE01_GachaMain = "JINGLE01_GachaMain";
    static constexpr const char* JINGLE02_GachaResultLow = "JINGLE02_GachaResultLow";
    static constexpr const char* JINGLE03_GachaResultHigh = "JINGLE03_GachaResultHigh";
    // JINGLE03 also begins the key above, so the prefix and number alone do not identify an entry;
    // use the whole key.
    static constexpr const char* JINGLE03_QuestResultIntro = "JINGLE03_QuestResultIntro";
    static constexpr const char* JINGLE04_QuestResultLoop = "JINGLE04_QuestResultLoop";
};
