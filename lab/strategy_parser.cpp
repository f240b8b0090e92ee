// The strategy language, parsed line by line by recursive descent over each line's tokens.
#include "lab/strategy_parser.h"

#include "lab/bet_names.h"
#include "rules/bet_catalogue.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace lab {
namespace {

enum class TokenKind : std::uint8_t { Word, Number, Symbol, End };

// Number is filled only for a Number token, whose Text still holds the characters as written, with
// a leading "$" if there was one.
struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text; // words in lower case
    std::int64_t Number = 0;
    // Counted in bytes from 1; the End token's column is one past the last byte of the line.
    int Column = 0;
};

// A fault at a column of the line being read; the parse stops at the first one.
struct Fault {
    int Column = 0;
    std::string Message;
};

// The cast matters: the ctype functions are undefined for a negative char, which a byte from 0x80
// up can be.
bool IsWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The apostrophe keeps "don't" one word; digits are accepted here but cannot start a word.
bool IsWordPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '\'';
}

// Splits a line into tokens; "come-out" and "seven-out" are words, a "$" before a number is
// only read, and "#" starts a comment.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, Fault& fault) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        const int column = static_cast<int>(i) + 1;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (IsWordStart(c)) {
            std::size_t end = i;
            // A hyphen joins two words only when a letter or underscore follows it. So "cash-5"
            // gives three tokens, while "cash-profit" is one word, and subtracting one name from
            // another needs a blank beside the minus.
            while (end < line.size() &&
                   (IsWordPart(line[end]) ||
                    (line[end] == '-' && end + 1 < line.size() && IsWordStart(line[end + 1])))) {
                ++end;
            }
            Token token{TokenKind::Word, std::string(line.substr(i, end - i)), 0, column};
            for (char& letter : token.Text) {
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            }
            tokens.push_back(token);
            i = end;
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
                   (c == '$' && i + 1 < line.size() &&
                    std::isdigit(static_cast<unsigned char>(line[i + 1])) != 0)) {
            std::size_t end = c == '$' ? i + 1 : i;
            std::int64_t value = 0;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0) {
                // Leaves room for one more digit of up to 9 before multiplying, so the value
                // cannot overflow. The last prefix that passes is 922337203685477579, which makes
                // 9223372036854775799 the largest number accepted.
                if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
                    fault = {column, "number too large"};
                    return false;
                }
                value = value * 10 + (line[end] - '0');
                ++end;
            }
            // Refuses "5.50" and also "5units": a word after a number needs a blank between them.
            if (end < line.size() && (line[end] == '.' || IsWordStart(line[end]))) {
                fault = {column, "amounts are whole dollars"};
                return false;
            }
            tokens.push_back({TokenKind::Number, std::string(line.substr(i, end - i)), value, column});
            i = end;
        } else {
            static constexpr std::string_view Pairs[] = {"<=", ">=", "==", "!="};
            std::string symbol(1, c);
            // A two-character operator replaces the single character, so "<=" becomes one token
            // and not "<" and "=". On the last byte of the line substr gives one character, which
            // matches no pair.
            for (std::string_view pair : Pairs) {
                if (line.substr(i, 2) == pair) {
                    symbol = std::string(pair);
                }
            }
            // "!" is in the list only so that "!=" gets through; alone it is refused.
            if (std::string_view("+-*/()<>=:,!").find(c) == std::string_view::npos || symbol == "!") {
                // The whole character, with the bytes that follow a UTF-8 lead byte.
                std::size_t end = i + 1;
                while (static_cast<unsigned char>(c) >= 0xC0 && end < line.size() &&
                       (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
                    ++end;
                }
                fault = {column, "unexpected character '" + std::string(line.substr(i, end - i)) + "'"};
                return false;
            }
            tokens.push_back({TokenKind::Symbol, symbol, 0, column});
            i += symbol.size();
        }
    }
    // Every token list ends this way, so the parser can look ahead without testing for an empty
    // list.
    tokens.push_back({TokenKind::End, "", 0, static_cast<int>(line.size()) + 1});
    return true;
}

// Ties a word to the node kind that reads its value. ParseLet keeps these words from becoming
// variable names, and ParseAtom turns them into nodes.
struct Builtin {
    std::string_view Word;
    Op Kind;
};
constexpr Builtin Builtins[] = {
    {"cash", Op::Cash},   {"bankroll", Op::Bankroll}, {"profit", Op::Profit}, {"point", Op::Point},
    {"rolls", Op::Rolls}, {"shooters", Op::Shooters}, {"wins", Op::Wins},     {"losses", Op::Losses},
};

// None of these can name a variable, and each ends the run of words that ParseBets quotes for an
// unknown bet.
constexpr std::string_view Keywords[] = {"on",    "if",   "and",  "or",     "let",   "set",
                                         "bet",   "take", "stop", "winner", "count", "max",
                                         "units", "unit", "name", "summary"};

// Compares exactly, so the word must already be in lower case, as Tokenize leaves it.
bool IsKeyword(std::string_view word) {
    for (std::string_view keyword : Keywords) {
        if (word == keyword) {
            return true;
        }
    }
    return false;
}

// The parser of one line; the strategy collects what every line adds.
class LineParser {
public:
    // Takes over the tokens, which must include the closing End token, and keeps a reference to
    // the strategy, which must outlive the parser.
    LineParser(std::vector<Token> tokens, Strategy& strategy) : Tokens(std::move(tokens)), Target(strategy) {}

    // The first word selects the kind of line, and the chosen method must consume the rest of it.
    void ParseLine() {
        const Token& first = Peek();
        // A blank line or one with only a comment holds just the End token and adds nothing.
        if (first.Kind == TokenKind::End) {
            return;
        }
        if (Accept("let")) {
            ParseLet();
        } else if (Accept("on")) {
            ParseRule();
        } else if (Accept("winner")) {
            ParseWinner();
        } else if (Accept("stop")) {
            ParseSessionRule();
        } else {
            Fail(first, "expected 'on', 'winner', 'stop', 'let', 'name' or 'summary'");
        }
        // Catches whatever the rule did not use: in "stop at win 100 200" the fault is at 200.
        if (Peek().Kind != TokenKind::End) {
            Fail(Peek(), "unexpected '" + Peek().Text + "' at the end of the rule");
        }
    }

private:
    std::vector<Token> Tokens;
    // Index of the next unread token. It only moves forward, and never past the End token, because
    // only words, numbers and symbols are consumed.
    std::size_t At = 0;
    Strategy& Target;
    // The number of ParseUnary calls now in progress.
    int Nesting = 0;
    // Bounds both the recursion of the parser and the depth of the node tree.
    static constexpr int MostDepth = 100;

    // Looking past the end gives the End token again. The returned reference stays valid while At
    // moves, because Tokens is not changed after construction; callers rely on this to report a
    // token they have passed.
    const Token& Peek(std::size_t ahead = 0) const {
        return Tokens[At + ahead < Tokens.size() ? At + ahead : Tokens.size() - 1];
    }

    // Leaves the whole line at once, up to the catch in ParseStrategy. As it never returns, a
    // method may end with it and still have a return type.
    [[noreturn]] static void Fail(const Token& token, std::string message) {
        throw Fault{token.Column, std::move(message)};
    }

    bool IsWord(const Token& token, std::string_view word) const {
        return token.Kind == TokenKind::Word && token.Text == word;
    }

    // Consumes the token only on a match, so a chain of alternatives can be tried in turn at the
    // same place. The word must be given in lower case.
    bool Accept(std::string_view word) {
        if (IsWord(Peek(), word)) {
            ++At;
            return true;
        }
        return false;
    }

    bool AcceptSymbol(std::string_view symbol) {
        if (Peek().Kind == TokenKind::Symbol && Peek().Text == symbol) {
            ++At;
            return true;
        }
        return false;
    }

    // The second argument completes the message "expected ...", so it may describe more than the
    // one word tested.
    void Expect(std::string_view word, std::string_view what) {
        if (!Accept(word)) {
            Fail(Peek(), "expected " + std::string(what));
        }
    }

    void ExpectSymbol(std::string_view symbol) {
        if (!AcceptSymbol(symbol)) {
            Fail(Peek(), "expected '" + std::string(symbol) + "'");
        }
    }

    // Appends a node and returns its index. Operands are added before the operator that uses them,
    // so a child's index is lower than its parent's. The depth is computed here from the children,
    // and -1 marks an absent child.
    int Add(Node node) {
        // Expressions are evaluated by recursion: a bound on their depth keeps the stack safe.
        for (int child : {node.Left, node.Right}) {
            if (child >= 0 && Target.Nodes[static_cast<std::size_t>(child)].Depth + 1 > node.Depth) {
                node.Depth = Target.Nodes[static_cast<std::size_t>(child)].Depth + 1;
            }
        }
        // Long chains count too: "1 + 2 + 3 + ..." leans to the left and gets one level deeper
        // with each operator, although the parser reads it in a loop and Nesting does not grow.
        if (node.Depth > MostDepth) {
            Fail(Peek(), "expression too long or nested too deeply");
        }
        Target.Nodes.push_back(node);
        return static_cast<int>(Target.Nodes.size()) - 1;
    }

    // The index is what nodes and set actions store, and it also selects the start value in
    // Initial, so variables must keep their order.
    int FindVariable(const std::string& name) const {
        for (std::size_t i = 0; i < Target.Variables.size(); ++i) {
            if (Target.Variables[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The longest bet name at the current token; "any" stands for every bet where allowAny.
    BetSet ParseBets(bool forBetting, bool allowAny) {
        // Kept for the messages: a fault is reported at the name's first word, however many words
        // were looked at.
        const Token& start = Peek();
        // The first name that matches is taken, so a longer name must come before any name that is
        // its beginning.
        for (const BetName& name : BetNames()) {
            std::size_t taken = 0;
            std::size_t from = 0;
            bool matches = true;
            // Compares one word of the name with one token. For "any craps" the blank is at 3,
            // then the end at 9 serves as the blank; from becomes 10, the loop ends and taken is
            // 2. Nothing is consumed until the whole name matches.
            while (matches && from <= name.Words.size()) {
                std::size_t blank = name.Words.find(' ', from);
                blank = blank == std::string::npos ? name.Words.size() : blank;
                const Token& token = Peek(taken);
                // Number tokens are compared by their text, so a name may contain a number, as in
                // "don't 4".
                matches = token.Kind != TokenKind::End && token.Kind != TokenKind::Symbol &&
                          token.Text == name.Words.substr(from, blank - from);
                ++taken;
                from = blank + 1;
            }
            if (!matches) {
                continue;
            }
            // Bets to place or take down must be ones the player can make; events, conditions and
            // winner rules may name the others too.
            if (forBetting && !name.CanBet) {
                Fail(start, "the table moves bets onto '" + name.Words + "' itself; they cannot be bet");
            }
            At += taken;
            return name.Bets;
        }
        // After the names, so that "Any Craps" is the bet.
        if (allowAny && Accept("any")) {
            return AllBets();
        }
        if (start.Kind == TokenKind::End) {
            Fail(start, "expected a bet's name");
        }
        // The words that were meant as the name: up to a symbol, a number or a word of the language.
        std::string words = start.Text;
        // In "bet foo bar 5" this quotes 'foo bar', since the number ends the run.
        for (std::size_t k = 1; Peek(k).Kind == TokenKind::Word && !IsKeyword(Peek(k).Text); ++k) {
            words += " " + Peek(k).Text;
        }
        Fail(start, "unknown bet '" + words + "'");
    }

    // The name is checked in full before it is consumed, so that each refusal points at the name
    // itself.
    void ParseLet() {
        const Token& name = Peek();
        if (name.Kind != TokenKind::Word) {
            Fail(name, "expected a variable's name");
        }
        if (IsKeyword(name.Text)) {
            Fail(name, "'" + name.Text + "' is a word of the language, not a variable's name");
        }
        for (const Builtin& builtin : Builtins) {
            if (name.Text == builtin.Word) {
                Fail(name, "'" + name.Text + "' is the table's own value");
            }
        }
        // A second let for the same name is refused; later changes are made with set.
        if (FindVariable(name.Text) >= 0) {
            Fail(name, "variable '" + name.Text + "' is already defined");
        }
        ++At;
        ExpectSymbol("=");
        const int value = ParseExpression();
        // Added only after the value is parsed, so "let x = x + 1" fails on an unknown name.
        // Variables and Initial grow together and share their index.
        Target.Variables.push_back(name.Text);
        Target.Initial.push_back(value);
    }

    // Reads the event, an optional condition, a colon and the actions, and adds the rule once all
    // of them are read.
    void ParseRule() {
        Rule rule;
        const Token& event = Peek();
        if (Accept("come-out")) {
            // The word is optional and the result is ignored on purpose: "on come-out" and "on
            // come-out roll" mean the same.
            Accept("roll");
            rule.On = Event::ComeOut;
        } else if (Accept("roll")) {
            rule.On = Event::Roll;
        } else if (Accept("point")) {
            if (Accept("set")) {
                rule.On = Event::PointSet;
            } else if (Accept("made")) {
                rule.On = Event::PointMade;
            } else {
                Fail(Peek(), "expected 'set' or 'made' after 'point'");
            }
        } else if (Accept("seven-out")) {
            rule.On = Event::SevenOut;
        } else if (Accept("bet")) {
            if (Accept("won")) {
                rule.On = Event::BetWon;
            } else if (Accept("lost")) {
                rule.On = Event::BetLost;
            } else {
                Fail(Peek(), "expected 'won' or 'lost' after 'bet'");
            }
            // Only the two bet events name bets, and "any" is allowed for them.
            rule.Bets = ParseBets(false, true);
        } else {
            Fail(event,
                 "expected an event: come-out, point set, roll, point made, seven-out, bet won or bet lost");
        }
        if (Accept("if")) {
            rule.Condition = ParseExpression();
        }
        ExpectSymbol(":");
        // At least one action is required, and a comma promises another, so a comma at the end of
        // the line is a fault.
        do {
            rule.Actions.push_back(ParseAction());
        } while (AcceptSymbol(","));
        Target.Rules.push_back(std::move(rule));
    }

    // Reads one action and leaves the comma or the end of the line to the caller. The fields that
    // a kind does not use keep their defaults.
    Action ParseAction() {
        Action action;
        if (Accept("bet")) {
            action.Kind = ActionKind::Bet;
            action.Bets = ParseBets(true, false);
            ParseAmount(action);
        } else if (Accept("take")) {
            Expect("down", "'down' after 'take'");
            action.Kind = ActionKind::TakeDown;
            action.Bets = ParseBets(true, false);
        } else if (Accept("set")) {
            action.Kind = ActionKind::Set;
            const Token& name = Peek();
            // A token that is no word gets -1 as well, so one test covers both faults and the
            // message tells them apart.
            action.Variable = name.Kind == TokenKind::Word ? FindVariable(name.Text) : -1;
            if (action.Variable < 0) {
                Fail(name, name.Kind == TokenKind::Word
                               ? "unknown variable '" + name.Text + "'; define it with let"
                               : "expected a variable's name");
            }
            ++At;
            ExpectSymbol("=");
            action.Expression = ParseExpression();
        } else if (Accept("stop")) {
            action.Kind = ActionKind::Stop;
        } else {
            Fail(Peek(), "expected an action: bet, take down, set or stop");
        }
        return action;
    }

    // The amount is either "max" or an expression, with "units" or "unit" after it when it is not
    // in dollars.
    void ParseAmount(Action& action) {
        const Token& start = Peek();
        if (Accept("max")) {
            // Bit i of a bet set stands for the bet at index i of the catalogue. One bet that is
            // not odds is enough to refuse "max" for the whole set.
            for (std::size_t i = 0; i < 64; ++i) {
                if ((action.Bets >> i & 1u) != 0 && !IsOdds(i)) {
                    Fail(start, "'max' is the most the table allows behind a bet: odds only");
                }
            }
            action.Amount = AmountKind::Max;
            return;
        }
        if (start.Kind == TokenKind::End || start.Kind == TokenKind::Symbol) {
            Fail(start, "expected an amount");
        }
        // The expression stops at the first word it cannot use, so in "2 * 3 units" the unit
        // applies to the whole product.
        action.Expression = ParseExpression();
        action.Amount = Accept("units") || Accept("unit") ? AmountKind::Units : AmountKind::Dollars;
    }

    // The range test is needed because the caller tries all 64 bits, whatever the size of the
    // catalogue.
    static bool IsOdds(std::size_t index) {
        return index < rules::BetCatalogue.size() && rules::BetCatalogue[index].Kind == rules::BetKind::Odds;
    }

    // Here the condition follows the choice, as in "winner any: parlay if profit > 0", while in an
    // on rule it stands before the colon.
    void ParseWinner() {
        WinnerRule winner;
        winner.Bets = ParseBets(false, true);
        ExpectSymbol(":");
        if (Accept("parlay")) {
            winner.Pick = Choice::Parlay;
        } else if (Accept("same")) {
            winner.Pick = Choice::Same;
        } else if (Accept("back")) {
            winner.Pick = Choice::Back;
        } else {
            Fail(Peek(), "expected the winner's choice: parlay, same or back");
        }
        if (Accept("if")) {
            winner.Condition = ParseExpression();
        }
        Target.Winners.push_back(winner);
    }

    // Takes a literal number only; zero, a minus sign or a variable is refused.
    std::int64_t ParseCount() {
        const Token& token = Peek();
        if (token.Kind != TokenKind::Number || token.Number < 1) {
            Fail(token, "expected a whole number of at least 1");
        }
        ++At;
        return token.Number;
    }

    // Each limit is a single value in the strategy, so a later line for the same limit replaces
    // the earlier one.
    void ParseSessionRule() {
        if (Accept("at")) {
            // Remembers which word was read, since it selects the field that receives the count;
            // "loss" is tried only if "win" was not there.
            const bool win = Accept("win");
            if (!win && !Accept("loss")) {
                Fail(Peek(), "expected 'win' or 'loss' after 'stop at'");
            }
            (win ? Target.WinGoal : Target.LossLimit) = ParseCount();
            return;
        }
        Expect("after", "'at win', 'at loss' or 'after' after 'stop'");
        const std::int64_t count = ParseCount();
        if (Accept("rolls") || Accept("roll")) {
            Target.MostRolls = count;
        } else if (Accept("shooters") || Accept("shooter")) {
            Target.MostShooters = count;
        } else {
            Fail(Peek(), "expected 'rolls' or 'shooters'");
        }
    }

    // or < and < comparisons < + - < * / < unary minus < atoms.
    int ParseExpression() {
        // Each level asks the next tighter one for its operands and returns a node index. With no
        // nodes yet, "1 + 2 * 3 < 10" gives 1, 2 and 3 at 0 to 2, the product at 3, the sum of 0
        // and 3 at 4, 10 at 5 and the comparison at 6, which is returned.
        int left = ParseAnd();
        while (Accept("or")) {
            left = Add({Op::Or, 0, 0, left, ParseAnd()});
        }
        return left;
    }

    int ParseAnd() {
        int left = ParseComparison();
        while (Accept("and")) {
            left = Add({Op::And, 0, 0, left, ParseComparison()});
        }
        return left;
    }

    // Takes one comparison at most. In "1 < x < 5" the second "<" is left over and the caller
    // refuses it; "1 < x and x < 5" is accepted.
    int ParseComparison() {
        const int left = ParseSum();
        static constexpr std::pair<std::string_view, Op> Comparisons[] = {
            {"<", Op::Less},  {"<=", Op::LessOrEqual}, {">", Op::Greater},   {">=", Op::GreaterOrEqual},
            {"=", Op::Equal}, {"==", Op::Equal},       {"!=", Op::NotEqual},
        };
        // The order of the table does not matter, because "<=" is a single token and cannot match
        // "<".
        for (const auto& [symbol, kind] : Comparisons) {
            if (AcceptSymbol(symbol)) {
                return Add({kind, 0, 0, left, ParseSum()});
            }
        }
        return left;
    }

    // The loop makes the left operand grow, so "10 - 4 - 3" becomes (10 - 4) - 3.
    int ParseSum() {
        int left = ParseProduct();
        for (;;) {
            if (AcceptSymbol("+")) {
                left = Add({Op::Add, 0, 0, left, ParseProduct()});
            } else if (AcceptSymbol("-")) {
                left = Add({Op::Subtract, 0, 0, left, ParseProduct()});
            } else {
                return left;
            }
        }
    }

    // Groups from the left like ParseSum, so "100 / 10 / 2" becomes (100 / 10) / 2.
    int ParseProduct() {
        int left = ParseUnary();
        for (;;) {
            if (AcceptSymbol("*")) {
                left = Add({Op::Multiply, 0, 0, left, ParseUnary()});
            } else if (AcceptSymbol("/")) {
                left = Add({Op::Divide, 0, 0, left, ParseUnary()});
            } else {
                return left;
            }
        }
    }

    // Every nested parenthesis and every repeated minus passes through here, so this count bounds
    // the parser's own stack. Parentheses add no nodes, so the test in Add would miss them: 99
    // pairs around a number are accepted, 100 are not.
    int ParseUnary() {
        if (++Nesting > MostDepth) {
            Fail(Peek(), "expression too long or nested too deeply");
        }
        const int node = ParseSigned();
        // Not reached when a fault is thrown, which does no harm: the parser is dropped then, and
        // the next line gets a new one.
        --Nesting;
        return node;
    }

    // Calls ParseUnary again after a minus, so "- -5" is allowed. A minus binds tighter than "*":
    // "-2 * 3" is (-2) * 3. The operand goes into the left child.
    int ParseSigned() {
        if (AcceptSymbol("-")) {
            return Add({Op::Negate, 0, 0, ParseUnary(), -1});
        }
        return ParseAtom();
    }

    int ParseAtom() {
        const Token& token = Peek();
        if (token.Kind == TokenKind::Number) {
            ++At;
            return Add({Op::Number, token.Number, 0, -1, -1});
        }
        if (AcceptSymbol("(")) {
            // Parentheses only steer the grouping; the inner node is returned as it is.
            const int inner = ParseExpression();
            ExpectSymbol(")");
            return inner;
        }
        if (token.Kind != TokenKind::Word) {
            Fail(token,
                 token.Kind == TokenKind::End ? "expected a value" : "unexpected '" + token.Text + "'");
        }
        // Both "on" and "count" are followed by a bet's name or "any", and the bets are stored in
        // the node itself.
        if (Accept("on")) {
            return Add({Op::OnBets, 0, ParseBets(false, true), -1, -1});
        }
        if (Accept("count")) {
            return Add({Op::CountBets, 0, ParseBets(false, true), -1, -1});
        }
        // Tried before the variables; ParseLet refuses these words as names, so no variable can be
        // hidden by one.
        for (const Builtin& builtin : Builtins) {
            if (Accept(builtin.Word)) {
                return Add({builtin.Kind, 0, 0, -1, -1});
            }
        }
        const int variable = FindVariable(token.Text);
        if (variable < 0) {
            Fail(token, "unknown name '" + token.Text + "'");
        }
        ++At;
        // The node holds the variable's index in the field where a number node holds its value.
        return Add({Op::Variable, variable, 0, -1, -1});
    }
};

// The text after a line's first word, without blanks around it.
std::string RestOfLine(std::string_view line, std::size_t from) {
    // Skips leading blanks; if nothing else follows, the result is an empty string.
    while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) {
        ++from;
    }
    std::size_t end = line.size();
    // The carriage return is dropped as well, since lines are split at the line feed alone and a
    // Windows line keeps it.
    while (end > from && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) {
        --end;
    }
    return std::string(line.substr(from, end - from));
}

} // namespace

bool ParseStrategy(std::string_view file, Strategy& strategy, ParseError& error) {
    // Clears what an earlier parse left. After a fault the strategy still holds what was added
    // before it, so it is of use only when the result is true.
    strategy = Strategy{};
    strategy.Text = std::string(file);
    // A file saved with a UTF-8 byte-order mark, as Windows editors may, reads as one without.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text =
        file.substr(0, ByteOrderMark.size()) == ByteOrderMark ? file.substr(ByteOrderMark.size()) : file;
    int lineNumber = 0;
    std::size_t start = 0;
    // The comparison includes the end, so an empty text counts as one empty line. On the last line
    // end is the size of the text, and start then passes it.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // The first word is looked at before Tokenize runs, because a name or summary may contain
        // characters that Tokenize refuses.
        std::size_t word = line.find_first_not_of(" \t");
        word = word == std::string_view::npos ? line.size() : word;
        std::size_t wordEnd = word;
        while (wordEnd < line.size() && IsWordPart(line[wordEnd])) {
            ++wordEnd;
        }
        std::string first(line.substr(word, wordEnd - word));
        for (char& letter : first) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        std::vector<Token> tokens;
        Fault fault;
        bool good = true;
        // The name and the summary are free text to the end of the line.
        if (first == "name" || first == "summary") {
            (first == "name" ? strategy.Name : strategy.Summary) = RestOfLine(line, wordEnd);
        } else if (Tokenize(line, tokens, fault)) {
            try {
                LineParser(std::move(tokens), strategy).ParseLine();
            } catch (const Fault& thrown) {
                fault = thrown;
                good = false;
            }
        } else {
            good = false;
        }
        if (!good) {
            // Columns on the first line do not count a byte-order mark, since the lines are cut
            // from the text after it.
            error = {lineNumber, fault.Column, fault.Message};
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace lab
