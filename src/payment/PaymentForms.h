#pragma once

#include <cstdint>
#include <string>

#include "engine/io/HttpForm.h"
#include "net/SessionFields.h"

namespace payment_forms {

// The session's common fields and the platform, so that the server can tie a purchase start or a
// validation to the logged-in player. Added after the form's own fields.
inline void AddSessionFields(engine::HttpForm& form) {
    transaction::AddCommonFields(form);
    form.AddField("Platform", "android");
}

// The purchase start's form: the player, the product, one piece and the store's price without
// its fraction, then the session's fields.
inline engine::HttpForm StartForm(int userID, const std::string& productid, float price_value) {
    engine::HttpForm form;
    form.AddField("PlatformID", static_cast<std::int64_t>(2));
    form.AddField("UserID", static_cast<std::int64_t>(userID));
    form.AddField("ProductID", productid);
    form.AddField("Num", static_cast<std::int64_t>(1));
    form.AddField("Price", static_cast<std::int64_t>(price_value));
    AddSessionFields(form);
    return form;
}

}  // namespace payment_forms
