/*
 * Turns typesetter source into spoken words in a single pass. `step` looks at the next character
 * and hands over to the reader for a number, a word or a sign, which moves `at_` on and adds to
 * `said_` through `say`. `number_` is the context between steps: it decides plurals, the "and" of
 * a mixed number, and how a colon, a slash or a point is read. Arguments of commands go through
 * `speakable` again with a Reader of their own, so they do not see the outer number.
 */
#include "server/voice/speakable.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

#include <cctype>
#include <map>

namespace tolvan::server {
namespace {

using Words = std::map<std::string_view, std::string_view>;

// An empty entry is silent and leaves `number_` alone: in `5\text{ m}` the m still follows the 5,
// which gives "5 meters".
const Words commands = {{"times", "times"},      {"vartimes", "times"},
                        {"cdot", "times"},       {"div", "divided by"},
                        {"pm", "plus or minus"}, {"le", "is at most"},
                        {"leq", "is at most"},   {"ge", "is at least"},
                        {"geq", "is at least"},  {"neq", "is not equal to"},
                        {"approx", "is about"},  {"left", ""},
                        {"right", ""},           {"text", ""}};

const Words signs = {{"+", "plus"},
                     {"−", "minus"},
                     {"×", "times"},
                     {"*", "times"},
                     {"·", "times"},
                     {"÷", "divided by"},
                     {"=", "equals"},
                     {"<", "is less than"},
                     {">", "is greater than"},
                     {"≤", "is at most"},
                     {"≥", "is at least"},
                     {"≠", "is not equal to"},
                     {"≈", "is about"},
                     {"±", "plus or minus"},
                     {"%", "percent"},
                     {"°", "degrees"},
                     {"²", "squared"},
                     {"³", "cubed"},
                     {"½", "one half"},
                     {"¼", "one quarter"},
                     {"¾", "three quarters"},
                     {"π", "pi"},
                     {"√", "the square root of"},
                     {"→", "gives"},
                     {"&", "and"},
                     {"□", "blank"},
                     {"–", ","},
                     {"—", ","},
                     {"…", ","},
                     {"\n", ","}};

const Words units = {{"mm", "millimeter"}, {"cm", "centimeter"}, {"m", "meter"},     {"km", "kilometer"},
                     {"mg", "milligram"},  {"g", "gram"},        {"kg", "kilogram"}, {"ml", "milliliter"},
                     {"mL", "milliliter"}, {"l", "liter"},       {"L", "liter"},     {"s", "second"},
                     {"min", "minute"},    {"h", "hour"},        {"hr", "hour"}};

const Words parts = {{"2", "half"},   {"3", "third"},      {"4", "quarter"}, {"5", "fifth"},
                     {"6", "sixth"},  {"7", "seventh"},    {"8", "eighth"},  {"9", "ninth"},
                     {"10", "tenth"}, {"100", "hundredth"}};

// The cast matters because bytes of UTF-8 characters can be negative as char, which std::isdigit
// does not allow.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}

// Gives 1/2 as "1 half", 3/2 as "3 halves" and 3/4 as "3 quarters". A bottom that is not in
// `parts`, or a top that is not a whole number from 1 up, falls back to "7 over 12".
std::string fraction(const std::string& above, const std::string& below) {
    const auto count = parseInt(above);
    const auto part = parts.find(below);
    if (!count || *count < 1 || part == parts.end())
        return format("{} over {}", above, below);
    if (*count == 1)
        return format("1 {}", part->second);
    return below == "2" ? format("{} halves", above) : format("{} {}s", above, part->second);
}

/// Reads source from left to right, writing what is said.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    std::string read() {
        while (at_ < source_.size())
            step();
        return std::string(trim(said_));
    }

private:
    char peek(std::size_t ahead = 0) const {
        // Past the end this is a zero, which is neither digit nor letter, so the loops that take
        // characters stop there without a check of their own.
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
    }

    char nextVisible() const {
        const std::size_t found = source_.find_first_not_of(' ', at_);
        return found == source_.npos ? '\0' : source_[found];
    }

    // Punctuation joins the text before it without a space. Saying anything forgets the last
    // number, so a caller that wants it kept must set `number_` afterwards.
    void say(std::string_view words) {
        if (words.empty())
            return;
        const bool punctuation = std::string_view(".,!?:;").find(words.front()) != words.npos;
        if (!said_.empty() && !punctuation)
            said_ += ' ';
        said_ += words;
        number_ = {};
    }

    void step() {
        if (isDigit(peek()))
            return readNumber();
        if (isLetter(peek()))
            return readWord();
        // Takes a whole UTF-8 character, so that signs of several bytes match their table entries.
        // Spaces, braces and unknown characters say nothing, but still move `at_` on, without
        // which `read` would not end.
        const std::size_t start = at_;
        utf8::next(source_, at_);
        readSign(source_.substr(start, at_ - start));
    }

    std::string_view takeNumber() {
        const std::size_t start = at_;
        // A point or comma belongs to the number just when a digit follows: "3,500." gives "3,500"
        // and leaves the full stop to the next step.
        while (isDigit(peek()) || ((peek() == '.' || peek() == ',') && isDigit(peek(1))))
            ++at_;
        return source_.substr(start, at_ - start);
    }

    std::string_view takeLetters() {
        const std::size_t start = at_;
        while (isLetter(peek()))
            ++at_;
        return source_.substr(start, at_ - start);
    }

    /// The words for a group in braces, or for the single character that stands in for one.
    std::string takeArgument() {
        const std::size_t start = at_;
        if (peek() != '{') {
            if (at_ < source_.size())
                utf8::next(source_, at_);
            return speakable(source_.substr(start, at_ - start));
        }
        int depth = 0;
        do {
            depth += (peek() == '{') - (peek() == '}');
            ++at_;
        } while (depth > 0 && at_ < source_.size());
        // The slice leaves out the opening brace but keeps the closing one, which is silent when
        // read. A group that is not closed runs to the end of the source.
        return speakable(source_.substr(start + 1, at_ - start - 1));
    }

    void readNumber() {
        const std::string_view number = takeNumber();
        if (peek() == '/' && isDigit(peek(1))) {
            ++at_;
            return sayFraction(std::string(number), std::string(takeNumber()));
        }
        say(number);
        number_ = number;
    }

    void readWord() {
        const bool apart = at_ > 0 && source_[at_ - 1] == ' ';
        const bool afterSlash = at_ > 0 && source_[at_ - 1] == '/';
        std::string word(takeLetters());
        if (word == "Rs") {
            at_ += peek() == '.';
            return readRupees();
        }
        // One letter is a unit only in "2 m" or "km/h": in "2m" or on its own it is an unknown.
        const auto unit = units.find(word);
        // In "5 km/h" the h follows a slash and stays singular: "5 kilometers per hour". The
        // number is compared as text, so "1" alone, or a fraction, gives the singular.
        if (unit != units.end() && (word.size() > 1 || afterSlash || (apart && !number_.empty())))
            return say(format("{}{}", unit->second, number_ == "1" || afterSlash ? "" : "s"));
        // Keeps "it's" and "well-known" whole. A hyphen after a single letter is left for
        // `readSign`, so "x-y" becomes "x minus y".
        for (std::string_view joint : {"'", "’", "-"})
            if (source_.substr(at_).starts_with(joint) && isLetter(peek(joint.size())) &&
                (joint != "-" || word.size() > 1)) {
                at_ += joint.size();
                word += format("{}{}", joint == "-" ? "-" : "'", takeLetters());
            }
        say(word);
    }

    void readRupees() {
        at_ += peek() == ' ';
        const std::string_view amount = takeNumber();
        say(amount);
        say(amount == "1" ? "rupee" : "rupees");
    }

    // A number still in force makes this a mixed number: "2 1/2" gives "2 and 1 half".
    void sayFraction(const std::string& above, const std::string& below) {
        if (!number_.empty())
            say("and");
        say(fraction(above, below));
        number_ = "1";
    }

    void readCommand() {
        const std::string_view name = takeLetters();
        if (name == "frac") {
            // The top is taken in a statement of its own, because the order in which a call's
            // arguments are evaluated is not fixed.
            const std::string above = takeArgument();
            sayFraction(above, takeArgument());
        } else if (name == "sqrt") {
            say("the square root of " + takeArgument());
        } else if (name == "overline") {
            say(takeArgument() + " repeating");
        } else {
            // An unknown command is said by its name, so `\theta` gives "theta". In `50\%` the
            // name is empty, and the percent sign is left to the next step.
            const auto known = commands.find(name);
            say(known == commands.end() ? name : known->second);
        }
    }

    void readPower() {
        const std::string power = takeArgument();
        say(power == "2" ? "squared" : power == "3" ? "cubed" : "to the power " + power);
    }

    void readUnderscore() {
        // The first underscore is already taken. A single one, as in `x_1`, is silent, while a run
        // of them is one blank.
        if (peek() != '_')
            return;
        while (peek() == '_')
            ++at_;
        say("blank");
    }

    void readSign(std::string_view sign) {
        if (const auto known = signs.find(sign); known != signs.end())
            return say(known->second);
        if (sign == "₹")
            return readRupees();
        // Looking at the first byte is enough, since a UTF-8 character of several bytes cannot
        // start with an ASCII one.
        switch (sign.front()) {
        case '\\': return readCommand();
        case '^': return readPower();
        case '_': return readUnderscore();
        case '-': return say("minus");
        case '/': return say(isLetter(peek()) && number_.empty() ? "per" : "over");
        // The test for a number must come before `isRatioColon`, which looks two characters back:
        // a number already read ensures that they exist.
        case ':': return say(!number_.empty() && isDigit(nextVisible()) && isRatioColon() ? "to" : ":");
        case '?': return say(said_.ends_with("equals") ? "what?" : "?");
        // In `0.\overline{3}` the point is not part of the number, so it is said here: "0 point 3
        // repeating".
        case '.': return say(!number_.empty() && peek() == '\\' ? "point" : ".");
        case ',':
        case ';':
        case '!': return say(sign);
        }
    }

    /// A ratio has a space on both sides of its colon or on neither, unlike "Step 1: 4 + 5".
    bool isRatioColon() const { return (source_[at_ - 2] == ' ') == (peek() == ' '); }

    std::string_view source_;
    std::size_t at_ = 0;
    std::string said_;
    /// The number that was said last, until something else is said. A fraction counts as "1".
    std::string_view number_;
};

} // namespace

std::string speakable(std::string_view source) {
    return Reader(source).read();
}

} // namespace tolvan::server
