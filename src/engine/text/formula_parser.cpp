/*
 * Turns TeX-like maths into a row of nodes in one pass, without rejecting malformed source.
 * readItem takes one character and decides what it begins; groups, scripts and command arguments
 * come back to it through readUntil and readArgument, and they all move the one position at_.
 * Arguments end up in a node's body and second, while a plain group adds its items to the row
 * around it. escapeMaths prepares plain text so that the parser reads it as ordinary characters.
 */
#include "engine/text/markup.h"

#include <algorithm>

namespace tolvan {
namespace markup {
namespace {

using Kind = Node::Kind;

constexpr int deepestNesting = 12;
constexpr char32_t minusSign = U'−';

struct Symbol {
    std::u32string_view name;
    char32_t character;
};

constexpr Symbol operators[] = {
    {U"times", U'×'}, {U"vartimes", U'×'}, {U"div", U'÷'},        {U"cdot", U'·'},      {U"pm", U'±'},
    {U"mp", U'∓'},    {U"le", U'≤'},       {U"leq", U'≤'},        {U"ge", U'≥'},        {U"geq", U'≥'},
    {U"ne", U'≠'},    {U"neq", U'≠'},      {U"lt", U'<'},         {U"gt", U'>'},        {U"approx", U'≈'},
    {U"equiv", U'≡'}, {U"to", U'→'},       {U"rightarrow", U'→'}, {U"leftarrow", U'←'}, {U"Rightarrow", U'⇒'},
};

// The parser looks here before it takes an unknown name for a line break, which is why newline
// needs an entry of its own.
constexpr Symbol symbols[] = {
    {U"alpha", U'α'},     {U"beta", U'β'},       {U"gamma", U'γ'},    {U"delta", U'δ'}, {U"epsilon", U'ε'},
    {U"zeta", U'ζ'},      {U"eta", U'η'},        {U"theta", U'θ'},    {U"iota", U'ι'},  {U"kappa", U'κ'},
    {U"lambda", U'λ'},    {U"mu", U'μ'},         {U"nu", U'ν'},       {U"xi", U'ξ'},    {U"omicron", U'ο'},
    {U"pi", U'π'},        {U"rho", U'ρ'},        {U"sigma", U'σ'},    {U"tau", U'τ'},   {U"upsilon", U'υ'},
    {U"phi", U'φ'},       {U"chi", U'χ'},        {U"psi", U'ψ'},      {U"omega", U'ω'}, {U"Gamma", U'Γ'},
    {U"Delta", U'Δ'},     {U"Theta", U'Θ'},      {U"Lambda", U'Λ'},   {U"Xi", U'Ξ'},    {U"Pi", U'Π'},
    {U"Sigma", U'Σ'},     {U"Upsilon", U'Υ'},    {U"Phi", U'Φ'},      {U"Psi", U'Ψ'},   {U"Omega", U'Ω'},
    {U"infty", U'∞'},     {U"circ", U'∘'},       {U"degree", U'°'},   {U"angle", U'∠'}, {U"triangle", U'△'},
    {U"square", U'□'},    {U"therefore", U'∴'},  {U"dots", U'…'},     {U"ldots", U'…'}, {U"cdots", U'⋯'},
    {U"quad", U'\u2003'}, {U"backslash", U'\\'}, {U"newline", U'\n'},
};

/// 0 for a name that the table lacks.
char32_t lookUp(const auto& table, std::u32string_view name) {
    const auto found = std::ranges::find(table, name, &Symbol::name);
    return found == std::end(table) ? 0 : found->character;
}

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

/// Whatever is left open at the end of the source closes there, so every prefix reads as a formula.
class FormulaParser {
public:
    FormulaParser(std::u32string_view source, const Look& look) : source_(source), look_(look) {}

    Row parse() {
        Row row;
        while (!atEnd())
            readItem(row);
        return row;
    }

private:
    bool atEnd() const { return at_ >= source_.size(); }

    /// The character `offset` places from the next one; 0 outside the source.
    char32_t peek(int offset = 0) const {
        // Before the start the sum wraps round to a huge index, so peek(-2) at position 1 gives 0.
        const std::size_t index = at_ + offset;
        return index < source_.size() ? source_[index] : 0;
    }

    bool accept(char32_t character) {
        const bool found = peek() == character;
        at_ += found;
        return found;
    }

    // at_ already lies past what has been read: the node for a plain first character gets 1.
    Node make(Kind kind, char32_t character = 0) const { return {kind, character, at_, look_}; }
    void add(Row& row, char32_t character) const { row.push_back(make(Kind::Character, character)); }

    void readItem(Row& row) {
        const char32_t character = source_[at_++];
        // Recursion passes through here, so this limit bounds the stack. Twelve levels are read,
        // and what lies deeper is dropped.
        if (depth_ >= deepestNesting) {
            skipTooDeep(character);
            return;
        }
        ++depth_;
        switch (character) {
        case '{': readUntil('}', row); break;
        case '}': break;
        case '\\': readCommand(row); break;
        case '^': readScript(Kind::Superscript, row); break;
        case '_': isBlankToFill() ? add(row, '_') : readScript(Kind::Subscript, row); break;
        case '-': add(row, isHyphen() ? U'-' : minusSign); break;
        default: add(row, character);
        }
        --depth_;
    }

    void skipTooDeep(char32_t character) {
        // An argument is a single item, so letters left over from a dropped command would be read
        // as text one level up.
        while (character == '\\' && isLetter(peek()))
            ++at_;
    }

    void readUntil(char32_t closer, Row& row) {
        while (!atEnd() && !accept(closer))
            readItem(row);
    }

    /// As in "3 + __ = 5". The underscore has just been read.
    bool isBlankToFill() const {
        // peek(-1) is the underscore itself, so this is the character ahead of it. In "x_1" it is
        // x, and a subscript follows; in "3 _{n}" the brace overrules the space.
        const char32_t before = peek(-2);
        return before == '_' || peek() == '_' || peek() == ' ' ||
               ((before == ' ' || before == 0) && peek() != '{');
    }

    /// A dash that touches a word, as in "3-digit". It has just been read.
    bool isHyphen() const {
        // Two letters on one side make a word. In "3-digit" d and i follow, so the dash is a
        // hyphen; "x-y" has a single letter on each side and gets a minus sign.
        return (isLetter(peek()) && isLetter(peek(1))) || (isLetter(peek(-2)) && isLetter(peek(-3)));
    }

    Row readArgument() {
        while (peek() == ' ')
            ++at_;
        Row row;
        // A closing brace is left for the group around it: in "{\frac 1}" the second argument
        // stays empty and the group still closes.
        if (!atEnd() && peek() != '}')
            readItem(row);
        return row;
    }

    /// A whole number needs no braces: 2^10 and 10^-3 mean what they seem to.
    void readScript(Kind kind, Row& row) {
        Node script = make(kind);
        if (accept('-'))
            add(script.body, minusSign);
        if (isDigit(peek())) {
            while (isDigit(peek()))
                add(script.body, source_[at_++]);
        } else {
            std::ranges::move(readArgument(), std::back_inserter(script.body));
        }
        row.push_back(std::move(script));
    }

    void readCommand(Row& row) {
        const std::size_t start = at_;
        while (isLetter(peek()))
            ++at_;
        const std::u32string_view name = source_.substr(start, at_ - start);

        if (name.empty()) {
            readEscape(row);
        } else if (name == U"frac" || name == U"dfrac" || name == U"tfrac") {
            // The reference into row stays valid because the arguments are read into rows of their
            // own.
            Node& fraction = row.emplace_back(make(Kind::Fraction));
            fraction.body = readArgument();
            fraction.second = readArgument();
        } else if (name == U"sqrt") {
            Node& root = row.emplace_back(make(Kind::Root));
            if (accept('['))
                readUntil(']', root.second);
            root.body = readArgument();
        } else if (name == U"overline" || name == U"bar") {
            Node& overline = row.emplace_back(make(Kind::Overline));
            overline.body = readArgument();
        } else if (name == U"left" || name == U"right") {
            // Brackets grow by themselves; a dot stands for none.
            accept('.');
        } else if (const char32_t sign = lookUp(operators, name)) {
            addOperator(row, sign);
        } else if (const char32_t symbol = lookUp(symbols, name)) {
            add(row, symbol);
        } else if (isEscapedLineBreak(name)) {
            // Goes back to just after the n: "\nFind" was read as the name nFind, and becomes a
            // line break followed by Find. Names in the tables were caught earlier, so "\nu" stays
            // a Greek letter.
            at_ = start + 1;
            add(row, '\n');
        }
    }

    /// Whether an unknown name is a line break that still has its JSON spelling, and the word after it.
    bool isEscapedLineBreak(std::u32string_view name) const {
        // Source that is still being typed may stop in the middle of "\newline". Until more
        // arrives, "\new" adds nothing, rather than a line break and the letters ew.
        const bool halfTyped = atEnd() && std::u32string_view(U"newline").starts_with(name);
        return name.front() == 'n' && peek() != '{' && !halfTyped;
    }

    /// The space in "3\times 4" only ends the name, and would push the sign off centre on its own.
    void addOperator(Row& row, char32_t sign) const {
        // The space after the name is still unread here. "3\times 4" gets a matching one before
        // the sign, while "3 \times 4" already has it.
        if (peek() == ' ' && !row.empty() && row.back().character != ' ' && row.back().character != '\n')
            add(row, ' ');
        add(row, sign);
    }

    void readEscape(Row& row) {
        if (atEnd())
            return;
        switch (const char32_t character = source_[at_++]) {
        case '\\': add(row, '\n'); break;
        case ',':
        case ':':
        case ';': add(row, U'\u2009'); break;
        case '!': break;
        default: add(row, character);
        }
    }

    std::u32string_view source_;
    Look look_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

Row parseFormula(std::u32string_view source, const Look& look) {
    return FormulaParser(source, look).parse();
}

} // namespace markup

std::string escapeMaths(std::string_view text) {
    std::string source;
    // Going byte by byte suits UTF-8, where no byte of a longer character equals an ASCII one.
    for (const char byte : text) {
        // The braces end the name, so a letter after it cannot join it: "a\b" becomes
        // "a{\backslash}b". A doubled backslash would read as a line break.
        if (byte == '\\')
            source += "{\\backslash}";
        else if (std::string_view("{}^_-").find(byte) != std::string_view::npos)
            source += {'\\', byte};
        else
            source += byte;
    }
    return source;
}

} // namespace tolvan
