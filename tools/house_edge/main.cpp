// Prints the house edge of every bet of this table, or checks or rewrites that topic of the help.
//
//   house_edge                 prints the topic
//   house_edge --check FILE    fails when the topic in FILE differs from what the rules give
//   house_edge --write FILE    replaces the topic in FILE
#include "rules/table_state.h"
#include "tools/house_edge/bet_chain.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using house_edge::Fraction;
using house_edge::TableSetup;
using rules::BetLedger;

constexpr char TopicHeading[] = "# The house edge";

struct BetLine {
    const char* Name;
    std::int32_t Stake;
    TableSetup Setup;
    // For odds: the bet they back, whose own return is taken out of the sum.
    TableSetup Base;
};

TableSetup On(rules::BetSlot slot, std::int32_t stake, int point = 0) {
    return TableSetup{{{slot, stake}}, point, 0};
}

TableSetup Behind(rules::BetSlot base, std::int32_t baseStake, rules::BetSlot odds, std::int32_t stake,
                  int point) {
    return TableSetup{{{base, baseStake}, {odds, stake}}, point, 0};
}

std::vector<BetLine> Bets() {
    std::vector<BetLine> bets = {
        {"Pass Line", 1, On(&BetLedger::PassLine, 1), {}},
        {"Don't Pass", 1, On(&BetLedger::DontPass, 1), {}},
        {"Come", 1, On(&BetLedger::Come, 1, 6), {}},
        {"Don't Come", 1, On(&BetLedger::DontCome, 1, 6), {}},
        {"Place 4 or 10", 5, On(&BetLedger::Four, 5), {}},
        {"Place 5 or 9", 5, On(&BetLedger::Five, 5), {}},
        {"Place 6 or 8", 6, On(&BetLedger::Six, 6), {}},
        {"Big Six or Big Eight", 1, On(&BetLedger::BigSix, 1), {}},
        {"Hard Four or Hard Ten", 1, On(&BetLedger::HardFour, 1), {}},
        {"Hard Six", 1, On(&BetLedger::HardSix, 1), {}},
        {"Hard Eight", 1, On(&BetLedger::HardEight, 1), {}},
        {"Field", 1, On(&BetLedger::Field, 1), {}},
        {"Seven", 1, On(&BetLedger::Seven, 1), {}},
        {"Any Craps", 1, On(&BetLedger::AnyCraps, 1), {}},
        {"Two or Twelve", 1, On(&BetLedger::Two, 1), {}},
        {"Three or Eleven", 1, On(&BetLedger::Three, 1), {}},
        {"C and E", 2, On(&BetLedger::CAndE, 2), {}},
        {"Horn", 4, On(&BetLedger::Horn, 4), {}},
        {"Odds on 4 or 10", 10, Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 4),
         On(&BetLedger::PassLine, 10, 4)},
        {"Odds on 5 or 9", 10, Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 5),
         On(&BetLedger::PassLine, 10, 5)},
        {"Odds on 6 or 8", 10, Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 6),
         On(&BetLedger::PassLine, 10, 6)},
        {"Lay odds on 4 or 10", 6, Behind(&BetLedger::DontFour, 6, &BetLedger::DontFourOdds, 6, 5),
         On(&BetLedger::DontFour, 6, 5)},
        {"Lay odds on 5 or 9", 6, Behind(&BetLedger::DontFive, 6, &BetLedger::DontFiveOdds, 6, 4),
         On(&BetLedger::DontFive, 6, 4)},
        {"Lay odds on 6 or 8", 6, Behind(&BetLedger::DontSix, 6, &BetLedger::DontSixOdds, 6, 4),
         On(&BetLedger::DontSix, 6, 4)},
    };
    return bets;
}

// The part of the stake lost on average: (stake - what comes back) / stake.
Fraction EdgeOf(const BetLine& bet, std::uint8_t betsWorkOnCome) {
    TableSetup setup = bet.Setup;
    setup.BetsWorkOnCome = betsWorkOnCome;
    Fraction back = house_edge::ExpectedReturn(setup);
    if (!bet.Base.Bets.empty()) {
        TableSetup base = bet.Base;
        base.BetsWorkOnCome = betsWorkOnCome;
        back = back - house_edge::ExpectedReturn(base);
    }
    return (Fraction(bet.Stake) - back) / Fraction(bet.Stake);
}

std::string EdgeText(Fraction edge) {
    if (edge.IsZero()) {
        return "0, a fair bet";
    }
    if (edge.Numerator < 0) {
        const Fraction gain(-edge.Numerator, edge.Denominator);
        return house_edge::FractionText(gain) + " (" + house_edge::PercentText(gain) +
               " %) in the player's favour";
    }
    return house_edge::FractionText(edge) + " (" + house_edge::PercentText(edge) + " %)";
}

std::string Topic() {
    std::string text = std::string(TopicHeading) + "\n\n";
    text +=
        "The house edge is what the table keeps of a bet in the long run, as a part of the bet. The "
        "figures below are exact for this table: they come from settling every throw of the dice with the "
        "table's own rules. Each counts a bet of the amount shown from the moment it goes down until it is "
        "decided (a win taken down with its bet, or a loss); pushes and rolls on which the bet is off just "
        "wait. The bets go down on the come-out roll (the odds once the point is set), with Bets Work on "
        "Come not checked.\n\n";
    for (const BetLine& bet : Bets()) {
        const Fraction edge = EdgeOf(bet, 0);
        text += "- " + std::string(bet.Name) + " ($" + std::to_string(bet.Stake) + "): " + EdgeText(edge);
        const Fraction working = EdgeOf(bet, 1);
        if (!(working == edge)) {
            text += "; with Bets Work on Come checked: " + EdgeText(working);
        }
        text += ".\n";
    }
    text += "\nA bet that does not pay in whole dollars loses the fraction of its win, so a smaller or odd "
            "amount "
            "can cost a little more than the figure shown.\n";
    return text;
}

bool ReadText(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The topic's span in text: from its heading line to the next heading or the end.
bool FindTopic(const std::string& text, std::size_t& begin, std::size_t& end) {
    const std::string heading = std::string(TopicHeading) + "\n";
    if (text.compare(0, heading.size(), heading) == 0) {
        begin = 0;
    } else {
        const std::size_t at = text.find("\n" + heading);
        if (at == std::string::npos) {
            return false;
        }
        begin = at + 1;
    }
    end = text.find("\n# ", begin + heading.size());
    end = end == std::string::npos ? text.size() : end + 1;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string topic = Topic();
    if (argc == 1) {
        std::fputs(topic.c_str(), stdout);
        return 0;
    }
    const std::string mode = argv[1];
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
    if (argc != 3 || (mode != "--check" && mode != "--write")) {
        std::fputs("usage: house_edge [--check FILE | --write FILE]\n", stderr);
        return 2;
    }
    if (!ReadText(argv[2], text) || !FindTopic(text, begin, end)) {
        std::fprintf(stderr, "house_edge: no topic \"%s\" in %s\n", TopicHeading, argv[2]);
        return 2;
    }
    // Another topic may follow: keep one blank line between them.
    const std::string replacement = end < text.size() ? topic + "\n" : topic;
    if (mode == "--check") {
        if (text.compare(begin, end - begin, replacement) != 0) {
            std::fprintf(stderr,
                         "house_edge: the house edges in %s differ from the rules; run house_edge --write\n",
                         argv[2]);
            return 1;
        }
        return 0;
    }
    text.replace(begin, end - begin, replacement);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 2;
}
