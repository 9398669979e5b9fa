/*
 * Derives world placement from local values by walking up the parent chain, and edits the
 * hierarchy through the child and root lists held by GameObject and Scene. World matrices are
 * memoised in each transform and checked against their inputs on every read, so the setters have
 * nothing to invalidate. World setters convert through the current parent, which is why SetParent
 * relinks the object before it writes the world values back.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->GetParent() : nullptr;
    return p ? p->transform() : nullptr;
}

namespace {
// Atomic so that serials stay unique even if objects were placed on two threads.
std::atomic<uint64_t> s_WorldSerials{0};
}  // namespace

// Recurses to the root first, so the parent's memo is current before its serial is compared. A
// rebuilt ancestor carries a new serial, and that mismatch makes each transform below it rebuild
// on its next read.
const Transform::WorldMemo& Transform::World() const {
    const Transform* p = parent();
    const WorldMemo* above = p ? &p->World() : nullptr;
    const Vector3 position = localPosition();
    const float local[10] = {position.x,        position.y,        position.z,        m_LocalRotation.x,
                             m_LocalRotation.y, m_LocalRotation.z, m_LocalRotation.w, m_LocalScale.x,
                             m_LocalScale.y,    m_LocalScale.z};
    // 0 stands for no parent and cannot match a real one, since serials start at 1.
    const uint64_t parentSerial = above ? above->serial : 0;
    // The bitwise compare lets an unchanged NaN still match itself; 0.0 against -0.0 merely costs
    // a rebuild.
    if (m_World.serial != 0 && m_World.parentSerial == parentSerial &&
        std::memcmp(m_World.local, local, sizeof local) == 0)
        return m_World;
    const Matrix4x4 matrix = Matrix4x4::TRS(position, m_LocalRotation, m_LocalScale);
    m_World.matrix = above ? above->matrix * matrix : matrix;
    std::memcpy(m_World.local, local, sizeof local);
    m_World.parentSerial = parentSerial;
    m_World.serial = s_WorldSerials.fetch_add(1, std::memory_order_relaxed) + 1;
    return m_World;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return World().matrix;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return p ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 worldPosition) {
    Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
    Transform* p = parent();
    // Solves world = parent * local for local: under a parent turned 90 degrees about z, a world
    // turn of 120 about z stores 30.
    m_LocalRotation = p ? Quaternion::Inverse(p->rotation()) * worldRotation : worldRotation;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), m_LocalScale) : m_LocalScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    ENGINE_GUARD(self != nullptr, return );
    if (newParent == parent()) return;
    // IsChildOf counts the transform itself, so this also refuses making an object its own parent.
    // A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: " + self->GetName() + " cannot move under " + newParent->GetName() +
                   ", which lies below it");
        return;
    }

    Vector3 worldPos{};
    Quaternion worldRot{};
    Vector3 worldScale{};
    // Read before Reparent, because afterwards parent() gives the new parent and the old world
    // values are lost.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    GameObject* parentObject = newParent ? newParent->gameObject() : nullptr;
    self->Reparent(parentObject, parentObject ? parentObject->m_Scene : self->m_Scene);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one;
        // World scale 6 under a parent scale of 2 stores 3. An axis the parent flattens to 0
        // stores 0 rather than dividing by zero.
        m_LocalScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                        ps.z != 0 ? worldScale.z / ps.z : 0};
    }
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->Children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    ENGINE_GUARD(gameObject() != nullptr && index >= 0 && index < childCount(), return nullptr);
    return gameObject()->Children()[static_cast<size_t>(index)]->transform();
}

namespace {
template <class List>
int IndexIn(const List& list, const GameObject* obj) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == obj) return static_cast<int>(i);
    return -1;
}
template <class List>
void MoveTo(List& list, int from, int to) {
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto item = std::move(list[static_cast<size_t>(from)]);
    // The target index counts after the removal, so it is the item's final place: moving 0 to 2 in
    // A, B, C gives B, C, A.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    ENGINE_GUARD(self != nullptr, return 0);
    if (GameObject* p = self->GetParent()) return IndexIn(p->Children(), self);
    return self->GetScene() ? IndexIn(self->GetScene()->GetRootGameObjects(), self) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    ENGINE_GUARD(self != nullptr, return );
    if (GameObject* p = self->GetParent())
        MoveTo(p->m_Children, IndexIn(p->m_Children, self), index);
    else if (Scene* s = self->GetScene())
        MoveTo(s->m_Roots, IndexIn(s->m_Roots, self), index);
}

void Transform::SetAsLastSibling() {
    // MoveTo clamps this oversized index to the last place.
    SetSiblingIndex(1 << 30);
}

// Takes the first child matching each name and never backtracks, so a later sibling of the same
// name is not tried when the rest of the path fails. An empty path gives this transform itself,
// and a trailing slash changes nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->Children()) {
            if (child->GetName() == name) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (auto& child : gameObject()->Children()) {
        // Each child's subtree is searched before the next child, so a grandchild under the first
        // child wins over a direct second child of the same name.
        if (child->GetName() == name) return child->transform();
        if (Transform* found = child->transform()->FindDeep(name)) return found;
    }
    return nullptr;
}

// True for the transform itself; a null ancestor gives false, as the loop ends before comparing
// null.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

}  // namespace engine
