#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/MasterList.h"

// A sorted index of one master list by one key, so that keyed lookups need no scan. It answers
// exactly as a scan in list order would: the first record of a key is the one that comes first in
// the list, and all records of a key keep list order.
//
// The index describes the list as it was when built. Master lists are not changed once stored, but
// if a list has grown or been reallocated since, the lookups fall back to a scan, so a stale index
// never gives a wrong answer for those changes.
template <class T, class Key>
class MasterIndex {
public:
    using KeyOf = Key (*)(const T&);

    explicit MasterIndex(KeyOf keyOf) : m_KeyOf(keyOf) {}

    void Build(const MasterList<T>& list) {
        m_Entries.clear();
        m_Data = nullptr;
        m_Size = 0;
        if (!list) return;
        m_Entries.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const auto& record = (*list)[i])
                m_Entries.push_back(Entry{m_KeyOf(*record), static_cast<std::uint32_t>(i)});
        // Stable, so equal keys stay in list order.
        std::stable_sort(m_Entries.begin(), m_Entries.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        m_Data = list->data();
        m_Size = list->size();
    }

    MasterRef<T> First(const MasterList<T>& list, const Key& key) const {
        if (!list) return nullptr;
        if (!Describes(*list)) return master::FindFirst(list, [&](const T& r) { return m_KeyOf(r) == key; });
        auto [begin, end] = Range(key);
        if (begin == end) return nullptr;
        return (*list)[begin->index];
    }

    std::vector<MasterRef<T>> All(const MasterList<T>& list, const Key& key) const {
        if (!list) return {};
        if (!Describes(*list)) return master::FindAll(list, [&](const T& r) { return m_KeyOf(r) == key; });
        auto [begin, end] = Range(key);
        std::vector<MasterRef<T>> out;
        out.reserve(static_cast<std::size_t>(end - begin));
        for (auto it = begin; it != end; ++it) out.push_back((*list)[it->index]);
        return out;
    }

private:
    struct Entry {
        Key key;
        std::uint32_t index;
    };
    using Iterator = typename std::vector<Entry>::const_iterator;

    bool Describes(const std::vector<std::shared_ptr<T>>& list) const {
        return list.data() == m_Data && list.size() == m_Size;
    }

    std::pair<Iterator, Iterator> Range(const Key& key) const {
        auto begin = std::lower_bound(m_Entries.begin(), m_Entries.end(), key,
                                      [](const Entry& e, const Key& k) { return e.key < k; });
        auto end = std::upper_bound(begin, m_Entries.end(), key,
                                    [](const Key& k, const Entry& e) { return k < e.key; });
        return {begin, end};
    }

    KeyOf m_KeyOf;
    std::vector<Entry> m_Entries;
    const std::shared_ptr<T>* m_Data = nullptr;
    std::size_t m_Size = 0;
};
