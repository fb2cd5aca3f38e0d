#pragma once

namespace eng {

/// The screen (or off-screen surface) the game draws to: size in pixels and density.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    static void Set(int width, int height, float dpi) {
        _width = width;
        _height = height;
        _dpi = dpi;
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _dpi = 160;
};

} // namespace eng
