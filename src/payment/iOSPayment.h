#pragma once

#include "payment/PaymentInterface.h"

// The place of the other phone store: it keeps every answer of the base, so a purchase never
// ends and no product is listed. The manager creates the Android store instead.
class iOSPayment : public PaymentInterface {};
