/*
 * Fills in the expressions that stand in braces within a text and compares the resulting text, or
 * expects a BakeError.
 */
#include <gtest/gtest.h>

#include "baker/Expression.h"
#include "baker/Files.h"

namespace baker {
namespace {

// Values are texts and turn into numbers only in arithmetic: code stays 007 by itself, but code +
// 1 is 8. An empty text counts as false.
const Variables Known = {{"w", "100"}, {"code", "007"}, {"colour", "red"}, {"none", ""}};

TEST(Expressions, ComeToWhatAnAuthorExpects) {
    const std::pair<const char*, const char*> cases[] = {
        {"M{w/2-4} {-w * .015}Z", "M46 -1.5Z"},
        {"{10 - 3 - 2} {2 + 3 * 4} {(2 + 3) * 4} {7 % 4}", "5 14 20 3"},
        {"{code} {code + 1} {pad(w / 20, 3)}", "007 8 005"},
        {"{colour == 'red' and w >= 100 ? 'a' : 'b'}{none or 'c'}{!none}", "ac1"},
        {"{w < 50 ? 1 : w < 200 ? 2 : 3}", "2"},
        {"{pick(2, '#f00', 'a, b')} {sin(180)} {1 / 3}", "a, b 0 0.3333"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, Known), expected) << text;
}

TEST(Expressions, MistakesAreRefused) {
    // A single mistake in a text must refuse the whole of it.
    for (const char* text : {"{h}", "{w +}", "{w", "{(w}", "{w w}", "{colour * 2}", "{w / 0}", "{pick(3, 1, 2)}",
                             "{min(1)}", "{tan(1)}"}) {
        EXPECT_THROW(substitute(text, Known), BakeError) << text;
    }
}

}  // namespace
}  // namespace baker
