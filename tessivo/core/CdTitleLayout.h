#pragma once
// The title editor's height, in twips: its grid shows up to 20 tracks and
// its buttons and bottom edge follow the grid. On a work area too low for
// the window the grid is shortened so that the window is exactly as tall
// as the work area.
namespace tessivo {

struct CdTitleLayout {
    static constexpr int GridTop = 1500;
    static constexpr int MaxRowsShown = 20;
    static constexpr int RowPitch = 225;
    static constexpr int GridBands = 330;    // the heading row and the bottom band
    static constexpr int ButtonsGap = 105;   // from the grid's bottom to the buttons
    static constexpr int BelowButtons = 840; // from the buttons' top to the window's bottom

    int rowsShown = 0;
    // The grid's height as asked for; the grid itself snaps it to whole rows.
    int gridHeight = 0;
    // The asked height was cut to the work area.
    bool shortened = false;

    // Worked out for the track count and the work area's height.
    static CdTitleLayout For(int trackCount, int workAreaHeight);

    // With the height the grid settled at: the buttons go below the larger
    // of the asked and the settled height, and the window ends below them.
    int buttonsTop(int settledHeight) const;
    int windowHeight(int settledHeight) const { return buttonsTop(settledHeight) + BelowButtons; }
};

} // namespace tessivo
