/*
 * Runs character making as a state machine whose steps write to one working copy of the player
 * record. Start prepares that copy, LoadState waits for the backdrop, InitState builds the screen
 * and fades in, and the player then goes from gender through the five list steps to the name, the
 * confirmation and the request. The list steps share InitChoiceUI, which binds the select, decide
 * and back callbacks to the window. Back handlers are stacked in BackBtnMgr, so pushes and pops
 * must pair up; flags or the previous state decide whether a push is due. The copy is installed on
 * Yes, before the request is sent.
 */
#include "title/CharaMakeSceneController.h"

#include <algorithm>
#include <utility>

#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterMessageDialogCController.h"
#include "net/AssetBundleMgr.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestFader.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "title/PlayerViewController.h"
#include "ui/BackBtnMgr.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

using Case = FSM::Case;

namespace {

// Gives the position of the first entry with this ID, or -1 when there is none. With IDs 10, 20
// and 30, ID 20 gives 1 and ID 25 gives -1.
int IndexOf(const std::vector<CharaMakeWindowController::PartsData>& list, int inGameID) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].inGameID == inGameID) return static_cast<int>(i);
    return -1;
}

// An index outside the list, such as the -1 from IndexOf or anything asked of an empty list, gives
// a value-initialised entry rather than a read past the vector. The result is a copy, so changing
// it leaves the list as it was.
CharaMakeWindowController::PartsData At(const std::vector<CharaMakeWindowController::PartsData>& list,
                                        int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return list[static_cast<size_t>(index)];
}

// Calling front() on an empty vector is undefined, so an empty list yields the ID 0 instead.
int FirstID(const std::vector<CharaMakeWindowController::PartsData>& list) {
    return list.empty() ? 0 : list.front().inGameID;
}

// Clones a template under the parent and looks up the wanted component on it. A failed clone gives
// an empty Ref, and a null parent is passed on as a null transform, so callers test the result
// with Get() before using it.
template <class T>
engine::Ref<T> CloneUnder(const std::string& path, engine::GameObject* parent) {
    engine::GameObject* go = engine::Template::Instantiate(path, parent ? parent->transform() : nullptr);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// Look-ups.

const std::vector<CharaMakeSceneController::PartsData>& CharaMakeSceneController::GetHairStylePartsDataList(
    eGender g) const {
    // The test is for Female alone, so any other gender value gets the male list. The face look-up
    // below follows the same rule.
    return g == eGender::Female ? femaleHairStylePartsDataList : maleHairStylePartsDataList;
}
const std::vector<CharaMakeSceneController::PartsData>& CharaMakeSceneController::GetFacePartsDataList(
    eGender g) const {
    return g == eGender::Female ? femaleFacePartsDataList : maleFacePartsDataList;
}
CharaMakeSceneController::PartsData CharaMakeSceneController::GetHairStylePartsData(eGender g,
                                                                                    int index) const {
    return At(GetHairStylePartsDataList(g), index);
}
CharaMakeSceneController::PartsData CharaMakeSceneController::GetFacePartsData(eGender g, int index) const {
    return At(GetFacePartsDataList(g), index);
}
CharaMakeSceneController::PartsData CharaMakeSceneController::GetHairColorPartsData(int index) const {
    return At(hairColorPartsDataList, index);
}
CharaMakeSceneController::PartsData CharaMakeSceneController::GetSkinColorPartsData(int index) const {
    return At(skinColorPartsDataList, index);
}
CharaMakeSceneController::PartsData CharaMakeSceneController::GetEyeColorPartsData(int index) const {
    return At(eyeColorPartsDataList, index);
}
int CharaMakeSceneController::IndexOfHairStyle(eGender g, int id) const {
    return IndexOf(GetHairStylePartsDataList(g), id);
}
int CharaMakeSceneController::IndexOfFace(eGender g, int id) const {
    return IndexOf(GetFacePartsDataList(g), id);
}
int CharaMakeSceneController::IndexOfHairColor(int id) const {
    return IndexOf(hairColorPartsDataList, id);
}
int CharaMakeSceneController::IndexOfSkinColor(int id) const {
    return IndexOf(skinColorPartsDataList, id);
}
int CharaMakeSceneController::IndexOfEyeColor(int id) const {
    return IndexOf(eyeColorPartsDataList, id);
}

int CharaMakeSceneController::GetTopsID(eGender g) const {
    return PlayerDataManager::Instance()->GetBaseTopsID(g);
}

// Puts the working copy back to the defaults of a gender. Hair style and face IDs come from lists
// kept per gender, so an ID chosen for one gender may not exist for the other; the colours restart
// at their first entry as well. The name is left alone.
void CharaMakeSceneController::SetGender(eGender g) {
    PlayerInfo& p = *tmpPlayerInfo;
    p.gender = g;
    // The tops are not a choice on this screen; they follow the gender alone.
    p.tops = GetTopsID(g);
    p.hairStyle = FirstID(GetHairStylePartsDataList(g));
    p.hairColor = FirstID(hairColorPartsDataList);
    p.face = FirstID(GetFacePartsDataList(g));
    p.skinColor = FirstID(skinColorPartsDataList);
    p.eyeColor = FirstID(eyeColorPartsDataList);
}

// Builds fresh avatar data from the whole working copy, so it has to be called after the record
// has been written. Without a preview in the scene the choices still reach the record.
void CharaMakeSceneController::UpdatePlayerViewController() {
    if (PlayerViewController* view = playerViewController.Get())
        view->UpdateAvatar(
            PlayerDataManager::Instance()->CreatePlayerAvatarInfoWithPlayerInfo(*tmpPlayerInfo));
}

// Set-up and frames.

void CharaMakeSceneController::Start() {
    // Only a controller without a parent is moved under the UI canvas; one that already sits in a
    // hierarchy stays there.
    if (engine::GameObject* canvas = UIController::GetUICanvas(); canvas && !gameObject()->GetParent())
        transform()->SetParent(canvas->transform(), false);
    BackBtnMgr::Initialize();
    // When the fader cannot be made the Ref stays empty, and the states that wait for a fade then
    // go on at once.
    if (engine::GameObject* go = engine::Template::Instantiate(prefFader, transform())) {
        go->SetActive(false);
        fader = go->GetComponent<QuestFader>();
    }
    // The record made in the header stays in use when there is nothing to duplicate, so the
    // pointer is valid for SetGender and the steps, which dereference it without a test.
    if (auto copy = PlayerDataManager::Instance()->DuplicatePlayerInfo()) tmpPlayerInfo = copy;
    // This has to follow the replacement of the working copy, or the defaults would land in the
    // discarded record. Because Male is already set, choosing Male in the first step counts as no
    // change and keeps these defaults.
    SetGender(eGender::Male);
    auto* pdm = PlayerDataManager::Instance();
    // The three colour lists take their icon colours from the master data, looked up by ID. The
    // entries are changed in place, before InitChoiceUI hands the lists to the window; an entry
    // without a master record keeps the colour it had.
    for (auto& d : hairColorPartsDataList)
        if (auto m = pdm->GetPlayerAvatarHairColorMasterInfo(d.inGameID)) d.iconColor = m->GetColor();
    for (auto& d : eyeColorPartsDataList)
        if (auto m = pdm->GetPlayerAvatarEyeColorMasterInfo(d.inGameID)) d.iconColor = m->GetColor();
    for (auto& d : skinColorPartsDataList)
        if (auto m = pdm->GetPlayerAvatarSkinColorMasterInfo(d.inGameID)) d.iconColor = m->GetColor();
    stateMachine.Init(State<&CharaMakeSceneController::LoadState>());
    UpdatePlayerViewController();
}

void CharaMakeSceneController::Update() {
    stateMachine.Update();
}

void CharaMakeSceneController::OnDestroy() {
    AssetBundleMgr::UnloadAll(true);
}

// Finds the current step by comparing the machine's current function with each state function in
// the table. A state added to the class needs a row here as well, or it is reported as Other.
CharaMakeSceneController::eStep CharaMakeSceneController::GetStep() const {
    // The state functions are fetched through a non-const pointer, while this method itself is
    // const.
    auto* self = const_cast<CharaMakeSceneController*>(this);
    const FSM::StateFunc& c = stateMachine.Curr();
    const std::pair<FSM::StateFunc, eStep> table[] = {
        {self->State<&CharaMakeSceneController::LoadState>(), eStep::Load},
        {self->State<&CharaMakeSceneController::InitState>(), eStep::Init},
        {self->State<&CharaMakeSceneController::GenderState>(), eStep::Gender},
        {self->State<&CharaMakeSceneController::HairStyleState>(), eStep::HairStyle},
        {self->State<&CharaMakeSceneController::HairColorState>(), eStep::HairColor},
        {self->State<&CharaMakeSceneController::FaceState>(), eStep::Face},
        {self->State<&CharaMakeSceneController::SkinColorState>(), eStep::SkinColor},
        {self->State<&CharaMakeSceneController::EyeColorState>(), eStep::EyeColor},
        {self->State<&CharaMakeSceneController::NameState>(), eStep::Name},
        {self->State<&CharaMakeSceneController::ConfirmState>(), eStep::Confirm},
        {self->State<&CharaMakeSceneController::RequestState>(), eStep::Request},
        {self->State<&CharaMakeSceneController::ChangeSceneState>(), eStep::ChangeScene},
        {self->State<&CharaMakeSceneController::End>(), eStep::End},
    };
    for (const auto& [state, step] : table)
        if (c == state) return step;
    return eStep::Other;
}

// States.

void CharaMakeSceneController::LoadState(Case c) {
    // Entry starts the loading and Exec polls it each frame, so the screen parts are not built
    // until the backdrop has settled one way or the other.
    if (c == Case::Init) {
        if (QuestFader* f = fader.Get()) f->In(1.0f);
        engine::Transform* parent = bgRoot ? bgRoot.Get()->transform() : nullptr;
        engine::GameObject* backdrop =
            prefBackdrop.empty() ? nullptr : engine::Template::Instantiate(prefBackdrop, parent);
        MapModel* stage = backdrop ? backdrop->GetComponentInChildren<MapModel>(true) : nullptr;
        // The stage inside the backdrop template is preferred. With no template, or one that holds
        // no MapModel, ModelFactory makes a stage, and only that one needs a parent set here,
        // since the template was cloned under bgRoot already.
        if (!stage && (stage = ModelFactory::Instance()->MakeMapModel()))
            stage->transform()->SetParent(parent, false);
        engine::Camera* camera = bgCamera ? bgCamera.Get()->GetComponent<engine::Camera>() : nullptr;
        if (stage) stage->LoadHomeMap(eHomeMapModelType::MonsterDescription, camera, true);
        // BackdropReady polls this Ref. If no stage could be made it is empty, which counts as
        // ready, so the wait ends at the first Exec.
        m_BgMapModel = stage;
    } else if (c == Case::Exec) {
        // A backdrop that cannot download must not keep the player from making a character.
        if (BackdropReady()) stateMachine.ChangeState(State<&CharaMakeSceneController::InitState>());
    }
}

bool CharaMakeSceneController::BackdropReady() const {
    const MapModel* stage = m_BgMapModel.Get();
    return !stage || stage->IsLoaded() || stage->IsLoadFailed();
}

void CharaMakeSceneController::InitState(Case c) {
    if (c == Case::Init) {
        // The parts are built before the fade begins, so the fade uncovers a finished screen.
        InitView();
        if (QuestFader* f = fader.Get()) f->In(1.0f);
    } else if (c == Case::Exec) {
        QuestFader* f = fader.Get();
        // Exec advances the fade by the frame time, and its true result ends this state. Without a
        // fader there is nothing to wait for.
        if (!f || f->Exec(GlobalMgr::GetDeltaTime()))
            stateMachine.ChangeState(State<&CharaMakeSceneController::GenderState>());
    } else {
        // Starting the music on the way out means it begins once, after the fade has ended.
        SoundManager::PlayBGM("HOME01_Home", true);
    }
}

// Clones the main screen, then the summary of choices and the window under it. The order matters,
// because typeRoot and windowRoot belong to the main screen.
void CharaMakeSceneController::InitView() {
    mainController = CloneUnder<CharaMakeController>(prefMain, gameObject());
    CharaMakeController* main = mainController.Get();
    // Without the main screen the other two parts have no place to go, so their Refs stay empty;
    // the states test each Ref before they use it.
    if (!main) return;
    main->Open(nullptr);
    typeController = CloneUnder<CharaMakeTypeController>(prefType, main->typeRoot());
    if (CharaMakeTypeController* type = typeController.Get()) {
        // Goes through the label setters by member pointer and blanks all seven, so the summary
        // opens empty and fills up as the steps are taken.
        for (auto set : {&CharaMakeTypeController::SetGender, &CharaMakeTypeController::SetHairStyle,
                         &CharaMakeTypeController::SetHairColor, &CharaMakeTypeController::SetFace,
                         &CharaMakeTypeController::SetSkinColor, &CharaMakeTypeController::SetEyeColor,
                         &CharaMakeTypeController::SetName})
            (type->*set)("");
        type->Open(nullptr);
    }
    windowController = CloneUnder<CharaMakeWindowController>(prefWindow, main->windowRoot());
    if (CharaMakeWindowController* win = windowController.Get()) win->Open(nullptr);
    // The fader stays above the screen parts.
    if (QuestFader* f = fader.Get()) f->transform()->SetAsLastSibling();
}

// Works on entry only and then waits for one of the two callbacks, which both end in
// OnGenderSelect. As the first step it has nowhere to go back to, so it pushes no back handler.
void CharaMakeSceneController::GenderState(Case c) {
    if (c != Case::Init) return;
    CharaMakeController* main = mainController.Get();
    CharaMakeWindowController* win = windowController.Get();
    if (main) main->SetTitle(TextManager::GetText("CharaMakeGenderTitle"));
    if (!win) return;
    win->SetTitle(TextManager::GetText("CharaMakeGenderMessage"));
    win->onMaleSelect = engine::IfAlive(this, &CharaMakeSceneController::OnMaleSelect);
    win->onFemaleSelect = engine::IfAlive(this, &CharaMakeSceneController::OnFemaleSelect);
    win->ShowGenderUI();
}

// Common entry for the five list steps. Decide is the state that follows, back is the method that
// returns to the step before, and select is the handler for a picked index. It binds these to the
// window, makes sure the step has a back handler, and then shows the current choice. Without a
// window only the title is set.
void CharaMakeSceneController::InitChoiceUI(const std::vector<PartsData>& list, const char* title,
                                            const char* message,
                                            void (CharaMakeSceneController::*select)(int),
                                            FSM::StateFunc decide, void (CharaMakeSceneController::*back)(),
                                            bool* flag, int currentID, bool enteredForward) {
    if (CharaMakeController* main = mainController.Get()) main->SetTitle(TextManager::GetText(title));
    CharaMakeWindowController* win = windowController.Get();
    if (!win) return;
    win->SetTitle(TextManager::GetText(message));
    win->SetPartsDataList(list);
    win->onPartsSelect = engine::IfAlive(this, select);
    // The next state is captured by value, so the callback does not depend on this call's
    // arguments when the player decides later.
    win->onPartsDecide =
        engine::IfAlive(this, [decide](CharaMakeSceneController& s) { s.stateMachine.ChangeState(decide); });
    win->onBack = engine::IfAlive(this, back);
    // A step with a flag pushes only while the flag is false. Entering hair style from gender
    // finds false, pushes and sets it; returning there from hair colour finds true and pushes
    // nothing, because the first handler is still on the stack. A step without a flag relies on
    // enteredForward.
    const bool push = flag ? !*flag : enteredForward;
    if (push) {
        BackBtnMgr::Push(engine::IfAlive(this, back));
        if (flag) *flag = true;
    }
    // An unknown ID gives -1, which becomes 0, the first entry. The index is then run through
    // select as if picked, which fills in the label and brings the record into line. For hair
    // styles 4, 6 and 9, a current 6 gives index 1 and changes nothing, while a current 7 gives 0
    // and stores 4.
    const int index = std::max(0, IndexOf(list, currentID));
    win->ShowPartsUI(index);
    (this->*select)(index);
}

void CharaMakeSceneController::HairStyleState(Case c) {
    if (c != Case::Init) return;
    // The list is looked up on every entry, so a gender changed on the way back brings up the
    // other list.
    InitChoiceUI(GetHairStylePartsDataList(tmpPlayerInfo->gender), "CharaMakeHairStyleTitle",
                 "CharaMakeHairStyleMessage", &CharaMakeSceneController::OnHairStyleSelect,
                 State<&CharaMakeSceneController::HairColorState>(), &CharaMakeSceneController::OnBackGender,
                 &m_HairStyleFlag, tmpPlayerInfo->hairStyle, true);
}

void CharaMakeSceneController::HairColorState(Case c) {
    if (c != Case::Init) return;
    // Colour lists are shared by both genders, so no gender look-up is needed here or in the skin
    // and eye steps.
    InitChoiceUI(hairColorPartsDataList, "CharaMakeHairColorTitle", "CharaMakeHairColorMessage",
                 &CharaMakeSceneController::OnHairColorSelect, State<&CharaMakeSceneController::FaceState>(),
                 &CharaMakeSceneController::OnBackHairStyle, &m_HairColorFlag, tmpPlayerInfo->hairColor,
                 true);
}

void CharaMakeSceneController::FaceState(Case c) {
    if (c != Case::Init) return;
    InitChoiceUI(GetFacePartsDataList(tmpPlayerInfo->gender), "CharaMakeFaceTitle", "CharaMakeFaceMessage",
                 &CharaMakeSceneController::OnFaceSelect, State<&CharaMakeSceneController::SkinColorState>(),
                 &CharaMakeSceneController::OnBackHairColor, &m_FaceFlag, tmpPlayerInfo->face, true);
}

void CharaMakeSceneController::SkinColorState(Case c) {
    if (c != Case::Init) return;
    InitChoiceUI(skinColorPartsDataList, "CharaMakeSkinColorTitle", "CharaMakeSkinColorMessage",
                 &CharaMakeSceneController::OnSkinColorSelect,
                 State<&CharaMakeSceneController::EyeColorState>(), &CharaMakeSceneController::OnBackFace,
                 &m_SkinColorFlag, tmpPlayerInfo->skinColor, true);
}

void CharaMakeSceneController::EyeColorState(Case c) {
    if (c != Case::Init) return;
    // This step keeps no flag. Only an entry from skin colour pushes a handler; on return from the
    // name step the earlier one is still stacked, and a second push would leave one too many.
    const bool forward = stateMachine.Prev() == State<&CharaMakeSceneController::SkinColorState>();
    InitChoiceUI(eyeColorPartsDataList, "CharaMakeEyeColorTitle", "CharaMakeEyeColorMessage",
                 &CharaMakeSceneController::OnEyeColorSelect, State<&CharaMakeSceneController::NameState>(),
                 &CharaMakeSceneController::OnBackSkinColor, nullptr, tmpPlayerInfo->eyeColor, forward);
}

void CharaMakeSceneController::NameState(Case c) {
    if (c != Case::Init) return;
    if (CharaMakeController* main = mainController.Get())
        main->SetTitle(TextManager::GetText("CharaMakeNameTitle"));
    CharaMakeWindowController* win = windowController.Get();
    if (!win) return;
    // The same constant feeds the message and the input limit, so the length the player reads and
    // the length the window is given stay equal at 8.
    win->SetTitle(engine::Format(TextManager::GetText("CharaMakeNameMessageFormat"), kNameLength));
    win->SetNameTextLength(kNameLength);
    win->onNameDecide = engine::IfAlive(this, &CharaMakeSceneController::OnNameDecide);
    win->onBack = engine::IfAlive(this, &CharaMakeSceneController::OnBackEyeColor);
    // Coming back from the confirmation or a refused request, the handler pushed on the way in
    // from eye colour is still on the stack, so only that forward entry pushes one.
    if (stateMachine.Prev() == State<&CharaMakeSceneController::EyeColorState>())
        BackBtnMgr::Push(engine::IfAlive(this, &CharaMakeSceneController::OnBackEyeColor));
    win->ShowNameUI();
}

// Entry opens the dialog and puts its back handler on top of the name step's. Exit undoes both.
void CharaMakeSceneController::ConfirmState(Case c) {
    if (c == Case::Init) {
        OpenConfirmDialog();
        BackBtnMgr::Push(engine::IfAlive(this, &CharaMakeSceneController::OnBackConfirmDialog));
        m_ConfirmFlag = true;
    } else if (c == Case::Exit) {
        CloseConfirmDialog();
        // Yes, No and the back key all leave through Exit, so the pop is made here and none of
        // their handlers pops by itself. The name step's handler is then on top again.
        if (m_ConfirmFlag) {
            BackBtnMgr::Pop();
            m_ConfirmFlag = false;
        }
    }
}

void CharaMakeSceneController::RequestState(Case c) {
    // The call takes a callback and no record; OnConfirmYes has installed the chosen one by then.
    // The state has no Exec work and waits for OnMakeCharacter to move it on.
    if (c != Case::Init) return;
    PlayerTransactionManager::Instance().MakeCharacter(
        engine::IfAlive(this, &CharaMakeSceneController::OnMakeCharacter));
}

void CharaMakeSceneController::ChangeSceneState(Case c) {
    if (c == Case::Init) {
        if (QuestFader* f = fader.Get()) f->Out(1.0f);
    } else if (c == Case::Exec) {
        QuestFader* f = fader.Get();
        // The quest is not started until the screen has faded out, or at once when there is no
        // fader.
        if (!f || f->Exec(GlobalMgr::GetDeltaTime()))
            stateMachine.ChangeState(State<&CharaMakeSceneController::End>());
    }
}

void CharaMakeSceneController::End(Case c) {
    // Limited to entry, so the first quest is requested once and not on each frame.
    if (c == Case::Init) StartFirstQuest();
}

// Choices.

void CharaMakeSceneController::OnGenderSelect(eGender g) {
    // A press that arrives after the step has been left is dropped.
    if (!IsState<&CharaMakeSceneController::GenderState>()) return;
    CharaMakeTypeController* type = typeController.Get();
    if (type)
        type->SetGender(TextManager::GetText(g == eGender::Male ? "CommonGenderMale" : "CommonGenderFemale"));
    // Picking the gender already set keeps the hair, face and colours chosen earlier. Picking the
    // other one blanks their labels and resets them, since two of the lists change with it.
    if (g != tmpPlayerInfo->gender) {
        if (type)
            for (auto set : {&CharaMakeTypeController::SetHairStyle, &CharaMakeTypeController::SetHairColor,
                             &CharaMakeTypeController::SetFace, &CharaMakeTypeController::SetSkinColor,
                             &CharaMakeTypeController::SetEyeColor})
                (type->*set)("");
        SetGender(g);
        UpdatePlayerViewController();
    }
    stateMachine.ChangeState(State<&CharaMakeSceneController::HairStyleState>());
}

// Runs both when the player picks an entry and when InitChoiceUI replays the current one on entry.
void CharaMakeSceneController::OnHairStyleSelect(int i) {
    // Labels count from 1, so index 0 is shown as type 1.
    if (CharaMakeTypeController* type = typeController.Get())
        type->SetHairStyle(engine::Format(TextManager::GetText("CommonTypeFormat"), i + 1));
    const int id = GetHairStylePartsData(tmpPlayerInfo->gender, i).inGameID;
    // The label is already written at this point. An unchanged ID stops here, so the replay on
    // entering the step plays no sound and does not rebuild the avatar.
    if (id == tmpPlayerInfo->hairStyle) return;
    SoundManager::PlaySE("COMMON_CHECK", false);
    tmpPlayerInfo->hairStyle = id;
    UpdatePlayerViewController();
}

// Follows the hair style handler, with the face list of the current gender.
void CharaMakeSceneController::OnFaceSelect(int i) {
    if (CharaMakeTypeController* type = typeController.Get())
        type->SetFace(engine::Format(TextManager::GetText("CommonTypeFormat"), i + 1));
    const int id = GetFacePartsData(tmpPlayerInfo->gender, i).inGameID;
    if (id == tmpPlayerInfo->face) return;
    SoundManager::PlaySE("COMMON_CHECK", false);
    tmpPlayerInfo->face = id;
    UpdatePlayerViewController();
}

// Here the label is the master record's name and not a number, so the master record is needed
// first.
void CharaMakeSceneController::OnHairColorSelect(int i) {
    auto master =
        PlayerDataManager::Instance()->GetPlayerAvatarHairColorMasterInfo(GetHairColorPartsData(i).inGameID);
    // Without a master record neither the label nor the working copy changes.
    if (!master) return;
    if (CharaMakeTypeController* type = typeController.Get()) type->SetHairColor(master->name);
    // As with hair style, an unchanged choice has only its label refreshed.
    if (master->hairColorID == tmpPlayerInfo->hairColor) return;
    SoundManager::PlaySE("COMMON_CHECK", false);
    tmpPlayerInfo->hairColor = master->hairColorID;
    UpdatePlayerViewController();
}

// Same path as hair colour: master look-up, label, then sound, record and preview only if the ID
// differs.
void CharaMakeSceneController::OnSkinColorSelect(int i) {
    auto master =
        PlayerDataManager::Instance()->GetPlayerAvatarSkinColorMasterInfo(GetSkinColorPartsData(i).inGameID);
    if (!master) return;
    if (CharaMakeTypeController* type = typeController.Get()) type->SetSkinColor(master->name);
    if (master->skinColorID == tmpPlayerInfo->skinColor) return;
    SoundManager::PlaySE("COMMON_CHECK", false);
    tmpPlayerInfo->skinColor = master->skinColorID;
    UpdatePlayerViewController();
}

// Eye colour is the last list step; it is handled like the other two colours.
void CharaMakeSceneController::OnEyeColorSelect(int i) {
    auto master =
        PlayerDataManager::Instance()->GetPlayerAvatarEyeColorMasterInfo(GetEyeColorPartsData(i).inGameID);
    if (!master) return;
    if (CharaMakeTypeController* type = typeController.Get()) type->SetEyeColor(master->name);
    if (master->eyeColorID == tmpPlayerInfo->eyeColor) return;
    SoundManager::PlaySE("COMMON_CHECK", false);
    tmpPlayerInfo->eyeColor = master->eyeColorID;
    UpdatePlayerViewController();
}

// Back steps.

void CharaMakeSceneController::Back(bool* flag, FSM::StateFunc to) {
    // Removes the handler that the current step pushed, then clears its flag so that the next
    // forward entry pushes again. From hair colour, for example, the stack drops from two handlers
    // to one, m_HairColorFlag becomes false, and m_HairStyleFlag stays true for the step being
    // returned to.
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    if (flag) *flag = false;
    stateMachine.ChangeState(to);
}

// This and the five handlers below serve both the window's back button and the back key. Each acts
// only in its own step, since a late call from elsewhere would pop a handler belonging to another
// step.
void CharaMakeSceneController::OnBackGender() {
    if (IsState<&CharaMakeSceneController::HairStyleState>())
        Back(&m_HairStyleFlag, State<&CharaMakeSceneController::GenderState>());
}
void CharaMakeSceneController::OnBackHairStyle() {
    if (IsState<&CharaMakeSceneController::HairColorState>())
        Back(&m_HairColorFlag, State<&CharaMakeSceneController::HairStyleState>());
}
void CharaMakeSceneController::OnBackHairColor() {
    if (IsState<&CharaMakeSceneController::FaceState>())
        Back(&m_FaceFlag, State<&CharaMakeSceneController::HairColorState>());
}
void CharaMakeSceneController::OnBackFace() {
    if (IsState<&CharaMakeSceneController::SkinColorState>())
        Back(&m_SkinColorFlag, State<&CharaMakeSceneController::FaceState>());
}
void CharaMakeSceneController::OnBackSkinColor() {
    // There is no flag to clear, because the eye colour step decides its push from the previous
    // state.
    if (IsState<&CharaMakeSceneController::EyeColorState>())
        Back(nullptr, State<&CharaMakeSceneController::SkinColorState>());
}
void CharaMakeSceneController::OnBackEyeColor() {
    // While the request runs this handler is still stacked, and the state test makes it do nothing
    // then.
    if (IsState<&CharaMakeSceneController::NameState>())
        Back(nullptr, State<&CharaMakeSceneController::EyeColorState>());
}

void CharaMakeSceneController::OnBack() {
    // Maps each step to the one before it. Gender and the states outside the choices and the name
    // have no row, so a call there changes nothing.
    const std::pair<FSM::StateFunc, FSM::StateFunc> steps[] = {
        {State<&CharaMakeSceneController::HairStyleState>(), State<&CharaMakeSceneController::GenderState>()},
        {State<&CharaMakeSceneController::HairColorState>(),
         State<&CharaMakeSceneController::HairStyleState>()},
        {State<&CharaMakeSceneController::FaceState>(), State<&CharaMakeSceneController::HairColorState>()},
        {State<&CharaMakeSceneController::SkinColorState>(), State<&CharaMakeSceneController::FaceState>()},
        {State<&CharaMakeSceneController::EyeColorState>(),
         State<&CharaMakeSceneController::SkinColorState>()},
        {State<&CharaMakeSceneController::NameState>(), State<&CharaMakeSceneController::EyeColorState>()},
    };
    for (const auto& [from, to] : steps)
        if (IsState(from)) {
            stateMachine.ChangeState(to);
            return;
        }
}

// Name and confirmation.

void CharaMakeSceneController::ShowMessage(const std::string& text, std::function<void()> onOK) {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    // With no window to press OK in, the follow-up runs at once, so a flow that waits for it is
    // not left hanging.
    if (!win) {
        if (onOK) onOK();
        return;
    }
    // The callback runs later, so it holds a Ref to the window and asks for it again instead of
    // keeping the raw pointer.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(
        text, UICommonMessageWindow::Size::LINE2,
        [ref, onOK = std::move(onOK)] {
            // The window is closed before the follow-up runs, and onOK may be null when the
            // message needs none.
            if (UICommonMessageWindow* w = ref.Get()) w->Close();
            if (onOK) onOK();
        },
        "OK", UICommonMessageWindow::BGMode::Normal);
}

// Checks the name in order: blank first, then unsupported characters. A refusal shows a message
// and stays in the name step; a good name goes to the record and the summary, and the confirmation
// follows.
void CharaMakeSceneController::OnNameDecide(const std::string& name) {
    if (!IsState<&CharaMakeSceneController::NameState>()) return;
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    });
    // An ideographic space (U+3000) counts as white space too.
    std::string rest = name;
    // U+3000 is the three bytes E3 80 80 in UTF-8, so the byte-wise test above does not see it as
    // a space. A name of one U+3000 and one plain space fails the first test at E3, but here only
    // the plain space is left and the name counts as blank. Only this copy is stripped; the name
    // is stored as typed.
    for (size_t at; (at = rest.find("\xE3\x80\x80")) != std::string::npos;) rest.erase(at, 3);
    const bool blankWide = std::all_of(rest.begin(), rest.end(), [](unsigned char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    });
    if (name.empty() || blank || blankWide) {
        ShowMessage(TextManager::GetText("CharaNoNameMessage"), nullptr);
        return;
    }
    // This comes after the blank test, so a blank name gets the message about a missing name.
    if (Util::IsUnsupportedCharacterExists(name)) {
        ShowMessage(TextManager::GetText("CommonErrorMessage_UnsupportedCharacter"), nullptr);
        return;
    }
    if (CharaMakeTypeController* type = typeController.Get()) type->SetName(name);
    tmpPlayerInfo->name = name;
    // The window is closed for the dialog, so every way back from the confirmation or the request
    // has to open it again.
    if (CharaMakeWindowController* win = windowController.Get()) win->Close(nullptr);
    stateMachine.ChangeState(State<&CharaMakeSceneController::ConfirmState>());
}

void CharaMakeSceneController::OpenConfirmDialog() {
    // A dialog that is still held is not cloned a second time.
    if (dialogController) return;
    CharaMakeController* main = mainController.Get();
    // Without the main screen the dialog hangs under the controller itself.
    dialogController =
        CloneUnder<MonsterMessageDialogCController>(prefDialog, main ? main->messageRoot() : gameObject());
    MonsterMessageDialogCController* dialog = dialogController.Get();
    if (!dialog) return;
    dialog->SetYesButtonCaption(TextManager::GetText("CommonYes"));
    dialog->SetNoButtonCaption(TextManager::GetText("CommonNo"));
    dialog->Open(TextManager::GetText("CharaMakeConfirmMessage"),
                 engine::IfAlive(this, &CharaMakeSceneController::OnConfirmYes),
                 engine::IfAlive(this, &CharaMakeSceneController::OnConfirmNo), nullptr);
}

void CharaMakeSceneController::CloseConfirmDialog() {
    MonsterMessageDialogCController* dialog = dialogController.Get();
    // The Ref is cleared before closing begins, so a later OpenConfirmDialog can make a new dialog
    // without waiting for this one to finish.
    dialogController = nullptr;
    if (!dialog) return;
    // The object is destroyed from the close callback and not here. A Ref is captured, so nothing
    // is destroyed twice if the object has gone by then.
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    dialog->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void CharaMakeSceneController::OnConfirmYes() {
    if (!IsState<&CharaMakeSceneController::ConfirmState>()) return;
    // The working copy becomes the player's record here, ahead of the request that the next state
    // sends.
    PlayerDataManager::Instance()->SetPlayerInfo(tmpPlayerInfo);
    stateMachine.ChangeState(State<&CharaMakeSceneController::RequestState>());
}

// Returns to the name step with the working copy unchanged; the dialog and its back handler are
// removed by the Exit of ConfirmState.
void CharaMakeSceneController::OnConfirmNo() {
    if (!IsState<&CharaMakeSceneController::ConfirmState>()) return;
    if (CharaMakeWindowController* win = windowController.Get()) win->Open(nullptr);
    stateMachine.ChangeState(State<&CharaMakeSceneController::NameState>());
}

// Does what No does, with the cancel sound. It makes no pop of its own, because ConfirmState pops
// on Exit and a second pop would take the name step's handler.
void CharaMakeSceneController::OnBackConfirmDialog() {
    if (!IsState<&CharaMakeSceneController::ConfirmState>()) return;
    SoundManager::PlaySE("COMMON_CANCEL", false);
    if (CharaMakeWindowController* win = windowController.Get()) win->Open(nullptr);
    stateMachine.ChangeState(State<&CharaMakeSceneController::NameState>());
}

// The request and the first quest.

void CharaMakeSceneController::OnMakeCharacter(const MakeCharacterResponse& reply) {
    // A reply that comes in any other state is ignored.
    if (!IsState<&CharaMakeSceneController::RequestState>()) return;
    // Used by both failure messages. It runs when the player presses OK, later than this reply, so
    // it tests the state again; it also reopens the window that OnNameDecide closed.
    auto backToName = engine::IfAlive(this, [](CharaMakeSceneController& s) {
        if (!s.IsState<&CharaMakeSceneController::RequestState>()) return;
        if (CharaMakeWindowController* win = s.windowController.Get()) win->Open(nullptr);
        s.stateMachine.ChangeState(s.State<&CharaMakeSceneController::NameState>());
    });
    // An error reply carries no result of its own; it must not read as a made character.
    if (reply.Error != eNetworkError::Success) {
        DebugMgr::Log("MakeCharacter failed errorCode:" + std::to_string(static_cast<int>(reply.Error)));
        ShowMessage(TextManager::GetText("CommonError_Network"), backToName);
        return;
    }
    // Any result other than OK is answered as a refused name, not only NGWord.
    if (reply.result != static_cast<int>(eTransactionResult::OK)) {
        ShowMessage(TextManager::GetText("CharaMakeNGNameMessage"), backToName);
        return;
    }
    // The made record is the device's copy too.
    if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
        PlayerDataStoreAccessor::SavePlayerInfo(*player);
    // From here there is no step to return to, so the back key is turned off before the fade out
    // and the change of scene.
    BackBtnMgr::SetKeyEnable(false);
    stateMachine.ChangeState(State<&CharaMakeSceneController::ChangeSceneState>());
}

// Looks up the first quest and asks to start it. The scene changes only when the reply arrives: to
// the quest on success, to Home in every other case.
void CharaMakeSceneController::StartFirstQuest() {
    const auto first = AreaDataManager::Instance()->GetAreaQuestMasterInfo(FIRST_QUEST_ID);
    // Without a first quest to start the player goes on to Home rather than staying on a dark
    // screen with the back key off.
    auto toHome = [] { GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Home, false); };
    if (!first) {
        DebugMgr::Log("CharaMake: no first quest, on to Home");
        toHome();
        return;
    }
    // The callback holds a copy of toHome, which captures nothing, and does not hold this, so it
    // can still change the scene if the controller is gone when the reply comes.
    QuestTransactionManager::Instance().StartQuest(
        first->worldID, first->areaID, FIRST_QUEST_ID, first->difficulty, 0, nullptr,
        [toHome](const StartQuestResponse& reply) {
            // Both the transport error and the quest result have to report success; one alone is
            // not enough to enter the quest scene.
            if (reply.Error == eNetworkError::Success && reply.result == StartQuestResponse::eResult::Success)
                GlobalMgr::ChangeScene(GlobalMgr::eSceneID::Quest, false);
            else
                toHome();
        });
}
