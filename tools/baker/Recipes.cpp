/*
 * Gathers what is to be baked from the assets folder and hands it to the oven. The sources'
 * fingerprint is compared first, so an unchanged folder costs no reading of the catalogue.
 * Otherwise recipes are made for the art, and at density 1 for texts, levels and sounds as well.
 */
#include "Recipes.h"

namespace baker {
namespace {

struct CopiedFolder {
    const char* from;
    const char* extension;
    const char* to;
};

constexpr CopiedFolder CopiedFolders[] = {{"levels", ".xml", "data/level"}, {"sounds/audio", "", "data/audio"}};

// Takes in each file's path as well as its content, so a rename counts as a change. The path is
// relative, so moving the whole folder doesn't.
std::string fingerprint(const fs::path& folder) {
    std::string all;
    for (const auto& file : filesBelow(folder))
        all += file.lexically_relative(folder).string() + digest(readFile(file));
    return all;
}

void addDataRecipes(std::vector<Recipe>& recipes, const fs::path& sources) {
    for (const auto& file : filesBelow(sources / "texts", ".txt")) recipes.push_back(dictionaryRecipe(file));
    for (const auto& [from, extension, to] : CopiedFolders) {
        for (const auto& file : filesBelow(sources / from, extension)) {
            // The path below `from` is kept: levels/a/1.xml goes to data/level/a/1.xml.
            recipes.push_back(plainRecipe(to / file.lexically_relative(sources / from), readFile(file)));
        }
    }
}

}  // namespace

// The content is its own ingredients, and the recipe keeps copies of both strings, so the
// arguments may go.
Recipe plainRecipe(const std::string& output, const std::string& content) {
    return {{output}, content, [=](const fs::path& folder) { writeFile(folder / output, content); }};
}

int bakeAssets(const Options& options) {
    if (!fs::is_directory(options.sources)) throw BakeError(options.sources.string() + ": no such folder");
    Oven oven(options.output, options.bakerVersion + options.textureKey + std::to_string(options.density));
    const std::string sources = fingerprint(options.sources);
    if (oven.isUpToDate(sources)) return 0;

    const Catalogue catalogue(options.sources / "art");
    std::vector<Recipe> recipes = pictureRecipes(catalogue.pictures, options);
    for (const Font& font : catalogue.fonts) recipes.push_back(fontRecipe(font, options.density));
    for (const CharacterMap& map : catalogue.characterMaps) recipes.push_back(characterMapRecipe(map, options.density));
    if (options.density == 1) addDataRecipes(recipes, options.sources);
    return oven.bake(recipes, sources);
}

}  // namespace baker
