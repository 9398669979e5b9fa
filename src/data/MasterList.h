#pragma once

#include <functional>
#include <memory>
#include <vector>

// A master list as the data managers keep it: the very list object their setter received (none
// when the reply had no such member), in the server's order. Records are shared, so a lookup
// hands out the stored record itself; it is const, so no caller can change the master through it.
template <class T>
using MasterList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

template <class T>
using MasterRef = std::shared_ptr<const T>;

namespace master {

// The first record that matches, or none.
template <class T, class Pred>
MasterRef<T> FindFirst(const MasterList<T>& list, Pred&& pred) {
    if (!list) return nullptr;
    for (const auto& record : *list)
        if (record && pred(*record)) return record;
    return nullptr;
}

// Every record that matches, in list order, as a new list.
template <class T, class Pred>
std::vector<MasterRef<T>> FindAll(const MasterList<T>& list, Pred&& pred) {
    std::vector<MasterRef<T>> out;
    if (!list) return out;
    for (const auto& record : *list)
        if (record && pred(*record)) out.push_back(record);
    return out;
}

}  // namespace master
