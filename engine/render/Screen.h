#pragma once
#include "engine/core/Math.h"

namespace eng {

/// The screen (or off-screen surface) the game draws to: size in pixels and density. The game's play area
/// may be a part of the output (a portrait game in a landscape window keeps its shape, with bars beside it):
/// Width and Height are the play area's, and the placement says where it sits in the output.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    /// The whole output in pixels, bars included.
    static int OutputWidth() { return _outputWidth; }
    static int OutputHeight() { return _outputHeight; }
    /// The play area's bottom-left corner in output pixels (y up).
    static int OffsetX() { return _offsetX; }
    static int OffsetY() { return _offsetY; }
    /// A point of the output (pixels from its bottom-left, y up) in play-area pixels.
    static Vec2 FromOutput(Vec2 output) { return {output.x - float(_offsetX), output.y - float(_offsetY)}; }
    /// A play area that fills its output.
    static void Set(int width, int height, float dpi) {
        _width = _outputWidth = width;
        _height = _outputHeight = height;
        _offsetX = _offsetY = 0;
        _dpi = dpi;
    }
    /// Places the play area (set by Set) at (x, y) of an output this large.
    static void Place(int outputWidth, int outputHeight, int x, int y) {
        _outputWidth = outputWidth;
        _outputHeight = outputHeight;
        _offsetX = x;
        _offsetY = y;
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline int _outputWidth = 540;
    static inline int _outputHeight = 960;
    static inline int _offsetX = 0;
    static inline int _offsetY = 0;
    static inline float _dpi = 160;
};

} // namespace eng
