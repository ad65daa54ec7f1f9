/*
 * Draws small scenes with a real renderer and checks what comes out: a saved PNG, pixels read back
 * from the target, or the size and state the renderer reports. The scene tests register looks in
 * an atlas, open the renderer, attach the atlas, begin a frame, draw and only then save or read
 * pixels, and that order matters. Lights are drawn after the sprites because they act on what is
 * already in the target. The remaining tests cover window sizing, fullscreen, the quality range
 * and when a light map has anything to do.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

// The folder is created on demand, and an existing one is no error, so each caller may ask for a
// path without any setup.
std::string OutPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(HB_BINARY_DIR) / "render_shots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector rather than an error, so callers must check for that before comparing.
std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expects a surface with 4 bytes per pixel and a point inside it, as neither is checked.
Uint8 RedAt(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    // The pitch counts bytes per row, padding included, so dividing it by 4 gives the row step in
    // pixels. Going through the surface's format makes the result independent of the channel
    // order.
    SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x], s->format,
               &r, &g, &b);
    return r;
}

// Covers both ways to describe a look: a character grid with a palette, and a list of shapes. The
// slime's 8 by 6 grid at 8 pixels per unit is 1 by 0.75 world units, and the 12 pixel orb at 12
// per unit is 1 by 1.
void RegisterLooks(TextureAtlas& atlas) {
    LookDef slime;
    slime.name = "slime";
    slime.grid = {"..gggg..", ".gGGGGg.", "gGwGGwGg", "gGkGGkGg", "gGGGGGGg", ".gggggg."};
    slime.palette = {{'g', Color::Hex(0x2d7a3a)},
                     {'G', Color::Hex(0x58c96b)},
                     {'w', Color::White()},
                     {'k', Color::Hex(0x101010)}};
    slime.pixelsPerUnit = 8;
    atlas.Register(slime);
    LookDef orb;
    orb.name = "orb";
    orb.width = orb.height = 12;
    orb.shapes = {
        Figure::Circle({6, 6}, 5, Color::Hex(0xe0a030)).WithOutline(Color::Hex(0x402000)).WithShading(0.5f)};
    orb.pixelsPerUnit = 12;
    atlas.Register(orb);
}

// A few sprites, a label and a light in the dark, written to `path`.
void RenderScene(const std::string& path, int width, int height) {
    // Declared before the renderer, so it is destroyed after it and the attached pointer stays
    // valid for the renderer's whole life.
    TextureAtlas atlas;
    RegisterLooks(atlas);
    Renderer renderer;
    RendererConfig config;
    config.offscreen = true;
    config.width = width;
    config.height = height;
    // ASSERT_TRUE returns from the enclosing function, which is why this helper has to return
    // void.
    ASSERT_TRUE(renderer.Open(config));
    renderer.AttachAtlas(&atlas);
    Camera2D camera;
    camera.orthographicSize = 4;
    camera.viewportWidth = renderer.Width();
    camera.viewportHeight = renderer.Height();
    renderer.BeginFrame(Color::Hex(0x3b5d38));
    SpriteBatch batch;
    for (int i = 0; i < 7; ++i) {
        // Spreads x over -3 to 3, cycles y through -1, 0 and 1 and flips the even ones. For i = 4
        // that is x 1, y 0, flipped, order 4.
        batch.Add(atlas.Find("slime"), AffineTRS({-3.0f + i, (i % 3) - 1.0f}, 0, {1, 1}), Color::White(),
                  i % 2 == 0, i);
    }
    // The negative x scale mirrors the orb through its transform, a different route from the flip
    // flag used for the slimes.
    batch.Add(atlas.Find("orb"), AffineTRS({0.5f, 2}, 0.3f, {-1.5f, 1.5f}));
    batch.Draw(renderer.Sdl(), atlas, camera);
    TextStyle style;
    style.size = 14;
    style.align = TextAlign::Center;
    style.outline = 1;
    renderer.Text().DrawWorld(renderer.Sdl(), camera, "Wave 3", {0, 3.2f}, 0.5f, style);
    renderer.Lights().SetGlobal(Color(0.25f, 0.25f, 0.4f));
    renderer.Lights().AddLight({{0, 0}, 3.5f, Color(1, 0.9f, 0.7f), 1.0f});
    // Comes after the sprites and the label so that the darkness covers both.
    renderer.Lights().Draw(renderer.Sdl(), camera, renderer.Quality());
    ASSERT_TRUE(renderer.SavePng(path));
    renderer.AttachAtlas(nullptr);
}

TEST(Screenshot, SceneIsAPngOfTheRequestedSizeAndRepeatsExactly) {
    const std::string first = OutPath("scene_a.png"), second = OutPath("scene_b.png");
    RenderScene(first, 320, 200);
    // The second render builds its own atlas and renderer, so nothing carries over from the first
    // except what the process itself keeps.
    RenderScene(second, 320, 200);
    SDL_Surface* image = IMG_Load(first.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 320);
    EXPECT_EQ(image->h, 200);
    // The loader picks a pixel format to suit the file, so the image is converted to 32 bits
    // before being read as Uint32. The conversion makes a new surface, hence the two separate
    // frees.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(image);
    ASSERT_NE(argb, nullptr);
    const Uint32* px = static_cast<const Uint32*>(argb->pixels);
    // Counts the pixels that differ from the first one, not the number of different colours. At
    // 320 by 200 more than 6400 must differ, which a blank image cannot reach.
    int distinct = 0;
    for (int i = 1; i < argb->w * argb->h; ++i)
        distinct += px[i] != px[0];
    EXPECT_GT(distinct, argb->w * argb->h / 10);
    SDL_FreeSurface(argb);
    const std::vector<char> a = FileBytes(first), b = FileBytes(second);
    // Two unreadable files would both be empty and compare equal, so this has to come before the
    // comparison.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "two renders of one scene differ";
}

TEST(Screenshot, ResolutionChangeKeepsDrawing) {
    TextureAtlas atlas;
    RegisterLooks(atlas);
    Renderer renderer;
    RendererConfig config;
    config.offscreen = true;
    config.width = 64;
    config.height = 64;
    ASSERT_TRUE(renderer.Open(config));
    renderer.AttachAtlas(&atlas);
    // The atlas is already attached at 64 by 64 here, so the draw below depends on its textures
    // surviving the change of target.
    ASSERT_TRUE(renderer.SetResolution(96, 48));
    EXPECT_EQ(renderer.Width(), 96);
    EXPECT_EQ(renderer.Height(), 48);
    Camera2D camera;
    camera.orthographicSize = 1;
    camera.viewportWidth = 96;
    camera.viewportHeight = 48;
    renderer.BeginFrame(Color::Black());
    SpriteBatch batch;
    batch.Add(atlas.Find("orb"), AffineTRS({0, 0}, 0, {1, 1}));
    EXPECT_EQ(batch.Draw(renderer.Sdl(), atlas, camera), 1)
        << "atlas textures were remade for the new target";
    SDL_Surface* frame = renderer.ReadPixels();
    ASSERT_NE(frame, nullptr);
    // (48, 24) is the middle of the 96 by 48 target, where the orb at the world origin lands. Its
    // fill has red 0xe0, or 224, and the limit of 150 leaves room for the shading.
    EXPECT_GT(RedAt(frame, 48, 24), 150);
    SDL_FreeSurface(frame);
    renderer.AttachAtlas(nullptr);
}

// Offscreen is left unset, so this goes through a window and its whole life: open, resize,
// fullscreen on and off, one presented frame, close.
TEST(Renderer, WindowModeFallsBackAndFollowsSettings) {
    Renderer renderer;
    RendererConfig config;
    config.width = 320;
    config.height = 240;
    config.quality = 7;
    ASSERT_TRUE(renderer.Open(config)) << "the dummy video driver still gives a window";
    EXPECT_FALSE(renderer.IsOffscreen());
    EXPECT_EQ(renderer.Quality(), 2) << "quality is clamped to 0..2";
    EXPECT_EQ(renderer.Width(), 320);
    EXPECT_TRUE(renderer.SetResolution(400, 300));
    EXPECT_TRUE(renderer.SetFullscreen(true));
    EXPECT_TRUE(renderer.IsFullscreen());
    EXPECT_TRUE(renderer.SetFullscreen(false));
    renderer.SetQuality(0);
    EXPECT_EQ(renderer.Quality(), 0);
    renderer.BeginFrame(Color::Black());
    renderer.Present();
    renderer.Close();
    EXPECT_FALSE(renderer.IsOpen());
}

// The dummy driver's desktop is 1024 x 768: a window asked larger, at start or from the settings,
// shrinks into it with its shape kept, while a hidden one keeps the size asked.
TEST(Renderer, WindowFitsTheDesktop) {
    // Video is started only to ask for the desktop's size. SDL counts the users of a subsystem, so
    // each start needs its matching quit, and the renderer starts its own later.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect desk{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desk), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    for (bool hidden : {false, true}) {
        Renderer renderer;
        RendererConfig config;
        config.width = desk.w + 256;
        config.height = (desk.w + 256) * 9 / 16;
        config.hidden = hidden;
        ASSERT_TRUE(renderer.Open(config));
        // With a 1024 wide desktop the request is 1280 by 720. The visible window must shrink to
        // 1024 by 576, while the hidden one stays at 1280 by 720. The tolerance of 1 on the height
        // absorbs rounding.
        const int asked = hidden ? config.width : desk.w;
        EXPECT_EQ(renderer.Width(), asked) << "hidden " << hidden;
        EXPECT_NEAR(renderer.Height(), asked * 9 / 16, 1) << "hidden " << hidden;
        if (!hidden) {
            ASSERT_TRUE(renderer.SetResolution(1920, 1080));
            renderer.BeginFrame(Color::Black());
            renderer.Present();
            EXPECT_LE(renderer.Width(), desk.w);
            EXPECT_LE(renderer.Height(), desk.h);
        }
    }
}

// The parameter is the renderer's quality level, so the same lighting limits must hold at each
// level.
class LightMapTest : public ::testing::TestWithParam<int> {};

TEST_P(LightMapTest, DarknessWithALightAroundTheHero) {
    Renderer renderer;
    RendererConfig config;
    config.offscreen = true;
    config.width = 160;
    config.height = 120;
    config.quality = GetParam();
    ASSERT_TRUE(renderer.Open(config));
    Camera2D camera;
    camera.orthographicSize = 6;
    camera.viewportWidth = 160;
    camera.viewportHeight = 120;
    // On a white background the pixels show the light itself: a global red of 0.08 comes to about
    // 20 of 255, under the limit of 40 used for the corner.
    renderer.BeginFrame(Color::White());
    LightMap& lights = renderer.Lights();
    lights.SetGlobal(Color(0.08f, 0.08f, 0.12f));
    lights.AddLight({{0, 0}, 3.0f, Color::White(), 1.0f});
    // Far outside the view, so it must neither brighten the frame nor make Draw fail.
    lights.AddLight({{40, 40}, 3.0f, Color::White(), 1.0f});
    ASSERT_TRUE(lights.Draw(renderer.Sdl(), camera, renderer.Quality()));
    SDL_Surface* frame = renderer.ReadPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(RedAt(frame, 80, 60), 200) << "the hero's surroundings stay lit";
    EXPECT_GT(RedAt(frame, 80, 60), RedAt(frame, 80 + 20, 60)) << "light falls off";
    EXPECT_LT(RedAt(frame, 5, 5), 40) << "the rest of the world is dark";
    SDL_FreeSurface(frame);
}

INSTANTIATE_TEST_SUITE_P(Quality, LightMapTest, ::testing::Values(0, 1, 2));

TEST(LightMap, WhiteGlobalLightLeavesTheWorldAsDrawn) {
    LightMap lights;
    EXPECT_FALSE(lights.HasEffect());
    lights.AddLight({{0, 0}, 2, Color(1, 0, 0, 1), 1});
    EXPECT_FALSE(lights.HasEffect()) << "lights only add to white";
    // The colour is still white here, so the second argument of 0.5 alone must count as darkening.
    lights.SetGlobal(Color::White(), 0.5f);
    EXPECT_TRUE(lights.HasEffect());
    // One channel below 1 is enough.
    lights.SetGlobal(Color(0.5f, 1, 1), 1);
    EXPECT_TRUE(lights.HasEffect());
}

} // namespace
} // namespace engine
