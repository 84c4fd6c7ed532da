/*
 * Feeds damaged, missing or ill-fitting data to settings, texture archives, text patterns and the
 * loaders of the engine, and checks how each copes. Some fall back to a default and report the
 * trouble, others throw a FatalError that names the source. The MissingData tests route the
 * reports of the Stage machine into its log.
 */
#include "engine/Audio.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Texts.h"
#include "engine/TextureArchive.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SettingsStore, KeepsItsValuesAndSetsADamagedFileAside) {
    const support::TemporaryFolder folder;
    const auto file = folder.path() / "settings.xml";
    std::vector<std::string> reports;
    // Builds new Settings from the file at each call, so a value read back must have gone through
    // the disk.
    const auto reopened = [&] { return Settings(file, [&](const std::string& line) { reports.push_back(line); }); };
    reopened().set("number", -7);
    reopened().set("text", "<a & 'b'>");
    EXPECT_EQ(reopened().integer("number"), -7);
    EXPECT_EQ(reopened().text("text"), "<a & 'b'>");

    for (const std::string damage : {"<plist><dict><key>", "\xff\xfe"}) {
        replaceFile(file, damage);
        EXPECT_EQ(reopened().integer("number"), 0);
    }
    EXPECT_THAT(reports, ElementsAre(HasSubstr(file), HasSubstr(file)));
    EXPECT_EQ(readFile(file.string() + ".damaged"), "<plist><dict><key>");
    // The second damaged file gets a name of its own and does not overwrite the first.
    EXPECT_EQ(readFile(file.string() + ".damaged2"), "\xff\xfe");
}

TEST(TextureArchive, OpensOnlyWholeAndWithItsKey) {
    const Pixels pixels{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    const ArchiveKey key{1, 2, 3, 4};
    const std::string archive = writeArchive(pixels, key);
    EXPECT_EQ(readArchive(archive, key, "atlas").rgba, pixels.rgba);
    EXPECT_THAT([&] { readArchive(archive, {1, 2, 3, 5}, "atlas"); }, ThrowsMessage<FatalError>(HasSubstr("atlas")));
    // Flips the lowest bit of each byte in turn and also cuts the archive off at every length,
    // down to an empty one.
    for (std::size_t at = 0; at < archive.size(); ++at) {
        std::string damaged = archive;
        damaged[at] ^= 1;
        EXPECT_THROW(readArchive(damaged, key, "atlas"), FatalError) << at;
        EXPECT_THROW(readArchive(archive.substr(0, at), key, "atlas"), FatalError) << at;
    }
}

TEST(Texts, APatternThatDoesNotFitItsNumbersIsShownAsItIs) {
    // Surplus numbers are ignored, here the 11. A pattern that asks for too many, or uses a form
    // that is not supported, comes back unchanged.
    EXPECT_EQ(formatText("%02d of %d, 100%%", {7, 9, 11}), "07 of 9, 100%");
    for (const char* pattern : {"%d %d", "%n", "%", "%999999999d", "%*d", "%3$d"}) {
        EXPECT_EQ(formatText(pattern, {7}), pattern);
    }
}

using MissingData = Stage;

TEST_F(MissingData, IsNamedInOneLine) {
    machine.onReport = [this](const std::string& line) { log.push_back(line); };
    // Everything is asked for twice, yet the log below has four lines, so each missing thing is
    // reported once.
    for (int twice = 0; twice < 2; ++twice) {
        scene->add(sprite("nothing.png"));
        scene->add(label("é", "data/font/fonts2.fnt"));
        audio().playEffect("silence.mp3");
        EXPECT_EQ(text("data/cFont/alert.xml", "unheard"), "");
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("nothing.png"), HasSubstr("fonts2.fnt: has no glyph U+00E9"),
                                 HasSubstr("silence.mp3"), HasSubstr("alert.xml: has no text \"unheard\"")));
    EXPECT_THAT([] { dictionary("gone.xml"); }, ThrowsMessage<FatalError>(HasSubstr("gone.xml")));
    EXPECT_THAT([] { Label("a", "gone.fnt"); }, ThrowsMessage<FatalError>(HasSubstr("gone.fnt")));
}

}  // namespace
}  // namespace engine
