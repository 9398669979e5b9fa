#pragma once

// The result code of every game-server call. Codes from 1 to 9999 are handled by the request
// object's own dialogs; 10000 and up belong to the features and reach their screens.
enum class eNetworkError : int {
    Success = 0,
    Timeout = 90,
    HTTP = 91,
    Response = 92,
    DB = 100,
    UUID = 101,
    Signature = 102,
    Request = 103,
    VerUnknown = 200,
    VerServer = 201,
    VerFileVer = 202,
    VerMaster = 203,
    Maintenance = 300,
    ConcreteTop = 10000,
};

// The member name of a code ("Success"), or none for a value that names no member.
const char* NetworkErrorName(eNetworkError code);
