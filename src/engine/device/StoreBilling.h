#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Host stand-in of the phone store's purchase service. It keeps a catalogue, the owned and not yet
// consumed purchases (in a file of its own, as the store keeps them on its side, so they outlive
// the game's process), and answers each call with the next scripted outcome of that call
// (success when none is scripted). Answers are events delivered by Deliver, which the payment
// object calls once per frame: an event raised in one frame arrives in a later one.
//
// Purchase records are deterministic: the n-th purchase of a device always gives the same order
// id, token, time and JSON text. The JSON text is signed with HMAC-SHA256 under a key read from a
// file (the game server's data folder holds it); without a key the signature is empty and the
// server refuses the receipt. Main thread only.
class StoreBilling {
public:
    enum class eCall { Init, Inventory, Purchase, Consume };
    enum class eOutcome { Success, Failure, Cancel };

    struct ProductDetail {
        std::string productId, title, description, price;
    };
    struct Purchase {
        std::string packageName, orderId, productId, developerPayload, type;
        std::int64_t purchaseTime = 0;
        int purchaseState = 0;  // Purchased 0, Canceled 1, Refunded 2
        std::string purchaseToken, signature, originalJson;
    };
    struct Listener {
        std::function<void()> billingSupported;
        std::function<void(const std::string& error)> billingNotSupported;
        std::function<void(const std::vector<Purchase>&, const std::vector<ProductDetail>&)> inventory;
        std::function<void(const std::string& error)> inventoryFailed;
        std::function<void(const Purchase&)> purchaseSucceeded;
        std::function<void(const std::string& error, int response)> purchaseFailed;
        std::function<void(const Purchase&)> consumeSucceeded;
        std::function<void(const std::string& error)> consumeFailed;
    };

    static StoreBilling& Default();

    // content/Config/StoreBilling.json form: {"catalogue":[{productId,title,description,price}],
    // "signingKeyFile":"...", "script":{"Purchase":["Cancel", ...], ...}}. Relative key paths are
    // taken from the config's folder.
    Result<> LoadConfig(const std::filesystem::path& file);
    // The same form as text, taking only what is not set yet (a test's own settings stay); a
    // leading "~/" of the key path is the home folder, a leading "$XDG_DATA_HOME/" the user's
    // data root ($XDG_DATA_HOME when absolute, else ~/.local/share).
    Result<> LoadDefaults(std::string_view text);
    bool HasStateFile() const { return !m_StateFile.empty(); }
    void SetCatalogue(std::vector<ProductDetail> catalogue) { m_Catalogue = std::move(catalogue); }
    void SetSigningKeyFile(std::filesystem::path file) { m_KeyFile = std::move(file); }
    // Where the owned purchases are kept; read at once.
    void SetStateFile(std::filesystem::path file);
    // Queues the outcome of the next call of that kind.
    void Script(eCall call, eOutcome outcome) { m_Script[call].push_back(outcome); }
    void ClearScript() { m_Script.clear(); }

    void SetListener(const Listener* listener) { m_Listener = listener; }
    void Init(const std::string& publicKey);
    void QueryInventory(const std::vector<std::string>& productIds);
    // `developerPayload` goes into the signed purchase record, so the game server can tell which of
    // its transactions the receipt was charged for.
    void PurchaseProduct(const std::string& productId, const std::string& developerPayload = {});
    void Consume(const std::string& productId);
    // Hands over the events raised before this frame.
    void Deliver();

    const std::vector<Purchase>& Owned() const { return m_Owned; }
    int CallCount(eCall call) const;
    // Tests: forgets owned purchases, the script, the counters and pending events (the state file
    // is rewritten). The order sequence goes on, so no order id is ever given twice.
    void Reset();

private:
    eOutcome Next(eCall call);
    void Raise(std::function<void(const Listener&)> event);
    Purchase MakePurchase(const std::string& productId, const std::string& developerPayload);
    void Load();
    void Save() const;

    std::vector<ProductDetail> m_Catalogue;
    std::vector<Purchase> m_Owned;
    std::int64_t m_Sequence = 0;
    std::filesystem::path m_KeyFile;
    std::filesystem::path m_StateFile;
    std::map<eCall, std::deque<eOutcome>> m_Script;
    std::map<eCall, int> m_Calls;
    const Listener* m_Listener = nullptr;
    std::uint64_t m_Frame = 0;
    struct Pending {
        std::uint64_t frame;
        std::function<void(const Listener&)> event;
    };
    std::deque<Pending> m_Pending;
};

}  // namespace engine
