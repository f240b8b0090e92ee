// Prints the house edge of every bet of this table, or checks or rewrites that topic of the help.
//
//   house_edge                 prints the topic
//   house_edge --check FILE    fails when the topic in FILE differs from what the rules give
//   house_edge --write FILE    replaces the topic in FILE
//   house_edge --source FILE   writes the edges of every bet as a C++ source for the bet tips
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tools/house_edge/bet_chain.h"
#include "tools/house_edge/quiet_services.h"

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

// A bet of the table and the point number it stands on (0: any), as the tips look it up.
struct Covered {
    rules::BetSlot Slot;
    int Number = 0;
};

struct BetLine {
    const char* Name;
    std::int32_t Stake;
    TableSetup Setup;
    // For odds: the bet they back, whose own return is taken out of the sum.
    TableSetup Base;
    // The bets whose edge this is: a come or don't bet keeps its edge when it moves to a number.
    std::vector<Covered> Covers;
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
        {"Pass Line", 1, On(&BetLedger::PassLine, 1), {}, {{&BetLedger::PassLine}}},
        {"Don't Pass", 1, On(&BetLedger::DontPass, 1), {}, {{&BetLedger::DontPass}}},
        {"Come",
         1,
         On(&BetLedger::Come, 1, 6),
         {},
         {{&BetLedger::Come},
          {&BetLedger::ComeFour},
          {&BetLedger::ComeFive},
          {&BetLedger::ComeSix},
          {&BetLedger::ComeEight},
          {&BetLedger::ComeNine},
          {&BetLedger::ComeTen}}},
        {"Don't Come",
         1,
         On(&BetLedger::DontCome, 1, 6),
         {},
         {{&BetLedger::DontCome},
          {&BetLedger::DontFour},
          {&BetLedger::DontFive},
          {&BetLedger::DontSix},
          {&BetLedger::DontEight},
          {&BetLedger::DontNine},
          {&BetLedger::DontTen}}},
        {"Place 4 or 10", 5, On(&BetLedger::Four, 5), {}, {{&BetLedger::Four}, {&BetLedger::Ten}}},
        {"Place 5 or 9", 5, On(&BetLedger::Five, 5), {}, {{&BetLedger::Five}, {&BetLedger::Nine}}},
        {"Place 6 or 8", 6, On(&BetLedger::Six, 6), {}, {{&BetLedger::Six}, {&BetLedger::Eight}}},
        {"Big Six or Big Eight",
         1,
         On(&BetLedger::BigSix, 1),
         {},
         {{&BetLedger::BigSix}, {&BetLedger::BigEight}}},
        {"Hard Four or Hard Ten",
         1,
         On(&BetLedger::HardFour, 1),
         {},
         {{&BetLedger::HardFour}, {&BetLedger::HardTen}}},
        {"Hard Six", 1, On(&BetLedger::HardSix, 1), {}, {{&BetLedger::HardSix}}},
        {"Hard Eight", 1, On(&BetLedger::HardEight, 1), {}, {{&BetLedger::HardEight}}},
        {"Field", 1, On(&BetLedger::Field, 1), {}, {{&BetLedger::Field}}},
        {"Seven", 1, On(&BetLedger::Seven, 1), {}, {{&BetLedger::Seven}}},
        {"Any Craps", 1, On(&BetLedger::AnyCraps, 1), {}, {{&BetLedger::AnyCraps}}},
        {"Two or Twelve", 1, On(&BetLedger::Two, 1), {}, {{&BetLedger::Two}, {&BetLedger::Twelve}}},
        {"Three or Eleven", 1, On(&BetLedger::Three, 1), {}, {{&BetLedger::Three}, {&BetLedger::Eleven}}},
        {"C and E", 2, On(&BetLedger::CAndE, 2), {}, {{&BetLedger::CAndE}}},
        {"Horn", 4, On(&BetLedger::Horn, 4), {}, {{&BetLedger::Horn}}},
        {"Odds on 4 or 10",
         10,
         Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 4),
         On(&BetLedger::PassLine, 10, 4),
         {{&BetLedger::PassLineOdds, 4},
          {&BetLedger::PassLineOdds, 10},
          {&BetLedger::ComeFourOdds},
          {&BetLedger::ComeTenOdds}}},
        {"Odds on 5 or 9",
         10,
         Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 5),
         On(&BetLedger::PassLine, 10, 5),
         {{&BetLedger::PassLineOdds, 5},
          {&BetLedger::PassLineOdds, 9},
          {&BetLedger::ComeFiveOdds},
          {&BetLedger::ComeNineOdds}}},
        {"Odds on 6 or 8",
         10,
         Behind(&BetLedger::PassLine, 10, &BetLedger::PassLineOdds, 10, 6),
         On(&BetLedger::PassLine, 10, 6),
         {{&BetLedger::PassLineOdds, 6},
          {&BetLedger::PassLineOdds, 8},
          {&BetLedger::ComeSixOdds},
          {&BetLedger::ComeEightOdds}}},
        {"Lay odds on 4 or 10",
         6,
         Behind(&BetLedger::DontFour, 6, &BetLedger::DontFourOdds, 6, 5),
         On(&BetLedger::DontFour, 6, 5),
         {{&BetLedger::DontFourOdds}, {&BetLedger::DontTenOdds}}},
        {"Lay odds on 5 or 9",
         6,
         Behind(&BetLedger::DontFive, 6, &BetLedger::DontFiveOdds, 6, 4),
         On(&BetLedger::DontFive, 6, 4),
         {{&BetLedger::DontFiveOdds}, {&BetLedger::DontNineOdds}}},
        {"Lay odds on 6 or 8",
         6,
         Behind(&BetLedger::DontSix, 6, &BetLedger::DontSixOdds, 6, 4),
         On(&BetLedger::DontSix, 6, 4),
         {{&BetLedger::DontSixOdds}, {&BetLedger::DontEightOdds}}},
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

// The edges as a C++ source for the tips: one row for each bet (and each point of the pass line
// odds), without and with Bets Work on Come. Empty when a bet of the catalogue has no edge.
std::string EdgeSource() {
    std::string rows;
    std::vector<std::pair<rules::BetSlot, int>> seen;
    for (const BetLine& bet : Bets()) {
        const std::string off = EdgeText(EdgeOf(bet, 0));
        const std::string working = EdgeText(EdgeOf(bet, 1));
        for (const Covered& covered : bet.Covers) {
            seen.emplace_back(covered.Slot, covered.Number);
            rows += "        {&rules::BetLedger::" + std::string(rules::BetOfSlot(covered.Slot).FieldName) +
                    ", " + std::to_string(covered.Number) + ", \"" + off + "\", \"" + working + "\"},\n";
        }
    }
    const auto has = [&seen](rules::BetSlot slot, int number) {
        for (const auto& [s, n] : seen) {
            if (s == slot && n == number) {
                return true;
            }
        }
        return false;
    };
    for (const rules::BetEntry& entry : rules::BetCatalogue) {
        if (entry.Slot == &BetLedger::PassLineOdds) {
            for (int point : {4, 5, 6, 8, 9, 10}) {
                if (!has(entry.Slot, point)) {
                    return {};
                }
            }
        } else if (!has(entry.Slot, 0)) {
            return {};
        }
    }
    return "// The house edge of every bet of this table, written by tools/house_edge from the rules.\n"
           "#include \"shell/house_edges.h\"\n\n"
           "namespace shell {\n\n"
           "std::span<const HouseEdge> HouseEdges() {\n"
           "    static constexpr HouseEdge edges[] = {\n" +
           rows +
           "    };\n"
           "    return edges;\n"
           "}\n\n"
           "} // namespace shell\n";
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
    house_edge::InstallQuietServices();
    const std::string topic = Topic();
    if (argc == 1) {
        std::fputs(topic.c_str(), stdout);
        return 0;
    }
    const std::string mode = argv[1];
    if (argc == 3 && mode == "--source") {
        const std::string source = EdgeSource();
        if (source.empty()) {
            std::fputs("house_edge: a bet of the catalogue has no house edge\n", stderr);
            return 1;
        }
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << source;
        return out ? 0 : 2;
    }
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
    if (argc != 3 || (mode != "--check" && mode != "--write")) {
        std::fputs("usage: house_edge [--check FILE | --write FILE | --source FILE]\n", stderr);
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
