/*
 * Bakes small drawings and texts in a temporary folder, then reads the results back, mostly
 * through the engine's own loaders, so that what the baker writes is checked by what the game
 * reads. A test writes its sources with draw or write, bakes them, and looks at single pixels,
 * lists or fonts, or at the message of a refused bake. Sources and output stay in place for the
 * length of one test, so a second bake sees what the first one left, and several tests depend on
 * that.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "baker/Recipes.h"
#include "engine/Dictionary.h"
#include "engine/TextureArchive.h"
#include "support/Folders.h"

namespace baker {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The default for bake and also what pixel reads with, so an atlas baked with another key can't be
// looked at through pixel.
constexpr auto Key = "000102030405060708090a0b0c0d0e0f";
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// The two lists of the loop advance together: n=1 goes with red and gives a 10x8 tile1.png, n=2
// goes with blue and gives a 20x8 tile2.png. In half.png the red tile starts at column 4, so
// columns 0 to 3 stay empty and 4 to 7 are half transparent.
constexpr auto Tiles = R"svg(
    <part name="tile" paint="red"><rect width="{W}" height="{H}" fill="{paint}"/></part>
    <each n="1..2" paint="red, blue">
      <picture name="tile{n}.png" in="lant" is="a tile" size="{n * 10}x8"><tile paint="{paint}"/></picture>
    </each>
    <picture name="half.png" in="lant" is="half a tile" size="8x8"><tile x="4" opacity=".5"/></picture>)svg";

class Baking : public testing::Test {
protected:
    void draw(const std::string& entries) { write("art/town/pictures.xml", "<pictures>" + entries + "</pictures>"); }
    void write(const std::string& name, const std::string& content) { writeFile(sources / name, content); }
    // Returns how much was baked, which is 0 when nothing has changed since the last bake into the
    // same folder.
    int bake(const fs::path& into, int density = 1, const char* key = Key) {
        return bakeAssets({sources, into, key, density, ""});
    }

    /// The pixel of a frame of the loading atlas, found as the game finds it.
    Pixel pixel(const std::string& frame, int x, int y, int density = 1) {
        // The list is read from the output at density 1 even for the dense texture, so its
        // positions have to be multiplied by the density below.
        const auto frames = engine::Dictionary::load(output / "data/res/lant.plist");
        int left = 0, top = 0;
        std::istringstream(frames.entries().at("frames/" + frame)) >> left >> top;
        const fs::path file = (density == 1 ? output : dense) / "data/res/lant.pvr.ccz";
        const auto texture = engine::readArchive(readFile(file), engine::parseArchiveKey(Key), file);
        // Four bytes a pixel, row by row. With left 10, top 20, density 2, x 3, y 1 and a texture
        // 256 wide, this is row 41, column 23, so byte 4 * (41 * 256 + 23) = 42076. A negative x
        // or y reaches the pixels just outside the frame.
        const auto* rgba = &texture.rgba.at(4 * ((top * density + y) * texture.width + left * density + x));
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    // Turns a refusal into its text, so that a bake which wrongly succeeds shows up as a plain
    // mismatch. Exceptions of other types pass through and fail the test by themselves.
    std::string fault() {
        try {
            bake(output);
        } catch (const BakeError& error) {
            return error.what();
        }
        return "no fault";
    }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    support::TemporaryFolder folder;
    fs::path sources = folder.path() / "sources";
    fs::path output = folder.path() / "baked";
    fs::path dense = output / "2x";
};

// The far corner of each tile is looked at because a wrong size or a position not scaled shows
// there first: at density 2 the last pixel of tile1.png is (19, 15).
TEST_F(Baking, FramesLieWhereTheirListSaysAtBothDensities) {
    draw(Tiles);
    bake(output);
    bake(dense, 2);
    for (const int density : {1, 2}) {
        EXPECT_EQ(pixel("tile1.png", 10 * density - 1, 8 * density - 1, density), Red);
        EXPECT_EQ(pixel("tile2.png", 20 * density - 1, 0, density), Blue);
        // One pixel up and left of the frame. The edge colour has to go on there, or smoothing
        // would mix in whatever lies next to the tile.
        EXPECT_EQ(pixel("tile2.png", -1, -1, density), Blue) << "a stretched tile keeps its edge";
        // Half opacity gives alpha 128 while red stays 255; premultiplied it would be 128 too.
        EXPECT_EQ(pixel("half.png", 4 * density, 3, density), (Pixel{255, 0, 0, 128})) << "not premultiplied";
        // The pixel beside the edge is fully transparent but still has to carry red, since
        // smoothing blends its colour with its neighbour's.
        EXPECT_EQ(pixel("half.png", 4 * density - 1, 3, density), (Pixel{255, 0, 0, 0})) << "no dark fringe";
    }
    EXPECT_TRUE(fs::exists(output / "data/res/data_plist_28.pvr.ccz")) << "even an empty atlas is loaded";
}

TEST_F(Baking, AFramesListTellsWhereItsPictureLiesAndHowRoundItsCornersAre) {
    draw(R"svg(
      <picture name="square.png" in="lant" is="a square" size="20x20"><rect width="20" height="20"/></picture>
      <picture name="disc.png" in="lant" is="a disc with room around it" size="48x48"><circle cx="24" cy="24" r="20"/></picture>
      <picture name="button.png" in="lant" is="a rounded button" size="60x30"><rect width="60" height="30" rx="10"/></picture>
      <picture name="tab.png" in="lant" is="a tab, rounded above" size="40x30">
        <rect width="40" height="30" rx="12"/><rect y="15" width="40" height="15"/>
      </picture>)svg");
    bake(output);
    const auto frames = engine::Dictionary::load(output / "data/res/lant.plist");
    struct Case {
        const char* frame;
        std::array<int, 4> inked;       ///< left, top, width, height
        std::array<double, 4> corners;  ///< upper left, upper right, lower left, lower right
    };
    // The disc of radius 20 about (24, 24) is inked from 4 to 44, hence a box of 40 at (4, 4) with
    // corners of 20. The tab's second rectangle covers the lower half and squares the two lower
    // corners.
    for (const auto& [frame, inked, corners] :
         {Case{"square.png", {0, 0, 20, 20}, {0, 0, 0, 0}}, Case{"disc.png", {4, 4, 40, 40}, {20, 20, 20, 20}},
          Case{"button.png", {0, 0, 60, 30}, {10, 10, 10, 10}}, Case{"tab.png", {0, 0, 40, 30}, {12, 12, 0, 0}}}) {
        SCOPED_TRACE(frame);
        std::istringstream numbers(frames.entries().at(std::string("frames/") + frame));
        std::array<int, 8> place{};
        std::array<double, 4> measured{};
        // A frame's entry holds eight whole numbers and then four radii. The last four of the
        // eight are the inked box.
        for (int& number : place) numbers >> number;
        for (double& radius : measured) numbers >> radius;
        EXPECT_EQ((std::array{place[4], place[5], place[6], place[7]}), inked);
        for (size_t corner = 0; corner < corners.size(); ++corner) EXPECT_NEAR(measured[corner], corners[corner], 1);
    }
}

// The number that bake returns shows how far a change spreads. The sky goes into a file of its own
// and its gradient stands outside the picture, so the baker has to notice a change in something
// the picture only refers to.
TEST_F(Baking, OnlyWhatChangedIsBakedAgain) {
    const auto sky = [](const std::string& colour) {
        return R"svg(<picture name="sky.png" in="file" is="the sky" size="4x4"><rect width="4" height="4" fill="url(#sky)"/></picture>
                     <defs><linearGradient id="sky"><stop stop-color=")svg" +
               colour + R"("/></linearGradient></defs>)";
    };
    draw(Tiles + sky("red"));
    const int everything = bake(output);
    EXPECT_EQ(bake(output), 0);

    draw(Tiles + sky("blue"));
    // Only sky.png is baked again; the atlas shares its source file but none of its drawings
    // changed.
    EXPECT_EQ(bake(output), 1);

    const std::string before = readFile(output / "data/res/lant.pvr.ccz");
    fs::remove(output / "data/res/lant.pvr.ccz");
    // A deleted result is made again although no source changed, and it comes out byte for byte
    // the same.
    EXPECT_EQ(bake(output), 1);
    EXPECT_EQ(readFile(output / "data/res/lant.pvr.ccz"), before);

    // Another key touches every result, so the count is that of the first bake.
    EXPECT_EQ(bake(output, 1, "ffffffffffffffffffffffffffffffff"), everything);
    draw(Tiles);
    bake(output);
    // A picture that is no longer drawn loses its file too.
    EXPECT_FALSE(fs::exists(output / "sky.png"));
}

TEST_F(Baking, MistakesInArtNameTheirLine) {
    const std::string picture = R"(<picture name="a.png" is="a" size="4x4">)";
    const std::pair<std::string, const char*> cases[] = {
        {picture + "</picture>\n" + picture + "</picture>", "xml:2: .* already drawn at .*xml:1"},
        {picture + "\n\n<hut/></picture>", "xml:3: there is no part named \"hut\""},
        {"<part name='hut'/>" + picture + "\n<hut roof='red'/></picture>", "xml:2: .* no parameter \"roof\""},
        {"<part name='hut'>\n<hut/></part>" + picture + "<hut/></picture>", "xml:2: .* contains itself"},
        {picture + "\n<rect fill='url(#mauve)'/></picture>", "xml:2: nothing has the id \"mauve\""},
        {"\n<each a='1..3' b='1, 2'/>", "xml:2: .* differ in length"},
        {"\n<picture name='a.png' is='a' size='4'/>", "xml:2: \"size\" must"},
        {picture + "\n<g></picture>", "xml:2: "},
    };
    for (const auto& [entries, expected] : cases) {
        draw(entries);
        EXPECT_THAT(fault(), ContainsRegex(expected));
    }
}

TEST_F(Baking, TextsReachTheGameAsWritten) {
    // The bracketed line names the file that the texts below it go to, and a line starting with #
    // is left out. The two characters \n become a real line break, while & and < must survive the
    // way through XML.
    write("texts/tips.txt", "# Tips\n[data/tips.xml]\nkey1 = Oil & water:\\n1 < 2 = %d ◆\n");
    bake(output);
    EXPECT_EQ(engine::Dictionary::load(output / "data/tips.xml").entries(),
              (engine::Dictionary::Entries{{"key1", "Oil & water:\n1 < 2 = %d ◆"}}));

    write("texts/tips.txt", "[data/tips.xml]\nkey1 = one\nkey1 = two\n");
    EXPECT_THAT(fault(), HasSubstr("tips.txt:3: \"key1\" is already worded at line 2"));
}

// The glyphs are all the same box, so sizes and offsets can be foretold, while advance and kerning
// come from the typeface. The 6x10 box gets a margin of one pixel on each side, making it 8x12,
// and its left offset of 3 becomes 2.
TEST_F(Baking, AFontPlacesItsGlyphsInTheLineAndLeavesAGapForIcons) {
    draw(R"svg(<font name="data/box.fnt" is="boxes" face="Quicksand" size="20" lineHeight="30" spacing="0">
                 <rect x="{x + 3}" y="{y - 10}" width="6" height="10"/></font>)svg");
    bake(output);
    const std::string font = readFile(output / "data/box.fnt");
    EXPECT_THAT(font, HasSubstr("font page=box.png lineHeight=30\n"));
    EXPECT_THAT(
        font, ContainsRegex("glyph id=65 x=[0-9]+ y=[0-9]+ width=8 height=12 xoffset=2 yoffset=11 xadvance=1[2-4]\n"));
    // 9670 is the character ◆, which stands for an icon: nothing is drawn, but the text moves on
    // by 30, the line height.
    EXPECT_THAT(font, ContainsRegex("glyph id=9670 [^\n]* width=0 [^\n]* xadvance=30\n"));
    // 65 and 86 are A and V, a pair that typefaces usually draw closer together, hence the minus
    // sign.
    EXPECT_THAT(font, HasSubstr("kerning first=65 second=86 amount=-"));
}

}  // namespace
}  // namespace baker
