#include "quorvane/core/LayoutRebuild.h"

#include "quorvane/core/MainPlacement.h"

#include <algorithm>

namespace quorvane {

namespace layout {

namespace {
using mainform::MinimumHeight;
using mainform::MinimumWidth;

// Moves the window back so that it ends at the work area's right and bottom
// edges (never before its origin).
void moveInside(Box &window, const WorkArea &work)
{
    const int right = work.left + work.width, bottom = work.top + work.height;
    if (window.left + window.width > right)
        window.left = std::max(work.left, right - window.width);
    if (window.top + window.height > bottom)
        window.top = std::max(work.top, bottom - window.height);
}
} // namespace

TickStep ResizeTick(const Box &window, const WorkArea &work, int recordedWidth, int recordedHeight)
{
    TickStep step{window, false};
    Box &w = step.window;
    if (w.width < MinimumWidth) {
        w.width = MinimumWidth;
    } else if (w.width > MinimumWidth && w.width > work.width) {
        w.width = std::max(work.width, MinimumWidth);
    } else if (w.height < MinimumHeight) {
        w.height = MinimumHeight;
    } else if (w.height > MinimumHeight && w.height > work.height) {
        w.height = std::max(work.height, MinimumHeight);
    } else {
        moveInside(w, work);
        step.rebuild = w.height != recordedHeight || w.width != recordedWidth;
    }
    return step;
}

std::optional<WorkAreaStep> WorkAreaChanged(const Box &window, bool maximised, bool minimised, const WorkArea &work)
{
    if (maximised)
        return std::nullopt;
    WorkAreaStep step{minimised, window, false};
    Box &w = step.window;
    const bool tooLarge =
        (w.height > MinimumHeight && w.height > work.height) || (w.width > MinimumWidth && w.width > work.width);
    if (tooLarge) {
        step.restore = true;
        w.left = std::max(work.left, 0);
        w.top = std::max(work.top, 0);
        if (work.width < w.width)
            w.width = work.width;
        if (work.height < w.height)
            w.height = work.height;
        step.rebuild = w.width != window.width || w.height != window.height;
    } else {
        moveInside(w, work);
    }
    return step;
}

Box KeepInside(const Box &window, int thumbnailsWidth, int mdiClientHeight)
{
    Box w = window;
    w.left = std::max(w.left, 0);
    w.top = std::max(w.top, 0);
    if (w.left + w.width + RightMargin > thumbnailsWidth)
        w.left = 0;
    if (w.top + w.height + BottomMargin > mdiClientHeight)
        w.top = 0;
    return w;
}

Box SizeToFit(const Box &window, int thumbnailsWidth, int mdiClientHeight)
{
    Box w = window;
    if (w.left + w.width + RightMargin > thumbnailsWidth)
        w.width = std::max(0, thumbnailsWidth - w.left - RightMargin);
    if (w.top + w.height + BottomMargin > mdiClientHeight)
        w.height = std::max(0, mdiClientHeight - w.top - BottomMargin);
    return w;
}

int LastPageIndex(int count, int perPage)
{
    if (count <= 0 || perPage <= 0)
        return 0;
    return count / perPage - (count % perPage == 0 ? 1 : 0);
}

bool RefreshAfterRebuild(bool displayShowsFile, int selected, int perPage)
{
    return displayShowsFile || selected < perPage;
}

} // namespace layout

} // namespace quorvane
