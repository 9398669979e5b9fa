#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// A text overlay on the battle's top canvas that test code fills line by line; it tells when it
// was tapped. One instance at a time; the static operations do nothing without one.
class BattleTestResultMessage : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleTestResultMessage)
public:
    static BattleTestResultMessage* GetInstance();
    // Clones the battle HUD's template under the battle's top canvas when there is no instance.
    static void Initialize();
    static void FinalizeEx();
    // True once tapped, and when there is no instance.
    static bool IsEnd();
    static void ClearMessage();
    static void SetMessage(const std::string& mes);
    static void AddMessage(const std::string& mes);
    static std::string GetMessage();

    // Bound to the overlay's button.
    void OnClick() { m_OnClickFlag = true; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BattleTestResultMessage> s_pInst;
    engine::Ref<engine::Text> m_Text;
    bool m_OnClickFlag = false;
    bool m_IsEnd = false;
};
