#pragma once

namespace eng {

/// Fits the game's picture to what it is shown on: the play area inside an output of any shape, and a
/// window inside the part of a display that windows may use.
class ScreenFit {
public:
    struct Area {
        int x = 0, y = 0; // from the output's bottom-left corner
        int w = 0, h = 0;
    };
    struct Size {
        int w = 0, h = 0;
    };

    /// The largest centred area of the output whose width / height lies within [minAspect, maxAspect]; a
    /// bound of 0 leaves that side open (both 0: the whole output).
    static Area PlayArea(int outputWidth, int outputHeight, float minAspect, float maxAspect);
    /// The window size for a wanted picture size on a display area of this size: the wanted size when it
    /// fits, else scaled down, aspect kept, until it fits with room for the window's title bar.
    static Size Window(int wantWidth, int wantHeight, int usableWidth, int usableHeight, int titleBar);
};

} // namespace eng
