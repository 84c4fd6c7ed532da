#pragma once

#include "Catalogue.h"
#include "Oven.h"

namespace baker {

struct Options {
    fs::path sources;  ///< The assets folder.
    fs::path output;
    std::string textureKey;  ///< 32 hexadecimal digits.

    /// Pixels to a unit. Above 1 only the textures are baked: their layout is that of density 1, enlarged.
    int density = 1;

    /// Tells one build of the baker from another.
    std::string bakerVersion;
};

/// Brings the output folder up to date, and answers how many recipes had to be baked for that.
int bakeAssets(const Options& options);

// The recipes refer to what they are given, which must outlive them.
std::vector<Recipe> pictureRecipes(const std::vector<Picture>& pictures, const Options& options);
Recipe fontRecipe(const Font& font, int density);
Recipe characterMapRecipe(const CharacterMap& map, int density);
Recipe dictionaryRecipe(const fs::path& source);

/// Writes a file whose content is already known.
Recipe plainRecipe(const std::string& output, const std::string& content);

}  // namespace baker
