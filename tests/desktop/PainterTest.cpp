/*
 * Draws short lists of quads and reads the resulting pixels back to judge scaling, turning,
 * blending, clipping, caching and partial repainting. Tests built on the Painting fixture share
 * one software Painter and one texture decoded from quarters(). They pass quads to present() in
 * drawing order, later ones on top, and look at the canvas through pixel(). The Painter carries
 * its canvas and its caches from one present() to the next, so several tests present repeatedly
 * and check what was kept, redone or dropped. Cutouts, GpuPainter and the letterbox projection are
 * exercised directly, without the fixture.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <random>
#include <set>

#include "desktop/GpuPainter.h"
#include "desktop/Painter.h"
#include "desktop/Raster.h"
#include "engine/Errors.h"
#include "support/Folders.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int Side = 100;
constexpr Size Screen(Side, Side);
constexpr Rect Everywhere({}, Screen);
constexpr Uint32 Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, Snow = 0xffffff, Night = 0;

/// Four squares of 20 pixels: red and green above, blue and white below, then a transparent strip.
Pixels quarters() {
    // Rows go from the top down, four bytes a pixel in the order red, green, blue, alpha.
    Pixels pixels{40, 60, {}};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Pixel (25, 10) gives 0 * 2 + 1, which is Green, and (5, 30) gives 1 * 2 + 0, which
            // is Blue. The condition comes first because from row 40 on the index would run past
            // the four colours.
            const Uint32 colour = y < 40 ? std::array{Red, Green, Blue, Snow}[y / 20 * 2 + x / 20] : Night;
            for (const int shift : {16, 8, 0}) pixels.rgba.push_back(colour >> shift & 0xff);
            pixels.rgba.push_back(y < 40 ? 255 : 0);
        }
    }
    return pixels;
}

// Each test gets a new canvas of Side by Side pixels, where one unit of the screen is one pixel as
// long as present() is given Screen.
class Painting : public testing::Test {
protected:
    // Takes the four coloured squares without the transparent strip and centres them on the
    // screen. A negative width or height in size mirrors the picture.
    Quad picture(Size size, double rotation = 0) const {
        return {texture.get(), {0, 0, 40, 40}, {50, 50}, size, rotation, White, Everywhere};
    }

    /// Counted from the upper left corner.
    Uint32 pixel(int x, int y) const {
        // The mask drops the top byte, so results compare directly with constants such as Red.
        // Indexing by Side relies on canvas rows without padding.
        return static_cast<const Uint32*>(painter.canvas().pixels)[y * Side + x] & 0xffffff;
    }

    // Must stay above the texture: members are initialised in the order of declaration, and the
    // texture is created by this painter and destroyed before it.
    Painter painter{Side, Side};
    std::unique_ptr<Texture> texture = painter.createTexture(quarters);
};

TEST_F(Painting, PicturesAreScaledMirroredAndTurnedClockwise) {
    // The four colours are those expected at upper left, upper right, lower left and lower right.
    // A quarter turn clockwise brings the lower left square, Blue, to the upper left. The last
    // picture is so small that it reaches none of the four points, which stay Night.
    const std::vector<std::pair<Quad, std::array<Uint32, 4>>> cases{
        {picture({40, 40}), {Red, Green, Blue, Snow}},     {picture({90, 30}), {Red, Green, Blue, Snow}},
        {picture({-40, 40}), {Green, Red, Snow, Blue}},    {picture({40, -40}), {Blue, Snow, Red, Green}},
        {picture({40, 40}, 90), {Blue, Red, Snow, Green}}, {picture({1, 0.2}), {Night, Night, Night, Night}},
    };
    for (const auto& [quad, corners] : cases) {
        // Builds a span of one quad in place, without copying it into an array.
        painter.present(Screen, {&quad, 1});
        EXPECT_EQ((std::array{pixel(40, 40), pixel(60, 40), pixel(40, 60), pixel(60, 60)}), corners);
    }
}

TEST_F(Painting, ColourBlendsWithinItsClipAndYRunsUp) {
    // The clip covers y from 0 to 40, and y runs up while canvas rows run down, so it shades rows
    // 60 to 99. Row 59 is therefore the last untouched one, and below it white under black of
    // alpha 128 keeps 127 of 255, or 0x7f.
    const Quad shade{nullptr, {}, {50, 50}, Screen, 0, black(128), {0, 0, 100, 40}};
    painter.present(Screen, std::array{picture(Screen), shade});
    EXPECT_EQ(pixel(90, 59), Snow);
    EXPECT_EQ(pixel(90, 60), 0x7f7f7f);
}

TEST_F(Painting, NearlyUnscaledArtStaysSharpAndScaledTilesLeaveNoSeam) {
    // The picture is about 39.94 pixels wide, so plain resampling would mix red and green where
    // they meet between columns 49 and 50.
    painter.present(Screen, std::array{picture({40 * 719 / 720.0, 40 * 719 / 720.0})});
    EXPECT_EQ(pixel(49, 40), Red);
    EXPECT_EQ(pixel(50, 40), Green);

    // The pitches shrink the 20 pixel square strongly, shrink it by a hair and enlarge it.
    // Neighbours touch exactly, at fractional positions, since each tile is as wide as the step
    // between centres.
    for (const double pitch : {7.3, 20 * 719 / 720.0, 22.47}) {
        std::vector<Quad> tiles;
        for (double x = 0.4; x < Side + pitch; x += pitch) {
            // Takes just the red square, which borders on green and blue ones in the texture. A
            // sample from beyond this part would tint the row, and a gap between tiles would
            // darken it.
            tiles.push_back({texture.get(), {0, 0, 20, 20}, {x, 50}, {pitch, pitch}, 0, White, Everywhere});
        }
        painter.present(Screen, tiles);
        for (int x = 0; x < Side; ++x) ASSERT_EQ(pixel(x, 50), Red) << pitch << " at " << x;
    }
}

TEST_F(Painting, AScaledEdgeHasNoDarkFringe) {
    const Quad paper{nullptr, {}, {50, 50}, Screen, 0, White, Everywhere};
    // Rows 35 to 44 of the texture are half opaque white and half transparent black. If their
    // colours were blended without regard to alpha, the black would show as a grey line on the
    // white paper. The limit of 250 leaves room for rounding.
    const Quad whiteEdge{texture.get(), {20, 35, 20, 10}, {50, 50}, Screen, 0, White, Everywhere};
    painter.present(Screen, std::array{paper, whiteEdge});
    for (int y = 0; y < Side; ++y) EXPECT_GE(pixel(50, y) & 0xff, 250) << y;
}

TEST_F(Painting, RepaintingWhatChangedLooksLikePaintingAfresh) {
    // The fixed seed repeats the same 300 frames in every run, so a failing frame number can be
    // reproduced.
    std::mt19937 random(1);
    // Gives 0 to limit - 1. The limit must not be 0, which is why the erasure below first makes
    // sure that the list has an entry.
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<Quad> quads;
    for (int frame = 0; frame < 300; ++frame) {
        // Braces evaluate their entries from left to right, so the random numbers are drawn in a
        // fixed order. Widths run from -20 to 59 and heights from 0 to 59, so mirrored and empty
        // quads turn up too.
        const Quad quad{upTo(4) ? texture.get() : nullptr,
                        {0, 0, 40, 60},
                        {upTo(1000) / 10.0, upTo(1000) / 10.0},
                        {upTo(80) - 20, upTo(60)},
                        upTo(2) ? 0.0 : upTo(360),
                        {255, 200, 255, Uint8(upTo(2) ? 255 : 99)},
                        upTo(2) ? Everywhere : Rect(10, 20, 50, 60)};
        // With this the list never grows beyond nine quads. Erasing and inserting at random places
        // also changes what lies over what, not just which quads there are.
        if (quads.size() > 8 || (!quads.empty() && upTo(2))) quads.erase(quads.begin() + upTo(quads.size()));
        if (upTo(4)) quads.insert(quads.begin() + upTo(quads.size() + 1), quad);

        // Has no earlier frame to build on and so shows what a complete painting looks like, while
        // the fixture's painter may reuse what it painted in earlier frames.
        Painter fresh(Side, Side);
        fresh.present(Screen, quads);
        painter.present(Screen, quads);
        const auto* expected = static_cast<const Uint32*>(fresh.canvas().pixels);
        for (int index = 0; index < Side * Side; ++index) {
            ASSERT_EQ(pixel(index % Side, index / Side), expected[index] & 0xffffff) << "frame " << frame;
        }
    }
}

TEST(Repainting, ChangesFarApartAreRepaintedApartAndCloseOnesTogether) {
    constexpr Size Picture(PictureWidth, PictureHeight);
    constexpr Rect Whole({}, Picture);
    constexpr Colour Grey{90, 90, 90}, Scarlet{255, 0, 0};
    constexpr Point Middle(PictureWidth / 2, PictureHeight / 2);
    // One arrangement of small squares, with the number of areas expected to be repainted once
    // they change colour, and whether one of those areas takes in the middle of the picture.
    struct Case {
        const char* what;
        std::vector<Point> squares;
        std::size_t areas;
        bool isMiddleRepainted;
    };
    std::vector<Point> scattered;
    // Makes twelve squares in three columns and four rows, spread so widely that a single area
    // around them all also covers the middle.
    for (const double x : {60, 360, 660}) {
        for (const double y : {100, 450, 800, 1150}) scattered.emplace_back(x, y);
    }
    const std::vector<Case> cases{
        {"far apart", {{40, 40}, {680, 1240}}, 2, false},
        {"close together", {{40, 40}, {80, 40}}, 1, false},
        {"too many to go over one by one", scattered, 1, true},
    };
    for (const auto& [what, squares, areas, isMiddleRepainted] : cases) {
        // A new painter for each case, so that no canvas or list of quads is left from the case
        // before.
        Painter painter;
        // Returns a reference so that the test can also write into the canvas. The row is flipped
        // because points count y from the bottom, and the pitch, given in bytes, is turned into
        // pixels.
        const auto pixel = [&](Point point) -> Uint32& {
            const SDL_Surface& canvas = painter.canvas();
            const int x = static_cast<int>(point.x);
            const int y = PictureHeight - 1 - static_cast<int>(point.y);
            return static_cast<Uint32*>(canvas.pixels)[y * canvas.pitch / sizeof(Uint32) + x];
        };
        std::vector<Quad> quads{{nullptr, {}, Middle, Picture, 0, Grey, Whole}};
        for (const Point& centre : squares) quads.push_back({nullptr, {}, centre, {20, 20}, 0, White, Whole});
        painter.present(Picture, quads);

        pixel(Middle) = Blue;  // Only a repaint covers it.
        // Skips the grey ground at index 0, so the squares alone differ from the frame before.
        for (Quad& square : std::span(quads).subspan(1)) square.colour = Scarlet;
        painter.present(Picture, quads);
        EXPECT_EQ(painter.changedAreas().size(), areas) << what;
        for (const Point& centre : squares) EXPECT_EQ(pixel(centre) & Snow, Red) << what;
        // The blue mark is in the canvas but in no quad, so the painter cannot know of it. It
        // survives exactly when the middle was left out of the repainted areas.
        EXPECT_EQ((pixel(Middle) & Snow) != Blue, isMiddleRepainted) << what;
    }
}

TEST_F(Painting, OnlyRecentSheetsStayDecodedAndTheOthersComeBackWhenNeeded) {
    constexpr int SheetSide = 1000;
    int decodings = 0;
    // Each sheet takes 4 million bytes once decoded, so the twenty together need 80 million.
    std::vector<std::unique_ptr<Texture>> sheets(20);
    for (auto& sheet : sheets) {
        // The painter gets a function instead of pixels and may call it again after dropping them.
        // Counting the calls shows when that happens.
        sheet = painter.createTexture([&] {
            ++decodings;
            return Pixels{SheetSide, SheetSide, std::vector<Uint8>(4 * SheetSide * SheetSide, 255)};
        });
    }
    // Counts the decodings that showing one small part takes. Callers pass a column not yet used
    // for that sheet, so the part is new and cannot be answered with a picture made for an earlier
    // call.
    const auto decodingsToShow = [&](const Texture& sheet, int column) {
        decodings = 0;
        painter.present(Screen, std::array{Quad{&sheet, {column, 0, 9, 9}, {50, 50}, Screen, 0, White, Everywhere}});
        EXPECT_EQ(pixel(50, 50), Snow);
        return decodings;
    };

    decodingsToShow(*sheets[0], 0);
    // Sheet 0 is shown after every other sheet, so it stays among the recent ones and needs no
    // second decoding.
    for (int index = 1; index < std::ssize(sheets); ++index) {
        EXPECT_EQ(decodingsToShow(*sheets[index], 0), 1);
        EXPECT_EQ(decodingsToShow(*sheets[0], index), 0);
    }
    // Sheet 1 has not been shown since the first round, and eighteen others have come after it, so
    // its pixels must be decoded again.
    EXPECT_EQ(decodingsToShow(*sheets[1], 1), 1);
}

/// Of any channel, with the pictures' centres laid on each other.
int largestDifference(const SDL_Surface& one, const SDL_Surface& other) {
    // Counts everything outside a surface as transparent black, so surfaces of different sizes can
    // be compared.
    const auto pixel = [](const SDL_Surface& surface, int x, int y) -> Uint32 {
        const bool within = x >= 0 && y >= 0 && x < surface.w && y < surface.h;
        return within ? static_cast<const Uint32*>(surface.pixels)[y * surface.w + x] : 0;
    };
    // For widths 40 and 60 the shift is 10, and x runs from -10 to 49 so that it covers columns 0
    // to 59 of the wider one. Either surface may be the larger.
    const SDL_Point shift{(other.w - one.w) / 2, (other.h - one.h) / 2};
    int largest = 0;
    for (int y = std::min(0, -shift.y); y < std::max(one.h, other.h - shift.y); ++y) {
        for (int x = std::min(0, -shift.x); x < std::max(one.w, other.w - shift.x); ++x) {
            const Uint32 first = pixel(one, x, y);
            const Uint32 second = pixel(other, x + shift.x, y + shift.y);
            for (const int channel : {0, 8, 16, 24}) {
                largest = std::max(largest, std::abs(int(first >> channel & 0xff) - int(second >> channel & 0xff)));
            }
        }
    }
    return largest;
}

TEST(Cutouts, AWobbleComesBackToAFewCutoutsCloseToItsExactAnglesAndStillArtIsTurnedExactly) {
    constexpr int Width = 40, Height = 60, Frames = 600;
    constexpr SDL_Rect Part{0, 0, Width, Height};
    const Sheet sheet(quarters);
    const Pixels pixels = quarters();
    Cutouts cutouts;
    std::mt19937 random(1);
    // Compares by ownership and not by address, so a surface made where a freed one used to be
    // still counts as another. Weak pointers keep no surface alive, which would otherwise hide
    // what trim() lets go.
    std::set<std::weak_ptr<const SDL_Surface>, std::owner_less<>> made;
    double time = 0;
    int largest = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        // Frames as a real clock gives them: no two alike, so no angle comes again exactly.
        time += (0.8 + 0.4 * random() / random.max()) / 60;
        // Swings 30 degrees either way, once every 0.4 seconds.
        const double degrees = 30 * std::sin(time / 0.4 * 2 * std::numbers::pi);
        const double angle = cutAngle(Width, Height, degrees);
        const Cutout wobbling = cutouts.get(sheet, Part, Width, Height, angle, White);
        if (angle != 0) made.insert(wobbling);
        // Turned by the true angle, not by the one from cutAngle(), so the difference includes
        // whatever was lost by settling on a nearby angle.
        const auto exact = raster::turned(*raster::cutOut(pixels, Part, Width, Height, White), degrees);
        largest = std::max(largest, largestDifference(*wobbling, *exact));
        // A picture shown only once, as a growing one is, keeps the spares overflowing.
        cutouts.get(sheet, {frame % Width, frame / Width, 1, 1}, 50, 100, 0, White);
        // Called after every frame, so the cutouts of the wobble have to outlast it to be found
        // again on the next swing. If they were dropped and remade, the set above would exceed 60.
        cutouts.trim();
    }
    EXPECT_LE(made.size(), 60) << "turned by whole degrees up to 30 either way";
    EXPECT_LE(largest, 255 / 3) << "a third of the way across a sharp edge, at most";

    for (const auto& [width, height] : {std::pair{1, 1}, {Width, Height}, {720, 1280}}) {
        // Whole angles come back unchanged at every size tried, from a single pixel to 720 by
        // 1280.
        for (const double still : {0.0, 7.0, 90.0, -15.0, 173.0}) EXPECT_EQ(cutAngle(width, height, still), still);
    }
}

TEST_F(Painting, ASavedFrameReadsBackAndADamagedFileIsNamed) {
    const support::TemporaryFolder folder;
    const auto file = folder.path() / "frame.png";
    painter.present(Screen, std::array{picture(Screen)});
    painter.savePng(file);
    const Pixels saved = painter.decodePicture(file);
    EXPECT_EQ(saved.width, Side);
    EXPECT_THAT(std::vector(saved.rgba.begin(), saved.rgba.begin() + 4), testing::ElementsAre(255, 0, 0, 255));

    // The signature and header of a PNG take 33 bytes, so these stay whole and the cut falls in
    // what follows. Decoding has to notice the missing rest.
    std::filesystem::resize_file(file, 60);
    EXPECT_THAT([&] { painter.decodePicture(file); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("frame.png")));
}

TEST(GpuPainter, PlacesPicturesAndColoursWithinTheLetterbox) {
    // Declared before the painter, whose renderer draws into this surface, so that it is destroyed
    // last.
    const auto window = own(SDL_CreateRGBSurfaceWithFormat(0, 190, 160, 0, SDL_PIXELFORMAT_RGB888));
    const auto pixel = [&](int x, int y) {
        return static_cast<const Uint32*>(window->pixels)[y * window->w + x] & Snow;
    };
    GpuPainter painter(own(SDL_CreateSoftwareRenderer(window.get())));
    const auto texture = painter.createTexture(quarters);
    // A 90 by 160 picture in a 190 by 160 window keeps its scale and gets bars of 50 pixels left
    // and right. The centre (45, 120) thus lands on window pixel (95, 40).
    const Rect screen(0, 0, 90, 160);
    const Quad turned{texture.get(), {0, 0, 40, 40}, {45, 120}, {40, 40}, 90, White, screen};
    // Reaches far beyond the screen on both sides. Its clip keeps the lowest 20 units, which are
    // window rows 140 to 159, and the bar at column 49 must stay dark although the clip starts at
    // -99.
    const Quad ground{nullptr, {}, {45, 0}, {500, 100}, 0, {0, 255, 0}, {-99, 0, 500, 20}};
    painter.present(screen.size(), std::array{turned, ground});

    EXPECT_EQ((std::array{pixel(85, 30), pixel(105, 30), pixel(85, 50), pixel(105, 50)}),
              (std::array{Blue, Red, Snow, Green}));
    EXPECT_EQ(pixel(50, 140), Green);
    EXPECT_EQ(pixel(50, 139), Night) << "clipped";
    EXPECT_EQ(pixel(49, 140), Night) << "the left bar";
}

TEST(Letterbox, CentresThePictureAndMapsTheMouseOntoIt) {
    // The scale is 640 / 1280, so the picture is 360 wide and starts at column 320. Mouse rows
    // count down and virtual ones up, which takes window row 640 to y = 0.
    const Projection wide({720, 1280}, letterbox(1000, 640));
    EXPECT_EQ(wide.toVirtual(320, 640), Point(0, 0));
    EXPECT_EQ(wide.toVirtual(680, 0), Point(720, 1280));
    // Here the bars are above and below: the picture is 640 high and starts at row 180.
    const Projection tall({720, 1280}, letterbox(360, 1000));
    EXPECT_EQ(tall.toVirtual(180, 180), Point(360, 1280));
}

}  // namespace
}  // namespace desktop
