/*
 * Gives code compile-time names for entries of a text table, so a wrong name stops the build
 * instead of failing at lookup. The class has only static members and holds no changing state: a
 * caller passes one constant where a key is wanted, or walks Keys() to visit the whole set. The
 * array behind Keys() is built in AllText.cpp from a macro list, separately from the constants
 * below. Adding or removing a key therefore touches three places: the constant, the macro list and
 * c_keyCount.
 */
#pragma once

#include <span>

// The keys of the UI text table that code names directly. Each constant holds its own name, so a
// key reads the same in code and in the resource. Keys() lists them in declaration order.
class AllText {
public:
    // Common texts
    static constexpr const char* CommonOK = "CommonOK";
    // The constants are plain pointers, so == against a string from elsewhere compares addresses
    // and not letters. Wrap one side in std::string_view, or use strcmp, when a key has to be
    // recognised by its content.
    static constexpr const char* CommonCancel = "CommonCancel";
    // CommonYes and CommonNo are entries of their own next to CommonOK and CommonCancel. Rewording
    // one pair in the table leaves every dialog that uses the other pair unchanged.
    static constexpr const char* CommonYes = "CommonYes";
    static constexpr const char* CommonNo = "CommonNo";
    static constexpr const char* CommonPagePrev = "CommonPagePrev";
    static constexpr const char* CommonPageNext = "CommonPageNext";
    // A third confirming key beside CommonOK and CommonYes. All three have the same type, so the
    // compiler accepts any of them in place of another, and a mix-up shows only on screen.
    static constexpr const char* CommonDecide = "CommonDecide";
    static constexpr const char* CommonChange = "CommonChange";
    static constexpr const char* CommonClose = "CommonClose";
    static constexpr const char* CommonGiveUp = "CommonGiveUp";
    // ItemList_Nothing, HomeMenuFriendNothing and HomeMenuFriendRequestNothing are separate
    // entries, so a new text for this key does not reach those lists.
    static constexpr const char* CommonNothing = "CommonNothing";
    static constexpr const char* CommonFinish = "CommonFinish";
    // A name ending in Format is still a key and not the pattern. Look the text up first and
    // format that: the letters CommonLevelFormat hold no placeholder, so formatting the constant
    // itself would drop the values.
    static constexpr const char* CommonLevelFormat = "CommonLevelFormat";
    // The variant with a maximum level has its own key, so the caller decides which of the two
    // level texts it wants before the lookup, not while formatting.
    static constexpr const char* CommonLevelWithMaxLevelFormat = "CommonLevelWithMaxLevelFormat";
    static constexpr const char* CommonNextExpFormat = "CommonNextExpFormat";
    // CommonRankFormat and CommonRankingFormat differ by three letters and are both valid, so the
    // compiler does not notice when one is used for the other. Check the name whenever a rank or
    // ranking text changes.
    static constexpr const char* CommonRankFormat = "CommonRankFormat";
    static constexpr const char* CommonRankingFormat = "CommonRankingFormat";
    // Several names come both bare and with Format: CommonCost, CommonGM, CommonRM, CommonRing and
    // CommonRarity among them. The two forms are different entries, and leaving off the suffix
    // still compiles but fetches the other text.
    static constexpr const char* CommonCost = "CommonCost";
    static constexpr const char* CommonCostFormat = "CommonCostFormat";
    static constexpr const char* CommonPartyIDFormat = "CommonPartyIDFormat";
    static constexpr const char* CommonLevel = "CommonLevel";
    static constexpr const char* CommonRank = "CommonRank";
    static constexpr const char* CommonElement = "CommonElement";
    // The GM and RM keys run in parallel, each with a bare and a Format form, and differ in a
    // single letter. When one family gains a key, see whether its twin needs one too.
    static constexpr const char* CommonGM = "CommonGM";
    static constexpr const char* CommonGMFormat = "CommonGMFormat";
    static constexpr const char* CommonRM = "CommonRM";
    static constexpr const char* CommonRMFormat = "CommonRMFormat";
    // Counts of items and counts of monsters have separate patterns, this key and
    // CommonMonsterNumFormat, so the wording that goes with the number can differ between the two.
    static constexpr const char* CommonItemNumFormat = "CommonItemNumFormat";
    static constexpr const char* CommonRing = "CommonRing";
    static constexpr const char* CommonRingFormat = "CommonRingFormat";
    static constexpr const char* CommonCurrencyFormat = "CommonCurrencyFormat";
    static constexpr const char* CommonMonsterNumFormat = "CommonMonsterNumFormat";
    // The genders are two named keys without a number, so code has to map its own gender value to
    // a constant and cannot append an index to a prefix.
    static constexpr const char* CommonGenderMale = "CommonGenderMale";
    static constexpr const char* CommonGenderFemale = "CommonGenderFemale";
    static constexpr const char* CommonAD = "CommonAD";
    static constexpr const char* CommonYear = "CommonYear";
    static constexpr const char* CommonMonth = "CommonMonth";
    static constexpr const char* CommonTypeFormat = "CommonTypeFormat";
    static constexpr const char* CommonGoodJob = "CommonGoodJob";
    static constexpr const char* CommonStatus = "CommonStatus";
    // Active and passive skills have separate keys throughout this class, as here. Code that
    // handles both kinds picks the constant by kind, and changes to one side usually have a
    // counterpart on the other.
    static constexpr const char* CommonActiveSkill = "CommonActiveSkill";
    static constexpr const char* CommonPassiveSkill = "CommonPassiveSkill";
    static constexpr const char* CommonEquipment = "CommonEquipment";
    static constexpr const char* CommonOther = "CommonOther";
    static constexpr const char* CommonOtherNutsNum = "CommonOtherNutsNum";
    static constexpr const char* CommonRarity = "CommonRarity";
    static constexpr const char* CommonRarityFormat = "CommonRarityFormat";
    // Six rarity keys, numbered 00 to 05 with two digits. A key composed from a number must be
    // padded: 3 gives CommonRarity_03, while CommonRarity_3 names nothing here. A rarity of 6
    // would need a new constant, list entry and count.
    static constexpr const char* CommonRarity_00 = "CommonRarity_00";
    static constexpr const char* CommonRarity_01 = "CommonRarity_01";
    static constexpr const char* CommonRarity_02 = "CommonRarity_02";
    static constexpr const char* CommonRarity_03 = "CommonRarity_03";
    static constexpr const char* CommonRarity_04 = "CommonRarity_04";
    static constexpr const char* CommonRarity_05 = "CommonRarity_05";
    static constexpr const char* CommonMonsterCategoryFormat = "CommonMonsterCategoryFormat";
    // Eight category keys, 00 to 07. The series starts at zero, so the last valid number is one
    // less than the count: category 7 is CommonMonsterCategory_07 and 8 has no constant.
    static constexpr const char* CommonMonsterCategory_00 = "CommonMonsterCategory_00";
    static constexpr const char* CommonMonsterCategory_01 = "CommonMonsterCategory_01";
    static constexpr const char* CommonMonsterCategory_02 = "CommonMonsterCategory_02";
    static constexpr const char* CommonMonsterCategory_03 = "CommonMonsterCategory_03";
    static constexpr const char* CommonMonsterCategory_04 = "CommonMonsterCategory_04";
    static constexpr const char* CommonMonsterCategory_05 = "CommonMonsterCategory_05";
    static constexpr const char* CommonMonsterCategory_06 = "CommonMonsterCategory_06";
    static constexpr const char* CommonMonsterCategory_07 = "CommonMonsterCategory_07";
    static constexpr const char* CommonItem = "CommonItem";
    static constexpr const char* CommonUseNum = "CommonUseNum";
    // CommonPossessNum and CommonSaleNum have bare twins, CommonPossess and CommonSale, a few
    // lines down. They are four separate entries, so the suffix decides which text is fetched.
    static constexpr const char* CommonPossessNum = "CommonPossessNum";
    static constexpr const char* CommonSaleNum = "CommonSaleNum";
    static constexpr const char* CommonPossess = "CommonPossess";
    static constexpr const char* CommonSale = "CommonSale";
    // Of the seven stats in this run, HP and AP also have a Max key, while Atk, Def, Spd, Wis and
    // Gut have one key each. A loop that adds Max to every stat name would therefore ask for names
    // that do not exist.
    static constexpr const char* CommonMonsterHP = "CommonMonsterHP";
    static constexpr const char* CommonMonsterMaxHP = "CommonMonsterMaxHP";
    static constexpr const char* CommonMonsterAP = "CommonMonsterAP";
    static constexpr const char* CommonMonsterMaxAP = "CommonMonsterMaxAP";
    // The stat is written Atk here but ATK in the FeedStatusText_ keys, and likewise for Def, Spd,
    // Wis and Gut. The strings differ in case, so one stat abbreviation cannot be shared between
    // the two families.
    static constexpr const char* CommonMonsterAtk = "CommonMonsterAtk";
    static constexpr const char* CommonMonsterDef = "CommonMonsterDef";
    static constexpr const char* CommonMonsterSpd = "CommonMonsterSpd";
    static constexpr const char* CommonMonsterWis = "CommonMonsterWis";
    static constexpr const char* CommonMonsterGut = "CommonMonsterGut";
    static constexpr const char* CommonMonsterSkillInfoModeFormat = "CommonMonsterSkillInfoModeFormat";
    // Three modes, 0 to 2, written with one digit. This series and MonsterFeedPreference_ are
    // unpadded, unlike the two-digit ones around them: mode 1 is CommonMonsterSkillInfoMode_1 and
    // not _01.
    static constexpr const char* CommonMonsterSkillInfoMode_0 = "CommonMonsterSkillInfoMode_0";
    static constexpr const char* CommonMonsterSkillInfoMode_1 = "CommonMonsterSkillInfoMode_1";
    static constexpr const char* CommonMonsterSkillInfoMode_2 = "CommonMonsterSkillInfoMode_2";
    static constexpr const char* CommonMonsterSkillInfoTitleFormat = "CommonMonsterSkillInfoTitleFormat";
    static constexpr const char* CommonShortenedStringFormat = "CommonShortenedStringFormat";
    // The two RM dialogs have a key each: a charge confirmation here and the shortage message
    // below. The caller has to know which case applies before it looks up the text.
    static constexpr const char* CommonRMChargeConfirmDialogMessage = "CommonRMChargeConfirmDialogMessage";
    static constexpr const char* CommonRMLessDialogMessage = "CommonRMLessDialogMessage";
    static constexpr const char* CommonSkillRangeFormat = "CommonSkillRangeFormat";
    // Three range keys, 00 to 02, padded to two digits again after the one-digit mode keys above.
    // Range 2 is CommonSkillRange_02.
    static constexpr const char* CommonSkillRange_00 = "CommonSkillRange_00";
    static constexpr const char* CommonSkillRange_01 = "CommonSkillRange_01";
    static constexpr const char* CommonSkillRange_02 = "CommonSkillRange_02";
    // NetError_Network, far below, is a different entry for a similar case. A change of wording
    // here does not carry over to the NetError_ family, so look at both when editing network
    // messages.
    static constexpr const char* CommonError_Network = "CommonError_Network";
    static constexpr const char* CommonDLCache = "CommonDLCache";
    static constexpr const char* CommonQuestBackup = "CommonQuestBackup";
    // Both store names are compiled in on either platform, since no #if separates them. The caller
    // chooses between them, and Keys() lists the two regardless of the target.
    static constexpr const char* CommonStoreName_iOS = "CommonStoreName_iOS";
    static constexpr const char* CommonStoreName_Android = "CommonStoreName_Android";
    static constexpr const char* CommonTitle = "CommonTitle";
    // The prefix is CommonErrorMessage_ and not CommonError_ as in CommonError_Network. A search
    // for CommonError_ with its underscore finds that key but passes over this one.
    static constexpr const char* CommonErrorMessage_UnsupportedCharacter =
        "CommonErrorMessage_UnsupportedCharacter";
    // This key and the next have an underscore straight after Common, unlike the keys around them.
    // Leaving it out in the constant stops the build, but in a string typed by hand it goes
    // unnoticed until the lookup.
    static constexpr const char* Common_ContactUs = "Common_ContactUs";
    static constexpr const char* Common_LobiCommunity = "Common_LobiCommunity";
    static constexpr const char* CommonBonusTicket = "CommonBonusTicket";
    static constexpr const char* CommonDetail = "CommonDetail";
    // Four feed kinds share this prefix. HomeMonsterFeed_ and FarmHarvestGetItem_ below have keys
    // for the same kinds, so a new kind of feed probably needs a key in each of these families and
    // not just here.
    static constexpr const char* CommonFeed_ActiveSkill = "CommonFeed_ActiveSkill";
    static constexpr const char* CommonFeed_PassiveSkill = "CommonFeed_PassiveSkill";
    static constexpr const char* CommonFeed_Status = "CommonFeed_Status";
    // The suffix is spelled Parsonality here and in HomeMonsterFeed_Parsonality, but Personality
    // in FarmHarvestGetItem_Personality and ItemCategoryName_FeedPersonality. One suffix string
    // cannot serve all four families, so name the constant instead of composing the key.
    static constexpr const char* CommonFeed_Parsonality = "CommonFeed_Parsonality";

    // Skill technique categories, skill targets, feed preferences
    static constexpr const char* ActiveSkillTechniqueCategoryFormat = "ActiveSkillTechniqueCategoryFormat";
    // Fifteen technique categories, 00 to 14. Padding matters below ten only: 7 becomes
    // ActiveSkillTechniqueCategory_07, while 12 becomes ActiveSkillTechniqueCategory_12 as it
    // stands.
    static constexpr const char* ActiveSkillTechniqueCategory_00 = "ActiveSkillTechniqueCategory_00";
    static constexpr const char* ActiveSkillTechniqueCategory_01 = "ActiveSkillTechniqueCategory_01";
    static constexpr const char* ActiveSkillTechniqueCategory_02 = "ActiveSkillTechniqueCategory_02";
    static constexpr const char* ActiveSkillTechniqueCategory_03 = "ActiveSkillTechniqueCategory_03";
    static constexpr const char* ActiveSkillTechniqueCategory_04 = "ActiveSkillTechniqueCategory_04";
    static constexpr const char* ActiveSkillTechniqueCategory_05 = "ActiveSkillTechniqueCategory_05";
    static constexpr const char* ActiveSkillTechniqueCategory_06 = "ActiveSkillTechniqueCategory_06";
    static constexpr const char* ActiveSkillTechniqueCategory_07 = "ActiveSkillTechniqueCategory_07";
    static constexpr const char* ActiveSkillTechniqueCategory_08 = "ActiveSkillTechniqueCategory_08";
    static constexpr const char* ActiveSkillTechniqueCategory_09 = "ActiveSkillTechniqueCategory_09";
    static constexpr const char* ActiveSkillTechniqueCategory_10 = "ActiveSkillTechniqueCategory_10";
    static constexpr const char* ActiveSkillTechniqueCategory_11 = "ActiveSkillTechniqueCategory_11";
    static constexpr const char* ActiveSkillTechniqueCategory_12 = "ActiveSkillTechniqueCategory_12";
    static constexpr const char* ActiveSkillTechniqueCategory_13 = "ActiveSkillTechniqueCategory_13";
    static constexpr const char* ActiveSkillTechniqueCategory_14 = "ActiveSkillTechniqueCategory_14";
    static constexpr const char* ActiveSkillEffectTargetFormat = "ActiveSkillEffectTargetFormat";
    // Eight effect targets, 00 to 07. Nothing in the header limits an index, so code that composes
    // the key has to keep the target within 0 to 7 itself.
    static constexpr const char* ActiveSkillEffectTarget_00 = "ActiveSkillEffectTarget_00";
    static constexpr const char* ActiveSkillEffectTarget_01 = "ActiveSkillEffectTarget_01";
    static constexpr const char* ActiveSkillEffectTarget_02 = "ActiveSkillEffectTarget_02";
    static constexpr const char* ActiveSkillEffectTarget_03 = "ActiveSkillEffectTarget_03";
    static constexpr const char* ActiveSkillEffectTarget_04 = "ActiveSkillEffectTarget_04";
    static constexpr const char* ActiveSkillEffectTarget_05 = "ActiveSkillEffectTarget_05";
    static constexpr const char* ActiveSkillEffectTarget_06 = "ActiveSkillEffectTarget_06";
    static constexpr const char* ActiveSkillEffectTarget_07 = "ActiveSkillEffectTarget_07";
    static constexpr const char* MonsterFeedPreferenceFormat = "MonsterFeedPreferenceFormat";
    // Five preferences, 0 to 4, with one digit. Padding as for the skill keys just above would
    // turn preference 2 into MonsterFeedPreference_02, which is not a key of this class.
    static constexpr const char* MonsterFeedPreference_0 = "MonsterFeedPreference_0";
    static constexpr const char* MonsterFeedPreference_1 = "MonsterFeedPreference_1";
    static constexpr const char* MonsterFeedPreference_2 = "MonsterFeedPreference_2";
    static constexpr const char* MonsterFeedPreference_3 = "MonsterFeedPreference_3";
    static constexpr const char* MonsterFeedPreference_4 = "MonsterFeedPreference_4";

    // Home: login bonus, monster menus, quest selection, arena, farm, summon, box summon, shop, BP recovery
    static constexpr const char* HomeLoginBonusToday = "HomeLoginBonusToday";
    // The next bonus has its own key beside HomeLoginBonusToday, so the two lines of text are
    // looked up separately and neither is derived from the other.
    static constexpr const char* HomeLoginBonusNext = "HomeLoginBonusNext";
    static constexpr const char* HomeMonsterMainMenuTitle = "HomeMonsterMainMenuTitle";
    // The HomeDoravazUzuro keys stand in two runs, this short one and a longer one after
    // HomeMonsterListTitle. Gathering them in one place would mean moving their macro entries too,
    // for Keys() promises declaration order, and that shifts the indexes between.
    static constexpr const char* HomeDoravazUzuroTitle = "HomeDoravazUzuroTitle";
    static constexpr const char* HomeDoravazUzuroWarningBP = "HomeDoravazUzuroWarningBP";
    // More keys with the HomeMonsterComposition prefix stand in the later group of home menu
    // texts. Search for the prefix, not just this run, before adding a key or renaming one.
    static constexpr const char* HomeMonsterCompositionTitle = "HomeMonsterCompositionTitle";
    static constexpr const char* HomeMonsterCompositionPanelGuideSelectMember =
        "HomeMonsterCompositionPanelGuideSelectMember";
    // BattleResultMonsterAddExpFormat is a separate entry for experience gained in battle. Editing
    // this text does not change that one.
    static constexpr const char* HomeMonsterCompositionAddExpFormat = "HomeMonsterCompositionAddExpFormat";
    // Three messages share the HomeMonsterCompositionDialog prefix: this pattern, the gold
    // shortage and the maximum level. Just this one ends in Format, so the other two are not
    // marked as taking values.
    static constexpr const char* HomeMonsterCompositionDialogMessageFormat =
        "HomeMonsterCompositionDialogMessageFormat";
    static constexpr const char* HomeMonsterCompositionDialogGoldShortageMessage =
        "HomeMonsterCompositionDialogGoldShortageMessage";
    static constexpr const char* HomeMonsterCompositionDialogMaxLevelMessage =
        "HomeMonsterCompositionDialogMaxLevelMessage";
    // The composition dialog has a button caption of its own and does not rely on CommonOK or
    // CommonDecide, so its button can be reworded without touching other dialogs.
    static constexpr const char* HomeMonsterCompositionDialogButtonCaption =
        "HomeMonsterCompositionDialogButtonCaption";
    static constexpr const char* HomeMonsterEvolutionTitle = "HomeMonsterEvolutionTitle";
    static constexpr const char* HomeMonsterEvolutionBaseMonsterSelectGuideText =
        "HomeMonsterEvolutionBaseMonsterSelectGuideText";
    // Three warnings share the prefix up to ShortOf and end in Level, Material or Gold. Nothing
    // here ranks them, so when several apply at once the caller decides which to show first.
    static constexpr const char* HomeMonsterEvolutionBaseMonsterSelectWarningShortOfLevel =
        "HomeMonsterEvolutionBaseMonsterSelectWarningShortOfLevel";
    static constexpr const char* HomeMonsterEvolutionBaseMonsterSelectWarningShortOfMaterial =
        "HomeMonsterEvolutionBaseMonsterSelectWarningShortOfMaterial";
    static constexpr const char* HomeMonsterEvolutionBaseMonsterSelectWarningShortOfGold =
        "HomeMonsterEvolutionBaseMonsterSelectWarningShortOfGold";
    static constexpr const char* HomeMonsterEvolutionPartyMemberErrorDialogMessage =
        "HomeMonsterEvolutionPartyMemberErrorDialogMessage";
    static constexpr const char* HomeMonsterEvolutionSkillSelectTitle =
        "HomeMonsterEvolutionSkillSelectTitle";
    // Four keys for active skills are followed by four for passive ones in the same order: guide
    // text, then the Before, After and Custom titles. The kind stands in the middle of the name,
    // so changing the end of a string does not switch between them.
    static constexpr const char* HomeMonsterEvolutionActiveSkillSelectGuideText =
        "HomeMonsterEvolutionActiveSkillSelectGuideText";
    static constexpr const char* HomeMonsterEvolutionBeforeActiveSkillInfoTitle =
        "HomeMonsterEvolutionBeforeActiveSkillInfoTitle";
    static constexpr const char* HomeMonsterEvolutionAfterActiveSkillInfoTitle =
        "HomeMonsterEvolutionAfterActiveSkillInfoTitle";
    static constexpr const char* HomeMonsterEvolutionCustomActiveSkillInfoTitle =
        "HomeMonsterEvolutionCustomActiveSkillInfoTitle";
    // Start of the passive half. It mirrors the active half key for key, so a title added to one
    // half leaves the two out of step unless the other gets it as well.
    static constexpr const char* HomeMonsterEvolutionPassiveSkillSelectGuideText =
        "HomeMonsterEvolutionPassiveSkillSelectGuideText";
    static constexpr const char* HomeMonsterEvolutionBeforePassiveSkillInfoTitle =
        "HomeMonsterEvolutionBeforePassiveSkillInfoTitle";
    static constexpr const char* HomeMonsterEvolutionAfterPassiveSkillInfoTitle =
        "HomeMonsterEvolutionAfterPassiveSkillInfoTitle";
    static constexpr const char* HomeMonsterEvolutionCustomPassiveSkillInfoTitle =
        "HomeMonsterEvolutionCustomPassiveSkillInfoTitle";
    // The count of free slots is one pattern for the skill selection, with no separate active and
    // passive versions, unlike the titles above.
    static constexpr const char* HomeMonsterEvolutionFreeSkillSlotNumMessageFormat =
        "HomeMonsterEvolutionFreeSkillSlotNumMessageFormat";
    // Title and message of one confirmation are separate keys, so a dialog needs two lookups. The
    // names differ in the last word alone, and swapping them still compiles.
    static constexpr const char* HomeMonsterEvolutionConfirmDialogTitle =
        "HomeMonsterEvolutionConfirmDialogTitle";
    static constexpr const char* HomeMonsterEvolutionConfirmDialogMessage =
        "HomeMonsterEvolutionConfirmDialogMessage";
    // HomeMonsterLeaveHeadTitle, further down, is another title with almost the same name. The two
    // are independent entries, so check which one a screen uses before rewording.
    static constexpr const char* HomeMonsterLeaveTitle = "HomeMonsterLeaveTitle";
    static constexpr const char* HomeMonsterListTitle = "HomeMonsterListTitle";
    // Second run of the HomeDoravazUzuro keys. The first two, the title and the BP warning, stand
    // near the start of the home group.
    static constexpr const char* HomeDoravazUzuroWarningDialogTitle = "HomeDoravazUzuroWarningDialogTitle";
    static constexpr const char* HomeDoravazUzuroDecideDialog = "HomeDoravazUzuroDecideDialog";
    // This dialog's title ends in DialogTitle while its body key below ends in plain Dialog.
    // Elsewhere, as in HomeMonsterEvolutionConfirmDialogMessage, the body ends in Message, so the
    // suffix does not tell title from body by one fixed rule.
    static constexpr const char* HomeDoravazUzuroUpdateConfirmDialogTitle =
        "HomeDoravazUzuroUpdateConfirmDialogTitle";
    static constexpr const char* HomeDoravazUzuroUpdateConfirmDialog = "HomeDoravazUzuroUpdateConfirmDialog";
    static constexpr const char* HomeDoravazUzuroCancelConfirmDialog = "HomeDoravazUzuroCancelConfirmDialog";
    // ArenaPartyNoLeaderErrorDialog is the arena's own key for a party without a leader. The two
    // can be worded apart, and a change to both has to be made twice.
    static constexpr const char* HomeDoravazUzuroNoLeaderErrorDialog = "HomeDoravazUzuroNoLeaderErrorDialog";
    static constexpr const char* HomeDoravazUzuroAllMemberSelectButton =
        "HomeDoravazUzuroAllMemberSelectButton";
    // The list and the description each have a sort button key, this one and
    // HomeMonsterDescriptionSortButton. They share no text in the table, so rename both if the
    // buttons should keep matching.
    static constexpr const char* HomeMonsterListSortButton = "HomeMonsterListSortButton";
    // HomeMonsterCompositionPanelGuideSelectMember ends the same way but belongs to composition.
    // The prefix is what separates the two guides.
    static constexpr const char* HomeDoravazUzuroPanelGuideSelectMember =
        "HomeDoravazUzuroPanelGuideSelectMember";
    // The three list guides, QuestParty, EventParty and CostOver, are told apart by name and not
    // by number. The panel picks one key for the state it shows.
    static constexpr const char* HomeMonsterListPanelGuideQuestParty = "HomeMonsterListPanelGuideQuestParty";
    static constexpr const char* HomeMonsterListPanelGuideEventParty = "HomeMonsterListPanelGuideEventParty";
    static constexpr const char* HomeMonsterListPanelGuideCostOver = "HomeMonsterListPanelGuideCostOver";
    static constexpr const char* HomeMonsterDescriptionSortButton = "HomeMonsterDescriptionSortButton";
    // Lock and unlock have a button key and a confirmation pattern each, four keys in all. When
    // the lock state flips, button and message must switch together, or the dialog would ask about
    // the opposite action.
    static constexpr const char* HomeMonsterDescriptionLockButton = "HomeMonsterDescriptionLockButton";
    static constexpr const char* HomeMonsterDescriptionLockConfirmDialogMessageFormat =
        "HomeMonsterDescriptionLockConfirmDialogMessageFormat";
    static constexpr const char* HomeMonsterDescriptionUnlockButton = "HomeMonsterDescriptionUnlockButton";
    static constexpr const char* HomeMonsterDescriptionUnlockConfirmDialogMessageFormat =
        "HomeMonsterDescriptionUnlockConfirmDialogMessageFormat";
    // Five movement steps from UltraHigh down to UltraLow, with Usually in the middle. They are
    // named and not numbered, so code has to map a movement value to a constant, for instance with
    // a switch, and a sixth step needs a new case there.
    static constexpr const char* HomeMonsterDescriptionMoveUltraHigh = "HomeMonsterDescriptionMoveUltraHigh";
    static constexpr const char* HomeMonsterDescriptionMoveHigh = "HomeMonsterDescriptionMoveHigh";
    static constexpr const char* HomeMonsterDescriptionMoveUsually = "HomeMonsterDescriptionMoveUsually";
    static constexpr const char* HomeMonsterDescriptionMoveLow = "HomeMonsterDescriptionMoveLow";
    static constexpr const char* HomeMonsterDescriptionMoveUltraLow = "HomeMonsterDescriptionMoveUltraLow";
    // The rearrange feature takes four keys: this button, the dialog title, and one title each for
    // the skills before and after the change.
    static constexpr const char* HomeMonsterDescriptionSkillRearrangeButton =
        "HomeMonsterDescriptionSkillRearrangeButton";
    static constexpr const char* HomeMonsterDescriptionSkillRearrangeDialogTitle =
        "HomeMonsterDescriptionSkillRearrangeDialogTitle";
    static constexpr const char* HomeMonsterDescriptionSkillRearrangeBeforeSkillTitle =
        "HomeMonsterDescriptionSkillRearrangeBeforeSkillTitle";
    static constexpr const char* HomeMonsterDescriptionSkillRearrangeAfterSkillTitle =
        "HomeMonsterDescriptionSkillRearrangeAfterSkillTitle";
    static constexpr const char* HomeMonsterLeaveHeadTitle = "HomeMonsterLeaveHeadTitle";
    // This pattern and the next belong to the same dialog; the next one adds Ring to the name. A
    // caller has to choose between them before formatting, since each is looked up under its own
    // key.
    static constexpr const char* HomeMonsterLeaveMultiSelectDialogMessageFormat =
        "HomeMonsterLeaveMultiSelectDialogMessageFormat";
    // Format is not the last word here, so a test for names that end in Format would pass over
    // this key although it is a variant of the pattern above.
    static constexpr const char* HomeMonsterLeaveMultiSelectDialogMessageFormatRing =
        "HomeMonsterLeaveMultiSelectDialogMessageFormatRing";
    // The multi-select dialog brings its own cancel and OK captions and does not use CommonCancel
    // and CommonOK. Rewording the common keys leaves these two buttons as they are.
    static constexpr const char* HomeMonsterLeaveMultiSelectDialogCancelButton =
        "HomeMonsterLeaveMultiSelectDialogCancelButton";
    static constexpr const char* HomeMonsterLeaveMultiSelectDialogOKButton =
        "HomeMonsterLeaveMultiSelectDialogOKButton";
    static constexpr const char* HomeMonsterLeaveConfirmDialog = "HomeMonsterLeaveConfirmDialog";
    static constexpr const char* HomeQuestSelectInfoButton = "HomeQuestSelectInfoButton";
    static constexpr const char* HomeQuestSelectRewardButton = "HomeQuestSelectRewardButton";
    // Quest cost has one pattern for the selection list and one for the detail view, this key and
    // the next. They differ in one word of the name and can hold different wording.
    static constexpr const char* HomeQuestSelectCostFormat = "HomeQuestSelectCostFormat";
    static constexpr const char* HomeQuestDetailCostFormat = "HomeQuestDetailCostFormat";
    static constexpr const char* HomeQuestCostOverWarningDialogMessageFormat =
        "HomeQuestCostOverWarningDialogMessageFormat";
    // The arena has its own BP confirmation, ArenaBattleBPConsumeConfirmDialogMessageFormat. If
    // the rules for spending BP are reworded, both patterns need the edit.
    static constexpr const char* HomeQuestBPConsumeConfirmDialogMessageFormat =
        "HomeQuestBPConsumeConfirmDialogMessageFormat";
    // This message is followed by HomeQuestSupportMonsterErrorBack, a second key with the same
    // stem, so the error needs two lookups and not one.
    static constexpr const char* HomeQuestSupportMonsterErrorDialogMessage =
        "HomeQuestSupportMonsterErrorDialogMessage";
    static constexpr const char* HomeQuestSupportMonsterErrorBack = "HomeQuestSupportMonsterErrorBack";
    // Expiry is worded separately for quests here, for raid bosses in
    // RaidBossMenu_EventExpiredErrorMessage and for the arena in
    // ArenaEventExpiredErrorDialogMessage. No key is shared between the three.
    static constexpr const char* HomeQuestExpiredErrorDialogMessage = "HomeQuestExpiredErrorDialogMessage";
    static constexpr const char* HomeArenaTitle = "HomeArenaTitle";
    // An NPC's name and line are a pair of keys. The summon top has the same pair,
    // HomeSummonTopNPCName and HomeSummonTopNPCMessage, so take both halves from one prefix or the
    // name and the line will not match.
    static constexpr const char* HomeFarmTopNPCName = "HomeFarmTopNPCName";
    static constexpr const char* HomeFarmTopNPCMessage = "HomeFarmTopNPCMessage";
    static constexpr const char* HomeSummonTitle = "HomeSummonTitle";
    static constexpr const char* HomeSummonRMTitle = "HomeSummonRMTitle";
    static constexpr const char* HomeSummonTopNPCName = "HomeSummonTopNPCName";
    static constexpr const char* HomeSummonTopNPCMessage = "HomeSummonTopNPCMessage";
    // Event dates have three keys: this one, HomeSummonEventDate and BoxSummonDetailEventDate. The
    // place where the date appears decides which applies.
    static constexpr const char* HomeSummonTopBoxSummonEventDate = "HomeSummonTopBoxSummonEventDate";
    // The eleven-pack description is named as a pattern, while HomeSummonSingleSummonDescription
    // below is not. Code that treats both alike has to allow for the one without the Format
    // suffix.
    static constexpr const char* HomeSummonElevenPackSummonDescriptionFormat =
        "HomeSummonElevenPackSummonDescriptionFormat";
    static constexpr const char* HomeSummonSingleSummonDescription = "HomeSummonSingleSummonDescription";
    static constexpr const char* HomeSummonConfirmDialogMessageFormat =
        "HomeSummonConfirmDialogMessageFormat";
    static constexpr const char* HomeSummonElevenPackSummonResultWindowTitle =
        "HomeSummonElevenPackSummonResultWindowTitle";
    static constexpr const char* HomeSummonEventDate = "HomeSummonEventDate";
    // The event date and the pick-up date have separate error keys, so a failed summon can say
    // which of the two dates was the reason.
    static constexpr const char* HomeSummonEventDateError = "HomeSummonEventDateError";
    static constexpr const char* HomeSummonPickUpDateError = "HomeSummonPickUpDateError";
    static constexpr const char* HomeSummonDetailMaxLevel = "HomeSummonDetailMaxLevel";
    static constexpr const char* HomeSummonDetailCost = "HomeSummonDetailCost";
    static constexpr const char* HomeSummonOver = "HomeSummonOver";
    static constexpr const char* HomeSummonAdditionalPassiveSkillTitle =
        "HomeSummonAdditionalPassiveSkillTitle";
    // From here the box summon keys drop the Home prefix although they stand in the home group. A
    // filter on names beginning with Home leaves them out.
    static constexpr const char* BoxSummonDetailEventDate = "BoxSummonDetailEventDate";
    static constexpr const char* BoxSummonDetailRestPrizeNumFormat = "BoxSummonDetailRestPrizeNumFormat";
    // Resetting the prizes has a confirmation and a message of its own.
    // BoxSummonResultResetPrizeDialogMessage, a few lines on, differs from the second by the word
    // Result and is a third entry.
    static constexpr const char* BoxSummonResetPrizeConfirmDialogMessage =
        "BoxSummonResetPrizeConfirmDialogMessage";
    static constexpr const char* BoxSummonResetPrizeDialogMessage = "BoxSummonResetPrizeDialogMessage";
    static constexpr const char* BoxSummonResultWindowTitle = "BoxSummonResultWindowTitle";
    // The word order changes here: PrizeRestNum, against RestPrizeNum in
    // BoxSummonDetailRestPrizeNumFormat. Copy the name whole, because swapping the prefix of one
    // does not give the other.
    static constexpr const char* BoxSummonResultPrizeRestNumFormat = "BoxSummonResultPrizeRestNumFormat";
    static constexpr const char* BoxSummonResultResetPrizeDialogMessage =
        "BoxSummonResultResetPrizeDialogMessage";
    static constexpr const char* BoxSummonResultPrizeSendToPresentBoxDialogMessage =
        "BoxSummonResultPrizeSendToPresentBoxDialogMessage";
    // Buying and BP recovery each have a confirmation pattern. Both are keys for text that asks a
    // question, so the answer captions come from other keys such as CommonYes and CommonNo or
    // CommonOK and CommonCancel.
    static constexpr const char* HomeShopBuyConfirmDialogMessageFormat =
        "HomeShopBuyConfirmDialogMessageFormat";
    static constexpr const char* HomeBPRecoverConfirmDialogMessageFormat =
        "HomeBPRecoverConfirmDialogMessageFormat";

    // Birthday input
    static constexpr const char* CommonBirthdayInputDialogTitle = "CommonBirthdayInputDialogTitle";
    // The birthday keys carry the Common prefix but stand apart from the common group at the top.
    // In Keys() they therefore follow the home texts, so the common keys are not one unbroken
    // block.
    static constexpr const char* CommonBirthdayInputDialogMessage = "CommonBirthdayInputDialogMessage";
    // The confirming and the registering message differ by one word, Confirm against Register, and
    // both are patterns. Using them in the wrong order still compiles, so the dialog flow has to
    // keep them straight.
    static constexpr const char* CommonBirthdayConfirmDialogMessageFormat =
        "CommonBirthdayConfirmDialogMessageFormat";
    static constexpr const char* CommonBirthdayRegisterDialogMessageFormat =
        "CommonBirthdayRegisterDialogMessageFormat";
    // Two ways for the input to fail, each with its own key: a date in the future, and an error in
    // registering. The caller has to tell them apart before it looks up the text.
    static constexpr const char* CommonBirthdayInputFutureError = "CommonBirthdayInputFutureError";
    static constexpr const char* CommonBirthdayInputRegistError = "CommonBirthdayInputRegistError";

    // Character making
    static constexpr const char* CharaMakeGenderTitle = "CharaMakeGenderTitle";
    // Seven titles, from gender to name, are followed by seven messages in the same order. Keep
    // the two runs in step when adding a part of the character, since each part needs a title and
    // a message.
    static constexpr const char* CharaMakeHairStyleTitle = "CharaMakeHairStyleTitle";
    static constexpr const char* CharaMakeHairColorTitle = "CharaMakeHairColorTitle";
    static constexpr const char* CharaMakeFaceTitle = "CharaMakeFaceTitle";
    static constexpr const char* CharaMakeSkinColorTitle = "CharaMakeSkinColorTitle";
    static constexpr const char* CharaMakeEyeColorTitle = "CharaMakeEyeColorTitle";
    static constexpr const char* CharaMakeNameTitle = "CharaMakeNameTitle";
    // Start of the message run that matches the titles above: gender, hair style, hair color,
    // face, skin color, eye color and name.
    static constexpr const char* CharaMakeGenderMessage = "CharaMakeGenderMessage";
    static constexpr const char* CharaMakeHairStyleMessage = "CharaMakeHairStyleMessage";
    static constexpr const char* CharaMakeHairColorMessage = "CharaMakeHairColorMessage";
    static constexpr const char* CharaMakeFaceMessage = "CharaMakeFaceMessage";
    static constexpr const char* CharaMakeSkinColorMessage = "CharaMakeSkinColorMessage";
    static constexpr const char* CharaMakeEyeColorMessage = "CharaMakeEyeColorMessage";
    // The name is the one part whose message ends in MessageFormat. Composing CharaMake, the part
    // and Message works for the other six but gives CharaMakeNameMessage here, which is not a key.
    static constexpr const char* CharaMakeNameMessageFormat = "CharaMakeNameMessageFormat";
    static constexpr const char* CharaMakeConfirmMessage = "CharaMakeConfirmMessage";
    // This name begins with CharaNo and lacks the word Make, unlike its neighbours. A search for
    // the CharaMake prefix does not turn it up.
    static constexpr const char* CharaNoNameMessage = "CharaNoNameMessage";
    // An NG name has its own message, apart from the one for no name above, so the check of the
    // input must report which of the two cases it found.
    static constexpr const char* CharaMakeNGNameMessage = "CharaMakeNGNameMessage";
    static constexpr const char* CharaMakeNameCaution = "CharaMakeNameCaution";
    static constexpr const char* CharaMakeHairColorFormat = "CharaMakeHairColorFormat";
    // Hair, skin and eye color have eight keys each, 00 to 07, so one index range of 0 to 7 fits
    // all three. Adding a ninth color to one of them breaks that symmetry, and a shared limit
    // would then be wrong for the others.
    static constexpr const char* CharaMakeHairColor_00 = "CharaMakeHairColor_00";
    static constexpr const char* CharaMakeHairColor_01 = "CharaMakeHairColor_01";
    static constexpr const char* CharaMakeHairColor_02 = "CharaMakeHairColor_02";
    static constexpr const char* CharaMakeHairColor_03 = "CharaMakeHairColor_03";
    static constexpr const char* CharaMakeHairColor_04 = "CharaMakeHairColor_04";
    static constexpr const char* CharaMakeHairColor_05 = "CharaMakeHairColor_05";
    static constexpr const char* CharaMakeHairColor_06 = "CharaMakeHairColor_06";
    static constexpr const char* CharaMakeHairColor_07 = "CharaMakeHairColor_07";
    static constexpr const char* CharaMakeSkinColorFormat = "CharaMakeSkinColorFormat";
    // Same numbering as the hair colors, but the number means nothing across the series:
    // CharaMakeSkinColor_03 and CharaMakeHairColor_03 are unrelated entries.
    static constexpr const char* CharaMakeSkinColor_00 = "CharaMakeSkinColor_00";
    static constexpr const char* CharaMakeSkinColor_01 = "CharaMakeSkinColor_01";
    static constexpr const char* CharaMakeSkinColor_02 = "CharaMakeSkinColor_02";
    static constexpr const char* CharaMakeSkinColor_03 = "CharaMakeSkinColor_03";
    static constexpr const char* CharaMakeSkinColor_04 = "CharaMakeSkinColor_04";
    static constexpr const char* CharaMakeSkinColor_05 = "CharaMakeSkinColor_05";
    static constexpr const char* CharaMakeSkinColor_06 = "CharaMakeSkinColor_06";
    static constexpr const char* CharaMakeSkinColor_07 = "CharaMakeSkinColor_07";
    static constexpr const char* CharaMakeEyeColorFormat = "CharaMakeEyeColorFormat";
    // Last of the three color series. Its name differs from the skin series by one short word, so
    // a copied line is easily left with the wrong part; the compiler accepts either.
    static constexpr const char* CharaMakeEyeColor_00 = "CharaMakeEyeColor_00";
    static constexpr const char* CharaMakeEyeColor_01 = "CharaMakeEyeColor_01";
    static constexpr const char* CharaMakeEyeColor_02 = "CharaMakeEyeColor_02";
    static constexpr const char* CharaMakeEyeColor_03 = "CharaMakeEyeColor_03";
    static constexpr const char* CharaMakeEyeColor_04 = "CharaMakeEyeColor_04";
    static constexpr const char* CharaMakeEyeColor_05 = "CharaMakeEyeColor_05";
    static constexpr const char* CharaMakeEyeColor_06 = "CharaMakeEyeColor_06";
    static constexpr const char* CharaMakeEyeColor_07 = "CharaMakeEyeColor_07";

    // Quest result, raid boss encounter, friend login time
    static constexpr const char* QuestGetItemText = "QuestGetItemText";
    // QuestResultPlayerExp and QuestResultPlayerExpNum are two keys for one line of the result,
    // the second with Num. The bare name also compiles where the other was meant.
    static constexpr const char* QuestResultPlayerExp = "QuestResultPlayerExp";
    static constexpr const char* QuestResultPlayerExpNum = "QuestResultPlayerExpNum";
    static constexpr const char* QuestResultPlayerGMNum = "QuestResultPlayerGMNum";
    static constexpr const char* QuestResultPlayerRewardNameAndNum = "QuestResultPlayerRewardNameAndNum";
    // A rank-up has four keys in a row: the rank itself, friend number, party cost and BP
    // recovery. Each is looked up by itself, so a result screen can leave out the lines that did
    // not change.
    static constexpr const char* QuestResultPlayerRankUp = "QuestResultPlayerRankUp";
    static constexpr const char* QuestResultPlayerFriendNumUp = "QuestResultPlayerFriendNumUp";
    static constexpr const char* QuestResultPlayerPartyCostUp = "QuestResultPlayerPartyCostUp";
    static constexpr const char* QuestResultPlayerBPRecover = "QuestResultPlayerBPRecover";
    // Rewards of the player and of the supporter have separate titles, and the supporter's side
    // adds a text about sending. The prefixes QuestResultPlayer and QuestResultSupporter keep them
    // apart.
    static constexpr const char* QuestResultPlayerRewardTitle = "QuestResultPlayerRewardTitle";
    static constexpr const char* QuestResultSupporterRewardTitle = "QuestResultSupporterRewardTitle";
    static constexpr const char* QuestResultSupporterRewardSendText = "QuestResultSupporterRewardSendText";
    // The three food buttons end in FoodButton and differ in the word before it: Decide, Next and
    // Monster. They are separate captions, not states of one key.
    static constexpr const char* QuestResultDecideFoodButton = "QuestResultDecideFoodButton";
    static constexpr const char* QuestResultNextFoodButton = "QuestResultNextFoodButton";
    static constexpr const char* QuestResultMonsterFoodButton = "QuestResultMonsterFoodButton";
    static constexpr const char* QuestResultMonsterGoodJobButton = "QuestResultMonsterGoodJobButton";
    // Num and Max are alternatives with the same stem, QuestResultMonsterCostExp. The caller
    // chooses one according to the monster's state before the lookup.
    static constexpr const char* QuestResultMonsterCostExpNum = "QuestResultMonsterCostExpNum";
    static constexpr const char* QuestResultMonsterCostExpMax = "QuestResultMonsterCostExpMax";
    static constexpr const char* QuestResultMonsterGoodJob = "QuestResultMonsterGoodJob";
    // Four grades of reaction to food, from VeryGood to Bad, given by name. There is no number in
    // the key, so code needs an explicit mapping from its grade to a constant.
    static constexpr const char* QuestResultMonsterFoodVeryGood = "QuestResultMonsterFoodVeryGood";
    static constexpr const char* QuestResultMonsterFoodGood = "QuestResultMonsterFoodGood";
    static constexpr const char* QuestResultMonsterFoodNormal = "QuestResultMonsterFoodNormal";
    static constexpr const char* QuestResultMonsterFoodBad = "QuestResultMonsterFoodBad";
    static constexpr const char* QuestResultMonsterCostDown = "QuestResultMonsterCostDown";
    static constexpr const char* QuestResultMonsterManureBonus = "QuestResultMonsterManureBonus";
    // A rare manure gets a separate key with Rare at the end, so the plain text is not assembled
    // with an extra word but replaced as a whole.
    static constexpr const char* QuestResultManureGet = "QuestResultManureGet";
    static constexpr const char* QuestResultManureGetRare = "QuestResultManureGetRare";
    static constexpr const char* QuestResultFriendRequestTitle = "QuestResultFriendRequestTitle";
    // One key for a request that went through, then four with NG for the reasons it did not. A new
    // reason needs a new NG key, as none of the four is worded as a general fallback.
    static constexpr const char* QuestResultFriendRequestOK = "QuestResultFriendRequestOK";
    // My and Other tell whose friend list is full. They are easily swapped in code because both
    // names are valid and of the same shape, and the player would then be told to fix the wrong
    // list.
    static constexpr const char* QuestResultFriendRequestNG_MyMaxCapacity =
        "QuestResultFriendRequestNG_MyMaxCapacity";
    static constexpr const char* QuestResultFriendRequestNG_OtherMaxCapacity =
        "QuestResultFriendRequestNG_OtherMaxCapacity";
    static constexpr const char* QuestResultFriendRequestNG_MaxRequest =
        "QuestResultFriendRequestNG_MaxRequest";
    static constexpr const char* QuestResultFriendRequestNG_RequestExist =
        "QuestResultFriendRequestNG_RequestExist";
    // An encounter has three texts here: information, escape, and the time of escape. EscapeText
    // and EscapeTime differ at the very end of the name alone.
    static constexpr const char* QuestRaidBossEncounterInfoText = "QuestRaidBossEncounterInfoText";
    static constexpr const char* QuestRaidBossEncounterEscapeText = "QuestRaidBossEncounterEscapeText";
    static constexpr const char* QuestRaidBossEncounterEscapeTime = "QuestRaidBossEncounterEscapeTime";
    // One key per unit: minutes, hours and days. The caller converts the elapsed time and picks
    // the unit first; the keys set no threshold for moving from one to the next.
    static constexpr const char* FriendLoginTimeMinutes = "FriendLoginTimeMinutes";
    static constexpr const char* FriendLoginTimeHours = "FriendLoginTimeHours";
    static constexpr const char* FriendLoginTimeDays = "FriendLoginTimeDays";

    // Farm
    static constexpr const char* FarmMenu_Title = "FarmMenu_Title";
    // Captions for the farm actions. Planting, harvesting, expansion, manure and vermin are also
    // the subjects of the calls in IFarmTransactable, so a new action there may well want a key
    // here.
    static constexpr const char* FarmMenu_Plant = "FarmMenu_Plant";
    static constexpr const char* FarmMenu_Harvest = "FarmMenu_Harvest";
    static constexpr const char* FarmMenu_Expansion = "FarmMenu_Expansion";
    static constexpr const char* FarmMenu_Manure = "FarmMenu_Manure";
    static constexpr const char* FarmMenu_Vermin = "FarmMenu_Vermin";
    static constexpr const char* FarmMenu_Complete = "FarmMenu_Complete";
    static constexpr const char* FarmMenu_SkillBtnTitle = "FarmMenu_SkillBtnTitle";
    // Normal and Skill follow the two kinds of manure that ManureMasterInfo tells apart: a skillID
    // above 0 means skill manure, and 0 means normal. The same split runs through the error and
    // level texts below.
    static constexpr const char* FarmManureWindowTitle_Normal = "FarmManureWindowTitle_Normal";
    static constexpr const char* FarmManureWindowTitle_Skill = "FarmManureWindowTitle_Skill";
    // The prefix is FarmManuerError_ here and FarmManureError_ in the keys that follow. The string
    // must match its table entry letter for letter, and a search for either prefix misses keys of
    // the other.
    static constexpr const char* FarmManuerError_ManureNormalEmpty = "FarmManuerError_ManureNormalEmpty";
    static constexpr const char* FarmManureError_ManureSkillEmpty = "FarmManureError_ManureSkillEmpty";
    static constexpr const char* FarmManureError_MaxLevelNormal = "FarmManureError_MaxLevelNormal";
    static constexpr const char* FarmManureError_MaxLevelSkill = "FarmManureError_MaxLevelSkill";
    // SetSkill and NetSkill differ in their first letter alone, and both are valid keys. Read the
    // name twice when editing either, since the compiler cannot tell which one was meant.
    static constexpr const char* FarmManureError_SetSkill = "FarmManureError_SetSkill";
    static constexpr const char* FarmManureError_NetSkill = "FarmManureError_NetSkill";
    // The four FarmManureConfirm_ keys are questions for different situations, not steps of one
    // dialog. Their names carry no order or number, so the caller selects by situation.
    static constexpr const char* FarmManureConfirm_GiveUpSkillLevelUp =
        "FarmManureConfirm_GiveUpSkillLevelUp";
    static constexpr const char* FarmManureConfirm_SkillItem = "FarmManureConfirm_SkillItem";
    static constexpr const char* FarmManureConfirm_AchieveMaxLevelSkill =
        "FarmManureConfirm_AchieveMaxLevelSkill";
    // The level texts come in a normal and a skill version again. Choose the version by the kind
    // of manure, in the same way as the window title, or title and level would describe different
    // things.
    static constexpr const char* FarmManureNormalLevelNumText = "FarmManureNormalLevelNumText";
    static constexpr const char* FarmManureSkillLevelNumText = "FarmManureSkillLevelNumText";
    static constexpr const char* FarmManureConfirm_Rough = "FarmManureConfirm_Rough";
    // Rank and experience fail separately, in line with the separate farmRank and farmExp of
    // PlayerFarmInfo. The check has to say which of the two fell short.
    static constexpr const char* FarmPlantError_FailedFarmRank = "FarmPlantError_FailedFarmRank";
    static constexpr const char* FarmPlantError_FailedFarmExp = "FarmPlantError_FailedFarmExp";
    static constexpr const char* FarmPlantHarvestTimeText = "FarmPlantHarvestTimeText";
    static constexpr const char* FarmHarvestTitleText = "FarmHarvestTitleText";
    // Five harvest texts: Normal, then the four feed kinds ActiveSkill, PassiveSkill, Status and
    // Personality. Normal has no counterpart among the CommonFeed_ keys, so the two families do
    // not map one to one.
    static constexpr const char* FarmHarvestGetItem_Normal = "FarmHarvestGetItem_Normal";
    static constexpr const char* FarmHarvestGetItem_ActiveSkill = "FarmHarvestGetItem_ActiveSkill";
    static constexpr const char* FarmHarvestGetItem_PassiveSkill = "FarmHarvestGetItem_PassiveSkill";
    static constexpr const char* FarmHarvestGetItem_Status = "FarmHarvestGetItem_Status";
    static constexpr const char* FarmHarvestGetItem_Personality = "FarmHarvestGetItem_Personality";
    // After a harvest the level-down title exists for Normal and Skill, two cases against the five
    // of the item texts above. The suffix of the item text therefore cannot be reused for the
    // title.
    static constexpr const char* FarmHarvestLevelDownTitle_Normal = "FarmHarvestLevelDownTitle_Normal";
    static constexpr const char* FarmHarvestLevelDownTitle_Skill = "FarmHarvestLevelDownTitle_Skill";
    // The expansion keys have no underscore after the feature name, unlike the FarmMenu_ and
    // FarmManureError_ keys, so the farm group has no single separator to split names on.
    static constexpr const char* FarmExpansionTitle = "FarmExpansionTitle";
    static constexpr const char* FarmExpansionBtn = "FarmExpansionBtn";
    static constexpr const char* FarmExpansionG = "FarmExpansionG";
    static constexpr const char* FarmExpansionOK = "FarmExpansionOK";
    static constexpr const char* FarmLvUpMsg = "FarmLvUpMsg";
    static constexpr const char* FarmLvUpWarnning = "FarmLvUpWarnning";
    // HomeMenuFriendVermin and the keys next to it cover the friend menu, while this one belongs
    // to the farm group. The word order and the prefix keep them apart.
    static constexpr const char* FarmFriendVermin = "FarmFriendVermin";

    // Summon menu title, raid boss
    static constexpr const char* GachaMainMenuTitle = "GachaMainMenuTitle";
    // Here the feature name and the item are joined by an underscore, as in RaidBossMenu_Title,
    // but RaidBossBattleFriendDamageNewsFormat below has none. Do not rely on an underscore to
    // find where the prefix ends.
    static constexpr const char* RaidBossMenu_Title = "RaidBossMenu_Title";
    static constexpr const char* RaidBossMenu_EncounterUserName = "RaidBossMenu_EncounterUserName";
    static constexpr const char* RaidBossMenu_RaidBossName = "RaidBossMenu_RaidBossName";
    static constexpr const char* RaidBossMenu_BattleButton = "RaidBossMenu_BattleButton";
    // Two reasons why a battle cannot be entered, with one key each: the event is over, or the
    // battle is finished. The caller has to tell them apart before choosing.
    static constexpr const char* RaidBossMenu_EventExpiredErrorMessage =
        "RaidBossMenu_EventExpiredErrorMessage";
    static constexpr const char* RaidBossMenu_BattleFinishedErrorMessage =
        "RaidBossMenu_BattleFinishedErrorMessage";
    // RankingButton and RecordButton appear under both RaidBossMenu_ and RaidBossRankingMenu_.
    // These are four entries, so a caption shared by both menus has to be edited in two places.
    static constexpr const char* RaidBossMenu_RankingButton = "RaidBossMenu_RankingButton";
    static constexpr const char* RaidBossMenu_RecordButton = "RaidBossMenu_RecordButton";
    static constexpr const char* RaidBossRankingMenu_Point = "RaidBossRankingMenu_Point";
    static constexpr const char* RaidBossRankingMenu_RankingButton = "RaidBossRankingMenu_RankingButton";
    static constexpr const char* RaidBossRankingMenu_RankingRewardButton =
        "RaidBossRankingMenu_RankingRewardButton";
    static constexpr const char* RaidBossRankingMenu_RecordButton = "RaidBossRankingMenu_RecordButton";
    // The first sortie and later ones have separate patterns. Whether it is the first must be
    // known before the lookup, since the formatted values cannot turn one text into the other.
    static constexpr const char* RaidBossMenu_FirstSortieButtonFormat =
        "RaidBossMenu_FirstSortieButtonFormat";
    static constexpr const char* RaidBossMenu_SortieButtonFormat = "RaidBossMenu_SortieButtonFormat";
    static constexpr const char* RaidBossBattleFriendDamageNewsFormat =
        "RaidBossBattleFriendDamageNewsFormat";
    // The rescue dialog has its own title, yes and no keys. CommonYes and CommonNo play no part in
    // them, so their wording can fit the question.
    static constexpr const char* RaidBossBattleRescueCandidate_Title = "RaidBossBattleRescueCandidate_Title";
    static constexpr const char* RaidBossBattleRescueCandidate_YesButton =
        "RaidBossBattleRescueCandidate_YesButton";
    static constexpr const char* RaidBossBattleRescueCandidate_NoButton =
        "RaidBossBattleRescueCandidate_NoButton";
    // Three result titles share the prefix RaidBossBattleResult_: points, the encountering user's
    // reward and the win reward. WinPointTitle and WinRewardTitle are the close pair to watch.
    static constexpr const char* RaidBossBattleResult_WinPointTitle = "RaidBossBattleResult_WinPointTitle";
    static constexpr const char* RaidBossBattleResult_EncounterUserRewardTitle =
        "RaidBossBattleResult_EncounterUserRewardTitle";
    static constexpr const char* RaidBossBattleResult_WinRewardTitle = "RaidBossBattleResult_WinRewardTitle";

    // Battle
    static constexpr const char* BattleUIBuffNameFormat = "BattleUIBuffNameFormat";
    // The longest numbered series here: 38 buff names, 00 to 37. Buff 5 is BattleUIBuffName_05.
    // Appending number 38 also means one more macro entry, placed after 37 to keep the order, and
    // a count of 829.
    static constexpr const char* BattleUIBuffName_00 = "BattleUIBuffName_00";
    static constexpr const char* BattleUIBuffName_01 = "BattleUIBuffName_01";
    static constexpr const char* BattleUIBuffName_02 = "BattleUIBuffName_02";
    static constexpr const char* BattleUIBuffName_03 = "BattleUIBuffName_03";
    static constexpr const char* BattleUIBuffName_04 = "BattleUIBuffName_04";
    static constexpr const char* BattleUIBuffName_05 = "BattleUIBuffName_05";
    static constexpr const char* BattleUIBuffName_06 = "BattleUIBuffName_06";
    static constexpr const char* BattleUIBuffName_07 = "BattleUIBuffName_07";
    static constexpr const char* BattleUIBuffName_08 = "BattleUIBuffName_08";
    static constexpr const char* BattleUIBuffName_09 = "BattleUIBuffName_09";
    static constexpr const char* BattleUIBuffName_10 = "BattleUIBuffName_10";
    static constexpr const char* BattleUIBuffName_11 = "BattleUIBuffName_11";
    static constexpr const char* BattleUIBuffName_12 = "BattleUIBuffName_12";
    static constexpr const char* BattleUIBuffName_13 = "BattleUIBuffName_13";
    static constexpr const char* BattleUIBuffName_14 = "BattleUIBuffName_14";
    static constexpr const char* BattleUIBuffName_15 = "BattleUIBuffName_15";
    static constexpr const char* BattleUIBuffName_16 = "BattleUIBuffName_16";
    static constexpr const char* BattleUIBuffName_17 = "BattleUIBuffName_17";
    static constexpr const char* BattleUIBuffName_18 = "BattleUIBuffName_18";
    static constexpr const char* BattleUIBuffName_19 = "BattleUIBuffName_19";
    static constexpr const char* BattleUIBuffName_20 = "BattleUIBuffName_20";
    static constexpr const char* BattleUIBuffName_21 = "BattleUIBuffName_21";
    static constexpr const char* BattleUIBuffName_22 = "BattleUIBuffName_22";
    static constexpr const char* BattleUIBuffName_23 = "BattleUIBuffName_23";
    static constexpr const char* BattleUIBuffName_24 = "BattleUIBuffName_24";
    static constexpr const char* BattleUIBuffName_25 = "BattleUIBuffName_25";
    static constexpr const char* BattleUIBuffName_26 = "BattleUIBuffName_26";
    static constexpr const char* BattleUIBuffName_27 = "BattleUIBuffName_27";
    static constexpr const char* BattleUIBuffName_28 = "BattleUIBuffName_28";
    static constexpr const char* BattleUIBuffName_29 = "BattleUIBuffName_29";
    static constexpr const char* BattleUIBuffName_30 = "BattleUIBuffName_30";
    static constexpr const char* BattleUIBuffName_31 = "BattleUIBuffName_31";
    static constexpr const char* BattleUIBuffName_32 = "BattleUIBuffName_32";
    static constexpr const char* BattleUIBuffName_33 = "BattleUIBuffName_33";
    static constexpr const char* BattleUIBuffName_34 = "BattleUIBuffName_34";
    static constexpr const char* BattleUIBuffName_35 = "BattleUIBuffName_35";
    static constexpr const char* BattleUIBuffName_36 = "BattleUIBuffName_36";
    static constexpr const char* BattleUIBuffName_37 = "BattleUIBuffName_37";
    // A second pattern for buff names, used by its own key, and without numbered entries of its
    // own. Numbers appended to this name would not lead to any constant in this class.
    static constexpr const char* BattleUISkillGuideBuffNameFormat = "BattleUISkillGuideBuffNameFormat";
    static constexpr const char* BattleUIAilmentNameFormat = "BattleUIAilmentNameFormat";
    // Eight ailments, 00 to 07. Buffs and ailments are numbered separately, so number 3 is a
    // different entry in each, and the index must come from the right enumeration.
    static constexpr const char* BattleUIAilmentName_00 = "BattleUIAilmentName_00";
    static constexpr const char* BattleUIAilmentName_01 = "BattleUIAilmentName_01";
    static constexpr const char* BattleUIAilmentName_02 = "BattleUIAilmentName_02";
    static constexpr const char* BattleUIAilmentName_03 = "BattleUIAilmentName_03";
    static constexpr const char* BattleUIAilmentName_04 = "BattleUIAilmentName_04";
    static constexpr const char* BattleUIAilmentName_05 = "BattleUIAilmentName_05";
    static constexpr const char* BattleUIAilmentName_06 = "BattleUIAilmentName_06";
    static constexpr const char* BattleUIAilmentName_07 = "BattleUIAilmentName_07";
    // These messages name the cause in words: Sleep, Paralyze, Seal, and a shortage of AP or
    // items. They have no number, so an ailment index from the series above cannot be appended to
    // reach them.
    static constexpr const char* BattleSkillMessage_Sleep = "BattleSkillMessage_Sleep";
    static constexpr const char* BattleSkillMessage_Paralyze = "BattleSkillMessage_Paralyze";
    static constexpr const char* BattleSkillMessage_Seal = "BattleSkillMessage_Seal";
    static constexpr const char* BattleSkillMessage_APShortage = "BattleSkillMessage_APShortage";
    static constexpr const char* BattleSkillMessage_ItemShortage = "BattleSkillMessage_ItemShortage";
    // A question built from a pattern: fetch the text, fill in the values, then show it. The
    // constant itself contains nothing to fill in.
    static constexpr const char* BattleResultContinueConfirmMessageFormat =
        "BattleResultContinueConfirmMessageFormat";
    static constexpr const char* BattleResultMonsterAddExpFormat = "BattleResultMonsterAddExpFormat";

    // Items, quest entry conditions
    static constexpr const char* ItemTitle = "ItemTitle";
    // ItemTitle and ItemListTitle are two titles that differ by one word, and ItemList_Nothing
    // puts an underscore after the same stem. Copy the names whole instead of composing them.
    static constexpr const char* ItemListTitle = "ItemListTitle";
    static constexpr const char* ItemList_Nothing = "ItemList_Nothing";
    // Twelve category names follow: eight kinds of feed, two of manure, then consumables and bonus
    // tickets. They are named and not numbered, so the values of an item category can change
    // without renaming keys, but code needs a mapping from each value to its constant.
    static constexpr const char* ItemCategoryName_FeedFruit = "ItemCategoryName_FeedFruit";
    static constexpr const char* ItemCategoryName_FeedVegetable = "ItemCategoryName_FeedVegetable";
    static constexpr const char* ItemCategoryName_FeedMushroom = "ItemCategoryName_FeedMushroom";
    static constexpr const char* ItemCategoryName_FeedActiveSkill = "ItemCategoryName_FeedActiveSkill";
    static constexpr const char* ItemCategoryName_FeedPassiveSkill = "ItemCategoryName_FeedPassiveSkill";
    static constexpr const char* ItemCategoryName_FeedStatus = "ItemCategoryName_FeedStatus";
    static constexpr const char* ItemCategoryName_FeedPersonality = "ItemCategoryName_FeedPersonality";
    static constexpr const char* ItemCategoryName_FeedStarFruit = "ItemCategoryName_FeedStarFruit";
    // The manure categories repeat the Normal and Skill split of the farm texts.
    // ManureMasterInfo::subCategory() makes the same distinction for a manure item.
    static constexpr const char* ItemCategoryName_ManureNormal = "ItemCategoryName_ManureNormal";
    static constexpr const char* ItemCategoryName_ManureSkill = "ItemCategoryName_ManureSkill";
    static constexpr const char* ItemCategoryName_Consumables = "ItemCategoryName_Consumables";
    static constexpr const char* ItemCategoryName_BonusTicket = "ItemCategoryName_BonusTicket";
    // A key for the case without any condition, so a quest open to everyone gets a text as well
    // and the caller need not leave the line empty.
    static constexpr const char* QuestOrderConditionNone = "QuestOrderConditionNone";
    // This name has no Condition in it, unlike the entry conditions around it, so a search for
    // QuestOrderCondition passes over it.
    static constexpr const char* QuestOrderMoveCountFormat = "QuestOrderMoveCountFormat";
    static constexpr const char* QuestOrderConditionMonsterCategoryFormat =
        "QuestOrderConditionMonsterCategoryFormat";
    static constexpr const char* QuestOrderConditionPassiveSkillFormat =
        "QuestOrderConditionPassiveSkillFormat";
    static constexpr const char* QuestOrderConditionPartyCostFormat = "QuestOrderConditionPartyCostFormat";
    // The player rank has three patterns: a minimum, a maximum, and a range with both. The caller
    // checks which bounds are set and picks one; a quest for ranks 10 to 20, for example, calls
    // for the Range key and not for Min and Max joined.
    static constexpr const char* QuestOrderConditionPlayerRankMinFormat =
        "QuestOrderConditionPlayerRankMinFormat";
    static constexpr const char* QuestOrderConditionPlayerRankMaxFormat =
        "QuestOrderConditionPlayerRankMaxFormat";
    static constexpr const char* QuestOrderConditionPlayerRankRangeFormat =
        "QuestOrderConditionPlayerRankRangeFormat";
    static constexpr const char* QuestOrderConditionPartyMemberNumFormat =
        "QuestOrderConditionPartyMemberNumFormat";
    static constexpr const char* QuestOrderConditionItemFormat = "QuestOrderConditionItemFormat";
    // One message covers every unmet condition. It does not say which one failed; the condition
    // texts above are there for that.
    static constexpr const char* QuestOrderConditionUnsatisfiedWarningMessage =
        "QuestOrderConditionUnsatisfiedWarningMessage";

    // Home menus: feeding, items, present box, friends, missions, help, options, top bar, composition,
    // evolution
    static constexpr const char* HomeMonsterFeed_ActiveSkill = "HomeMonsterFeed_ActiveSkill";
    static constexpr const char* HomeMonsterFeed_PassiveSkill = "HomeMonsterFeed_PassiveSkill";
    static constexpr const char* HomeMonsterFeed_Status = "HomeMonsterFeed_Status";
    // Together with CommonFeed_Parsonality this is one of two keys with this spelling. The string
    // is what gets looked up, so constant, macro entry and table entry have to be changed together
    // if it is ever renamed.
    static constexpr const char* HomeMonsterFeed_Parsonality = "HomeMonsterFeed_Parsonality";
    static constexpr const char* HomeMonsterFeed_GiveText = "HomeMonsterFeed_GiveText";
    // Replacing a skill and setting one have separate texts, so code has to know whether the
    // chosen slot is already taken before it picks the key.
    static constexpr const char* HomeMonsterFeed_ReplaceSkillText = "HomeMonsterFeed_ReplaceSkillText";
    static constexpr const char* HomeMonsterFeed_SetSkillText = "HomeMonsterFeed_SetSkillText";
    static constexpr const char* HomeMonsterFeed_ItemEmpty = "HomeMonsterFeed_ItemEmpty";
    static constexpr const char* HomeMonsterFeed_ErrorFeedStatusMax = "HomeMonsterFeed_ErrorFeedStatusMax";
    static constexpr const char* HomeMonsterFeed_SelectSkillSlot = "HomeMonsterFeed_SelectSkillSlot";
    // SkillLevelUp and SkillLevelUpResult share their stem, with the maximum level and the eating
    // error in between. The shorter name is a valid key too, so a dropped suffix is not caught by
    // the build.
    static constexpr const char* HomeMonsterFeed_SkillLevelUp = "HomeMonsterFeed_SkillLevelUp";
    static constexpr const char* HomeMonsterFeed_SkillLevelMax = "HomeMonsterFeed_SkillLevelMax";
    static constexpr const char* HomeMonsterFeed_SkillEatError = "HomeMonsterFeed_SkillEatError";
    static constexpr const char* HomeMonsterFeed_SkillLevelUpResult = "HomeMonsterFeed_SkillLevelUpResult";
    static constexpr const char* HomeMonsterFeed_GiveFeedLimit = "HomeMonsterFeed_GiveFeedLimit";
    // Selling takes two keys in turn: the confirmation before the sale and the result after it.
    // Mixing them up would announce a sale that has not been made yet.
    static constexpr const char* HomeMenuItem_SellItemConfirm = "HomeMenuItem_SellItemConfirm";
    static constexpr const char* HomeMenuItem_SellItemResult = "HomeMenuItem_SellItemResult";
    static constexpr const char* HomeMenuItem_EvolutionItem = "HomeMenuItem_EvolutionItem";
    static constexpr const char* HomeMenuItem_UseBonusTicketConfirm = "HomeMenuItem_UseBonusTicketConfirm";
    // The outcome of using a ticket is one of two keys after the shared ..Result_ stem: it worked,
    // or one is already in effect. The confirmation above comes before either.
    static constexpr const char* HomeMenuItem_UseBonusTicketResult_Success =
        "HomeMenuItem_UseBonusTicketResult_Success";
    static constexpr const char* HomeMenuItem_UseBonusTicketResult_InEffect =
        "HomeMenuItem_UseBonusTicketResult_InEffect";
    static constexpr const char* HomeMenuPresentTitle = "HomeMenuPresentTitle";
    static constexpr const char* HomeMenuPresentEmpty = "HomeMenuPresentEmpty";
    // Receiving everything at once has its own button text and its own confirmation,
    // HomeMenuPresentReceiveAllConfirm. The single receive has a confirmation without the word
    // All, which still compiles if that word is left out.
    static constexpr const char* HomeMenuPresentReceiveAllButtonText = "HomeMenuPresentReceiveAllButtonText";
    static constexpr const char* HomeMenuPresentPageText = "HomeMenuPresentPageText";
    // The letters of the string are what counts at lookup, so this name has to stay exactly as the
    // table spells it. Changing it here alone would compile but leave the key without its entry.
    static constexpr const char* HomeMenuPresentTitleAndPeiod = "HomeMenuPresentTitleAndPeiod";
    static constexpr const char* HomeMenuPresentReceiveConfirm = "HomeMenuPresentReceiveConfirm";
    static constexpr const char* HomeMenuPresentReceiveResult = "HomeMenuPresentReceiveResult";
    static constexpr const char* HomeMenuPresentReceiveAllConfirm = "HomeMenuPresentReceiveAllConfirm";
    // Monsters and items have separate errors for a present that cannot be received, so the
    // failing kind must be known before the lookup.
    static constexpr const char* HomeMenuPresentReceiveMonsterError = "HomeMenuPresentReceiveMonsterError";
    static constexpr const char* HomeMenuPresentReceiveItemError = "HomeMenuPresentReceiveItemError";
    static constexpr const char* HomeMenuFriendTitle = "HomeMenuFriendTitle";
    static constexpr const char* HomeMenuFriend_FriendList = "HomeMenuFriend_FriendList";
    static constexpr const char* HomeMenuFriend_RequestList = "HomeMenuFriend_RequestList";
    static constexpr const char* HomeMenuFriend_SearchTitle = "HomeMenuFriend_SearchTitle";
    static constexpr const char* HomeMenuFriend_CommentTitle = "HomeMenuFriend_CommentTitle";
    static constexpr const char* HomeMenuFriend_FriendInfo = "HomeMenuFriend_FriendInfo";
    // Mine and Theirs name the side that sent the request. HomeMenuFriendRequestWithdraw and the
    // accept and refuse keys further down also depend on that side, so choose the heading and the
    // buttons from the same value.
    static constexpr const char* HomeMenuFriendRequestMine = "HomeMenuFriendRequestMine";
    static constexpr const char* HomeMenuFriendRequestTheirs = "HomeMenuFriendRequestTheirs";
    // The question and its two answers share one stem, with _Yes and _No added for the answers.
    // Each is a whole key, so nothing has to be composed at run time.
    static constexpr const char* HomeMenuFriendRequestConfirmAccept = "HomeMenuFriendRequestConfirmAccept";
    static constexpr const char* HomeMenuFriendRequestConfirmAccept_Yes =
        "HomeMenuFriendRequestConfirmAccept_Yes";
    static constexpr const char* HomeMenuFriendRequestConfirmAccept_No =
        "HomeMenuFriendRequestConfirmAccept_No";
    static constexpr const char* HomeMenuFriendRequestAccept = "HomeMenuFriendRequestAccept";
    static constexpr const char* HomeMenuFriendRequestRefuse = "HomeMenuFriendRequestRefuse";
    // The button is written Refuse_All, whereas its confirmation below is
    // HomeMenuFriendRequestConfirm_RefuseAll. The underscore sits in a different place, so neither
    // name can be derived from the other.
    static constexpr const char* HomeMenuFriendRequestRefuse_All = "HomeMenuFriendRequestRefuse_All";
    static constexpr const char* HomeMenuFriendRequestConfirm_RefuseAll =
        "HomeMenuFriendRequestConfirm_RefuseAll";
    static constexpr const char* HomeMenuFriendRequestConfirmWithdraw =
        "HomeMenuFriendRequestConfirmWithdraw";
    static constexpr const char* HomeMenuFriendRequestWithdraw = "HomeMenuFriendRequestWithdraw";
    static constexpr const char* HomeMenuFriendRequestNothing = "HomeMenuFriendRequestNothing";
    // Four reasons why answering a request can fail. The first two say that the state has already
    // changed, the last two that a friend list is full.
    static constexpr const char* HomeMenuFriendRequestError_AlreadyFriend =
        "HomeMenuFriendRequestError_AlreadyFriend";
    static constexpr const char* HomeMenuFriendRequestError_AlreadyWithdraw =
        "HomeMenuFriendRequestError_AlreadyWithdraw";
    // Accepter and Requester tell whose list has no room left. Swapping the two compiles and sends
    // the player to the wrong list, so check which side the error refers to.
    static constexpr const char* HomeMenuFriendRequestError_AccepterFriendMax =
        "HomeMenuFriendRequestError_AccepterFriendMax";
    static constexpr const char* HomeMenuFriendRequestError_RequesterFriendMax =
        "HomeMenuFriendRequestError_RequesterFriendMax";
    // Removing a friend uses three keys in turn: button, confirmation and final message. The last,
    // HomeMenuFriendRemove, is also the beginning of the first, so a dropped suffix gives another
    // valid key.
    static constexpr const char* HomeMenuFriendRemoveButton = "HomeMenuFriendRemoveButton";
    static constexpr const char* HomeMenuFriendConfirmRemove = "HomeMenuFriendConfirmRemove";
    static constexpr const char* HomeMenuFriendRemove = "HomeMenuFriendRemove";
    static constexpr const char* HomeMenuFriendVermin = "HomeMenuFriendVermin";
    // After the action itself there are three outcomes: the result, an error, and an error about
    // the incentive. The last two differ by the word Incentive and are separate entries.
    static constexpr const char* HomeMenuFriendVerminResult = "HomeMenuFriendVerminResult";
    static constexpr const char* HomeMenuFriendVerminError = "HomeMenuFriendVerminError";
    static constexpr const char* HomeMenuFriendVerminIncentiveError = "HomeMenuFriendVerminIncentiveError";
    static constexpr const char* HomeMenuFriendCommentCurrentText = "HomeMenuFriendCommentCurrentText";
    static constexpr const char* HomeMenuFriendCommentUpdateText = "HomeMenuFriendCommentUpdateText";
    // A comment can be turned down for its length or as NG, with one key each. Whichever check
    // runs first decides the message when both would apply.
    static constexpr const char* HomeMenuFriendCommentUpdateError_Length =
        "HomeMenuFriendCommentUpdateError_Length";
    static constexpr const char* HomeMenuFriendCommentUpdateError_NG = "HomeMenuFriendCommentUpdateError_NG";
    static constexpr const char* HomeMenuFriendSearchTypeAuto = "HomeMenuFriendSearchTypeAuto";
    // Two kinds of search are named here, Auto and UserName, without numbers. Code maps its search
    // type to a constant, and an added type needs a key and a new case in that mapping.
    static constexpr const char* HomeMenuFriendSearchTypeUserName = "HomeMenuFriendSearchTypeUserName";
    static constexpr const char* HomeMenuFriendSearchNotFound = "HomeMenuFriendSearchNotFound";
    static constexpr const char* HomeMenuFriendNothing = "HomeMenuFriendNothing";
    static constexpr const char* HomeMenuMissionTitle = "HomeMenuMissionTitle";
    // Three prefixes: daily, limited time, and both at once. A mission that is daily and limited
    // has its own combined key, so the caller tests for both first and does not join the two
    // single prefixes.
    static constexpr const char* HomeMenuMissionDailyPrefix = "HomeMenuMissionDailyPrefix";
    static constexpr const char* HomeMenuMissionLimitedTimePrefix = "HomeMenuMissionLimitedTimePrefix";
    static constexpr const char* HomeMenuMissionLimitedTimeDailyPrefix =
        "HomeMenuMissionLimitedTimeDailyPrefix";
    // Challenging and Achieved form three pairs: tab caption, count pattern and the text for an
    // empty list. A tab should take all three from the same side, or its heading and its content
    // would disagree.
    static constexpr const char* HomeMenuMissionChallengingTabCaption =
        "HomeMenuMissionChallengingTabCaption";
    static constexpr const char* HomeMenuMissionAchievedTabCaption = "HomeMenuMissionAchievedTabCaption";
    static constexpr const char* HomeMenuMissionChallengingMissionCountFormat =
        "HomeMenuMissionChallengingMissionCountFormat";
    static constexpr const char* HomeMenuMissionAchievedMissionCountFormat =
        "HomeMenuMissionAchievedMissionCountFormat";
    // Text for a tab without missions. The achieved tab has its own, so an empty list cannot share
    // one key between the tabs.
    static constexpr const char* HomeMenuMissionChallengingEmpty = "HomeMenuMissionChallengingEmpty";
    static constexpr const char* HomeMenuMissionAchievedEmpty = "HomeMenuMissionAchievedEmpty";
    static constexpr const char* HomeMenuMissionReceiveRewardDialogMessage =
        "HomeMenuMissionReceiveRewardDialogMessage";
    static constexpr const char* HomeMenuMissionOpenDialogMessage = "HomeMenuMissionOpenDialogMessage";
    static constexpr const char* HomeMenuHelpTitle = "HomeMenuHelpTitle";
    static constexpr const char* HomeMenuTitle = "HomeMenuTitle";
    static constexpr const char* OptionTitle = "OptionTitle";
    // Five option categories, told apart by name. The order here is the order of Keys() and says
    // nothing about the order on screen, which is up to the code that lays out the menu.
    static constexpr const char* OptionCategory_Sound = "OptionCategory_Sound";
    static constexpr const char* OptionCategory_Serial = "OptionCategory_Serial";
    static constexpr const char* OptionCategory_UserAccount = "OptionCategory_UserAccount";
    static constexpr const char* OptionCategory_CertificationCode = "OptionCategory_CertificationCode";
    static constexpr const char* OptionCategory_License = "OptionCategory_License";
    // Paid and free stones are kept apart: a label for each, then a Num key for each.
    // OptionStonePay is the beginning of OptionStonePayNum, so a lost suffix goes unnoticed by the
    // compiler.
    static constexpr const char* OptionStonePay = "OptionStonePay";
    static constexpr const char* OptionStoneFree = "OptionStoneFree";
    static constexpr const char* OptionStonePayNum = "OptionStonePayNum";
    static constexpr const char* OptionStoneFreeNum = "OptionStoneFreeNum";
    static constexpr const char* OptionStoneDesc = "OptionStoneDesc";
    static constexpr const char* HomeTopBattlePointTimeFormat = "HomeTopBattlePointTimeFormat";
    static constexpr const char* HomeTopBonusTicketNameFormat = "HomeTopBonusTicketNameFormat";
    // Composition keys that continue those near the start of the home group. They stand in a
    // separate run, and moving them would change their position in Keys().
    static constexpr const char* HomeMonsterCompositionLimitOverCountFormat =
        "HomeMonsterCompositionLimitOverCountFormat";
    // The word limit starts with a small letter here but with a capital in
    // HomeMonsterCompositionLimitOverCountFormat above. Lookup by string is exact, so a key
    // composed with a capital L would be a different string.
    static constexpr const char* HomeMonsterCompositionlimitText = "HomeMonsterCompositionlimitText";
    static constexpr const char* HomeMonsterCompositionText = "HomeMonsterCompositionText";
    static constexpr const char* HomeMonsterCompositionCostDown = "HomeMonsterCompositionCostDown";
    static constexpr const char* HomeMonsterCompositionActiveSkillSlotUp =
        "HomeMonsterCompositionActiveSkillSlotUp";
    // The active slot key above is written ActiveSkill and this one PasiveSkill with a single s.
    // Use the constant: a string written with the usual two would not equal this key.
    static constexpr const char* HomeMonsterCompositionPasiveSkillSlotUp =
        "HomeMonsterCompositionPasiveSkillSlotUp";
    static constexpr const char* HomeMonsterCompositionStatusBoost = "HomeMonsterCompositionStatusBoost";
    static constexpr const char* HomeMonsterCompositionRarityWarningText =
        "HomeMonsterCompositionRarityWarningText";
    static constexpr const char* HomeMonsterEvolutionText = "HomeMonsterEvolutionText";
    // An evolution can bring a gold bonus, an item bonus or both, and each has its own text, so
    // the two lines can be shown independently.
    static constexpr const char* HomeMonsterEvolutionBonusGoldText = "HomeMonsterEvolutionBonusGoldText";
    static constexpr const char* HomeMonsterEvolutionBonusItemText = "HomeMonsterEvolutionBonusItemText";

    // Event record, world map, random rewards, in-quest menu
    static constexpr const char* EventRecordTitle = "EventRecordTitle";
    static constexpr const char* WorldMapTitle = "WorldMapTitle";
    // Nine areas, numbered from 01 and not from 00, with the digits directly after Area. A
    // zero-based index needs one added first: index 0 is WorldMap_Area01 and index 8 is
    // WorldMap_Area09.
    static constexpr const char* WorldMap_Area01 = "WorldMap_Area01";
    static constexpr const char* WorldMap_Area02 = "WorldMap_Area02";
    static constexpr const char* WorldMap_Area03 = "WorldMap_Area03";
    static constexpr const char* WorldMap_Area04 = "WorldMap_Area04";
    static constexpr const char* WorldMap_Area05 = "WorldMap_Area05";
    static constexpr const char* WorldMap_Area06 = "WorldMap_Area06";
    static constexpr const char* WorldMap_Area07 = "WorldMap_Area07";
    static constexpr const char* WorldMap_Area08 = "WorldMap_Area08";
    static constexpr const char* WorldMap_Area09 = "WorldMap_Area09";
    static constexpr const char* RandomRewardCategoryNameFormat = "RandomRewardCategoryNameFormat";
    // Two numbers, each with two digits. How far the second runs depends on the first: 00 goes
    // with 00 to 02, but 01 only with 00 and 01. The pair 01 and 02 therefore has no key, and
    // checking each number by itself is not enough.
    static constexpr const char* RandomRewardCategoryName_00_00 = "RandomRewardCategoryName_00_00";
    static constexpr const char* RandomRewardCategoryName_00_01 = "RandomRewardCategoryName_00_01";
    static constexpr const char* RandomRewardCategoryName_00_02 = "RandomRewardCategoryName_00_02";
    static constexpr const char* RandomRewardCategoryName_01_00 = "RandomRewardCategoryName_01_00";
    static constexpr const char* RandomRewardCategoryName_01_01 = "RandomRewardCategoryName_01_01";
    static constexpr const char* QuestUIMenu_Number = "QuestUIMenu_Number";
    static constexpr const char* QuestUIMenu_GiveUpCheck = "QuestUIMenu_GiveUpCheck";
    static constexpr const char* QuestUIMenu_GiveUpMessage = "QuestUIMenu_GiveUpMessage";
    // This text gives the ticket's time limit inside a quest, while HomeTopBonusTicketNameFormat
    // serves the home screen. They are separate entries, to be reworded separately.
    static constexpr const char* QuestUIMenu_BonusTicketTimeLimit = "QuestUIMenu_BonusTicketTimeLimit";
    static constexpr const char* QuestUIItemMenu_BottonButton_01 = "QuestUIItemMenu_BottonButton_01";

    // Payment, skill information
    static constexpr const char* PaymentError_ProductList = "PaymentError_ProductList";
    static constexpr const char* PaymentError_StartFailed = "PaymentError_StartFailed";
    // SaveFailed and the next key, SafeFailed, differ in one letter and are both in use as names,
    // so a slip between them compiles. Compare the whole word when touching either.
    static constexpr const char* PaymentError_SaveFailed = "PaymentError_SaveFailed";
    static constexpr const char* PaymentError_SafeFailed = "PaymentError_SafeFailed";
    static constexpr const char* PaymentError_Failed = "PaymentError_Failed";
    static constexpr const char* PaymentError_RecieptServerFaild = "PaymentError_RecieptServerFaild";
    static constexpr const char* PaymentError_Limit = "PaymentError_Limit";
    // A cancelled and a deferred purchase have keys of their own beside the plain failure, so the
    // payment code can report them differently. PaymentError_Failed stands for neither.
    static constexpr const char* PaymentError_Cancel = "PaymentError_Cancel";
    static constexpr const char* PaymentError_Deferred = "PaymentError_Deferred";
    // The prefix says PaymentError_, yet this key reports a restore that succeeded. Do not treat
    // the prefix as a sign of failure when deciding how to show a message.
    static constexpr const char* PaymentError_RestoreSuccess = "PaymentError_RestoreSuccess";
    static constexpr const char* PaymentError_RestoreError = "PaymentError_RestoreError";
    // The prefix changes to PaymentBuy_ here, so a search for PaymentError_ does not find the
    // interrupted purchase.
    static constexpr const char* PaymentBuy_Interrupt = "PaymentBuy_Interrupt";
    static constexpr const char* SkillInfo_APCostFormat = "SkillInfo_APCostFormat";
    static constexpr const char* SkillItemDescription_ActiveSkillTitle =
        "SkillItemDescription_ActiveSkillTitle";
    // The technique category has a title and a pattern under SkillItemDescription_. The category
    // names themselves are the ActiveSkillTechniqueCategory_ keys 00 to 14 near the top.
    static constexpr const char* SkillItemDescription_ActiveSkillTechniqueCategoryTitle =
        "SkillItemDescription_ActiveSkillTechniqueCategoryTitle";
    static constexpr const char* SkillItemDescription_ActiveSkillTechniqueCategoryFormat =
        "SkillItemDescription_ActiveSkillTechniqueCategoryFormat";
    static constexpr const char* SkillItemDescription_PassiveSkillTitle =
        "SkillItemDescription_PassiveSkillTitle";

    // Arena
    static constexpr const char* ArenaTopOpenTitle = "ArenaTopOpenTitle";
    // Open and Unopen are a pair of titles, but a message exists for the unopened state alone.
    // Code that composes the key from the state would ask for ArenaTopOpenMessage, which is not
    // here.
    static constexpr const char* ArenaTopUnopenTitle = "ArenaTopUnopenTitle";
    static constexpr const char* ArenaTopUnopenMessage = "ArenaTopUnopenMessage";
    static constexpr const char* ArenaTopRuleButton = "ArenaTopRuleButton";
    static constexpr const char* ArenaTopRecordButton = "ArenaTopRecordButton";
    static constexpr const char* ArenaRankingTopPoint = "ArenaRankingTopPoint";
    static constexpr const char* ArenaRankingTopRankingButton = "ArenaRankingTopRankingButton";
    static constexpr const char* ArenaRankingTopRecordButton = "ArenaRankingTopRecordButton";
    // Point rewards and ranking rewards have a button each. The names differ in the middle, Point
    // against Ranking, and ArenaRankingTopRankingButton above is a third entry close to both.
    static constexpr const char* ArenaRankingTopPointRewardButton = "ArenaRankingTopPointRewardButton";
    static constexpr const char* ArenaRankingTopRankingRewardButton = "ArenaRankingTopRankingRewardButton";
    static constexpr const char* ArenaBattleResultPointTextFormat = "ArenaBattleResultPointTextFormat";
    // Title and message of this warning are both patterns, so each has to be fetched and filled
    // in. The key between them belongs to a different error.
    static constexpr const char* ArenaBattleConditionWarningDialogTitleFormat =
        "ArenaBattleConditionWarningDialogTitleFormat";
    static constexpr const char* ArenaPartyNoLeaderErrorDialog = "ArenaPartyNoLeaderErrorDialog";
    static constexpr const char* ArenaBattleConditionWarningDialogMessageFormat =
        "ArenaBattleConditionWarningDialogMessageFormat";
    static constexpr const char* ArenaBattleBPConsumeConfirmDialogMessageFormat =
        "ArenaBattleBPConsumeConfirmDialogMessageFormat";
    // Losing a grade has its own confirmation besides the BP one above. When both apply, the
    // caller decides whether to ask twice and in which order.
    static constexpr const char* ArenaBattleGradeDownConfirmDialogMessageFormat =
        "ArenaBattleGradeDownConfirmDialogMessageFormat";
    static constexpr const char* ArenaEventExpiredErrorDialogMessage = "ArenaEventExpiredErrorDialogMessage";

    // Shops, item exchange, loading, errors, network errors
    static constexpr const char* ShopSelectTitle = "ShopSelectTitle";
    // The shop names have no common prefix and stand here as bare words, while most keys lead with
    // their feature. Look for them by full name, since searching for Shop alone also brings up the
    // unrelated Shop keys below.
    static constexpr const char* GoldShop = "GoldShop";
    static constexpr const char* StoneShop = "StoneShop";
    static constexpr const char* RingShop = "RingShop";
    static constexpr const char* ItemShop = "ItemShop";
    static constexpr const char* ItemExchange = "ItemExchange";
    static constexpr const char* ShopBuyEnd = "ShopBuyEnd";
    // Enough and Timeout exist for the ring shop alone, and ItemShopLimit for the item shop. The
    // shops do not share one set of errors, so a key cannot be made by changing the shop's name.
    static constexpr const char* RingShopEnough = "RingShopEnough";
    static constexpr const char* RingShopTimeout = "RingShopTimeout";
    static constexpr const char* ItemShopLimit = "ItemShopLimit";
    // ItemShopBuy is the beginning of both ItemShopBuyNum and ItemShopBuyTitle, and all three are
    // keys. A missing suffix fetches the wrong text without a build error.
    static constexpr const char* ItemShopBuyNum = "ItemShopBuyNum";
    static constexpr const char* ItemShopBuyTitle = "ItemShopBuyTitle";
    static constexpr const char* ItemShopBuy = "ItemShopBuy";
    static constexpr const char* StoneShopBuy = "StoneShopBuy";
    static constexpr const char* RingShopBuy = "RingShopBuy";
    static constexpr const char* RingShopNumName = "RingShopNumName";
    static constexpr const char* ItemExchange_Exchange = "ItemExchange_Exchange";
    // Num, NumMax and NeedNum are three different amounts under one prefix. The names are close,
    // so check which amount is being shown when changing a line of the exchange window.
    static constexpr const char* ItemExchange_Num = "ItemExchange_Num";
    static constexpr const char* ItemExchange_NumMax = "ItemExchange_NumMax";
    static constexpr const char* ItemExchange_NeedNum = "ItemExchange_NeedNum";
    static constexpr const char* ItemExchange_RestTimes = "ItemExchange_RestTimes";
    static constexpr const char* ItemExchange_Confirm = "ItemExchange_Confirm";
    static constexpr const char* ItemExchange_Result = "ItemExchange_Result";
    // LoadingPersent and LoadingMes_Connecting have different stems, so there is no single prefix
    // for the loading texts.
    static constexpr const char* LoadingPersent = "LoadingPersent";
    static constexpr const char* LoadingMes_Connecting = "LoadingMes_Connecting";
    static constexpr const char* ErrorMessageLackingBP = "ErrorMessageLackingBP";
    // Org and Bk have an error each for a failed load, and a third key covers a failed
    // verification. The resume code must therefore keep track of which load went wrong.
    static constexpr const char* ErrorResumeOrgLoad = "ErrorResumeOrgLoad";
    static constexpr const char* ErrorResumeBkLoad = "ErrorResumeBkLoad";
    static constexpr const char* ErrorResumeQuestDataVerify = "ErrorResumeQuestDataVerify";
    static constexpr const char* SupporterLv = "SupporterLv";
    // NetError_Retry is a text of its own and not the button; the button's key is
    // NetError_RetryBtn at the end of this run. Both names compile in either place.
    static constexpr const char* NetError_Retry = "NetError_Retry";
    static constexpr const char* NetError_Network = "NetError_Network";
    static constexpr const char* NetError_TimeOut = "NetError_TimeOut";
    static constexpr const char* NetError_Version = "NetError_Version";
    static constexpr const char* NetError_Data = "NetError_Data";
    static constexpr const char* NetError_Maintenance = "NetError_Maintenance";
    // A general key beside the specific ones, for callers whose error matches none of the others.
    // Unlike a missing key, it still leaves the player with a message.
    static constexpr const char* NetError_Default = "NetError_Default";
    static constexpr const char* NetError_QuestFinishError = "NetError_QuestFinishError";
    static constexpr const char* NetError_RetryBtn = "NetError_RetryBtn";

    // Feed status texts, local notifications, shop details
    static constexpr const char* FeedStatusText_HP_A = "FeedStatusText_HP_A";
    // Seven stats with the steps A, B and C make 21 keys, and FeedStatusText_FORGET brings the
    // family to 22. Composing a key takes the stat in capitals and the letter: the second step of
    // HP is FeedStatusText_HP_B.
    static constexpr const char* FeedStatusText_HP_B = "FeedStatusText_HP_B";
    static constexpr const char* FeedStatusText_HP_C = "FeedStatusText_HP_C";
    static constexpr const char* FeedStatusText_AP_A = "FeedStatusText_AP_A";
    static constexpr const char* FeedStatusText_AP_B = "FeedStatusText_AP_B";
    static constexpr const char* FeedStatusText_AP_C = "FeedStatusText_AP_C";
    static constexpr const char* FeedStatusText_ATK_A = "FeedStatusText_ATK_A";
    static constexpr const char* FeedStatusText_ATK_B = "FeedStatusText_ATK_B";
    static constexpr const char* FeedStatusText_ATK_C = "FeedStatusText_ATK_C";
    static constexpr const char* FeedStatusText_DEF_A = "FeedStatusText_DEF_A";
    static constexpr const char* FeedStatusText_DEF_B = "FeedStatusText_DEF_B";
    static constexpr const char* FeedStatusText_DEF_C = "FeedStatusText_DEF_C";
    static constexpr const char* FeedStatusText_SPD_A = "FeedStatusText_SPD_A";
    static constexpr const char* FeedStatusText_SPD_B = "FeedStatusText_SPD_B";
    static constexpr const char* FeedStatusText_SPD_C = "FeedStatusText_SPD_C";
    static constexpr const char* FeedStatusText_WIS_A = "FeedStatusText_WIS_A";
    static constexpr const char* FeedStatusText_WIS_B = "FeedStatusText_WIS_B";
    static constexpr const char* FeedStatusText_WIS_C = "FeedStatusText_WIS_C";
    static constexpr const char* FeedStatusText_GUT_A = "FeedStatusText_GUT_A";
    static constexpr const char* FeedStatusText_GUT_B = "FeedStatusText_GUT_B";
    static constexpr const char* FeedStatusText_GUT_C = "FeedStatusText_GUT_C";
    // The one key of this family without a stat or a step. A loop over stats and letters does not
    // reach it, so it has to be handled separately.
    static constexpr const char* FeedStatusText_FORGET = "FeedStatusText_FORGET";
    // Texts for local notifications: one for full BP and one for a finished farm. Look the text up
    // when the notification is scheduled, since a constant passed on directly would show the key's
    // name.
    static constexpr const char* LocalNotification_BPMax = "LocalNotification_BPMax";
    static constexpr const char* LocalNotification_FarmFinish = "LocalNotification_FarmFinish";
    static constexpr const char* ShopDateTime = "ShopDateTime";
    // Seven weekdays from Sunday to Saturday, the order in which tm_wday counts from 0. An array
    // of these constants in this order can be indexed by it, so tm_wday 3 gives ShopWeekWed.
    static constexpr const char* ShopWeekSun = "ShopWeekSun";
    static constexpr const char* ShopWeekMon = "ShopWeekMon";
    static constexpr const char* ShopWeekTue = "ShopWeekTue";
    static constexpr const char* ShopWeekWed = "ShopWeekWed";
    static constexpr const char* ShopWeekThu = "ShopWeekThu";
    static constexpr const char* ShopWeekFri = "ShopWeekFri";
    static constexpr const char* ShopWeekSat = "ShopWeekSat";
    static constexpr const char* ShopLimitNum = "ShopLimitNum";
    static constexpr const char* ShopItemName = "ShopItemName";
    // The Plus form is a separate key and not an addition to ShopItemName. The caller picks one of
    // the two.
    static constexpr const char* ShopItemNamePlus = "ShopItemNamePlus";
    static constexpr const char* ShopFin = "ShopFin";
    static constexpr const char* ShopGoldName = "ShopGoldName";
    static constexpr const char* ShopStoneName = "ShopStoneName";
    // From here on the shop keys have an underscore after Shop or ShopError, while the ones above
    // have none. The three Expand keys name what is enlarged: storage, friend number and party
    // cost.
    static constexpr const char* Shop_ExpandStoage = "Shop_ExpandStoage";
    static constexpr const char* Shop_ExpandFriendNum = "Shop_ExpandFriendNum";
    static constexpr const char* Shop_ExpandPartyCost = "Shop_ExpandPartyCost";
    static constexpr const char* ShopError_NoItem = "ShopError_NoItem";
    static constexpr const char* ShopError_TimeOver = "ShopError_TimeOver";
    // Three errors concern limits: Limit, BuyLimit and ItemCapasityLimit. They are separate keys,
    // so the purchase check must report which limit was reached and not merely that one was.
    static constexpr const char* ShopError_Limit = "ShopError_Limit";
    static constexpr const char* ShopError_BuyLimit = "ShopError_BuyLimit";
    static constexpr const char* ShopError_ItemCapasityLimit = "ShopError_ItemCapasityLimit";
    static constexpr const char* ShopError_AddMonster = "ShopError_AddMonster";
    // Key for a failure that none of the named reasons covers. Add a specific key above the
    // general one when a new reason has to be told apart.
    static constexpr const char* ShopError_Unknown = "ShopError_Unknown";
    static constexpr const char* ShopError_CanNotPay = "ShopError_CanNotPay";

    // Terms of service, user account
    static constexpr const char* TermsofService_Title = "TermsofService_Title";
    // TermsofService has a small o here, while the web view title is WebViewTitle_TermOfService,
    // with a capital O and without the s. Neither spelling can be turned into the other by
    // changing the prefix.
    static constexpr const char* TermsofService_Text = "TermsofService_Text";
    static constexpr const char* TermsofService_Button = "TermsofService_Button";
    static constexpr const char* UserAccountMenu_Title = "UserAccountMenu_Title";
    // Five buttons of the account menu: registration, three changes and the transfer. The texts
    // behind them begin with UserAccount_ and not UserAccountMenu_, so a search for the menu
    // prefix finds the buttons but not the screens.
    static constexpr const char* UserAccountMenu_RegisterButton = "UserAccountMenu_RegisterButton";
    static constexpr const char* UserAccountMenu_ChangeMailAddressButton =
        "UserAccountMenu_ChangeMailAddressButton";
    static constexpr const char* UserAccountMenu_ChangePasswordButton =
        "UserAccountMenu_ChangePasswordButton";
    static constexpr const char* UserAccountMenu_ChangeSecretQuestionButton =
        "UserAccountMenu_ChangeSecretQuestionButton";
    static constexpr const char* UserAccountMenu_TransferButton = "UserAccountMenu_TransferButton";
    // The recommendation to register has its own title, guide and pair of answers. Its prefix
    // begins with UserAccount_Register_, as the registration steps below do, so that prefix alone
    // does not mean a step of the form.
    static constexpr const char* UserAccount_Register_Recommend_Title =
        "UserAccount_Register_Recommend_Title";
    static constexpr const char* UserAccount_Register_Recommend_Guide =
        "UserAccount_Register_Recommend_Guide";
    static constexpr const char* UserAccount_Register_Recommend_YesButton =
        "UserAccount_Register_Recommend_YesButton";
    static constexpr const char* UserAccount_Register_Recommend_NoButton =
        "UserAccount_Register_Recommend_NoButton";
    // Registration has three groups of keys: confirming the mail address, entering the user's
    // data, and confirming that data. The middle part of the name tells the step, and
    // MailAddressTitle occurs in all three.
    static constexpr const char* UserAccount_Register_ConfirmMailAddress_Title =
        "UserAccount_Register_ConfirmMailAddress_Title";
    static constexpr const char* UserAccount_Register_ConfirmMailAddress_MailAddressTitle =
        "UserAccount_Register_ConfirmMailAddress_MailAddressTitle";
    static constexpr const char* UserAccount_Register_ConfirmMailAddress_SendMailButton =
        "UserAccount_Register_ConfirmMailAddress_SendMailButton";
    static constexpr const char* UserAccount_Register_ConfirmMailAddress_Guide =
        "UserAccount_Register_ConfirmMailAddress_Guide";
    // The input step has five field titles, among them a second one for repeating the password.
    // The confirmation step that follows has four, without the repeated password, so the two lists
    // cannot share one loop over suffixes.
    static constexpr const char* UserAccount_Register_InputUserInfo_Title =
        "UserAccount_Register_InputUserInfo_Title";
    static constexpr const char* UserAccount_Register_InputUserInfo_MailAddressTitle =
        "UserAccount_Register_InputUserInfo_MailAddressTitle";
    static constexpr const char* UserAccount_Register_InputUserInfo_PasswordTitle =
        "UserAccount_Register_InputUserInfo_PasswordTitle";
    static constexpr const char* UserAccount_Register_InputUserInfo_PasswordConfirmTitle =
        "UserAccount_Register_InputUserInfo_PasswordConfirmTitle";
    static constexpr const char* UserAccount_Register_InputUserInfo_SecretQuestionTitle =
        "UserAccount_Register_InputUserInfo_SecretQuestionTitle";
    static constexpr const char* UserAccount_Register_InputUserInfo_SecretAnswerTitle =
        "UserAccount_Register_InputUserInfo_SecretAnswerTitle";
    // ConfirmUserInfo and ConfirmMailAddress both begin with Confirm but belong to different
    // steps. This group ends with its own guide and yes and no buttons.
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_Title =
        "UserAccount_Register_ConfirmUserInfo_Title";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_MailAddressTitle =
        "UserAccount_Register_ConfirmUserInfo_MailAddressTitle";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_PasswordTitle =
        "UserAccount_Register_ConfirmUserInfo_PasswordTitle";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_SecretQuestionTitle =
        "UserAccount_Register_ConfirmUserInfo_SecretQuestionTitle";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_SecretAnswerTitle =
        "UserAccount_Register_ConfirmUserInfo_SecretAnswerTitle";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_Guide =
        "UserAccount_Register_ConfirmUserInfo_Guide";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_YesButton =
        "UserAccount_Register_ConfirmUserInfo_YesButton";
    static constexpr const char* UserAccount_Register_ConfirmUserInfo_NoButton =
        "UserAccount_Register_ConfirmUserInfo_NoButton";
    static constexpr const char* UserAccount_ChangeMailAddress_Title = "UserAccount_ChangeMailAddress_Title";
    // Old and new address have separate titles, followed by the mail button and the password. Two
    // guides go with them, SendMailGuide and PasswordGuide, so choose the one that belongs to the
    // field it explains.
    static constexpr const char* UserAccount_ChangeMailAddress_OldMailAddressTitle =
        "UserAccount_ChangeMailAddress_OldMailAddressTitle";
    static constexpr const char* UserAccount_ChangeMailAddress_NewMailAddressTitle =
        "UserAccount_ChangeMailAddress_NewMailAddressTitle";
    static constexpr const char* UserAccount_ChangeMailAddress_SendMailButton =
        "UserAccount_ChangeMailAddress_SendMailButton";
    static constexpr const char* UserAccount_ChangeMailAddress_SendMailGuide =
        "UserAccount_ChangeMailAddress_SendMailGuide";
    static constexpr const char* UserAccount_ChangeMailAddress_PasswordTitle =
        "UserAccount_ChangeMailAddress_PasswordTitle";
    static constexpr const char* UserAccount_ChangeMailAddress_PasswordGuide =
        "UserAccount_ChangeMailAddress_PasswordGuide";
    static constexpr const char* UserAccount_ChangePassword_Title = "UserAccount_ChangePassword_Title";
    // Changing the password takes three titles: the old one, the new one and the new one repeated.
    // The reissue button stands between them and belongs to the old password.
    static constexpr const char* UserAccount_ChangePassword_OldPasswordTitle =
        "UserAccount_ChangePassword_OldPasswordTitle";
    static constexpr const char* UserAccount_ChangePassword_ReissueButton =
        "UserAccount_ChangePassword_ReissueButton";
    static constexpr const char* UserAccount_ChangePassword_NewPasswordTitle =
        "UserAccount_ChangePassword_NewPasswordTitle";
    static constexpr const char* UserAccount_ChangePassword_NewPasswordConfirmTitle =
        "UserAccount_ChangePassword_NewPasswordConfirmTitle";
    static constexpr const char* UserAccount_ChangePassword_Guide = "UserAccount_ChangePassword_Guide";
    static constexpr const char* UserAccount_ChangeSecretQuestion_Title =
        "UserAccount_ChangeSecretQuestion_Title";
    // Question, answer and password each have a title here. The same question and answer titles
    // exist for registration and for reissue, as separate entries under their own prefixes.
    static constexpr const char* UserAccount_ChangeSecretQuestion_SecretQuestionTitle =
        "UserAccount_ChangeSecretQuestion_SecretQuestionTitle";
    static constexpr const char* UserAccount_ChangeSecretQuestion_SecretAnswerTitle =
        "UserAccount_ChangeSecretQuestion_SecretAnswerTitle";
    static constexpr const char* UserAccount_ChangeSecretQuestion_PasswordTitle =
        "UserAccount_ChangeSecretQuestion_PasswordTitle";
    static constexpr const char* UserAccount_ChangeSecretQuestion_PasswordGuide =
        "UserAccount_ChangeSecretQuestion_PasswordGuide";
    // Complete and Fail have a title and a guide pattern each, shared by the account transactions
    // as a whole and not tied to one screen. What was done has to be filled in through the
    // pattern.
    static constexpr const char* UserAccount_TransactionComplete_Title =
        "UserAccount_TransactionComplete_Title";
    static constexpr const char* UserAccount_TransactionComplete_GuideFormat =
        "UserAccount_TransactionComplete_GuideFormat";
    static constexpr const char* UserAccount_TransactionFail_Title = "UserAccount_TransactionFail_Title";
    static constexpr const char* UserAccount_TransactionFail_GuideFormat =
        "UserAccount_TransactionFail_GuideFormat";
    // Six reasons follow, ending with Unknown. They share the prefix UserAccount_TransactionFail_
    // with the title, the guide pattern and the back button, so the prefix does not mark a key as
    // a reason.
    static constexpr const char* UserAccount_TransactionFail_UnconfirmedMailAddress =
        "UserAccount_TransactionFail_UnconfirmedMailAddress";
    static constexpr const char* UserAccount_TransactionFail_RegisteredMailAddress =
        "UserAccount_TransactionFail_RegisteredMailAddress";
    static constexpr const char* UserAccount_TransactionFail_InvalidPassword =
        "UserAccount_TransactionFail_InvalidPassword";
    // SamePassword and InvalidPassword are different cases: a new password equal to the old one,
    // and one that is not accepted. Keep them apart in the check, since the player has to do
    // something different in each.
    static constexpr const char* UserAccount_TransactionFail_SamePassword =
        "UserAccount_TransactionFail_SamePassword";
    static constexpr const char* UserAccount_TransactionFail_Authentication =
        "UserAccount_TransactionFail_Authentication";
    static constexpr const char* UserAccount_TransactionFail_Unknown = "UserAccount_TransactionFail_Unknown";
    static constexpr const char* UserAccount_TransactionFail_BackButton =
        "UserAccount_TransactionFail_BackButton";
    static constexpr const char* UserAccount_Transfer_Title = "UserAccount_Transfer_Title";
    static constexpr const char* UserAccount_Transfer_CertificationCodeTitle =
        "UserAccount_Transfer_CertificationCodeTitle";
    // Reissue has a button here, one in the password change and one on its own screen. The three
    // are separate entries, so a shared wording means three edits.
    static constexpr const char* UserAccount_Transfer_ReissueButton = "UserAccount_Transfer_ReissueButton";
    static constexpr const char* UserAccount_Transfer_ReissueGuide = "UserAccount_Transfer_ReissueGuide";
    static constexpr const char* UserAccount_Transfer_MailAddressTitle =
        "UserAccount_Transfer_MailAddressTitle";
    static constexpr const char* UserAccount_Transfer_PasswordTitle = "UserAccount_Transfer_PasswordTitle";
    static constexpr const char* UserAccount_Transfer_Guide = "UserAccount_Transfer_Guide";
    static constexpr const char* UserAccount_Reissue_Title = "UserAccount_Reissue_Title";
    static constexpr const char* UserAccount_Reissue_MailAddressTitle =
        "UserAccount_Reissue_MailAddressTitle";
    static constexpr const char* UserAccount_Reissue_SecretQuestionTitle =
        "UserAccount_Reissue_SecretQuestionTitle";
    // The reissue asks for the mail address, the secret question and the answer, with one title
    // each. There is no password title here, unlike the other account forms.
    static constexpr const char* UserAccount_Reissue_SecretAnswerTitle =
        "UserAccount_Reissue_SecretAnswerTitle";
    static constexpr const char* UserAccount_Reissue_Guide = "UserAccount_Reissue_Guide";
    static constexpr const char* UserAccount_Reissue_ReissueButton = "UserAccount_Reissue_ReissueButton";
    // Failure is written into the feature name, ReissueFail_, and not added after an underscore. A
    // search for UserAccount_Reissue_ therefore finds the form but not its error texts.
    static constexpr const char* UserAccount_ReissueFail_Title = "UserAccount_ReissueFail_Title";
    static constexpr const char* UserAccount_ReissueFail_MessageFormat =
        "UserAccount_ReissueFail_MessageFormat";
    static constexpr const char* UserAccount_SendMailFail_Title = "UserAccount_SendMailFail_Title";
    // Sending mail can fail for two reasons, the interval or the address, and both are patterns
    // under one title. The reason stands between the prefix and MessageFormat.
    static constexpr const char* UserAccount_SendMailFail_Interval_MessageFormat =
        "UserAccount_SendMailFail_Interval_MessageFormat";
    static constexpr const char* UserAccount_SendMailFail_MailAddress_MessageFormat =
        "UserAccount_SendMailFail_MailAddress_MessageFormat";
    // Success is written Transfer_Complete_ and failure TransferFail_, the one with an underscore
    // and the other without. Switching between the outcomes means switching the constant, not
    // replacing one word in a string.
    static constexpr const char* UserAccount_Transfer_Complete_Title = "UserAccount_Transfer_Complete_Title";
    static constexpr const char* UserAccount_Transfer_Complete_Guide = "UserAccount_Transfer_Complete_Guide";
    static constexpr const char* UserAccount_TransferFail_Title = "UserAccount_TransferFail_Title";
    static constexpr const char* UserAccount_TransferFail_MessageFormat =
        "UserAccount_TransferFail_MessageFormat";

    // Tutorial movie, title help, review prompt, server check, web view titles, location errors, boot,
    // application close, certification code
    static constexpr const char* TutorialMovie_PlayedPresent = "TutorialMovie_PlayedPresent";
    static constexpr const char* TitleHelp_Title = "TitleHelp_Title";
    // Cache and backup are deleted separately and have a caption each, while ConfirmDelete and
    // ResultDelete exist once and serve both. The confirmation key alone does not say which of the
    // two is about to go.
    static constexpr const char* TitleHelp_DeleteCache = "TitleHelp_DeleteCache";
    static constexpr const char* TitleHelp_DeleteBackup = "TitleHelp_DeleteBackup";
    static constexpr const char* TitleHelp_ConfirmDelete = "TitleHelp_ConfirmDelete";
    static constexpr const char* TitleHelp_ResultDelete = "TitleHelp_ResultDelete";
    static constexpr const char* AppReview_Base = "AppReview_Base";
    static constexpr const char* AppReview_Present = "AppReview_Present";
    // Approve and Decline are the two answers to the review prompt, with keys of their own in
    // place of CommonYes and CommonNo.
    static constexpr const char* AppReview_Approve = "AppReview_Approve";
    static constexpr const char* AppReview_Decline = "AppReview_Decline";
    static constexpr const char* ServerCheck_GetInfo = "ServerCheck_GetInfo";
    // CheckMaster and CheckFile are two checks with one word between them, beside GetInfo before
    // and Download after. Each phase shows its own text, so a new phase needs a new key.
    static constexpr const char* ServerCheck_CheckMaster = "ServerCheck_CheckMaster";
    static constexpr const char* ServerCheck_CheckFile = "ServerCheck_CheckFile";
    static constexpr const char* ServerCheck_Download = "ServerCheck_Download";
    // The web view has one title key per page. A new page needs its own constant, because the
    // names carry no number that could be counted up.
    static constexpr const char* WebViewTitle_Info = "WebViewTitle_Info";
    static constexpr const char* WebViewTitle_TermOfService = "WebViewTitle_TermOfService";
    static constexpr const char* WebViewTitle_ActOnSpecifiedCommercialTransactions =
        "WebViewTitle_ActOnSpecifiedCommercialTransactions";
    static constexpr const char* WebViewTitle_Gacha = "WebViewTitle_Gacha";
    static constexpr const char* LocationError_Title = "LocationError_Title";
    // Spelled Diasble in constant and string alike. As everywhere in this class, the table entry
    // has to use the same letters, so a rename has to cover both sides at once.
    static constexpr const char* LocationError_Diasble = "LocationError_Diasble";
    static constexpr const char* LocationError_GetError = "LocationError_GetError";
    static constexpr const char* LocationError_CheckBox = "LocationError_CheckBox";
    static constexpr const char* BootWarning = "BootWarning";
    static constexpr const char* ApplicationCloseText = "ApplicationCloseText";
    static constexpr const char* CertificationCode_DialogMessage = "CertificationCode_DialogMessage";

    // Has to equal the number of entries in the macro list; the static_assert in AllText.cpp stops
    // the build when it does not. One added key makes it 829. The check compares counts alone, so
    // an entry in the wrong place goes unnoticed.
    static constexpr int c_keyCount = 828;
    // Returns a view and not a copy. The array behind it lives as long as the program, so the span
    // and its pointers may be kept. Do not store an index into it, though: inserting a key moves
    // every later one up by one.
    static std::span<const char* const> Keys();
};
