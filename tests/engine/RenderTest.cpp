/*
 * Runs a headless engine and checks what reaches the screen by reading pixels back. The fixture
 * gives the tests a main camera and helpers that place sprites; a test then sets up objects or
 * passes, steps the engine so that a frame is drawn, and compares pixels at world or screen
 * points. Reading before a step would show the previous frame. Other tests look at the caches
 * behind the picture: loaded pictures, measured text, sorted drawables and rasters made at several
 * sizes.
 */
#include "engine/app/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The process id gives each test process its own store folder, which TearDown deletes.
EngineOptions TestOptions() {
    EngineOptions o;
    o.assetRoots = {std::string(VR_TESTS_DIR) + "/data", VR_BUILD_ASSETS};
    o.storeDir = (fs::temp_directory_path() / ("vr_render_" + std::to_string(getpid()))).string();
    o.drawEveryFrame = true; // what is drawn frame by frame (caches, rasters) is under test here
    return o;
}

/// A headless engine with a main camera at the origin showing 5 units above and below (96 pixels a unit).
class RenderFixture : public ::testing::Test {
protected:
    Engine engine{TestOptions()};
    Camera* camera = nullptr;

    void SetUp() override {
        GameObject* go = engine.GetScene().CreateObject("Main Camera");
        go->GetTransform().SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(engine.Options().storeDir, ec);
    }

    // A failed load is recorded but does not end the test, so the caller may get null and must
    // check before using it.
    std::shared_ptr<Picture> Pic(const std::string& path) {
        std::string error;
        auto p = engine.GetResources().Load<Picture>(path, &error);
        EXPECT_TRUE(p) << error;
        return p;
    }
    SpriteRenderer* Sprite(const std::string& picture, Vec3 at, Color color = Color::White()) {
        GameObject* go = engine.GetScene().CreateObject(picture);
        go->GetTransform().SetPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetPicture(Pic(picture));
        s->SetColor(color);
        return s;
    }
    // Takes screen points whose y grows upwards, as the camera returns them, and cuts fractions
    // off to reach a whole pixel.
    Color Pixel(Vec2 screen) {
        Color c;
        EXPECT_TRUE(engine.GetRenderer().ReadPixel(int(screen.x), int(screen.y), c));
        return c;
    }
    Color PixelAt(Vec3 world) { return Pixel(camera->WorldToScreenPoint(world)); }
};

// Alpha is not compared. The default tolerance is about 5 steps of 255, enough for rounding in
// blending.
void ExpectColor(Color actual, Color expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

} // namespace

TEST_F(RenderFixture, WorldAndScreenPointsRoundTripThroughMovedAndTurnedCameras) {
    struct Case {
        Vec3 cameraAt;
        float rotation;
        float size;
        Vec3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 0, 5, {1.5f, -2, 0}},
        {{3, -1, -10}, 0, 2.5f, {-4, 7, 0}},
        {{1, 1, -10}, 90, 5, {2, 0.5f, 0}},
        {{-2, 4, -10}, 33, 8, {0.25f, -3, 0}},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition(c.cameraAt);
        camera->GetTransform().SetRotation(c.rotation);
        camera->orthographicSize = c.size;
        // Only x and y are compared, since a screen point carries no depth to bring z back.
        Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.world));
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    }
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->GetTransform().SetRotation(0);
    camera->orthographicSize = 5;
    Vec2 centre = camera->WorldToScreenPoint({0, 0, 0});
    // The screen is 540 by 960 and shows 10 units of height, so a unit is 96 pixels. The origin
    // lands at (270, 480), and 5 units up adds 480 to reach 960.
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    Vec2 up = camera->WorldToScreenPoint({0, 5, 0});
    EXPECT_NEAR(up.y, 960, 1e-3f) << "the top of the view is the top of the screen";
}

TEST_F(RenderFixture, PicturesMeasureAHundredPixelsAUnitAndReadTheirSidecar) {
    auto wide = Pic("render/wide.svg");
    ASSERT_TRUE(wide);
    // At a hundred pixels a unit, 200 by 100 pixels become 2 by 1 units.
    EXPECT_EQ(wide->PixelSize(), Vec2(200, 100));
    EXPECT_EQ(wide->WorldSize(), Vec2(2, 1));
    EXPECT_EQ(wide->Pivot(), Vec2(0.5f, 0));
    auto frame = Pic("render/frame.svg");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(frame->Border().left, 10);
    EXPECT_EQ(frame->Border().top, 10);
}

TEST_F(RenderFixture, MissingOrBrokenPicturesAreErrorsNamingThePath) {
    for (const char* path : {"render/nowhere.svg", "render/broken.svg", "render/badside.svg"}) {
        std::string error;
        EXPECT_FALSE(engine.GetResources().Load<Picture>(path, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

TEST_F(RenderFixture, SpritesSortByLayerThenOrderThenFartherZFirst) {
    // Each sprite covers the centre; the last drawn shows there.
    struct Case {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Each row tempts a wrong sort: "back" has the highest order and the nearest z but the lowest
    // layer, while "front" has order 0 and the farthest z but the top layer. Within Items, order 1
    // comes before 3, and between the two with order 1, z 2 is drawn before z -1.
    const Case cases[] = {
        {"front", "Foreground", 0, 5}, {"items-high", "Items", 3, 0}, {"items-near", "Items", 1, -1},
        {"items-far", "Items", 1, 2},  {"back", "Background", 9, -9},
    };
    std::vector<SpriteRenderer*> sprites;
    for (const Case& c : cases) {
        SpriteRenderer* s = Sprite("render/white.svg", {0, 0, c.z});
        s->GetGameObject().SetName(c.name);
        ASSERT_TRUE(s->SetSortingLayerName(c.layer));
        s->SetSortingOrder(c.order);
        sprites.push_back(s);
    }
    std::vector<std::string> order;
    for (Drawable* d : Drawable::Sorted())
        order.push_back(d->GetGameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "items-far", "items-near", "items-high", "front"}));

    // A changed order re-sorts, and the frame shows the topmost sprite's colour.
    sprites[0]->SetSortingLayerName("Default");
    sprites[0]->SetColor(kRed);
    sprites[1]->SetColor(kBlue);
    engine.Step();
    // With the red sprite moved down to Default, "items-high" is the last one drawn, so its blue
    // covers the centre.
    ExpectColor(PixelAt({0, 0, 0}), kBlue);
    EXPECT_EQ(Drawable::Sorted().front(), sprites[0]);
}

TEST_F(RenderFixture, AHeadlessFrameWritesThePngWithTheSpriteWhereTheCameraPutsIt) {
    Sprite("render/red.svg", {1, 2, 0});
    engine.Step();
    ExpectColor(PixelAt({1, 2, 0}), kRed);
    ExpectColor(PixelAt({1.6f, 2, 0}), Color::Black()); // a unit-wide sprite ends half a unit out
    fs::path png = fs::path(engine.Options().storeDir) / "shots" / "frame.png";
    std::string error;
    ASSERT_TRUE(engine.GetRenderer().Screenshot(png.string(), &error)) << error;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, 540);
    EXPECT_EQ(s->h, 960);
    Vec2 at = camera->WorldToScreenPoint({1, 2, 0});
    // In this format the bytes lie in memory as red, green, blue, alpha on a little-endian
    // machine, which is the order the checks below index them in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    // Image rows run downwards while screen y runs upwards, hence 959 minus y. World (1, 2) is
    // screen (366, 672), which is row 287 of the image.
    const uint8_t* px =
        static_cast<const uint8_t*>(rgba->pixels) + (959 - int(at.y)) * rgba->pitch + int(at.x) * 4;
    EXPECT_GT(px[0], 250);
    EXPECT_LT(px[1], 5);
    EXPECT_LT(px[2], 5);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST_F(RenderFixture, AStretchedCameraShrinksSpritesAsItMovesThem) {
    // A camera matrix that halves vertical distances must halve the sprites' heights too, or pieces that tile
    // a background drift apart.
    Sprite("render/red.svg", {0, 2, 0});
    Affine2 m = camera->WorldToCameraMatrix();
    // Halves only the vertical scale. The sprite's world span of 1.5 to 2.5 becomes 0.75 to 1.25
    // in camera space; the probe at 2.6 maps to 1.3, outside it, whereas an unsquashed sprite
    // centred at 1 would reach 1.5.
    m.d *= 0.5f;
    camera->SetWorldToCameraMatrix(m);
    engine.Step();
    ExpectColor(PixelAt({0, 2.2f, 0}), kRed);           // inside the squashed half-unit-high sprite
    ExpectColor(PixelAt({0, 2.6f, 0}), Color::Black()); // a full-height sprite would still cover this
}

TEST_F(RenderFixture, ColourAndAlphaModulateThePicture) {
    struct Case {
        Color tint;
        Color expected;
    };
    // White over black leaves tint times alpha in each channel, so {1, 0, 1, 0.25} gives {0.25, 0,
    // 0.25}.
    const Case cases[] = {
        {{1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {{0, 1, 0, 1}, kGreen},
        {{1, 0, 1, 0.25f}, {0.25f, 0, 0.25f}},
        {{1, 1, 1, 0}, Color::Black()},
    };
    SpriteRenderer* s = Sprite("render/white.svg", {0, 0, 0});
    for (const Case& c : cases) {
        s->SetColor(c.tint);
        engine.Step();
        ExpectColor(PixelAt({0, 0, 0}), c.expected);
    }
}

TEST_F(RenderFixture, SlicedDrawKeepsCornersAndStretchesTheRest) {
    auto frame = Pic("render/frame.svg");
    ASSERT_TRUE(frame);
    // The pass borrows the local picture by reference, so no frame may be drawn once this body has
    // returned.
    engine.GetRenderer().AddPass(10, [&](Renderer& r) {
        DrawParams p;
        p.dest = {100, 100, 200, 100};
        r.DrawSliced(*frame, p);
    });
    engine.Step();
    struct Case {
        Vec2 at;
        Color expected;
    };
    // The target spans 100 to 300 across and 100 to 200 up. With 10 pixel borders the left corners
    // end at x 110, so 105 is still in a corner while 115 is already on the stretched edge.
    const Case cases[] = {
        {{105, 105}, kRed},   {{295, 195}, kRed},   {{105, 195}, kRed},
        {{295, 105}, kRed},                                               // corners stay 10 px
        {{115, 105}, kGreen}, {{105, 150}, kGreen}, {{200, 195}, kGreen}, // stretched edges
        {{200, 150}, kBlue},                                              // the centre
    };
    for (const Case& c : cases)
        ExpectColor(Pixel(c.at), c.expected);
}

// Narrower than its two borders and at fractional places, a sliced picture's squeezed borders still meet: no
// column between them shows the background.
TEST_F(RenderFixture, SlicedDrawSqueezedBelowItsBordersLeavesNoGap) {
    auto frame = Pic("render/frame.svg");
    ASSERT_TRUE(frame);
    const float lefts[] = {100.4f, 100.5f, 100.7f};
    // The pass reads this by reference, so each new value moves the picture without adding another
    // pass.
    float left = 0;
    engine.GetRenderer().AddPass(10, [&](Renderer& r) {
        DrawParams p;
        p.dest = {left, 100.3f, 13.3f, 30};
        r.DrawSliced(*frame, p);
    });
    for (float l : lefts) {
        left = l;
        engine.Step();
        // For all three places the picture starts before 101 and ends at 113.7 or later, so these
        // columns are fully covered and partly covered outer edges stay out of the check.
        for (int x = 101; x <= 112; ++x) {
            SCOPED_TRACE("left " + std::to_string(l) + ", column " + std::to_string(x));
            const Color c = Pixel({float(x) + 0.5f, 115});
            // The picture's red, green and blue each sum to 1 and the background to 0, so a seam
            // that lets even a little black through falls below the limit.
            EXPECT_GT(c.r + c.g + c.b, 0.9f);
        }
    }
}

TEST_F(RenderFixture, PassesDrawAboveTheWorldInOrderAndClip) {
    Sprite("render/red.svg", {0, 0, 0});
    Renderer& r = engine.GetRenderer();
    // Added first but with the higher number, so the result shows that the number decides the
    // order and not the time of adding. The returned id is what RemovePass needs later.
    int blue = r.AddPass(20, [](Renderer& r) {
        r.PushClip({0, 0, 270, 960});
        r.FillRect({0, 0, 540, 960}, kBlue);
        r.PopClip();
    });
    r.AddPass(10, [](Renderer& r) { r.FillRect({0, 0, 540, 960}, kGreen); });
    engine.Step();
    ExpectColor(Pixel({100, 480}), kBlue);
    ExpectColor(Pixel({300, 480}), kGreen); // the clip keeps the later pass to the left half
    r.RemovePass(blue);
    engine.Step();
    ExpectColor(Pixel({100, 480}), kGreen);
}

TEST_F(RenderFixture, CamerasDrawInDepthOrderThroughTheirCullingMasks) {
    SpriteRenderer* s = Sprite("render/red.svg", {0, 0, 0});
    s->GetGameObject().SetLayer(Layers::Hints);
    GameObject* go = engine.GetScene().CreateObject("Overlay Camera");
    Camera* overlay = go->AddComponent<Camera>();
    overlay->depth = 1;
    // If this camera cleared too, it would wipe out the blue that the main camera drew, which the
    // second check below looks for.
    overlay->clearBackground = false;
    overlay->cullingMask = Layers::Mask(Layers::Hints);
    // The main camera skips the sprite's layer, so red at the centre can only come from the
    // overlay.
    camera->cullingMask = Layers::Mask(Layers::Default);
    camera->backgroundColor = kBlue;
    engine.Step();
    ExpectColor(PixelAt({0, 0, 0}), kRed);
    ExpectColor(PixelAt({2, 3, 0}), kBlue);
    overlay->cullingMask = Layers::Mask(Layers::Default);
    engine.Step();
    ExpectColor(PixelAt({0, 0, 0}), kBlue); // no camera sees the sprite's layer
}

// An 8 MiB text (a content mistake) is cut to what a texture can hold, not copied onto the stack whole by the
// font library, which overflowed it; the cut lands between characters.
TEST_F(RenderFixture, HugeTextIsCutInsteadOfOverflowingTheStack) {
    Renderer& r = engine.GetRenderer();
    TextStyle style;
    style.size = 8;
    std::string huge;
    // The letter takes two bytes in UTF-8, so the loop ends at exactly 8 MiB with no letter split.
    while (huge.size() < (8u << 20))
        huge += "Ж";
    const Vec2 cut = r.MeasureText(huge, style);
    // 4096 bytes are 2048 whole letters. Equal widths show that nothing beyond them was measured
    // in the huge text.
    const Vec2 whole = r.MeasureText(huge.substr(0, 4096), style);
    EXPECT_GT(cut.x, 0);
    EXPECT_EQ(cut.x, whole.x);
}

TEST_F(RenderFixture, CyrillicTextHasItsGlyphsAndDraws) {
    Renderer& r = engine.GetRenderer();
    std::shared_ptr<Font> font = r.DefaultFont();
    ASSERT_TRUE(font);
    TTF_Font* f = font->AtSize(32);
    ASSERT_TRUE(f);
    // A UTF-32 string gives one code point per element, which is what the glyph query takes;
    // looping over UTF-8 would pass single bytes.
    for (char32_t c : std::u32string(U"Съешь жеЁ"))
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, uint32_t(c))) << uint32_t(c);
    TextStyle style;
    style.size = 32;
    Vec2 size = r.MeasureText("Привет", style);
    EXPECT_GT(size.x, 32);
    // One word fits in one and a half times its own width but two do not, so the text must break
    // at the space.
    style.wrapWidth = size.x * 1.5f;
    Vec2 wrapped = r.MeasureText("Привет Привет", style);
    EXPECT_LE(wrapped.x, style.wrapWidth + 1);
    EXPECT_GT(wrapped.y, size.y * 1.5f) << "two lines";

    GameObject* go = engine.GetScene().CreateObject("Label");
    auto* text = go->AddComponent<TextMesh>();
    text->SetText("ЖЖЖЖ");
    text->SetSize(1);
    text->SetColor(kGreen);
    engine.Step();
    Rect b = text->Bounds();
    EXPECT_GT(b.w, 1);
    bool lit = false;
    // Walks along the text's width in steps of about two pixels until it meets bright green. A
    // single probe could fall in a gap between strokes.
    for (float x = b.x; x < b.x + b.w && !lit; x += 0.02f)
        lit = PixelAt({x, 0, 0}).g > 0.9f;
    EXPECT_TRUE(lit);
}

TEST_F(RenderFixture, UnusedTextIsEvicted) {
    Renderer& r = engine.GetRenderer();
    TextStyle style;
    // Measuring alone is enough to put the text in the cache; it is never drawn.
    r.MeasureText("gone soon", style);
    EXPECT_EQ(r.CachedTextCount(), 1u);
    // No frame here uses the text again, so its entry has to age out. The test does not fix after
    // how many frames that happens, only that 200 are enough.
    engine.Run(200);
    EXPECT_EQ(r.CachedTextCount(), 0u);
}

TEST_F(RenderFixture, ParticlesStopEmittingAndReportStoppedOnceAllHaveDied) {
    GameObject* go = engine.GetScene().CreateObject("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->emissionRate = 0;
    // One burst of 12 at time 0 and no steady emission, so the count can only fall after the first
    // frame. Equal ends of the lifetime range make the particles die together.
    ps->bursts = {{0, 12}};
    ps->startLifetime = {0.8f, 0.8f};
    ps->shape = ParticleSystem::Shape::Circle;
    ps->gravity = {0, -9.8f};
    EXPECT_TRUE(ps->IsPlaying());
    engine.Step();
    EXPECT_EQ(ps->ParticleCount(), 12);
    // At 60 frames a second this makes 37 frames, about 0.62 s: beyond the duration of 0.5 s but
    // short of the 0.8 s lifetime. The system no longer plays, yet it is not stopped while
    // particles remain. The 30 frames that follow bring it to about 1.1 s, when all are gone.
    engine.Run(36); // past the duration, the particles still live
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsStopped());
    EXPECT_GT(ps->ParticleCount(), 0);
    engine.Run(30);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());

    ps->looping = true;
    ps->emissionRate = 60;
    ps->bursts.clear();
    ps->Play();
    // Two seconds is well past one lifetime, so births and deaths balance before the particles are
    // counted.
    engine.Run(120);
    EXPECT_TRUE(ps->IsPlaying()) << "a looping system keeps playing";
    EXPECT_NEAR(ps->ParticleCount(), 48, 2); // 60 a second living 0.8 s
    ps->Stop();
    // Stop ends the emission only; a second is longer than the 0.8 s that the youngest particles
    // still have.
    engine.Run(60);
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(RenderFixture, VectorPicturesRasteriseForASteadySizeButNotForEveryFrameOfAScaleChange) {
    SpriteRenderer* s = Sprite("render/red.svg", {0, 0, 0});
    std::shared_ptr<Picture> pic = s->GetPicture();
    engine.Step();
    // The baseline after one frame at a fixed size, against which the rasters made during the
    // scaling are counted.
    size_t settled = pic->RasterCount();
    for (int i = 0; i < 30; ++i) {
        // The scale climbs from 1 to 2.45, a different size each frame, so a raster for each would
        // add about thirty.
        s->GetTransform().SetLocalScale({1 + i * 0.05f, 1 + i * 0.05f, 1});
        engine.Step();
    }
    EXPECT_LE(pic->RasterCount(), settled + 1) << "a size that changes every frame reuses the nearest raster";
    s->GetTransform().SetLocalScale({2, 2, 1});
    // The size has to hold over more than one frame to count as steady, hence two frames before
    // waiting for the worker.
    engine.Run(2);
    eng::Picture::FinishRasters(); // made on a worker; the nearest raster stands in meanwhile
    float scale = 0;
    // A unit is 100 picture pixels but 96 on screen, so doubling the sprite asks for a scale of
    // 1.92. The call reports the scale of the raster it actually returned, which would differ if a
    // neighbour stood in.
    ASSERT_TRUE(pic->TextureFor(engine.GetRenderer().Sdl(), 2 * camera->PixelsPerUnit() / 100,
                                engine.GetRenderer().FrameCount(), scale));
    EXPECT_NEAR(scale, 2 * camera->PixelsPerUnit() / 100, 1e-3f) << "a steady size gets its own raster";
    // At double size the sprite reaches 1 unit from its centre, so 0.9 is inside; at its natural
    // size it would end at 0.5.
    ExpectColor(PixelAt({0.9f, 0.9f, 0}), kRed);
}

TEST(PictureSize, ReadFromTheSvgRootTagMatchesTheDrawnSize) {
    namespace fs = std::filesystem;
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(VR_SOURCE_ASSETS "/pictures")) {
        if (entry.path().extension() != ".svg") continue;
        std::string error;
        // The density is shared by the whole process, so it is set before each load and put back
        // to 1 after the loop for the tests that follow.
        eng::Picture::SetPreferredDensity(1);
        auto natural = eng::Picture::Load(entry.path().string(), error);
        ASSERT_TRUE(natural) << error;
        eng::Picture::SetPreferredDensity(1.5f);
        auto declared = eng::Picture::Load(entry.path().string(), error);
        ASSERT_TRUE(declared) << error;
        EXPECT_EQ(natural->PixelSize(), declared->PixelSize()) << entry.path().filename();
        ++checked;
    }
    eng::Picture::SetPreferredDensity(1);
    // Without this, a folder with no SVG files would pass without checking anything.
    EXPECT_GT(checked, 0);
}
