#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IfAlive.h"
#include "frame/AllText.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterMenuBGController.h"
#include "net/eNetworkError.h"
#include "shop/ItemShopListController.h"
#include "shop/ShopListRows.h"
#include "shop/ShopListView.h"
#include "shop/ShopUtil.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIBehaviour.h"
#include "ui/UICommonMessageWindow.h"

// The list screen the ring shop and the item exchange share: the list asked from the game server
// on every opening, one row per entry, the header's detail button, and an error that reloads the
// list. Derived asks for the list (RequestList, answering through ListReply), fills a row
// (UpdateRow) and names the currency of its error texts (kErrorPayName); its own states change
// back to SelectState.
template <class Derived, class Info>
class ShopListScreen : public UIBehaviour, public StateOwner<Derived> {
    friend class StateOwner<Derived>;
    using Base = ShopListScreen;

public:
    std::string prefListView = "Templates/Shop/ShopListView";
    std::string prefPlate = "Templates/Shop/ItemShopListPlate";

    engine::Ref<MonsterMenuBGController> menuHeaderController;
    std::function<void()> requestClose;

    // Closes every row; onAnimationEnd runs when the first has closed, or at once without rows.
    void Close(std::function<void()> onAnimationEnd) {
        shop_rows::Close(m_PlateArray, std::move(onAnimationEnd));
    }

    void OnClick_Back() {
        SEManager::Play("COMMON_CANCEL", false);
        if (this->template IsState<&Base::ErrorState>())
            this->SetStateFunc(this->template State<&Base::InitState>());
        else if (this->template IsState<&Base::SelectState>()) {
            if (requestClose) requestClose();
        } else {
            this->SetStateFunc(this->template State<&Base::SelectState>());
        }
    }
    void OnClick_Info() {
        SEManager::Play("COMMON_CANCEL", false);
        m_ViewDesc = shop_rows::ToggleDescription(m_PlateArray, m_ViewDesc);
    }

    void InitState(FSM::Case c) {
        if (c == FSM::Case::Init) {
            BackBtnMgr::SetKeyEnable(false);
            Screen().RequestList(++m_RequestSerial);
        } else if (c == FSM::Case::Exit) {
            shop_rows::Build(transform(), prefListView, prefPlate, m_Info.size(), m_View, m_PlateArray);
            m_ViewDesc = false;
        }
    }
    void SelectState(FSM::Case c) {
        if (c != FSM::Case::Init) return;
        for (size_t i = 0; i < m_Info.size() && i < m_PlateArray.size(); ++i) {
            ItemShopListController* row = m_PlateArray[i].Get();
            if (!row) continue;
            Screen().UpdateRow(*row, static_cast<int>(i));
            if (m_ViewDesc) row->DispDesc();
        }
        BackBtnMgr::SetKeyEnable(true);
        if (MonsterMenuBGController* header = menuHeaderController.Get()) {
            header->backButtonDelegate = engine::IfAlive(this, &Base::OnClick_Back);
            header->sortButtonDelegate = engine::IfAlive(this, &Base::OnClick_Info);
            header->SetSortButtonCaption(TextManager::GetText(AllText::CommonDetail));
            bool hasItem = false;
            for (const Info& e : m_Info)
                hasItem = hasItem || e.Category == static_cast<int>(eObjectType::Item);
            header->SetSortButtonVisible(hasItem);
        }
    }
    void ErrorState(FSM::Case c) {
        if (c == FSM::Case::Init) {
            shop_rows::ShowOK(ShopUtil::GetErrorText(m_Error, TextManager::GetText(Derived::kErrorPayName)),
                              static_cast<int>(UICommonMessageWindow::Size::LINE2),
                              engine::IfAlive(this, [](Base& s) {
                                  if (s.template IsState<&Base::ErrorState>())
                                      s.SetStateFunc(s.template State<&Base::InitState>());
                              }));
            BackBtnMgr::Push(engine::IfAlive(this, &Base::OnClick_Back));
            BackBtnMgr::SetKeyEnable(true);
        } else if (c == FSM::Case::Exit) {
            shop_rows::Destroy(m_View, m_PlateArray);
            BackBtnMgr::Pop();
        }
    }

    ItemShopListController* Plate(size_t i) const { return shop_rows::At(m_PlateArray, i); }
    size_t PlateCount() const { return m_PlateArray.size(); }
    int ErrorCode() const { return m_Error; }
    ShopListView* ListView() const { return m_View.Get(); }

protected:
    void Start() override {
        m_Started = true;
        this->InitStateMachines(this->template State<&Base::InitState>());
    }
    void Update() override {
        if (m_Started) superStateMachine.Update();
    }

    // The handler of the list reply of request `serial`: an error goes to ErrorState, a list to
    // SelectState; an empty list says so and asks to be closed. A reply that a newer request or a
    // change of state overtook is dropped.
    template <class Response>
    std::function<void(const Response&)> ListReply(int serial) {
        return engine::IfAlive(this, [serial](Base& s, const Response& r) {
            if (serial != s.m_RequestSerial || !s.template IsState<&Base::InitState>()) return;
            if (r.Error != eNetworkError::Success) {
                s.m_Error = static_cast<int>(r.Error);
                s.SetStateFunc(s.template State<&Base::ErrorState>());
                return;
            }
            s.m_Info.clear();
            if (r.info)
                for (const auto& e : *r.info)
                    if (e) s.m_Info.push_back(*e);
            if (!s.m_Info.empty()) {
                s.SetStateFunc(s.template State<&Base::SelectState>());
                return;
            }
            shop_rows::ShowOK(TextManager::GetText(AllText::PaymentError_ProductList),
                              static_cast<int>(UICommonMessageWindow::Size::LINE4),
                              engine::IfAlive(&s, [](Base& me) {
                                  if (me.requestClose) me.requestClose();
                              }));
        });
    }
    bool InRange(int idx) const { return idx >= 0 && idx < static_cast<int>(m_Info.size()); }

    FSM superStateMachine, stateMachine;
    FSM::StateFunc nextState;
    Util::TaskList changeStateTask;
    engine::Ref<ShopListView> m_View;
    std::vector<engine::Ref<ItemShopListController>> m_PlateArray;
    std::vector<Info> m_Info;
    int m_Idx = -1;
    int m_Error = 0;
    bool m_ViewDesc = false;
    bool m_Started = false;
    int m_RequestSerial = 0;

private:
    Derived& Screen() { return static_cast<Derived&>(*this); }
};
