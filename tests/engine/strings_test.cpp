/*
 * Checks that UTF-8 text is counted and cut by characters, not bytes, and that number parsing
 * refuses whatever is not wholly a number.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(Utf8, CountsCharactersAndSurvivesInvalidBytes) {
    // The characters take 1, 2, 2, 3 and 4 bytes, so 12 bytes count as 5.
    EXPECT_EQ(utf8::length("3×½€😀"), 5u);
    EXPECT_EQ(utf8::prefix("3×½€", 2), "3×");
    // Cut short, overlong, a surrogate, a stray continuation byte.
    for (const std::string_view invalid : {"\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\x80"})
        EXPECT_EQ(utf8::length(invalid), invalid.size());
}

TEST(Strings, ParsesOnlyWholeTextsAsNumbers) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseDouble("-0.5"), -0.5);
    // The last text exceeds a 32-bit int and must be refused, not wrapped.
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(parseInt(text)) << text;
    EXPECT_FALSE(parseDouble("nan"));
}

} // namespace
} // namespace tolvan
