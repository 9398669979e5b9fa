#pragma once

// The attribution-analytics wrapper; the host stand-in keeps what it was told.
class QZ3AppsFlyer {
public:
    static void SetUserID(int userID) { s_UserID = userID; }
    static int GetUserID() { return s_UserID; }

private:
    static inline int s_UserID = 0;
};
