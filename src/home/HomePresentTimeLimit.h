#pragma once

#include <string>

// The time limit of a present box entry, which the server sends in whole hours left: a limit of
// a day or more reads in days, a shorter one in hours.
class HomePresentTimeLimit {
public:
    static std::string Text(int hours);
};
