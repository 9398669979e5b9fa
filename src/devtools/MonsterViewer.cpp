/*
 * Shows one monster model at a time, plays its motions and moves a camera round it. The Load page
 * packs the chosen category, generation and number into m_Info and asks for a load; the next
 * Update swaps the model object and starts the load. The Ctrl page picks motions by a running id,
 * which is turned into a state and sub-state and handed to the model by Update. The pages only
 * record requests in member fields, except for the camera sliders, which move the camera at once.
 */
#include "devtools/MonsterViewer.h"

#include <cmath>
#include <numbers>

#include "devtools/DebugGUI.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "ui/ModelFactory.h"

namespace {

// The sub-state is the offset from firstId, so the ranges must join without gaps: an id in a gap
// would play state 0, sub-state 0.
struct MotionRange {
    int firstId;
    int lastId;
    int state;
};
// Motion ids by state, in id order.
constexpr MotionRange kMotionRanges[] = {
    {0, 5, 0}, {6, 7, 1}, {8, 10, 2}, {11, 11, 3}, {12, 14, 4}, {15, 19, 5}, {20, 22, 6},
};

// The chosen index is cast to eMonsterModelCategory on Load, so the order here must follow that
// enum.
const std::vector<std::string>& CategoryLabels() {
    static const std::vector<std::string> labels = {"狼", "鳥", "馬", "牛", "蛇", "竜", "男", "女", "巨"};
    return labels;
}

}  // namespace

MonsterViewer::MonsterViewer() {
    m_Info.Set(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult, 0);
}

// Id 13 falls in the range 12 to 14, which gives state 4 and sub-state 1. An id outside the table,
// such as 23 or -1, gives 0 and 0.
void MonsterViewer::ConvIdToState(int motionId, int& state, int& subState) {
    for (const MotionRange& range : kMotionRanges) {
        if (motionId >= range.firstId && motionId <= range.lastId) {
            state = range.state;
            subState = motionId - range.firstId;
            return;
        }
    }
    state = 0;
    subState = 0;
}

// Out-of-range values give "None"; OnCtrlGUI relies on this when it passes -1 for a missing model.
const char* MonsterViewer::StateName(int state) {
    static const char* const names[] = {"Idle", "Move", "Damage", "Appear", "Attack", "Eat", "Touch"};
    if (state < 0 || state >= static_cast<int>(std::size(names))) return "None";
    return names[state];
}

// Plays at once and leaves the recorded selection alone, unlike SelectMotion, whose choice Update
// keeps playing.
void MonsterViewer::ChangeMotion(int motionId) {
    MonsterCharaModel* model = m_Model.Get();
    if (!model || !model->IsLoaded()) return;
    int state = 0, subState = 0;
    ConvIdToState(motionId, state, subState);
    model->ChangeMotion(state, subState);
}

void MonsterViewer::Start() {
    RegisterModelComponents();
}

void MonsterViewer::Update() {
    if (m_State == eState::Init) {
        // Both references are cleared before the new object is made, so if the template yields
        // nothing, the code below finds no model and returns.
        if (engine::GameObject* old = m_Obj.Get()) engine::Object::Destroy(old);
        m_Obj = nullptr;
        m_Model = nullptr;
        m_Obj = engine::Template::Instantiate(modelTemplate, transform());
        if (engine::GameObject* obj = m_Obj.Get()) {
            m_Model = obj->GetComponent<MonsterCharaModel>();
            if (MonsterCharaModel* model = m_Model.Get()) model->Load(m_Info);
        }
        m_State = eState::Wait;
    }
    // With the controls hidden there is no button to press, so a key press brings back the page
    // that SetDisp remembered.
    if (m_DispState == eDisp::Off && engine::Input::anyKeyDown()) {
        m_DispState = m_DispStatePrev;
        m_DispStatePrev = eDisp::Off;
    }
    MonsterCharaModel* model = m_Model.Get();
    // A motion request made while the model still loads stays in m_ChangeMotion and is served once
    // loading is done.
    if (!m_Obj.Get() || !model || !model->IsLoaded()) return;
    switch (m_ChangeMotion) {
        // A selected motion takes two updates: state 0 first, then the chosen motion. After that
        // the default case watches over it.
        case 1:
            model->ChangeMotion(0, 0);
            m_ChangeMotion = 2;
            break;
        case 2:
            model->ChangeMotion(m_MotionState, m_MotionSubState);
            m_ChangeMotion = 0;
            break;
        default:
            // A motion that has ended and fallen back is played again.
            if (static_cast<int>(model->GetCurrentMotionState()) != m_MotionState)
                model->ChangeMotion(m_MotionState, m_MotionSubState);
            break;
    }
}

void MonsterViewer::SetDisp(eDisp disp) {
    m_DispStatePrev = m_DispState;
    m_DispState = disp;
}

void MonsterViewer::OnImmediateGui() {
    // After "Load" is pressed nothing is drawn until Update has handled the request.
    if (m_State != eState::Wait || m_DispState == eDisp::Off) return;
    if (!m_Gui.Begin("##MonsterViewer", DebugGUI::Row - kTypeRow, kTypeRow)) return;
    if (m_DispState == eDisp::Ctrl)
        OnCtrlGUI();
    else
        OnLoadGUI();
    // The tab row.
    if (m_DispState == eDisp::Ctrl) {
        if (m_Gui.Button(0, kTabRow, "Load")) SetDisp(eDisp::Load);
    } else if (m_Gui.Button(0, kTabRow, "Ctrl") && m_Model.Get()) {
        SetDisp(eDisp::Ctrl);
    }
    if (m_Gui.Button(1, kTabRow, "Off")) SetDisp(eDisp::Off);
    m_Gui.End();
}

void MonsterViewer::OnLoadGUI() {
    m_Gui.Label(0, kTypeRow, "Type:");
    m_Gui.Choice(1, kTypeRow, 3, CategoryLabels(), m_Category);
    m_Gui.Label(0, kGenerationRow, "Gender:");
    m_Gui.Choice(1, kGenerationRow, 2, {"adult", "child"}, m_Generation);
    m_Gui.Label(0, kModelNoRow, "Model No:");
    if (m_Gui.Button(1, kModelNoRow, "-")) --m_ModelNo;
    m_Gui.IntField(2, kModelNoRow, "modelNo", m_ModelNo);
    if (m_Gui.Button(3, kModelNoRow, "+")) ++m_ModelNo;
    if (m_ModelNo < 0) m_ModelNo = 1;
    if (m_Gui.Button(0, kLoadRow, "Load")) {
        m_Info.Set(static_cast<eMonsterModelCategory>(m_Category),
                   static_cast<eMonsterModelGeneration>(m_Generation), m_ModelNo);
        m_State = eState::Init;
    }
}

void MonsterViewer::SelectMotion(int motionId) {
    m_MotionId = motionId;
    // The state and sub-state are kept because Update needs them again for each replay.
    ConvIdToState(m_MotionId, m_MotionState, m_MotionSubState);
    m_ChangeMotion = 1;
}

void MonsterViewer::OnCtrlGUI() {
    MonsterCharaModel* model = m_Model.Get();
    const int now = model ? static_cast<int>(model->GetCurrentMotionState()) : -1;
    m_Gui.Label(0, kTypeRow, engine::Format("Monster Motion State     : {0}", StateName(m_MotionState)),
                DebugGUI::Col);
    m_Gui.Label(0, kGenerationRow, engine::Format("Monster Motion Sub State : {0}", m_MotionSubState),
                DebugGUI::Col);
    m_Gui.Label(0, kModelNoRow, engine::Format("Monster Motion State Now : {0}", StateName(now)),
                DebugGUI::Col);
    // The ids wrap round: "<" at 0 goes to 22, and ">" at 22 goes to 0.
    if (m_Gui.Button(0, kMotionRow, "<")) SelectMotion(m_MotionId > 0 ? m_MotionId - 1 : m_MotionIdMax);
    if (m_Gui.Button(1, kMotionRow, ">")) SelectMotion(m_MotionId < m_MotionIdMax ? m_MotionId + 1 : 0);
    bool moved = false;
    m_Gui.Label(0, kRotRow, engine::Format("Rot Y {0}", static_cast<int>(std::lround(m_RotY))), 2);
    // The slider stands before `|| moved` so that it is called in every pass; the other way round,
    // short-circuiting could skip it.
    moved = m_Gui.Slider(2, kRotRow, 2, "rotY", m_RotY, -180.0f, 180.0f) || moved;
    m_Gui.Label(0, kLenRow, engine::Format("Dist From Cam to Mons {0}", static_cast<int>(std::lround(m_Len))),
                2);
    moved = m_Gui.Slider(2, kLenRow, 2, "len", m_Len, 2.0f, 20.0f) || moved;
    if (moved) PlaceCamera();
}

// The camera on a circle of radius m_Len around the model at the origin, facing it.
void MonsterViewer::PlaceCamera() {
    engine::Camera* camera = MainCam.Get();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    // At m_RotY 0 and m_Len 5 the angle is 90 degrees, so the camera stands at x 0, z 5 with a yaw
    // of -180, looking back along z. Height and pitch are kept.
    const float a = (m_RotY + 90.0f) * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({m_Len * std::cos(a), p.y, m_Len * std::sin(a)});
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, -90.0f - (m_RotY + 90.0f), e.z});
}
