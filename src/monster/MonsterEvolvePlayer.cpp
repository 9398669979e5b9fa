/*
 * Plays the evolution sequence as timed steps. Awake prepares the hidden material places, Open
 * stores the monsters and bonuses and fills those places with icons, and from then on Update runs
 * EvolveAnimationOrder step by step. After the last step, taps lead through the result texts that
 * apply, and the tap after the last text cleans up and sets Exit.
 */
#include "monster/MonsterEvolvePlayer.h"

#include "data/ItemIconController.h"
#include "data/ItemLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterEvolutionComponents.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

namespace {
// Seconds to wait after each step, indexed by step number: step 1 follows step 0 after 1.5, step 2
// after another 2.6, step 3 after another 1.4. It needs an entry for each step below m_Anim_Max.
constexpr float kStepWait[] = {1.5f, 2.6f, 1.4f, 1.0f};
// Counted from the moment the material places appear, as m_Time restarts with each step.
constexpr float kAbsorptionStart = 1.0f;
constexpr float kTapAfter = 2.0f;
}  // namespace

void MonsterEvolvePlayer::Awake() {
    RegisterMonsterEvolutionComponents();
    RegisterMonsterCompositionComponents();
    engine::GameObject* holder = engine::Template::Instantiate(prefThumbnail, transform());
    MonsterCompositionThumbnail* places =
        holder ? holder->GetComponent<MonsterCompositionThumbnail>() : nullptr;
    if (!places) {
        // Without the template the places still exist, so the sequence reads the same.
        if (holder) engine::Object::Destroy(holder);
        holder = engine::GameObject::Create(kThumbnailName);
        holder->transform()->SetParent(transform(), false);
        places = holder->AddComponent<MonsterCompositionThumbnail>();
        // The names start at 1 and the child is called eff1 because Open looks the effects up as
        // "1/eff1", "2/eff1" and so on.
        for (int i = 1; i <= kMaterialPlaceNum; ++i) {
            engine::GameObject* place = engine::GameObject::Create(engine::Format("{0}", i));
            place->transform()->SetParent(holder->transform(), false);
            engine::GameObject::Create("eff1")->transform()->SetParent(place->transform(), false);
            engine::GameObject* panel = engine::GameObject::Create("monsterPanelRoot");
            panel->transform()->SetParent(place->transform(), false);
            DoravazUzuroPlateMemberView slot;
            slot.root = place;
            slot.monsterPanelRoot = panel->transform();
            places->monsterViewList.push_back(slot);
        }
    }
    holder->SetName(kThumbnailName);
    // Stays hidden until step 1 of the sequence shows it.
    holder->SetActive(false);
    m_Thumnail = places;
}

// A null parent means the player's own transform, so effects still appear when Open was given no
// effect root.
engine::GameObject* MonsterEvolvePlayer::Make(const std::string& path, engine::Transform* parent) {
    return engine::Template::Instantiate(path, parent ? parent : transform());
}

// Keeps copies of both monsters, since the result texts are written long after this call. Update
// does nothing until m_Opened is set at the end.
void MonsterEvolvePlayer::Open(
    const PlayerMonsterInfo& base_Monster, const PlayerMonsterInfo& change_Monster,
    const MonsterEvolutionMasterInfo&, int bonusGold, int bonusRing,
    const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList,
    engine::Transform* effectRoot, bool Debugflag, const PlayerInfo&) {
    SoundManager::StopBGM(false, 0);
    SoundManager::PlaySE("HOME_COMPOSITION_01_BASE", true);
    base_Monster.CopyTo(m_BasePlayerInfo);
    change_Monster.CopyTo(m_ChangePlayerInfo);
    m_BonusGold = bonusGold;
    m_BonusRing = bonusRing;
    EffectRoot = effectRoot;
    m_DebugFlag = Debugflag;
    const int count = static_cast<int>(materialMastList.size());
    const MonsterCompositionThumbnail* places = m_Thumnail.Get();
    engine::Transform* holder = places ? places->transform() : nullptr;
    for (int i = 0; i < kMaterialPlaceNum; ++i) {
        if (i < count) {
            m_ThumbnailCount = count;
            const auto* material = materialMastList[static_cast<size_t>(i)].get();
            const auto at = static_cast<size_t>(i);
            engine::Transform* root = places && at < places->monsterViewList.size()
                                          ? places->monsterViewList[at].monsterPanelRoot.Get()
                                          : nullptr;
            if (material && root)
                if (ItemIconController* icon = UIFactory::Instance()->MakeItemIcon()) {
                    icon->SetItemMast(ItemLogic::GetItemMasterInfo(material->materialID), eObjectType::Item);
                    icon->transform()->SetParent(root, false);
                }
        } else if (holder) {
            // Places without a material lose their effect: with two materials, "3/eff1" and the
            // later ones are switched off.
            if (engine::Transform* eff = holder->Find(engine::Format("{0}/eff1", i + 1)))
                eff->gameObject()->SetActive(false);
        }
    }
    m_CurrentResultTextType = eResultTextType::Common;
    m_Opened = true;
}

// Does nothing before Open or after Exit, so the closing part runs once.
void MonsterEvolvePlayer::Update() {
    if (!m_Opened || Exit) return;
    const float dt = GlobalMgr::GetDeltaTime();
    m_Time += dt;
    // The step sets the wait that follows it, and the timer then restarts from zero.
    if (m_ChangeAnimCount < m_Anim_Max && m_Time > m_AnimChangeTime) {
        EvolveAnimationOrder(m_ChangeAnimCount);
        m_Time = 0;
        ++m_ChangeAnimCount;
    }
    // A count of 2 means that step 1 has shown the places and step 2 is still to come.
    if (m_ThumbnailFlag && m_ChangeAnimCount == 2) UpdateAbsorption(dt);
    // The timer is not reset between texts, so the delay applies only to the first tap.
    if (m_ChangeAnimCount >= m_Anim_Max && m_Time > kTapAfter && engine::Input::GetMouseButtonDown(0)) {
        const eResultTextType next = CalcNextResultTextType();
        if (next != eResultTextType::Max) {
            ChangeResultTextType(next);
            return;
        }
        // The end effect may sit under the caller's effect root, so it is destroyed here
        // explicitly.
        for (auto* go : {m_StartTextAnim.Get(), m_WhiteOutAnim.Get(), m_EvolveEffectEnd.Get()})
            if (go) engine::Object::Destroy(go);
        SoundManager::StopSE();
        SoundManager::PlayBGM("HOME01_Home", true);
        Exit = true;
    }
}

// Plays one absorption sound per material. The timer advances once per material in each frame, so
// two materials reach 0.6 after 0.3 seconds and three reach 0.9 in the same time. Beyond three the
// threshold stays at 0.9 and the sounds come faster: six materials give one every 0.15 seconds.
void MonsterEvolvePlayer::UpdateAbsorption(float deltaTime) {
    if (m_Time < kAbsorptionStart || m_ThumbnailCount <= 0) return;
    for (int pass = 0; pass < m_ThumbnailCount && m_ThumbnailFlag; ++pass) {
        m_ThumbnailTime += deltaTime;
        const float threshold = m_ThumbnailCount == 1 ? 0.3f : m_ThumbnailCount == 2 ? 0.6f : 0.9f;
        if (m_ThumbnailTime < threshold) continue;
        ++m_Cnt;
        // Ends the loop as well as later calls once every material has had its sound.
        if (m_Cnt >= m_ThumbnailCount) m_ThumbnailFlag = false;
        SoundManager::PlaySE("HOME_COMPOSITION_02_KYUSYU", false);
        // One material keeps its timer: the flag has ended with its only sound.
        if (m_ThumbnailCount > 1) m_ThumbnailTime = 0;
    }
}

// Performs one step and sets the wait before the next. Steps 0 to 3 show the start effect, the
// materials, the white-out and the end effect with the result text.
void MonsterEvolvePlayer::EvolveAnimationOrder(int change) {
    engine::Transform* effectRoot = EffectRoot.Get();
    switch (change) {
        case 0:
            m_EvolveEffectStart = Make(prefEvolveEffectStart, effectRoot);
            m_StartTextAnim = Make(prefStartText, transform());
            break;
        case 1:
            if (m_Thumnail) m_Thumnail->gameObject()->SetActive(true);
            m_ThumbnailFlag = true;
            break;
        case 2:
            SoundManager::StopSE();
            m_WhiteOutAnim = Make(prefWhiteOut, transform());
            SoundManager::PlaySE("HOME_COMPOSITION_03_FLASH", false);
            break;
        case 3: {
            m_EvolveEffectEnd = Make(prefEvolveEffectEnd, effectRoot);
            if (m_EvolveEffectStart) engine::Object::Destroy(m_EvolveEffectStart.Get());
            m_EvolveEffectStart = {};
            SoundManager::PlaySE("HOME_COMPOSITION_04_MOJI", false);
            if (engine::GameObject* text = Make(prefText, transform()))
                m_ResultTextAnim = text->GetComponent<MonsterEvolutionChangeText>();
            // With the debug flag set, the text keeps what its template contains until a tap moves
            // on.
            if (!m_DebugFlag) ChangeResultTextType(eResultTextType::Common);
            break;
        }
        default:
            break;
    }
    if (change >= 0 && change < m_Anim_Max) m_AnimChangeTime = kStepWait[change];
}

bool MonsterEvolvePlayer::IsResultTextRequired(eResultTextType textType) const {
    switch (textType) {
        case eResultTextType::Common:
            return true;
        case eResultTextType::BonusGold:
            return m_BonusGold > 0;
        case eResultTextType::BonusRing:
            return m_BonusRing > 0;
        default:
            return false;
    }
}

// Finds the next text that applies, or Max when none is left. After the common text, a gold bonus
// of 0 and a ring bonus of 5 skip the gold text and give the ring one.
MonsterEvolvePlayer::eResultTextType MonsterEvolvePlayer::CalcNextResultTextType() const {
    for (int t = static_cast<int>(m_CurrentResultTextType) + 1; t < static_cast<int>(eResultTextType::Max);
         ++t)
        if (IsResultTextRequired(static_cast<eResultTextType>(t))) return static_cast<eResultTextType>(t);
    return eResultTextType::Max;
}

void MonsterEvolvePlayer::ChangeResultTextType(eResultTextType textType) {
    // Set before the view is checked, so taps still move on to the end when there is no text to
    // write to.
    m_CurrentResultTextType = textType;
    MonsterEvolutionChangeText* view = m_ResultTextAnim.Get();
    engine::Text* line = view ? view->evolveNameText.Get() : nullptr;
    if (!line) return;
    // A monster without master data gets an empty name.
    auto name = [](const PlayerMonsterInfo& m) {
        return m.monsterMaster() ? m.monsterMaster()->name : std::string();
    };
    switch (textType) {
        case eResultTextType::Common:
            line->text = engine::Format(TextManager::GetText("HomeMonsterEvolutionText"),
                                        name(m_BasePlayerInfo), name(m_ChangePlayerInfo));
            break;
        case eResultTextType::BonusGold:
            line->text = engine::Format(TextManager::GetText("HomeMonsterEvolutionBonusGoldText"),
                                        m_BasePlayerInfo.limitOverCount, m_BonusGold);
            break;
        case eResultTextType::BonusRing:
            // The ring amount is formatted first and then inserted into the message as a finished
            // text.
            line->text =
                engine::Format(TextManager::GetText("HomeMonsterEvolutionBonusItemText"),
                               m_BasePlayerInfo.limitOverCount, TextManager::GetText("CommonRing"),
                               engine::Format(TextManager::GetText("CommonRingFormat"), m_BonusRing));
            break;
        default:
            break;
    }
}
