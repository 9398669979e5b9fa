#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The real-money store as the stone sequence uses it: opened under a screen object, ended by
// Close. The store's own screens come with the shop feature.
class RStoreMng {
public:
    using UIAction = std::function<void(bool)>;

    // Keeps the callbacks, reports the store UI open and starts the store.
    static void On(engine::GameObject* parent, UIAction uiaction, UIAction payact);
    // True once the store has ended (and while none runs).
    static bool IsEnd() { return !s_Running; }
    // Closes the store UI and returns to waiting.
    static void Close();

    // Asks the game server for the product ids unless that request is already out; a reply with
    // ids replaces the product list.
    static void GetProductIDList();
    // True while no product id request is out.
    static bool ChecKEnd_GetProductIDList() { return !s_ReqProductIDList; }
    static const std::vector<std::string>& GetProductList() { return s_ProductList; }
    // Forgets an outstanding product id request that will not be answered here (its caller gave
    // up on it, or its failure led back to the title), so that the next GetProductIDList sends
    // again; a late reply to it is ignored.
    static void AbandonProductIDList();
    // Tests: a fresh run.
    static void ResetForTesting();

    // The full addresses of the purchase start and of the receipt validation.
    static std::string GetStartURL();
    static std::string GetReceiptURL();

private:
    // Registers the product ids with the payment manager, which then asks the store for them.
    static void RegistPayment();

    static inline bool s_Running = false;
    static inline UIAction s_UIAction;
    static inline UIAction s_PayAction;
    static inline bool s_ReqProductIDList = false;
    // Grows with every request, so a reply to one from before a reset is ignored.
    static inline int s_ProductIDRequest = 0;
    static inline std::vector<std::string> s_ProductList;
};
