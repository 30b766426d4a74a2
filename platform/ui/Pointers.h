#pragma once
// The mouse pointers the controls store by number: 0 the default of the
// place, 1 to 15 the standard pointers, 99 a custom one.
#include <Qt>

namespace ui {

constexpr int DefaultPointer = 0;
constexpr int CustomPointer = 99;

// The standard pointer of a code 1 to 15; any other code gives the arrow.
Qt::CursorShape StandardPointer(int code);

// Whether a stored pointer code is one of the known ones.
bool IsPointerCode(int code);

// The hourglass over the whole program for as long as the object lives
// (Screen.MousePointer set to the hourglass and back); nests.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};

} // namespace ui
