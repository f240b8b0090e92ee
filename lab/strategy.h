// A betting strategy as the lab plays it: rules that fire on the table's events and place bets,
// the winner dialog's choice for each bet, and when a session stops.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lab {

// A set of bets of the catalogue, bit i for BetCatalogue[i].
using BetSet = std::uint64_t;

enum class Event : std::uint8_t {
    ComeOut,  // before a come-out roll
    PointSet, // the last roll set the point
    Roll,     // before every roll
    PointMade,
    SevenOut,
    BetWon,  // one of the rule's bets won on the last roll
    BetLost, // one of the rule's bets lost on the last roll
};

// The winner dialog's three answers.
enum class Choice : std::uint8_t { Parlay, Same, Back };

enum class Op : std::uint8_t {
    Number,
    Variable,
    Cash,
    Bankroll, // cash and everything on the table
    Profit,   // bankroll less the session's start
    Point,
    Rolls,    // rolls of the session so far
    Shooters, // the shooter's number, 1 for the first
    Wins,     // rolls in a row that won money
    Losses,   // rolls in a row that lost money
    OnBets,   // dollars on the bets
    CountBets,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Equal,
    NotEqual,
    And,
    Or,
};

// One node of an expression; nodes refer to their operands by index.
struct Node {
    Op Kind = Op::Number;
    std::int64_t Number = 0; // Number: the value; Variable: its index
    BetSet Bets = 0;         // OnBets, CountBets
    int Left = -1;
    int Right = -1;
    int Depth = 1; // of the expression this node heads
};

enum class AmountKind : std::uint8_t {
    Dollars,
    Units, // the bet's own unit: a place unit, the horn's 4, the base bet behind odds, else the minimum
    Max,   // odds only: the most the table allows behind the base bet
};

enum class ActionKind : std::uint8_t {
    Bet,      // bring each bet up to the amount
    TakeDown, // give the bets back, as the table allows
    Set,      // a variable takes a value
    Stop,     // the session ends
};

struct Action {
    ActionKind Kind = ActionKind::Bet;
    BetSet Bets = 0;
    AmountKind Amount = AmountKind::Dollars;
    int Expression = -1; // the amount, or the value set
    int Variable = -1;
};

struct Rule {
    Event On = Event::Roll;
    BetSet Bets = 0;    // BetWon, BetLost
    int Condition = -1; // -1: always
    std::vector<Action> Actions;
};

struct WinnerRule {
    BetSet Bets = 0;
    Choice Pick = Choice::Same;
    int Condition = -1;
};

struct Strategy {
    std::string Name;
    std::string Summary;
    std::string Text; // the source, for the run's hash
    std::vector<std::string> Variables;
    std::vector<int> Initial; // each variable's starting value
    std::vector<Node> Nodes;
    std::vector<Rule> Rules;
    std::vector<WinnerRule> Winners; // the first that matches a won bet decides; else "Same Bet"
    std::int64_t WinGoal = 0;        // 0: none
    std::int64_t LossLimit = 0;
    std::int64_t MostRolls = 0;
    std::int64_t MostShooters = 0;
};

} // namespace lab
