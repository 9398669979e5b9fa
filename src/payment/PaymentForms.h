#pragma once

#include "engine/io/HttpForm.h"
#include "net/WebAct.h"

namespace payment_forms {

// The session's common fields and the platform, so that the server can tie a purchase start or a
// validation to the logged-in player. Added after the form's own fields.
inline void AddSessionFields(engine::HttpForm& form) {
    WebAct::AddCommonFields(form);
    form.AddField("Platform", "android");
}

}  // namespace payment_forms
