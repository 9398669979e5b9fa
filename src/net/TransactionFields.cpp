#include "net/TransactionFields.h"

#include <cstdio>

namespace transaction {

std::string CoordinateText(float value) {
    // %G with seven digits switches to an exponent below 1E-04 and from 1E+07 up and drops
    // trailing zeros, as the general numeric form does.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text(buffer);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace transaction
