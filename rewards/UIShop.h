#pragma once
// The shop refreshes its offers while shown.
class UIShop {
public:
    static inline bool showShop = false;
};
