#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "home/PresentBoxTransactionRecords.h"
#include "ui/UIBehaviour.h"

class UICommonMessageWindow;
class UIPopupWindowStacker;
class UISetupObject;

// The present box screen: fetches the box, shows it five entries a page, and receives one entry
// or the entries of the page shown. The home menu creates it and calls Init; closing destroys it.
class HomeMenuPresentController : public UIBehaviour {
    ENGINE_COMPONENT_NOCOPY(HomeMenuPresentController)
public:
    static constexpr int PAGE_NUM = 5;

    std::string prefWindow = "Templates/Home/PresentWindow";
    std::string prefListItem = "Templates/Home/PresentListItem";
    std::string prefCommonMsg = "Templates/UI/MsgWindowUI";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    FIELDS(prefWindow, prefListItem, prefCommonMsg, prefPopupStacker)

    // textRoot: the home menu node that carries the present badge; sum_count is not used. The
    // window opens once the box has arrived; a box request that fails opens nothing and the
    // screen object goes.
    void Init(engine::GameObject* textRoot, int sum_count, UIPopupWindowStacker* stacker);
    void Open();
    void UpdateList();
    int GetPageMax() const;
    void OnClick(const std::string& name);
    void OnClose();
    void ReceivePageAll();
    void OnClick_ItemList(const std::string& txt_name, const std::string& txt_num, int present_id);
    void PostReceivePresent(const ReceivePresentTransaction::Response& response);

    // What the screen shows, for its owner and tests.
    int PageIdx() const { return m_PageIdx; }
    bool IsProcessing() const { return m_IsProcessing; }
    bool IsOpen() const { return static_cast<bool>(m_Window); }
    engine::GameObject* Window() const { return m_Window.Get(); }
    // The window's layout, where the node paths of the screen start.
    engine::GameObject* Layout() const;
    engine::GameObject* ListRoot() const;
    const RecordList<PresentBoxInfo>& Entries() const { return m_PresentBoxInfoList; }
    UICommonMessageWindow* MessageWindow() const { return m_CommonMsg.Get(); }

private:
    void CheckReceivePresent();
    void CheckUnreceivedItem();
    void CheckUnreceivedMonster();
    void FinishReport();
    void ConfirmReceive(const std::string& message, std::vector<int> ids);
    void UpdatePresentBadge(int count);

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<engine::GameObject> m_Window;
    engine::Ref<UISetupObject> m_SetupWindow;
    engine::Ref<UICommonMessageWindow> m_CommonMsg;
    RecordList<PresentBoxInfo> m_PresentBoxInfoList;
    std::unique_ptr<ReceivePresentTransaction::Response> m_ReceivePresentResponse;
    int m_PageIdx = 0;
    engine::Ref<engine::GameObject> m_PresentTextRoot;
    bool m_IsProcessing = false;
    bool m_IsClosed = false;
};
