#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Placement of a GameObject relative to its parent, and the hierarchy seen from the object.
class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform&) = default;

    // Virtual so that a RectTransform can keep its anchored position as the stored value.
    virtual Vector3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) { m_LocalRotation = q; }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }
    Vector3 localEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_LocalRotation = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

    Transform* parent() const;
    // Attaches under `parent` (none: a root of the active scene). With worldPositionStays the
    // world placement is kept, else the local values are kept and become relative to `parent`.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct descendant by "/"-separated path of child names ("dummy/btn_ok"), inactive
    // children included; none when any step is missing.
    Transform* Find(std::string_view path) const;
    // The first descendant named `name`, depth-first in child order, inactive ones included.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;

protected:
    Vector3 m_LocalPosition = Vector3::zero;
    Quaternion m_LocalRotation = Quaternion::identity;
    Vector3 m_LocalScale = Vector3::one;

private:
    // The world matrix last made and what it was made from: the local values bit for bit and the
    // parent's matrix by its serial (unique to each matrix made). However a placement changes, it
    // is seen; nothing has to say so.
    struct WorldMemo {
        float local[10] = {};
        uint64_t parentSerial = 0;
        uint64_t serial = 0;  // 0: none made yet
        Matrix4x4 matrix;
    };
    const WorldMemo& World() const;
    mutable WorldMemo m_World;
};

}  // namespace engine
