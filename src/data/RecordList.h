#pragma once

#include <memory>
#include <vector>

// A list of records that callers find and change in place: a lookup hands out the listed record
// itself, and the same record may stand in several lists at once.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
