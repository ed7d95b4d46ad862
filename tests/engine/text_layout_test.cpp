/*
 * Follows text from its source through parsing and typesetting to a layout fitted into a box.
 * describe and read turn a parsed row into a short string that can be compared, and set gives the
 * boxes of a formula. The tests cover formulas, unfinished input, literal text, tags, the placing
 * of marks, wrapping and shrinking, and very long or malformed sources.
 */
#include "engine/base/strings.h"
#include "engine/text/typesetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolvan {
namespace {

constexpr float endless = std::numeric_limits<float>::infinity();

/// A parsed row in short: F(1|2) a fraction, R a root, O an overline, U and D raised and lowered.
std::string describe(const markup::Row& row) {
    std::string text;
    for (const markup::Node& node : row) {
        if (node.kind == markup::Node::Kind::Character) {
            utf8::append(text, node.character);
            continue;
        }
        // The value of the kind picks the letter, so the string must keep the order of the
        // enumerators, with the blank standing for Character. A second part follows a bar:
        // \sqrt[3]{8} gives R(8|3).
        text += " FROUD"[static_cast<int>(node.kind)];
        text += "(" + describe(node.body) + (node.second.empty() ? "" : "|" + describe(node.second)) + ")";
    }
    return text;
}

std::string read(std::string_view source, Markup kind = Markup::Maths) {
    return describe(markup::parse(source, {.markup = kind}));
}

std::vector<typesetter::Box> set(std::string_view formula) {
    return typesetter::set(markup::parse(formula, {.markup = Markup::Maths}));
}

TEST(Markup, ReadsFormulas) {
    // \frac23 takes one digit for each part, while 2^10 raises both digits. \n is a line break
    // before Two but part of the sign in \neq. An unknown command vanishes and leaves the contents
    // of its braces, and each broken byte becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {R"(50% of \frac{1}{\frac23})", "50% of F(1|F(2|3))"},
        {R"({3}^{2} \vartimes 2^10 - x_1)", "3U(2) × 2U(10) − xD(1)"},
        {R"(\sqrt[3]{8}\le 0.\overline3)", "R(8|3) ≤ 0.O(3)"},
        {R"(\left(2\pi\right)\div4)", "(2π)÷4"},
        {"a 3-digit number + __ = _", "a 3-digit number + __ = _"},
        {R"(one\nTwo\\three\neq4)", "one\nTwo\nthree≠4"},
        {R"(\unknown{5}}\newthing{6} \fra)", "56 "},
        {"\xFF\xC3", "\uFFFD\uFFFD"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(read(source), expected) << source;
}

TEST(Markup, NoPrefixOfAFormulaShowsItsCommands) {
    const std::string source =
        R"(\frac{\sqrt[3]{2^{10}}}{\overline{3}_1}\vartimes\left(4\neq5\right)\newline6)";
    // The finished formula shows no letters, braces or carets. Finding one in a prefix means that
    // a half-typed command such as \fr leaked into view.
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string prefix = source.substr(0, length);
        EXPECT_EQ(read(prefix).find_first_of("\\{}[]^_abcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << prefix;
        EXPECT_GT(TextLayout(prefix, {.markup = Markup::Maths}, {300, 100}).fittedSize(), 0);
    }
}

TEST(Markup, WhatAPersonTypedStaysAsItIs) {
    const std::string typed = R"(<b>\frac{1}{2}^_ -\\n ₹)";
    EXPECT_EQ(read(typed, Markup::Plain), typed);
    // Escaped text must come out of the maths parser unchanged, commands, tags and hyphen
    // included.
    EXPECT_EQ(read(escapeMaths(typed)), typed);
}

TEST(Markup, RichTagsNestAndOtherBracketsAreLiteral) {
    const char* source = "<color=#FF0000>a<size=88><b>b</b></size></color>c";
    const markup::Row row = markup::parse(source, {.size = 44, .markup = Markup::Rich});
    ASSERT_EQ(describe(row), "abc");
    // Size 88 over the base size 44 gives scale 2. The colour comes from the outer tag, so inner
    // tags add to the look around them.
    EXPECT_EQ(row[1].look, (markup::Look{.bold = true, .scale = 2, .color = Color::hex(0xFF0000)}));
    EXPECT_EQ(row[2].look, markup::Look{});
    // A tag that is unknown or has a bad colour stays as text, but a closing tag with nothing to
    // close is dropped, leaving the second bracket.
    EXPECT_EQ(read("1<2 <u> <color=#GG0000></i>>", Markup::Rich), "1<2 <u> <color=#GG0000>>");
}

TEST(Typesetter, StacksFractionsAndGrowsBracketsRoundThem) {
    const std::vector<typesetter::Box> boxes = set(R"((\frac{1}{2})(3))");
    // The six boxes are a bracket, the fraction, a bracket, and then (3) as three more. The marks
    // of the fraction are its upper part, its lower part and the bar, in that order, with y
    // growing upwards.
    ASSERT_EQ(boxes.size(), 6u);
    const std::vector<typesetter::Mark>& fraction = boxes[1].marks;
    ASSERT_EQ(fraction.size(), 3u);
    const float bar = fraction[2].path.at(0).y;
    EXPECT_GT(fraction[0].position.y, bar);
    EXPECT_LT(fraction[1].position.y + fonts::capHeight * fraction[1].size, bar);
    EXPECT_GE(boxes[0].ascent, boxes[1].ascent);
    EXPECT_GE(boxes[2].descent, boxes[1].descent);
    // Brackets round a plain digit must not grow with the tall pair before them.
    EXPECT_LT(boxes[3].ascent, 1);
}

TEST(Typesetter, HasAGlyphForEverySign) {
    for (const bool bold : {false, true})
        for (const fonts::ShapedGlyph& shaped : fonts::shape(U"₹×÷−°²½±·≤≥≠απθΩ∞∠→□∘", bold, false))
            EXPECT_NE(shaped.glyph.index, 0) << shaped.character;
}

TEST(TextLayout, WrapsThenShrinksToItsBox) {
    const char* sentence = "Share twelve mangoes among four friends";
    const Vec2 oneLine = TextLayout(sentence, {}, {endless, endless}).size();
    // A box of exactly the measured size must hold the line; a rounding error here would wrap or
    // shrink it.
    EXPECT_EQ(TextLayout(sentence, {}, oneLine).size(), oneLine);

    const TextLayout wrapped(sentence, {}, {oneLine.x * 0.7f, endless});
    // At 70% of the width the sentence takes two lines and keeps its size, since the height is
    // unlimited. Shrinking comes after wrapping has failed.
    EXPECT_EQ(wrapped.fittedSize(), 44);
    EXPECT_FLOAT_EQ(wrapped.size().y, 2 * oneLine.y);

    for (const Vec2 box : {Vec2{300, 100}, Vec2{120, 900}, Vec2{900, 30}}) {
        const TextLayout fitted(sentence, {}, box);
        // The fuller side decides: near 1 means that the text touches its box in one direction, so
        // it was shrunk no more than needed.
        const float filled = std::max(fitted.size().x / box.x, fitted.size().y / box.y);
        EXPECT_NEAR(filled, 1, 0.01f) << box.x;
    }
}

TEST(TextLayout, ALongWordShrinksAndIsCutOnlyAsALastResort) {
    const TextLayout shrunk("Multiplication", {}, {200, endless});
    EXPECT_LT(shrunk.size().y, 44 * 1.22f);

    const TextLayout cut(std::string(80, 'm'), {}, {200, endless});
    // No useful size would get 80 letters into 200 units, so the word is cut into lines at full
    // size.
    EXPECT_EQ(cut.fittedSize(), 44);
    EXPECT_LE(cut.size().x, 200);
}

TEST(TextLayout, SurvivesHostileSourcesAndBoxes) {
    // Repeated 20000 times, an opening such as { asks for nesting 20000 deep, which unbounded
    // recursion would not survive. The other pieces are broken bytes, a huge size and a long run
    // of line breaks.
    for (const char* piece :
         {"{", "\\frac{", "x^", "\\sqrt[", "(\\frac11", "<size=999999>x", "\xF0\x9F", "\n"}) {
        std::string source;
        for (int i = 0; i < 20000; ++i)
            source += piece;
        for (const Markup kind : {Markup::Rich, Markup::Maths})
            EXPECT_TRUE(std::isfinite(TextLayout(source, {.markup = kind}, {500, 500}).size().length()));
    }
    // Zero, negative and NaN sides must still give a finite size.
    for (const float side : {0.f, -5.f, std::nanf("")})
        EXPECT_TRUE(std::isfinite(TextLayout("some text", {}, {side, side}).size().length()));
}

} // namespace
} // namespace tolvan
