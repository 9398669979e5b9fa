/*
 * Turns the player's press, drag and lift into a route for the mover, and draws the reachable
 * cells and that route. _Entry sets up the drawer and the path search, _Prepare resets the input
 * state and shows the range from the work data, and _Calc then polls the pointer until it returns
 * true. While the pointer is held, each new reachable cell extends m_Route; lifting it copies the
 * steps to the mover. The drawer keeps pools of tiles and arrows, switches off the ones it does
 * not need, and moves the tiles outwards in its own Update.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectAICalc_UserInput.h"
#include "quest/runtime/QuestObjectMoveRangeDrawer.h"
#include "quest/runtime/QuestObjectMover.h"
#include "ui/SoundManager.h"

void QuestObjectAICalc_UserInput::_Entry(QuestObjectMover& mover) {
    m_Route.clear();
    // A negative power must not reach the cast, where it would become a huge size.
    m_Route.reserve(static_cast<std::size_t>(std::max(mover.MovePower(), 0)));
    m_MovePower = mover.MovePower();
    engine::ComponentRegistry::Register<QuestObjectMoveRangeDrawer>();
    engine::GameObject* go = engine::Template::Instantiate(kDrawerPath, mover.transform());
    if (go) m_MoveRangeDrawer = go->GetComponentInChildren<QuestObjectMoveRangeDrawer>(true);
    // A template without a drawer gets one added, and a missing template is replaced by a plain
    // object, so Init below has a drawer to work on.
    if (!m_MoveRangeDrawer) {
        if (!go) go = engine::GameObject::Create("QuestObjectMoveRangeDrawer", mover.transform());
        m_MoveRangeDrawer = go->AddComponent<QuestObjectMoveRangeDrawer>();
    }
    m_MoveRangeDrawer->Init(m_MovePower);
    m_AStar.Init();
}

void QuestObjectAICalc_UserInput::_Prepare(QuestObjectMover&) {
    m_Route.clear();
    m_IsInputRoute = false;
    m_PrevDiff = {0, 0};
    const QuestVector2Int c = m_Work->GetCenter();
    if (m_MoveRangeDrawer) {
        m_MoveRangeDrawer->gameObject()->SetActive(true);
        m_MoveRangeDrawer->DrawMoveRange(*m_Work);
        // The route is empty here, so this call just switches off the arrows left from the
        // previous turn.
        m_MoveRangeDrawer->DrawMoveRoute(c, m_Route);
    }
    const engine::Rect r = m_Work->GetMoveRange();
    const float cx = static_cast<float>(c.x);
    const float cy = static_cast<float>(c.y);
    // The camera area is the move range shrunk by CAMERA_LIMIT on each side, but stretched to
    // include the centre. If the limit were 3, a range from 0 to 10 with centre 5 would give 3 to
    // 7, and a range from 0 to 4 with centre 2 would give 2 to 2. The minimum thus never passes
    // the maximum, which the std::clamp calls in InputMoveRoute need.
    const float xMin = std::min(r.x + CAMERA_LIMIT, cx);
    const float xMax = std::max(r.x + r.width - CAMERA_LIMIT, cx);
    const float yMin = std::min(r.y + CAMERA_LIMIT, cy);
    const float yMax = std::max(r.y + r.height - CAMERA_LIMIT, cy);
    m_CamRange = {xMin, yMin, xMax - xMin, yMax - yMin};
}

bool QuestObjectAICalc_UserInput::_Calc(const QuestMainInfo& info, QuestObjectMover& mover) {
    const bool r = InputMoveRoute(info.questCam, mover);
    if (r && m_MoveRangeDrawer) m_MoveRangeDrawer->gameObject()->SetActive(false);
    return r;
}

bool QuestObjectAICalc_UserInput::CalcTouchPosition(const engine::Camera& cam, engine::Vector3& out) {
    const engine::Vector3 screen = engine::Input::mousePosition();
    const engine::Ray ray = cam.ScreenPointToRay(screen);
    const float down = -ray.direction.y;       // d . (0, -1, 0)
    if (std::abs(down) < 1e-6f) return false;  // looking along the ground: no point under it
    // Intersects the ray with the plane y = 0. From height 10 with direction.y = -0.5, the point
    // lies 20 direction lengths along the ray.
    out = ray.origin + ray.direction * (ray.origin.y / down);
    return true;
}

bool QuestObjectAICalc_UserInput::InputMoveRoute(QuestCamera* quest_cam, QuestObjectMover& mover) {
    if (!m_Work) return false;
    m_WaitSec = std::max(m_WaitSec - GlobalMgr::GetDeltaTime(), 0.0f);
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    const bool lifted = engine::Input::GetMouseButtonUp(0);
    const engine::Camera* cam = quest_cam ? quest_cam->GetComponent<engine::Camera>() : nullptr;
    engine::Vector3 ground;
    // Without a camera, or with the pointer on no ground, nothing can be touched.
    const bool onGround = cam && CalcTouchPosition(*cam, ground);
    // Cells are centred on whole coordinates, so the nearest integer is the touched cell: 2.7
    // belongs to cell 3. The value counts only when onGround is true, and the uses below are
    // guarded by it.
    const QuestVector2Int t{static_cast<int>(std::nearbyint(ground.x)),
                            static_cast<int>(std::nearbyint(ground.z))};
    const QuestVector2Int c = m_Work->GetCenter();

    if (pressed) {
        bool inView = false;
        if (onGround) {
            const engine::Vector3 v = cam->WorldToViewportPoint(ground);
            inView = v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
        }
        // A drag counts only if it began in view and within m_MovePower steps of the centre,
        // measured along the axes. With power 3, an offset of (2, 1) is accepted and (2, 2) is
        // not. After a refused press, the rest of that drag and its lift are ignored.
        m_IsInputRoute = inView && std::abs(t.x - c.x) + std::abs(t.y - c.y) <= m_MovePower;
    }
    if (!m_IsInputRoute) return false;

    if (held && onGround) {
        m_MoveSEFlag = false;
        m_Count += GlobalMgr::GetUnscaledDeltaTime();
        const QuestVector2Int diff = t - c;
        // Planning runs only when the pointer enters another cell, not on each held frame.
        if (diff != m_PrevDiff) {
            // Negative cells are the ones DrawMoveRange leaves without a tile; over them the route
            // stays as it was.
            if (m_Work->GetData(t.x, t.y) >= 0) {
                // The search starts at the end of the present route, not at the centre, so the
                // path keeps the shape the player has dragged.
                const QuestVector2Int from = m_Work->CalcTargetPosition(m_Route);
                std::vector<QuestVector2Int> more;
                m_AStar.SeachRoute(more, m_MovePower, *m_Work, from.x, from.y, t.x, t.y);
                m_Route.insert(m_Route.end(), more.begin(), more.end());
                // m_Count adds up held time and is zeroed when a route is confirmed, so the first
                // 0.2 seconds after that stay silent.
                if (!m_MoveSEFlag && m_Count > 0.2f) PlaySE("QUEST_MOVE_SELECT");
                m_Work->TrimRoute(m_Route, t.x, t.y);
                // A cost equal to the power is still accepted; above it, the dragged route goes to
                // the work object's own search for the same cell.
                if (m_Work->CalcRouteCost(m_Route) > m_MovePower) m_Work->SeachRoute(m_Route, t.x, t.y);
                if (m_MoveRangeDrawer) m_MoveRangeDrawer->DrawMoveRoute(c, m_Route);
            }
            m_PrevDiff = diff;
        }
        // Scrolls by at most one unit per axis, then waits 0.05 seconds, and only while the
        // pointer is more than CAMERA_LIMIT from the camera on that axis.
        if (m_WaitSec <= 0.0f && quest_cam) {
            engine::Vector3 q = quest_cam->GetPosition();
            const float dx = static_cast<float>(t.x) - q.x;
            const float dz = static_cast<float>(t.y) - q.z;
            if (std::abs(dx) > CAMERA_LIMIT) {
                q.x = std::clamp(q.x + (dx > 0 ? 1.0f : -1.0f), m_CamRange.XMin(), m_CamRange.XMax());
                m_WaitSec = 0.05f;
            }
            if (std::abs(dz) > CAMERA_LIMIT) {
                q.z = std::clamp(q.z + (dz > 0 ? 1.0f : -1.0f), m_CamRange.YMin(), m_CamRange.YMax());
                m_WaitSec = 0.05f;
            }
            quest_cam->SetPosition(q);
        }
    }
    if (lifted) {
        for (const auto& s : m_Route) mover.AddRoute(s);
        if (!m_Route.empty()) {
            m_MoveSEFlag = true;
            PlaySE("QUEST_MOVE_OK");
            m_Count = 0.0f;
        }
        m_IsInputRoute = false;
        // Lifting without a route returns false, so the range stays on show and a new press can
        // start over.
        return !m_Route.empty();
    }
    return false;
}

void QuestObjectAICalc_UserInput::PlaySE(const char* key) {
    if (m_PlaySE)
        m_PlaySE(key);
    else
        SoundManager::PlaySE(key, false);
}

void QuestObjectMoveRangeDrawer::Init(int move_pow) {
    const int p = std::max(move_pow, 0);
    // For power 3 this is 4 * 3 + 1 = 13, the number of cells within 2 steps of the centre. It
    // only reserves space: DrawMoveRange adds tiles beyond it when needed. Power 0 is handled
    // apart because the formula would give 1.
    const std::size_t tiles = p > 0 ? static_cast<std::size_t>((2 * p - 2) * p + 1) : 0;
    m_Range.clear();
    m_Range.reserve(tiles);
    m_Target.clear();
    m_Target.reserve(tiles);
    m_Route.clear();
    m_Route.reserve(static_cast<std::size_t>(p));
    m_LerpCnt = 0.0f;
}

engine::GameObject* QuestObjectMoveRangeDrawer::MakePiece(const std::string& path, const char* name) {
    engine::GameObject* go = path.empty() ? nullptr : engine::Template::Instantiate(path, transform());
    // Falls back to a plain object when there is no template, as the draw methods use the new
    // piece without a null check.
    if (!go) go = engine::GameObject::Create(name, transform());
    return go;
}

void QuestObjectMoveRangeDrawer::Update() {
    if (m_LerpCnt >= 1.0f) return;
    m_LerpCnt += GlobalMgr::GetDeltaTime() * 4.0f;
    const float t = std::min(m_LerpCnt, 1.0f);
    for (std::size_t i = 0; i < m_Range.size(); ++i) {
        engine::GameObject* tile = m_Range[i].Get();
        if (!tile) continue;
        // The start is the tile's current position, so t applies to the distance still left and
        // the tile speeds up towards its goal. With frames of 0.1 seconds, t is 0.4, 0.8 and 1,
        // leaving 60%, 12% and 0% of the way. The flight takes about a quarter of a second.
        const engine::Vector3 p = tile->transform()->position();
        const engine::Vector3 g = m_Target[i];
        tile->transform()->SetPosition({p.x + (g.x - p.x) * t, p.y + (g.y - p.y) * t, p.z + (g.z - p.z) * t});
    }
}

void QuestObjectMoveRangeDrawer::DrawMoveRange(const QuestObjectAIWork& work) {
    const QuestVector2Int c = work.GetCenter();
    m_Center = {static_cast<float>(c.x), kStartHeight, static_cast<float>(c.y)};
    std::size_t used = 0;
    for (int y = 0; y < work.GetHeight(); ++y)
        for (int x = 0; x < work.GetWidth(); ++x) {
            if (work.GetData(x, y) < 0) continue;
            if (used == m_Range.size()) {
                m_Range.emplace_back(MakePiece(prefRange, "Range"));
                // Both lists grow together, because Update pairs a tile with its target by index.
                m_Target.emplace_back();
            }
            engine::GameObject* tile = m_Range[used].Get();
            tile->SetActive(true);
            tile->transform()->SetPosition(m_Center);
            m_Target[used] = {static_cast<float>(x), kGroundHeight, static_cast<float>(y)};
            ++used;
        }
    for (std::size_t i = used; i < m_Range.size(); ++i)
        if (auto* tile = m_Range[i].Get()) tile->SetActive(false);
    // Restarts the flight in Update; at 1 or more the tiles would stay stacked on the centre.
    m_LerpCnt = 0.0f;
}

void QuestObjectMoveRangeDrawer::DrawMoveRoute(QuestVector2Int center,
                                               const std::vector<QuestVector2Int>& route) {
    QuestVector2Int p = center;
    std::size_t used = 0;
    for (const auto& s : route) {
        if (used == m_Route.size()) m_Route.emplace_back(MakePiece(prefRoute, "Route"));
        engine::GameObject* arrow = m_Route[used].Get();
        arrow->SetActive(true);
        arrow->transform()->SetRotation(engine::Quaternion::Euler(
            {0.0f, std::atan2(static_cast<float>(s.x), static_cast<float>(s.y)) * 57.29578f, 0.0f}));
        // The arrow stands on the cell the step leaves, so p advances afterwards. From (5, 5) with
        // steps (1, 0) and (0, 1), arrows stand at (5, 5) turned 90 degrees and at (6, 5) turned
        // 0; the final cell (6, 6) gets none.
        arrow->transform()->SetPosition({static_cast<float>(p.x), kGroundHeight, static_cast<float>(p.y)});
        p = p + s;
        ++used;
    }
    for (std::size_t i = used; i < m_Route.size(); ++i)
        if (auto* arrow = m_Route[i].Get()) arrow->SetActive(false);
}
