#include "engine/render/ScreenFit.h"

#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

TEST(ScreenFit, ThePlayAreaKeepsItsShapeCentredInAnyOutput) {
    struct Case {
        int w, h;
        float minAspect, maxAspect;
        ScreenFit::Area want;
    };
    const Case cases[] = {
        {540, 960, 0.4f, 0.75f, {0, 0, 540, 960}},     // a phone fills the screen
        {1536, 2048, 0.4f, 0.75f, {0, 0, 1536, 2048}}, // so does a 3:4 tablet
        {1080, 2400, 0.4f, 0.75f, {0, 0, 1080, 2400}}, // and a 20:9 phone
        {900, 700, 0.4f, 0.75f, {187, 0, 525, 700}},   // a landscape window: bars left and right
        {700, 700, 0.4f, 0.75f, {87, 0, 525, 700}},    // a square one
        {300, 1000, 0.4f, 0.75f, {0, 125, 300, 750}},  // taller than any phone: bars above and below
        {900, 700, 0, 0, {0, 0, 900, 700}},            // open bounds: the whole output
    };
    for (const Case& c : cases) {
        ScreenFit::Area a = ScreenFit::PlayArea(c.w, c.h, c.minAspect, c.maxAspect);
        EXPECT_EQ(std::tie(a.x, a.y, a.w, a.h), std::tie(c.want.x, c.want.y, c.want.w, c.want.h))
            << c.w << "x" << c.h;
    }
}

TEST(ScreenFit, AWindowTallerThanTheDisplayIsScaledDownWithItsShape) {
    struct Case {
        int w, h, usableW, usableH;
        ScreenFit::Size want;
    };
    const Case cases[] = {
        {540, 960, 1280, 770, {410, 730}},  // an 800-pixel display less its panel and the title bar
        {720, 1280, 1280, 770, {410, 730}}, // a larger phone the same
        {540, 960, 1920, 1160, {540, 960}}, // fits: kept as asked
        {900, 700, 600, 1000, {600, 466}},  // too wide
        {540, 960, 0, 0, {540, 960}},       // no display known: as asked
    };
    for (const Case& c : cases) {
        ScreenFit::Size s = ScreenFit::Window(c.w, c.h, c.usableW, c.usableH, 40);
        EXPECT_EQ(std::tie(s.w, s.h), std::tie(c.want.w, c.want.h)) << c.w << "x" << c.h;
    }
}

/// A landscape output: the frame draws in the portrait play area only, with black bars beside it, and the
/// output's points map into the play area.
TEST(ScreenFit, ALandscapeOutputDrawsThePlayAreaBetweenBlackBars) {
    EngineOptions o;
    o.assetRoots = {std::string(VR_TESTS_DIR) + "/data", VR_BUILD_ASSETS};
    o.width = 90;
    o.height = 70;
    o.maxAspect = 0.75f;
    o.drawEveryFrame = true;
    Engine engine(o);
    Renderer& r = engine.GetRenderer();
    EXPECT_EQ(Screen::Width(), 53);
    EXPECT_EQ(Screen::Height(), 70);
    EXPECT_EQ(Screen::OffsetX(), 18);
    EXPECT_EQ(Screen::FromOutput({20, 5}), (Vec2{2, 5}));
    r.AddPass(10, [](Renderer& rr) { rr.Clear(Color{1, 0, 0}); });
    engine.Run(1);
    Color c;
    ASSERT_TRUE(r.ReadPixel(0, 0, c));
    EXPECT_GT(c.r, 0.9f) << "play-area pixels are read from the play area";

    const fs::path png = fs::temp_directory_path() / ("vr_bars_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(r.Screenshot(png.string()));
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_TRUE(s);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    ASSERT_TRUE(argb);
    EXPECT_EQ(argb->w, 90) << "the picture is the whole output";
    auto red = [&](int x, int y) {
        Uint8 rr, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x], argb->format, &rr, &g,
                   &b);
        return rr > 200 && g < 50;
    };
    EXPECT_FALSE(red(5, 35)) << "the left bar stays black";
    EXPECT_TRUE(red(45, 35));
    EXPECT_FALSE(red(85, 35)) << "the right bar stays black";
    SDL_FreeSurface(argb);
    fs::remove(png);

    r.Resize(60, 90); // turned upright: no wider than 3:4, the play area fills it
    EXPECT_EQ(Screen::Width(), 60);
    EXPECT_EQ(Screen::OffsetX(), 0);
}
