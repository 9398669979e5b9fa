/*
 * Declares the scene component that owns the character making flow: its template paths, the part
 * lists set by the scene, the Refs to the screen parts, the state functions and the working copy.
 * The state machine moves between the state functions, window and dialog callbacks arrive at the
 * public On methods, and GetStep and GetWorkingCopy let other code read the progress.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowController.h"
#include "title/CharaMakeWindowView.h"

// These types appear below only inside Ref or as a reference parameter, so declarations are enough
// here.
class MonsterMessageDialogCController;
class PlayerViewController;
class MapModel;
class QuestFader;
struct MakeCharacterResponse;

// Character making: gender, hair style, hair colour, face, skin colour and eye colour with a live
// preview, then the name and a confirmation; the server makes the character and the first quest
// starts. Every choice writes a working copy of the player record; only the confirmation
// installs it.
class CharaMakeSceneController : public engine::Behaviour, public StateOwner<CharaMakeSceneController> {
    ENGINE_COMPONENT(CharaMakeSceneController)
    friend class StateOwner<CharaMakeSceneController>;

public:
    using PartsData = CharaMakeWindowController::PartsData;
    // Compared with the plain integer in the reply. Only OK is tested for; every other value takes
    // the refused-name path.
    enum class eTransactionResult : int { OK = 0, NGWord = 1 };

    // Used both for the master look-up and for the start request, so the two cannot name different
    // quests.
    static constexpr int FIRST_QUEST_ID = 0;
    static constexpr int kNameLength = 8;

    CharaMakeSceneController() = default;
    // Copies the template paths and nothing else of this class. Copying the shared pointer would
    // make two controllers write to the same record, so Refs, lists, flags, state machine and
    // working copy start fresh. A new path field has to be added here and in FIELDS.
    CharaMakeSceneController(const CharaMakeSceneController& other)
        : Behaviour(other),
          prefFader(other.prefFader),
          prefMain(other.prefMain),
          prefType(other.prefType),
          prefWindow(other.prefWindow),
          prefDialog(other.prefDialog),
          prefBackdrop(other.prefBackdrop) {}

    std::string prefFader = "Templates/Title/Fader";
    std::string prefMain = "Templates/CharaMake/CharaMake";
    std::string prefType = "Templates/CharaMake/CharaMakeType";
    std::string prefWindow = "Templates/CharaMake/CharaMakeWindow";
    std::string prefDialog = "Templates/Monster/MessageDialogC";
    // Empty by default, in which case LoadState skips the template and asks ModelFactory for a
    // stage.
    std::string prefBackdrop;

    FIELDS(prefFader, prefMain, prefType, prefWindow, prefDialog, prefBackdrop)

    // Scene data, set before the scene starts.
    engine::Ref<engine::GameObject> bgRoot;
    // May be empty; the stage is then loaded with a null camera.
    engine::Ref<engine::GameObject> bgCamera;
    // Order matters in these lists: the first entry is the default set by SetGender, and hair
    // style and face labels are the position plus one.
    std::vector<PartsData> maleHairStylePartsDataList;
    std::vector<PartsData> femaleHairStylePartsDataList;
    std::vector<PartsData> hairColorPartsDataList;
    std::vector<PartsData> maleFacePartsDataList;
    std::vector<PartsData> femaleFacePartsDataList;
    std::vector<PartsData> skinColorPartsDataList;
    std::vector<PartsData> eyeColorPartsDataList;
    engine::Ref<PlayerViewController> playerViewController;

    // Empty until InitView has run, and still empty if a clone fails.
    engine::Ref<CharaMakeController> mainController;
    engine::Ref<CharaMakeTypeController> typeController;
    engine::Ref<CharaMakeWindowController> windowController;
    // Held only while the confirmation is open; OpenConfirmDialog uses it to avoid a second
    // dialog.
    engine::Ref<MonsterMessageDialogCController> dialogController;

    void SetGender(eGender g);
    int GetTopsID(eGender g) const;
    const std::vector<PartsData>& GetHairStylePartsDataList(eGender g) const;
    const std::vector<PartsData>& GetFacePartsDataList(eGender g) const;
    const std::vector<PartsData>& GetHairColorPartsDataList() const { return hairColorPartsDataList; }
    const std::vector<PartsData>& GetSkinColorPartsDataList() const { return skinColorPartsDataList; }
    const std::vector<PartsData>& GetEyeColorPartsDataList() const { return eyeColorPartsDataList; }
    // The look-ups by index return copies, and an index out of range gives a value-initialised
    // entry.
    PartsData GetHairStylePartsData(eGender g, int index) const;
    PartsData GetFacePartsData(eGender g, int index) const;
    PartsData GetHairColorPartsData(int index) const;
    PartsData GetSkinColorPartsData(int index) const;
    PartsData GetEyeColorPartsData(int index) const;
    // The look-ups by ID return -1 for an ID that is not in the list.
    int IndexOfHairStyle(eGender g, int inGameID) const;
    int IndexOfFace(eGender g, int inGameID) const;
    int IndexOfHairColor(int inGameID) const;
    int IndexOfSkinColor(int inGameID) const;
    int IndexOfEyeColor(int inGameID) const;
    void UpdatePlayerViewController();

    void OnMaleSelect() { OnGenderSelect(eGender::Male); }
    void OnFemaleSelect() { OnGenderSelect(eGender::Female); }
    void OnGenderSelect(eGender g);
    void OnHairStyleSelect(int i);
    void OnHairColorSelect(int i);
    void OnFaceSelect(int i);
    void OnSkinColorSelect(int i);
    void OnEyeColorSelect(int i);
    void OnNameDecide(const std::string& name);
    void OnBackGender();
    void OnBackHairStyle();
    void OnBackHairColor();
    void OnBackFace();
    void OnBackSkinColor();
    void OnBackEyeColor();
    void OnBackConfirmDialog();
    void OnBack();
    void OnConfirmYes();
    void OnConfirmNo();

    // Start may replace the record, so a reference taken before then can be left dangling.
    const PlayerInfo& GetWorkingCopy() const { return *tmpPlayerInfo; }
    // A readable name for each state function; Other stands for a function missing from GetStep's
    // table.
    enum class eStep {
        Load,
        Init,
        Gender,
        HairStyle,
        HairColor,
        Face,
        SkinColor,
        EyeColor,
        Name,
        Confirm,
        Request,
        ChangeScene,
        End,
        Other
    };
    eStep GetStep() const;

    // State functions receive Init on entry, Exec while the state runs and Exit on leaving. Many
    // react to Init alone and then wait for a callback.
    void LoadState(FSM::Case c);
    // The backdrop stage has loaded, failed to download, or cannot be made.
    bool BackdropReady() const;
    void InitState(FSM::Case c);
    void GenderState(FSM::Case c);
    void HairStyleState(FSM::Case c);
    void HairColorState(FSM::Case c);
    void FaceState(FSM::Case c);
    void SkinColorState(FSM::Case c);
    void EyeColorState(FSM::Case c);
    void NameState(FSM::Case c);
    void ConfirmState(FSM::Case c);
    void RequestState(FSM::Case c);
    void ChangeSceneState(FSM::Case c);
    void End(FSM::Case c);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitView();
    // One choice step: titles, the list and its callbacks, the back handler, the current choice.
    void InitChoiceUI(const std::vector<PartsData>& list, const char* title, const char* message,
                      void (CharaMakeSceneController::*select)(int), FSM::StateFunc decide,
                      void (CharaMakeSceneController::*back)(), bool* flag, int currentID,
                      bool enteredForward);
    void Back(bool* flag, FSM::StateFunc to);
    void OpenConfirmDialog();
    void CloseConfirmDialog();
    void ShowMessage(const std::string& text, std::function<void()> onOK);
    void OnMakeCharacter(const MakeCharacterResponse& reply);
    void StartFirstQuest();

    // Each flag is true while its step's back handler is stacked, which prevents a second push
    // when the step is entered again from the one after it. Eye colour and name have no flag and
    // look at the previous state.
    bool m_HairStyleFlag = false;
    bool m_HairColorFlag = false;
    bool m_FaceFlag = false;
    bool m_SkinColorFlag = false;
    bool m_ConfirmFlag = false;
    FSM stateMachine;
    engine::Ref<QuestFader> fader;
    // The home stage behind the preview.
    engine::Ref<MapModel> m_BgMapModel;
    // Stays non-null, as Start replaces it only with a valid duplicate.
    std::shared_ptr<PlayerInfo> tmpPlayerInfo = std::make_shared<PlayerInfo>();
};
