#pragma once

#include <functional>
#include <string>

#include "battle/scene/ResultRowView.h"
#include "ui/UIBehaviour.h"

// Base of the result rows: instantiates its view under itself and plays its open and close states.
class ResultRowController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(ResultRowController)
public:
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    ResultRowView* view() const { return m_View.Get(); }
    // Makes the row from the view template under `parent` at `localPos`.
    template <class T>
    static T* Create(const std::string& viewTemplate, engine::Transform* parent, engine::Vector3 localPos);

protected:
    engine::Ref<ResultRowView> m_View;
};

engine::GameObject* MakeResultRowObject(const std::string& viewTemplate, engine::Transform* parent,
                                        engine::Vector3 localPos, engine::Ref<ResultRowView>& view);

template <class T>
T* ResultRowController::Create(const std::string& viewTemplate, engine::Transform* parent,
                               engine::Vector3 localPos) {
    engine::Ref<ResultRowView> view;
    engine::GameObject* obj = MakeResultRowObject(viewTemplate, parent, localPos, view);
    T* row = obj->AddComponent<T>();
    row->m_View = view;
    return row;
}
