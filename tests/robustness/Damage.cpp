/*
 * Spoils the text of a file by chance. damaged either returns a sibling's contents or applies one
 * kind of mishap 1, 3 or 30 times, from cuts and flipped bits to edits aimed at numbers and
 * property list values, which runOf and valueAfter locate. A mishap needs a position inside a text
 * that isn't empty, so a new one is drawn for every round from the length at that time.
 */
#include "robustness/Damage.h"

#include <algorithm>
#include <array>

namespace robustness {
namespace {

constexpr auto Digits = "0123456789";
constexpr std::array OddNumbers{
    "0", "1", "-1", "9", "8191", "-8191", "2147483647", "-2147483648", "99999999999999999999", ""};
constexpr std::array OddWords{"%s", "%n", "%d%d%d", "%999999d", "%", "\xFF\xFE", "\xE2\x97", "◆", "\n\n\n", " ", "../"};

/// From the first of `letters` at or after `at`, as far as they go.
std::pair<std::size_t, std::size_t> runOf(const char* letters, const std::string& text, std::size_t at) {
    // In "ab12c" the digits from 0 on are {2, 2}. If none follow, both searches are cut to the
    // size of the text and give an empty run at its end, so a replacement is appended there.
    const std::size_t first = std::min(text.find_first_of(letters, at), text.size());
    return {first, std::min(text.find_first_not_of(letters, first), text.size()) - first};
}

/// The value of the first entry of a property list at or after `at`, or else the rest of the line.
std::pair<std::size_t, std::size_t> valueAfter(const std::string& text, std::size_t at) {
    const std::string tag = "<string>";
    // In "<string>12</string>" the value from 0 on is {8, 2}: the tag takes 8 characters and the
    // next "<" is at 10.
    const std::size_t first = text.find(tag, at) == std::string::npos ? at : text.find(tag, at) + tag.size();
    return {first, std::min(text.find_first_of("<\n", first), text.size()) - first};
}

using Mishap = void (*)(std::string& text, std::size_t at, Dice& dice);

constexpr Mishap Mishaps[]{
    // A cut at 0 leaves nothing, which ends the rounds in damaged.
    [](std::string& text, std::size_t at, Dice&) { text.resize(at); },
    [](std::string& text, std::size_t at, Dice& dice) { text[at] ^= static_cast<char>(1 << dice.below(8)); },
    [](std::string& text, std::size_t at, Dice& dice) { text.erase(at, dice.below(200)); },
    [](std::string& text, std::size_t at, Dice& dice) {
        const auto [first, length] = runOf(Digits, text, at);
        text.replace(first, length, dice.among(OddNumbers));
    },
    [](std::string& text, std::size_t at, Dice& dice) {
        const auto [first, length] = valueAfter(text, at);
        text.replace(first, length, dice.among(OddNumbers));
    },
    [](std::string& text, std::size_t at, Dice& dice) {
        const auto [first, length] = valueAfter(text, at);
        // The odd word may land before, inside or after the value. The added 1 also keeps the
        // bound above 0 when the value is empty.
        const std::size_t kept = dice.below(length + 1);
        text.insert(first + kept, dice.oneIn(4) ? std::string(2000, 'W') : dice.among(OddWords));
    },
    [](std::string& text, std::size_t at, Dice& dice) {
        const auto [first, length] = valueAfter(text, at);
        for (std::size_t index = first; index < first + length; ++index) {
            // Digits are overwritten in place, so the length and the markup around them stay as
            // they were.
            if (dice.oneIn(4)) text[index] = Digits[dice.below(10)];
        }
    },
};

}  // namespace

std::string damaged(std::string contents, const std::string& sibling, Dice& dice) {
    // Equal contents would be no damage at all, so in that case a mishap always follows.
    if (contents != sibling && dice.oneIn(6)) return sibling;
    const Mishap mishap = dice.among(Mishaps);
    for (int times = dice.among(std::array{1, 3, 30}); times > 0 && !contents.empty(); --times) {
        mishap(contents, dice.below(contents.size()), dice);
    }
    return contents;
}

}  // namespace robustness
