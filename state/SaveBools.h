#pragma once
// A bool in the save store is an int: 1 is true, anything else reads as false.

namespace SaveBools {

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}
constexpr bool ToBool(int value) {
    return value == 1;
}

}  // namespace SaveBools
