/*
 * Declares the pieces that act out a monster composition on screen and then compare the monster's
 * figures before and after. Small view components only hold references to texts, images and
 * objects, while the controller owns the sequence and keeps a reference to the pieces on show. The
 * caller passes figures in through SetCompositionStatus and the monsters through Open, and the
 * three button delegates carry the player's choice back out. Progress is kept in plain counters,
 * flags and timers in the controller, which the getters expose without letting callers change
 * them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/DoravazUzuroPlateController.h"
#include "ui/UIBehaviour.h"

// The name is only used inside an engine::Ref in this header, so a declaration is enough. Code
// that calls into the thumbnail has to include its full header.
class MonsterThumbnailController;

// The feed pictures of the composition player: five party plate slots, of which the thumbnail
// anchor is used.
class MonsterCompositionThumbnail : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionThumbnail)
public:
    MonsterCompositionThumbnail() = default;
    MonsterCompositionThumbnail(const MonsterCompositionThumbnail&) = default;
    std::vector<DoravazUzuroPlateMemberView> monsterViewList;
    std::vector<engine::Ref<engine::GameObject>> ItemViewList;
    FIELDS(monsterViewList, ItemViewList)
};

// One limit-over step's panel.
class MonsterCompositionLimitCount : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterCompositionLimitCount)
public:
    MonsterCompositionLimitCount() = default;
    MonsterCompositionLimitCount(const MonsterCompositionLimitCount&) = default;
    engine::Ref<engine::Text> LimitCountText;
    engine::Ref<engine::Text> LimitBeforeLevel;
    engine::Ref<engine::Text> LimitAfterLevel;
    engine::Ref<engine::Text> LimitText;
    engine::Ref<engine::GameObject> limitLvRoot;
    FIELDS(LimitCountText, LimitBeforeLevel, LimitAfterLevel, LimitText, limitLvRoot)
};

// One before/after row of the status sheet.
struct MonsterCompositionStatusRow {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> beforeText;
    engine::Ref<engine::Text> afterText;
    engine::Ref<engine::Image> arrowImage;
    FIELDS(root, beforeText, afterText, arrowImage)
};

// The before/after status sheet that ends the composition player.
class MonsterCompositionPlayer : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionPlayer)
public:
    MonsterCompositionPlayer() = default;
    MonsterCompositionPlayer(const MonsterCompositionPlayer&) = default;

    engine::Ref<engine::Text> monsterName;
    engine::Ref<engine::Image> alignment;
    // Eight rows share one type, so the same code can fill a level, HP or Gut row.
    MonsterCompositionStatusRow level, HP, AP, Atk, Def, Spd, Wis, Gut;
    engine::Ref<engine::Button> finishbtn, changebtn, samebtn;
    engine::Ref<engine::Text> finishbtnText, changebtnText, samebtnText;
    engine::Ref<engine::Image> guageImage;
    engine::Ref<engine::GameObject> guageMax;
    engine::Ref<engine::Text> nowExp;
    engine::Ref<engine::Text> RetryName;

    FIELDS(monsterName, alignment, level, HP, AP, Atk, Def, Spd, Wis, Gut, finishbtn, changebtn, samebtn,
           finishbtnText, changebtnText, samebtnText, guageImage, guageMax, nowExp, RetryName)

    void IsAfterLevelStatus();
};

// Stages an accepted composition over the base monster's model: the feed pictures with the start
// effect, a flash, the result text, the experience gauge with its level-ups, one panel per
// limit-over step gained, and the before/after sheet with its three buttons. Runs per frame on a
// step counter and timers; steps 4 and 5 wait for taps.
class MonsterCompositionPlayerController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterCompositionPlayerController)
public:
    using Action = std::function<void()>;
    static constexpr float ADD_EXP_SEC = 5.0f;

    MonsterCompositionPlayerController() = default;
    // Copies the base part and the template paths and nothing else. Delegates, object references,
    // counters and flags start from their default initialisers, so a copy does not begin halfway
    // through a running sequence. A new path field must be added to this list too, or the copy
    // falls back to the default path.
    MonsterCompositionPlayerController(const MonsterCompositionPlayerController& other)
        : UIBehaviour(other),
          prefFlash(other.prefFlash),
          prefText(other.prefText),
          prefLimit(other.prefLimit),
          prefBar(other.prefBar),
          prefStateView(other.prefStateView),
          prefThumbnail(other.prefThumbnail),
          prefEffectStart(other.prefEffectStart),
          prefEffectEnd(other.prefEffectEnd),
          prefLevelUp(other.prefLevelUp) {}

    std::string prefFlash = "Templates/Monster/Player/Flash";
    // The one template setting that is a list; its four entries are chosen by index, so their
    // order matters.
    std::vector<std::string> prefText = {
        "Templates/Monster/Player/ResultText0", "Templates/Monster/Player/ResultText1",
        "Templates/Monster/Player/ResultText2", "Templates/Monster/Player/ResultText3"};
    std::string prefLimit = "Templates/Monster/Player/LimitCount";
    std::string prefBar = "Templates/Monster/Player/Bar";
    std::string prefStateView = "Templates/Monster/Player/StateView";
    std::string prefThumbnail = "Templates/Monster/Player/monster_evolve_nullanim";
    std::string prefEffectStart = "Templates/Monster/Player/EffectStart";
    std::string prefEffectEnd = "Templates/Monster/Player/EffectEnd";
    std::string prefLevelUp = "Templates/Monster/Player/LevelUp";
    FIELDS(prefFlash, prefText, prefLimit, prefBar, prefStateView, prefThumbnail, prefEffectStart,
           prefEffectEnd, prefLevelUp)

    engine::Ref<engine::Transform> effectRoot;
    // The three delegates are public and set by the owner. OnFinish, OnChange and OnSame differ
    // only in which of them they hand to OnButton.
    ButtonClickDelegate finishDelegate;
    ButtonClickDelegate changeDelegate;
    ButtonClickDelegate sameDelegate;
    Action onMonsterSelect;

    // Developer override of the result text shown.
    static inline bool m_CompotionChangeFlag = false;
    // Both override values are static, so they are shared by all controllers and stay set until
    // the next CompositionChangeButton call. Being inline, they need no separate definition in a
    // source file.
    static inline int m_CompotionSuccessNumber = 0;
    static void CompositionChangeButton(int num, bool flag) {
        // Number and flag are stored together, so passing false still replaces the stored number.
        m_CompotionSuccessNumber = num;
        m_CompotionChangeFlag = flag;
    }

    // All thirteen arguments are int, so the compiler cannot notice two of them being swapped.
    // Callers must keep exactly this order, in particular for exp against nowexp and for lv
    // against max_lv.
    void SetCompositionStatus(int lv, int max_lv, int hp, int ap, int atk, int def, int spd, int wis, int gut,
                              int exp, int nowexp, int limit_count, int cost);
    // The base monster and the feeds come in by reference, the effect root as a raw pointer, and
    // onOpen by value so that the callback can outlive the call.
    void Open(const PlayerMonsterInfo& base_info, const std::vector<PlayerMonsterInfo>& feed_monsterinfo_list,
              int exp, engine::Transform* effect_root, eMonsterCompositionResultType resulttype,
              Action onOpen);
    void SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>& feeds);
    void OnFinish() { OnButton(finishDelegate); }
    void OnChange() { OnButton(changeDelegate); }
    void OnSame() { OnButton(sameDelegate); }

    // What the sequence has reached, for the screens and tests that follow it.
    int GetChangeAnimCount() const { return m_ChangeAnimCount; }
    // True from construction on, because m_LimitFlag starts as true; it reads false only once the
    // sequence has cleared that flag.
    bool IsTapBlocked() const { return m_LimitFlag; }
    // This getter and the ones below hand out a plain pointer from a reference that starts out
    // empty. Callers must test it for null and must not keep it, since the sequence replaces and
    // removes its pieces.
    MonsterCompositionPlayer* GetStateView() const { return m_StateView.Get(); }
    MonsterCompositionLimitCount* GetLimit() const { return m_Limit.Get(); }
    engine::GameObject* GetResultText() const { return m_ResultText.Get(); }
    engine::GameObject* GetLevelUp() const { return m_LevelUp.Get(); }
    engine::GameObject* GetEffectEnd() const { return m_EffectEnd.Get(); }
    engine::Transform* GetBarFill() const { return m_BarRoot.Get(); }
    engine::GameObject* GetBarMax() const { return m_BarMaxRoot.Get(); }
    // This is the level the gauge has reached on screen, kept in m_Now apart from m_Lv.
    int GetShownLevel() const { return m_Now; }
    float GetLastExp() const { return m_LastExp; }
    bool IsGaugeAtEnd() const { return m_GaugeSEFlag; }

protected:
    void Awake() override;
    void Update() override;

private:
    void RunStep(int step);
    void ShowLimit();
    void DrawGauge(float t);
    void ShowStateView();
    void OnButton(const ButtonClickDelegate& delegate);
    engine::GameObject* Make(const std::string& path, engine::Transform* parent);
    // Takes the reference itself and not the object, so the caller's own field can be cleared
    // along with the object. It is static and can reach no other state of the controller.
    static void Remove(engine::Ref<engine::GameObject>& go);

    engine::Ref<MonsterCompositionPlayer> m_StateView;
    engine::Ref<MonsterCompositionThumbnail> m_Thumbnail;
    engine::Ref<engine::GameObject> m_Flash, m_Bar, m_ResultText, m_EffectStart, m_EffectEnd, m_LevelUp;
    engine::Ref<MonsterCompositionLimitCount> m_Limit;
    PlayerMonsterInfo m_PlayerInfo;
    // Held by value, so the feed list stays available after the caller's vector is gone.
    std::vector<PlayerMonsterInfo> m_FeedMonsterInfoList;
    std::vector<engine::Ref<MonsterThumbnailController>> m_FeedMonsterThumbnailList;
    // Starts as Success, which stands until another result is stored.
    eMonsterCompositionResultType m_ResultType = eMonsterCompositionResultType::Success;
    engine::Ref<engine::Transform> m_BarRoot;
    engine::Ref<engine::GameObject> m_BarMaxRoot;
    float m_Time = 0, m_AnimChangeTime = 0, m_LastExp = 0, m_NextLevelExp = 0, m_GaugeCount = 0;
    int m_ChangeAnimCount = 0, m_ChangeAnimMax = 4;
    int m_Lv = 0, m_MaxLv = 0, m_Hp = 0, m_Ap = 0, m_Atk = 0, m_Def = 0, m_Spd = 0, m_Wis = 0, m_Gut = 0,
        m_Exp = 0, m_LimitCount = 0, m_Cost = 0;
    int m_NowExp = 0;
    bool m_Exec = false;
    int m_LimitCnt = 0, m_Cnts = 0, m_Now = 0;
    bool m_GaugeSEFlag = false;
    // Starts as true, unlike the other flags here, so taps count as blocked before anything has
    // run.
    bool m_LimitFlag = true;
    bool m_LimitSoundFlag = false;
    float m_LimitSoundTime = 0;
    bool m_Opened = false;
};
