/*
 * Runs the pop-ups shown over a unit and the coloured flash that goes with a hit or heal. Awake
 * collects the child widgets and switches the animator off, a setter then chooses text, digits and
 * colour, and PlayInAnimation starts a chain that waits, plays out and destroys the object.
 * Content has to be set before PlayInAnimation, because a number picks its animation by the sign
 * of the change. Digits and labels that are not found are kept as null and skipped.
 */
#include "battle/scene/BattleUIDamage.h"

#include <string>

#include "battle/engine/BattleUtil.h"
#include "battle/scene/BattleUIFactory.h"
#include "data/MonsterLogic.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"

// ---- BattleUIDamage ----

void BattleUIDamage::Awake() {
    // InitUI is virtual, so each kind of pop-up gathers its own children here, before the animator
    // is looked up.
    InitUI();
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Keeps the animation still until PlayInAnimation or PlayOutAnimation enables it.
    if (animator) animator->SetEnabled(false);
}

// Each stage starts the next: the end of the in-animation starts the displayTime delay, and the
// end of that delay calls PlayOutAnimation. The state name is read at this call, so the subclass
// must be set up by now.
void BattleUIDamage::PlayInAnimation() {
    if (animator) animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, inAnimationStateName(), [this] {
        Invoke("PlayOutAnimation", displayTime, [this] { PlayOutAnimation(); });
    }));
}

// Destroys its own game object when the animation ends, so callers must not keep using the pop-up
// after that.
void BattleUIDamage::PlayOutAnimation() {
    if (animator) animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, outAnimationStateName(),
                                                 [this] { engine::Object::Destroy(gameObject()); }));
}

// ---- BattleUIDamageNumber ----

void BattleUIDamageNumber::InitUI() {
    // Layout n shows n + 1 digits, and its digit objects are named by place value: "three" holds
    // "1", "10" and "100". Images are collected units first, the same order as m_Digits.
    engine::Transform* root = Util::FindChild(transform(), DamageUIRootName);
    if (!root) return;
    for (size_t n = 0; n < DamageUINameList.size(); ++n) {
        engine::Transform* layout = root->Find(DamageUINameList[n]);
        if (!layout) continue;
        damageUIList[n] = layout->gameObject();
        layout->gameObject()->SetActive(false);
        long long place = 1;
        for (size_t d = 0; d <= n; ++d, place *= 10) {
            engine::Transform* digit = Util::FindChild(layout, std::to_string(place));
            // A missing digit still adds a null entry, otherwise the later images would move to
            // the wrong place.
            damageNumberImageList[n].push_back(
                digit ? digit->gameObject()->GetComponentInChildren<engine::Image>(true) : nullptr);
        }
    }
}

void BattleUIDamageNumber::SetDamage(int damage) {
    // 0 is drawn as damage: a green 0 would read as a heal.
    isDamage = damage <= 0;
    // Widened before the sign is changed, because the lowest int has no positive counterpart in
    // int.
    long long a = damage < 0 ? -static_cast<long long>(damage) : damage;
    m_Digits.clear();
    // Splits off digits units first: -120 gives 0, 2, 1. The digit is stored before the exit test,
    // so 0 still yields one digit.
    for (;;) {
        m_Digits.push_back(static_cast<int>(a % 10));
        if (a <= 9) break;
        a /= 10;
    }
    // An eight-digit change such as 12345678 is shown as 9999999. The cap also keeps the layout
    // index below 7.
    if (static_cast<int>(m_Digits.size()) > DamageFigureCountMax) m_Digits.assign(DamageFigureCountMax, 9);
    const engine::Color color = isDamage ? DamageNumberColor : HealNumberColor;
    // The digit count selects the layout: three digits give index 2, "three", and the other
    // layouts are hidden.
    const size_t active = m_Digits.size() - 1;
    for (size_t n = 0; n < damageUIList.size(); ++n)
        if (damageUIList[n]) damageUIList[n]->SetActive(n == active);
    auto& images = damageNumberImageList[active];
    for (size_t i = 0; i < images.size() && i < m_Digits.size(); ++i) {
        engine::Image* img = images[i].Get();
        if (!img) continue;
        img->sprite = BattleUIFactory::GetDamageNumberSprite(m_Digits[i]);
        img->color = color;
    }
}

std::string BattleUIDamageNumber::GetShownDigits() const {
    std::string s;
    for (auto it = m_Digits.rbegin(); it != m_Digits.rend(); ++it) s += static_cast<char>('0' + *it);
    return s;
}

// Reads the layout back from the objects' active state; the result is the digit count minus 1, or
// -1 when none is active.
int BattleUIDamageNumber::GetActiveLayout() const {
    for (size_t n = 0; n < damageUIList.size(); ++n)
        if (damageUIList[n] && damageUIList[n]->activeSelf()) return static_cast<int>(n);
    return -1;
}

// ---- BattleUIDamageAilment ----

// A "group/label" path, the group found at any depth (the template may wrap it).
static engine::Transform* FindLabel(engine::Transform* root, std::string_view path) {
    // Tries the exact path first. Otherwise "red/ailment_red" is split, "red" is searched for in
    // the tree and "ailment_red" directly below it; a path without a slash can match only the
    // first way.
    if (engine::Transform* t = root->Find(path)) return t;
    const size_t slash = path.find('/');
    engine::Transform* group = Util::FindChild(root, path.substr(0, slash));
    return group && slash != std::string_view::npos ? group->Find(path.substr(slash + 1)) : nullptr;
}

void BattleUIDamageAilment::InitUI() {
    for (size_t i = 0; i < 2; ++i) {
        engine::Transform* a = FindLabel(transform(), AilmentUINameList[i]);
        ailmentTextList[i] = a ? a->gameObject()->GetComponent<engine::Text>() : nullptr;
        engine::Transform* e = FindLabel(transform(), EraseUINameList[i]);
        eraseTextList[i] = e ? e->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    SetEraseUIVisible(false);
}

// Two lookups: the first text is a pattern that becomes a key once the ailment's number is filled
// in, 4 for Poison, and the second fetches the name for that key.
std::string BattleUIDamageAilment::GetAilmentName(eAilment ailment) {
    return TextManager::GetText(
        engine::Format(TextManager::GetText(AllText::BattleUIAilmentNameFormat), static_cast<int>(ailment)));
}

// Shows one label and switches the other off. A category other than 0 or 1, such as Invalid, hides
// both.
void BattleUIDamageAilment::SetAilmentUI(int category, const std::string& ailmentName) {
    for (size_t i = 0; i < 2; ++i) {
        engine::Text* t = ailmentTextList[i].Get();
        if (!t) continue;
        const bool on = static_cast<int>(i) == category;
        t->SetEnabled(on);
        if (on) t->text = ailmentName;
    }
}

void BattleUIDamageAilment::SetEraseUIVisible(bool visible) {
    for (auto& t : eraseTextList)
        if (t) t->SetEnabled(visible);
}

// Both erase labels are switched together, so the first one stands for the pair; the result is
// false if it was not found.
bool BattleUIDamageAilment::GetEraseUIVisible() const {
    return eraseTextList[0] && eraseTextList[0]->IsEnabled();
}

void BattleUIDamageAilment::SetAilment(eAilment ailment) {
    // None is -1 and must be caught before the table lookup below. Poison, 4, finds Bad there and
    // so uses label 1, the red one.
    if (ailment == eAilment::None) {
        for (auto& t : ailmentTextList)
            if (t) t->SetEnabled(false);
    } else {
        const int category = static_cast<int>(AilmentCategoryList[static_cast<size_t>(ailment)]);
        SetAilmentUI(category, GetAilmentName(ailment));
    }
    // Clears the mark that an earlier SetEraseBuff may have left on.
    SetEraseUIVisible(false);
}

void BattleUIDamageAilment::SetInflictBuff(eBuffType buffType, int paramA, int paramB, int paramC) {
    // Whatever is not Good counts as bad here and takes the red label.
    const bool good = MonsterLogic::GetBuffCategory(buffType) == eBuffCategory::Good;
    SetAilmentUI(static_cast<int>(good ? eAilmentCategory::Good : eAilmentCategory::Bad),
                 BattleUtil::GetBuffLetter(buffType, paramA, paramB, paramC));
    SetEraseUIVisible(false);
}

void BattleUIDamageAilment::SetEraseBuff(eBuffType buffType) {
    // Losing a good buff is bad news, hence red.
    const bool good = MonsterLogic::GetBuffCategory(buffType) == eBuffCategory::Good;
    SetAilmentUI(static_cast<int>(good ? eAilmentCategory::Bad : eAilmentCategory::Good),
                 BattleUtil::GetBuffLetter(buffType));
    // Also raises height() from 50 to 100, so read the height after this call.
    SetEraseUIVisible(true);
}

// Derived from which label is enabled, not from a stored value, so it follows each SetAilmentUI
// call.
int BattleUIDamageAilment::GetShownCategory() const {
    for (size_t i = 0; i < 2; ++i)
        if (ailmentTextList[i] && ailmentTextList[i]->IsEnabled()) return static_cast<int>(i);
    return -1;
}

std::string BattleUIDamageAilment::GetShownName() const {
    int c = GetShownCategory();
    return c >= 0 ? ailmentTextList[static_cast<size_t>(c)]->text : std::string();
}

// ---- BattleUIDamageEffect ----

void BattleUIDamageEffect::Awake() {
    if (engine::Transform* bg = Util::FindChild(transform(), DamageBGUIName))
        damageBGImage = bg->gameObject()->GetComponent<engine::Image>();
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetEnabled(false);
}

void BattleUIDamageEffect::SetDamage(int addHP) {
    if (damageBGImage) damageBGImage->color = addHP <= 0 ? DamageBGColor : HealBGColor;
}

// Same chain as BattleUIDamage, but with fixed state names: a heal plays the same animation and
// differs only in the colour given by SetDamage.
void BattleUIDamageEffect::PlayInAnimation() {
    if (animator) animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, InAnimationStateName, [this] {
        Invoke("PlayOutAnimation", DisplayTime, [this] { PlayOutAnimation(); });
    }));
}

void BattleUIDamageEffect::PlayOutAnimation() {
    if (animator) animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, OutAnimationStateName,
                                                 [this] { engine::Object::Destroy(gameObject()); }));
}
