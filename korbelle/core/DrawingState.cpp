#include "korbelle/core/DrawingState.h"

namespace korbelle {

namespace {
DrawingState state;
} // namespace

DrawingState &Drawing()
{
    return state;
}

void ResetDrawingState()
{
    state = DrawingState();
}

} // namespace korbelle
