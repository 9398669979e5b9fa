#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A list of pointers that keeps its first N entries in place and only grows on the heap past
// them: the passive look-ups run before every effect of a turn and are short.
template <class T, std::size_t N = 24>
class BattleInlineList {
public:
    BattleInlineList() = default;
    BattleInlineList(const BattleInlineList& o) : m_Overflow(o.m_Overflow), m_Size(o.m_Size) {
        for (std::size_t i = 0; i < m_Size && i < N; ++i) m_Inline[i] = o.m_Inline[i];
    }
    BattleInlineList& operator=(const BattleInlineList& o) {
        if (this == &o) return *this;
        m_Overflow = o.m_Overflow;
        m_Size = o.m_Size;
        for (std::size_t i = 0; i < m_Size && i < N; ++i) m_Inline[i] = o.m_Inline[i];
        return *this;
    }

    void clear() {
        m_Size = 0;
        m_Overflow.clear();
    }
    void push_back(T value) {
        if (m_Size < N)
            m_Inline[m_Size] = value;
        else
            m_Overflow.push_back(value);
        ++m_Size;
    }
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    T operator[](std::size_t i) const { return i < N ? m_Inline[i] : m_Overflow[i - N]; }

    class const_iterator {
    public:
        const_iterator(const BattleInlineList* list, std::size_t i) : m_List(list), m_I(i) {}
        T operator*() const { return (*m_List)[m_I]; }
        const_iterator& operator++() {
            ++m_I;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_I != o.m_I; }
        bool operator==(const const_iterator& o) const { return m_I == o.m_I; }

    private:
        const BattleInlineList* m_List;
        std::size_t m_I;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_Size}; }

private:
    // Only the first m_Size entries are ever read.
    std::array<T, N> m_Inline;
    std::vector<T> m_Overflow;
    std::size_t m_Size = 0;
};
