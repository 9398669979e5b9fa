#pragma once

#include <functional>
#include <vector>

// The back-key stack: the top handler answers the back key.
class BackBtnMgr {
public:
    using Action = std::function<void()>;

    static void Push(Action act) { s_Stack.push_back(std::move(act)); }
    // The top handler, removed; none when the stack is empty.
    static Action Pop() {
        if (s_Stack.empty()) return nullptr;
        Action top = std::move(s_Stack.back());
        s_Stack.pop_back();
        return top;
    }
    // The back key: runs the top handler, which removes itself when it closes its screen.
    static void OnBackKey() {
        if (!s_Stack.empty() && s_Stack.back()) {
            Action top = s_Stack.back();
            top();
        }
    }
    static std::size_t Count() { return s_Stack.size(); }
    static void Clear() { s_Stack.clear(); }

private:
    static inline std::vector<Action> s_Stack;
};
