// A session: the strategy's rules before each roll, the roll settled by the rules engine, and the
// money counted in 64 bits beside the table.
#include "lab/session.h"

#include "lab/table_events.h"
#include "rules/bet_bits.h"
#include "rules/bet_catalogue.h"
#include "rules/dice.h"
#include "rules/money.h"
#include "rules/placement.h"
#include "rules/session_figures.h"
#include "rules/table_state.h"

#include <bit>
#include <limits>

namespace lab {
namespace {

using rules::BetCatalogue;
using rules::BetEntry;
using rules::BetKind;
using rules::TableState;

// Gives each event its own bit, so that several can be held in one mask: PointMade has the value 3
// and so the bit 8.
constexpr std::uint32_t Bit(Event event) {
    return 1u << static_cast<unsigned>(event);
}

// The session in play on this thread.
struct PlayState {
    // These three point at the arguments of the PlaySession in progress, so whatever reads them,
    // WinnerChoice included, may be called only while it runs.
    const Strategy* Plan = nullptr;
    const TableSettings* Settings = nullptr;
    SessionResult* Result = nullptr;
    std::vector<std::int64_t> Variables;
    // Moved by CountRoll alone: putting a bet down or taking it back shifts money between cash and
    // table and leaves this sum as it is.
    std::int64_t Bankroll = 0;
    std::int64_t Peak = 0;
    std::int64_t Shooters = 1;
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    std::uint32_t Happened = 0; // the events of the last roll
    BetSet WonLast = 0;
    BetSet LostLast = 0;
    bool Stopped = false;
};

// One for each thread, so threads do not share a session's state. A second PlaySession must not
// start on a thread before the first has returned.
thread_local PlayState Play;

// Saturates instead of wrapping: 2^62 times 4 becomes the highest 64-bit value. The product of two
// 64-bit numbers fits in 128 bits, so the exact result is there to compare.
std::int64_t Clamp(__int128 value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    return value < lowest ? lowest : (value > highest ? highest : static_cast<std::int64_t>(value));
}

// The index is also the bet's bit number in a BetSet. The result is a reference into the table
// itself.
std::int32_t& SlotAt(std::size_t index) {
    return TableState.Bets.*BetCatalogue[index].Slot;
}

// Walks the expression from the node at index, calling itself for the operands. Comparisons and
// logic give 1 or 0. An operand is worked out only when its lambda is called, so And and Or skip
// the right side once the left decides.
std::int64_t Evaluate(int index) {
    const Node& node = Play.Plan->Nodes[static_cast<std::size_t>(index)];
    // Widened before the arithmetic, so that a sum, product or negation cannot overflow before
    // Clamp sees it.
    const auto left = [&node] { return static_cast<__int128>(Evaluate(node.Left)); };
    const auto right = [&node] { return static_cast<__int128>(Evaluate(node.Right)); };
    switch (node.Kind) {
    case Op::Number:
        return node.Number;
    case Op::Variable:
        return Play.Variables[static_cast<std::size_t>(node.Number)];
    case Op::Cash:
        return TableState.Cash;
    case Op::Bankroll:
        return Play.Bankroll;
    case Op::Profit:
        return Play.Bankroll - Play.Settings->Bankroll;
    case Op::Point:
        return TableState.Point;
    case Op::Rolls:
        return Play.Result->Rolls;
    case Op::Shooters:
        return Play.Shooters;
    case Op::Wins:
        return Play.Wins;
    case Op::Losses:
        return Play.Losses;
    case Op::OnBets:
    case Op::CountBets: {
        std::int64_t sum = 0;
        // Visits the set bits from the lowest up: countr_zero finds the bit and rest & (rest - 1)
        // clears it. For binary 1010 it visits bets 1 and 3.
        for (BetSet rest = node.Bets; rest != 0; rest &= rest - 1) {
            const std::int32_t slot = SlotAt(static_cast<std::size_t>(std::countr_zero(rest)));
            sum += node.Kind == Op::OnBets ? slot : (slot != 0 ? 1 : 0);
        }
        return sum;
    }
    case Op::Negate:
        return Clamp(-left());
    case Op::Add:
        return Clamp(left() + right());
    case Op::Subtract:
        return Clamp(left() - right());
    case Op::Multiply:
        return Clamp(left() * right());
    case Op::Divide: {
        const __int128 divisor = right();
        // Dividing by zero gives 0, so a strategy cannot halt the run with it. Quotients are cut
        // toward zero: -7 / 2 is -3.
        return divisor == 0 ? 0 : Clamp(left() / divisor);
    }
    case Op::Less:
        return left() < right();
    case Op::LessOrEqual:
        return left() <= right();
    case Op::Greater:
        return left() > right();
    case Op::GreaterOrEqual:
        return left() >= right();
    case Op::Equal:
        return left() == right();
    case Op::NotEqual:
        return left() != right();
    case Op::And:
        return left() != 0 && right() != 0;
    case Op::Or:
        return left() != 0 || right() != 0;
    }
    return 0;
}

// A negative index stands for no condition, which holds.
bool Holds(int condition) {
    return condition < 0 || Evaluate(condition) != 0;
}

// The bet's own unit for amounts given in units.
std::int64_t UnitOf(const BetEntry& bet) {
    if (bet.PlaceUnit != 0) {
        return bet.PlaceUnit;
    }
    if (bet.Family == rules::RuleFamily::Horn) {
        return 4;
    }
    // Two units behind a $10 base bet are $20. With no base bet the unit is 0, so BringUp finds
    // nothing to add and makes no offer.
    if (bet.Kind == BetKind::Odds) {
        return TableState.Bets.*bet.Base;
    }
    return TableState.MinimumBet;
}

// The odds bet's menu item is enabled: as the table keeps it, while its base bet stands with a point.
bool OddsItemLit(const BetEntry& bet) {
    return TableState.Bets.*bet.Base >= 1 && TableState.Point != 0;
}

void Refuse() {
    ++Play.Result->Refused;
}

// Offers amount on the bet as the bet menu does, with the table's checks in the table's order.
void Offer(std::size_t index, std::int64_t amount) {
    const BetEntry& bet = BetCatalogue[index];
    if (bet.Kind == BetKind::Odds && !OddsItemLit(bet)) {
        Refuse();
        return;
    }
    // Tests the money added, not the total: raising $10 to $12 at a minimum of $5 offers $2 and is
    // refused.
    if (amount < TableState.MinimumBet || amount < 1) {
        Refuse();
        return;
    }
    // Comes after the minimum test, so an offer too small to be made does not count as ruin. It
    // also ensures that the amount fits the 32-bit cast below.
    if (amount > TableState.Cash) {
        Refuse();
        Play.Result->Ruined = true;
        return;
    }
    TableState.RegionId = bet.Regions[0];
    TableState.BetAmount = static_cast<std::int32_t>(amount);
    TableState.TakeBack = 0;
    // The rule reports a refusal through Alert, so an alert left from an earlier call must be
    // cleared first.
    Events.Alert = 0;
    rules::ApplyBetRule();
    if (Events.Alert != 0) {
        Refuse();
    }
}

// Only ever raises a bet; one already above its target stays as it is. The amount is evaluated
// once, before the first offer, so cash spent on one bet of a group does not change the amount for
// the next.
void BringUp(const Action& action) {
    const bool group = (action.Bets & (action.Bets - 1)) != 0;
    const std::int64_t amount = action.Amount == AmountKind::Max ? 0 : Evaluate(action.Expression);
    for (BetSet rest = action.Bets; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(rest));
        const BetEntry& bet = BetCatalogue[i];
        // A group's odds go only behind the bets that stand.
        if (group && bet.Kind == BetKind::Odds && TableState.Bets.*bet.Base < 1) {
            continue;
        }
        std::int64_t target = amount;
        if (action.Amount == AmountKind::Max) {
            target = static_cast<std::int64_t>(TableState.OddsMultiple) * (TableState.Bets.*bet.Base);
        } else if (action.Amount == AmountKind::Units) {
            target = Clamp(static_cast<__int128>(amount) * UnitOf(bet));
        }
        // With a multiple of 2, a base bet of $10 and $5 of odds standing, Max has a target of 20
        // and offers 15.
        const std::int64_t need = target - SlotAt(i);
        if (need > 0) {
            Offer(i, need);
        }
    }
}

void TakeDown(BetSet bets) {
    for (BetSet rest = bets; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(rest));
        // An empty bet is passed over, so taking down nothing is not counted as a refusal.
        if (SlotAt(i) == 0) {
            continue;
        }
        TableState.RegionId = BetCatalogue[i].Regions[0];
        TableState.TakeBack = 1;
        Events.Alert = 0;
        rules::ApplyBetRule();
        TableState.TakeBack = 0;
        if (Events.Alert != 0) {
            Refuse();
        }
    }
}

// Runs the actions in their written order, so a Set is seen by the actions and rules after it.
void RunActions(const Rule& rule) {
    for (const Action& action : rule.Actions) {
        switch (action.Kind) {
        case ActionKind::Bet:
            BringUp(action);
            break;
        case ActionKind::TakeDown:
            TakeDown(action.Bets);
            break;
        case ActionKind::Set:
            Play.Variables[static_cast<std::size_t>(action.Variable)] = Evaluate(action.Expression);
            break;
        case ActionKind::Stop:
            // Only raises a flag. The remaining actions and rules still run, and PlaySession then
            // ends before the dice are thrown.
            Play.Stopped = true;
            break;
        }
    }
}

void RunRules() {
    // Joins the events of the last roll with those of the roll to come. After a seven-out the
    // point is 0, so SevenOut and ComeOut rules both fire in the same pass.
    const std::uint32_t happened =
        Play.Happened | Bit(Event::Roll) | (TableState.Point == 0 ? Bit(Event::ComeOut) : 0);
    for (const Rule& rule : Play.Plan->Rules) {
        const BetSet decided = rule.On == Event::BetWon ? Play.WonLast : Play.LostLast;
        // For won and lost bets, one bet in common with the rule is enough. Before the first roll
        // both sets are empty, so no such rule fires.
        const bool fires = rule.On == Event::BetWon || rule.On == Event::BetLost
                               ? (rule.Bets & decided) != 0
                               : (happened & Bit(rule.On)) != 0;
        if (fires && Holds(rule.Condition)) {
            RunActions(rule);
        }
    }
}

bool SessionOver() {
    const Strategy& plan = *Play.Plan;
    const std::int64_t profit = Play.Bankroll - Play.Settings->Bankroll;
    // Tested first, so a session that meets its goal is marked even if another limit is reached on
    // the same roll.
    if (plan.WinGoal != 0 && profit >= plan.WinGoal) {
        Play.Result->ReachedGoal = true;
        return true;
    }
    // A limit of 0 means none. Shooters includes the one now holding the dice, hence the strict
    // comparison: a limit of 3 ends the session when the fourth takes over.
    return Play.Stopped || (plan.LossLimit != 0 && -profit >= plan.LossLimit) ||
           (plan.MostRolls != 0 && Play.Result->Rolls >= plan.MostRolls) ||
           (plan.MostShooters != 0 && Play.Shooters > plan.MostShooters);
}

// What the roll did to the money, from the rules' own count of it.
void CountRoll() {
    SessionResult& result = *Play.Result;
    const rules::SessionRecord& figures = rules::SessionFigures;
    const std::int64_t change = figures.RollNet;
    Play.Bankroll += change;
    Play.WonLast = figures.WonLast;
    Play.LostLast = figures.LostLast;
    // The second test is for rolls whose wins and losses cancel: +10 and -10 make a change of 0,
    // yet a slot may have grown.
    if (change != 0 || figures.WonOnRoll != 0) {
        // Only a win let ride or a cash so large can reach the 32-bit limit of the table.
        result.HitCashLimit |= TableState.Cash == std::numeric_limits<std::int32_t>::max();
        for (BetSet rest = rules::StandingBets(TableState.Bets); rest != 0; rest &= rest - 1) {
            result.HitCashLimit |= SlotAt(static_cast<std::size_t>(std::countr_zero(rest))) ==
                                   std::numeric_limits<std::int32_t>::max();
        }
    }
    // At most one of the two streaks is above zero. A roll that moves no money leaves both as they
    // were.
    if (change > 0) {
        ++Play.Wins;
        Play.Losses = 0;
    } else if (change < 0) {
        ++Play.Losses;
        Play.Wins = 0;
    }
}

// Needs the point from before the roll, since the table already holds the new one. A 7 with no
// point before it is no seven-out and keeps the shooter.
void NoteEvents(int pointBefore) {
    const int total = TableState.DiceTotal;
    Play.Happened = 0;
    if (pointBefore == 0 && TableState.Point != 0) {
        Play.Happened |= Bit(Event::PointSet);
    } else if (pointBefore != 0 && total == pointBefore) {
        Play.Happened |= Bit(Event::PointMade);
    } else if (pointBefore != 0 && total == 7) {
        Play.Happened |= Bit(Event::SevenOut);
        ++Play.Shooters;
    }
    // The peak is raised first, so the drawdown is never negative. A peak of 1200 and a bankroll
    // of 900 give 300.
    Play.Peak = Play.Bankroll > Play.Peak ? Play.Bankroll : Play.Peak;
    const std::int64_t drawdown = Play.Peak - Play.Bankroll;
    Play.Result->MaxDrawdown = drawdown > Play.Result->MaxDrawdown ? drawdown : Play.Result->MaxDrawdown;
}

void StartTable(const TableSettings& settings, const DiceStream& dice) {
    TableState = rules::TableRecord{};
    TableState.StartingCash = settings.Bankroll;
    TableState.MinimumBet = settings.Minimum;
    TableState.OddsMultiple = settings.OddsMultiple;
    TableState.BetsWorkOnCome = settings.BetsWorkOnCome;
    TableState.SoundEnabled = 0;
    Events = TableEvents{};
    Events.Playing = true;
    rules::NewGame();
    // Set after NewGame, so that the generator starts from this session's stream whatever NewGame
    // did to it.
    rules::GeneratorState = static_cast<std::uint32_t>(dice.State[0]);
}

} // namespace

// The first winner rule that names the bet and whose condition holds decides. Asked while a throw
// is being settled, conditions see the streaks and bankroll from before that throw, because
// CountRoll runs afterwards.
Choice WinnerChoice(int betIndex) {
    for (const WinnerRule& winner : Play.Plan->Winners) {
        if ((winner.Bets >> betIndex & 1u) != 0 && Holds(winner.Condition)) {
            return winner.Pick;
        }
    }
    return Choice::Same;
}

// Rounds k * rolls / checkpoints up: 3 checkpoints in 1000 rolls fall on 334, 667 and 1000, so the
// last is the final roll. The number of checkpoints must not be 0.
std::int64_t CheckpointRoll(int k, int checkpoints, std::int64_t rolls) {
    return (static_cast<std::int64_t>(k) * rolls + checkpoints - 1) / checkpoints;
}

void PlaySession(const Strategy& strategy, const TableSettings& settings, const DiceStream& dice,
                 SessionResult& result) {
    result = SessionResult{};
    result.Bankrolls.reserve(static_cast<std::size_t>(settings.Checkpoints));
    Play = PlayState{};
    Play.Plan = &strategy;
    Play.Settings = &settings;
    Play.Result = &result;
    Play.Bankroll = settings.Bankroll;
    Play.Peak = settings.Bankroll;
    StartTable(settings, dice);
    // Done after StartTable, because a starting value may read the table, and in order, so that it
    // may use the variables before it.
    for (int initial : strategy.Initial) {
        Play.Variables.push_back(Evaluate(initial));
    }
    // Throws advance this copy; the caller's stream stays put and can replay the session.
    DiceStream stream = dice;
    int checkpoint = 1;
    std::int64_t nextCheckpoint =
        settings.Checkpoints > 0 ? CheckpointRoll(checkpoint, settings.Checkpoints, settings.Rolls) : -1;
    while (result.Rolls < settings.Rolls && !SessionOver()) {
        RunRules();
        if (Play.Stopped) {
            break;
        }
        // Want of cash ends the session only once no bet stands, since standing bets may still
        // win. Ruined is not cleared by a later win.
        if (result.Ruined && rules::StandingBets(TableState.Bets) == 0) {
            break;
        }
        const int pointBefore = TableState.Point;
        if (settings.Dice == DiceKind::Fast) {
            // One number carries both dice: 17 splits into 2 and 5.
            const int pair = NextThrow(stream);
            rules::SettleThrow(pair / 6, pair % 6);
        } else {
            rules::RollDice();
        }
        ++result.Rolls;
        CountRoll();
        NoteEvents(pointBefore);
        // A loop, since several checkpoints can share a roll: 4 checkpoints in 2 rolls fall on 1,
        // 1, 2 and 2. After the last one, -1 matches no roll.
        while (nextCheckpoint == result.Rolls) {
            result.Bankrolls.push_back(Play.Bankroll);
            ++checkpoint;
            nextCheckpoint = checkpoint <= settings.Checkpoints
                                 ? CheckpointRoll(checkpoint, settings.Checkpoints, settings.Rolls)
                                 : -1;
        }
    }
    // A session that ends early repeats its final bankroll, so the list has an entry for each
    // checkpoint.
    result.Bankrolls.resize(static_cast<std::size_t>(settings.Checkpoints), Play.Bankroll);
    result.Decisions = rules::SessionFigures.Decisions;
    result.Action = rules::SessionFigures.Action;
    result.ExpectedLoss = rules::SessionFigures.ExpectedLoss;
    result.Final = Play.Bankroll;
    result.Net = Play.Bankroll - settings.Bankroll;
}

} // namespace lab
