// Prints the house edge of every bet of this table, or checks or rewrites that topic of the help.
//
//   house_edge                 prints the topic
//   house_edge --check FILE    fails when the topic in FILE differs from what the rules give
//   house_edge --write FILE    replaces the topic in FILE
//   house_edge --source FILE   writes the edges of every bet at every moment as a C++ source for
//                              the bet tips
#include "rules/bet_catalogue.h"
#include "rules/table_state.h"
#include "tools/house_edge/bet_edges.h"
#include "tools/house_edge/quiet_services.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using house_edge::EdgeOf;
using house_edge::EdgeText;
using house_edge::Fraction;
using house_edge::TableMoment;
using rules::BetKind;
using rules::BetLedger;

// Both written by Topic and searched for by FindTopic, so changing it means the topic in an
// existing help file is no longer found.
constexpr char TopicHeading[] = "# The house edge";

// A line of the help's list: a bet, and for the bets that need one the point it goes down on.
struct BetLine {
    const char* Name;
    rules::BetSlot Slot;
    int Point = 0;
};

const std::vector<BetLine>& Bets() {
    static const std::vector<BetLine> bets = {
        {"Pass Line", &BetLedger::PassLine},
        {"Don't Pass", &BetLedger::DontPass},
        {"Come", &BetLedger::Come, 6},
        {"Don't Come", &BetLedger::DontCome, 6},
        {"Place 4 or 10", &BetLedger::Four},
        {"Place 5 or 9", &BetLedger::Five},
        {"Place 6 or 8", &BetLedger::Six},
        {"Big Six or Big Eight", &BetLedger::BigSix},
        {"Hard Four or Hard Ten", &BetLedger::HardFour},
        {"Hard Six", &BetLedger::HardSix},
        {"Hard Eight", &BetLedger::HardEight},
        {"Field", &BetLedger::Field},
        {"Seven", &BetLedger::Seven},
        {"Any Craps", &BetLedger::AnyCraps},
        {"Two or Twelve", &BetLedger::Two},
        {"Three or Eleven", &BetLedger::Three},
        {"C and E", &BetLedger::CAndE},
        {"Horn", &BetLedger::Horn},
        {"Odds on 4 or 10", &BetLedger::PassLineOdds, 4},
        {"Odds on 5 or 9", &BetLedger::PassLineOdds, 5},
        {"Odds on 6 or 8", &BetLedger::PassLineOdds, 6},
        {"Lay odds on 4 or 10", &BetLedger::DontFourOdds, 5},
        {"Lay odds on 5 or 9", &BetLedger::DontFiveOdds, 4},
        {"Lay odds on 6 or 8", &BetLedger::DontSixOdds, 4},
    };
    return bets;
}

constexpr int Points[] = {4, 5, 6, 8, 9, 10};

bool Moved(const rules::BetEntry& bet) {
    return bet.Kind == BetKind::MovedCome || bet.Kind == BetKind::MovedDont;
}

[[noreturn]] void Refuse(const std::string& why) {
    std::fprintf(stderr, "house_edge: %s\n", why.c_str());
    std::exit(1);
}

// The one figure a bet has at every moment it can be made at; the tool stops if there is none.
std::string SameWhenever(rules::BetSlot slot) {
    std::string figure;
    for (const TableMoment when : house_edge::AllMoments()) {
        if (!house_edge::MadeAt(slot, when))
            continue;
        const std::string text = EdgeText(EdgeOf(slot, when));
        if (!figure.empty() && text != figure)
            Refuse(std::string(rules::BetOfSlot(slot).BetName) +
                   " has an edge that depends on when it is made");
        figure = text;
    }
    return figure;
}

// What a come or don't bet on a number had when it was made: the come bet's figure, or the one
// the don't pass and the don't come share.
std::string EdgeWhenMade(const rules::BetEntry& moved) {
    if (moved.Kind == BetKind::MovedCome)
        return SameWhenever(&BetLedger::Come);
    const std::string dontPass = SameWhenever(&BetLedger::DontPass);
    if (SameWhenever(&BetLedger::DontCome) != dontPass)
        Refuse("the don't pass and the don't come differ, so a don't bet on a number has no one edge");
    return dontPass;
}

// "4 or 10", "5, 6 or 8".
std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? " or " : ", ") + std::to_string(numbers[i]);
    return text;
}

// Figures grouped by the numbers that share them, in the order of the first number:
// "4 or 10: 1/3 (33.333 %); 5 or 9: ...".
std::string GroupedText(const std::vector<std::pair<int, std::string>>& figures, const char* prefix) {
    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (const auto& [number, figure] : figures) {
        auto group = groups.begin();
        while (group != groups.end() && group->first != figure)
            ++group;
        if (group == groups.end())
            groups.push_back({figure, {number}});
        else
            group->second.push_back(number);
    }
    if (groups.size() == 1)
        return "on any point: " + groups[0].first;
    std::string text;
    for (const auto& [figure, numbers] : groups)
        text += (text.empty() ? prefix : "; ") + NumbersText(numbers) + ": " + figure;
    return text;
}

// The bets whose figure depends on the point they go down on, for each point.
std::string MadeOnAPointLines() {
    std::string text;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        if (!house_edge::MadeAt(bet.Slot, {0, 0}))
            continue;
        std::string byWorking[2];
        bool differs = false;
        for (const std::uint8_t working : {std::uint8_t{0}, std::uint8_t{1}}) {
            const std::string comeOut = EdgeText(EdgeOf(bet.Slot, {0, working}));
            std::vector<std::pair<int, std::string>> figures;
            for (const int point : Points) {
                figures.emplace_back(point, EdgeText(EdgeOf(bet.Slot, {point, working})));
                differs = differs || figures.back().second != comeOut;
            }
            byWorking[working] = GroupedText(figures, "on a point of ");
        }
        if (!differs)
            continue;
        text += "- " + std::string(bet.BetName) + " ($" + std::to_string(house_edge::StakeOf(bet.Slot)) +
                ") made " + byWorking[0];
        if (byWorking[1] != byWorking[0])
            text += "; with Bets Work on Come checked, " + byWorking[1];
        text += ".\n";
    }
    return text;
}

// What a come bet and a don't bet standing on a number keep from then on.
std::string StandingLines() {
    std::string text;
    for (const BetKind kind : {BetKind::MovedCome, BetKind::MovedDont}) {
        std::vector<std::pair<int, std::string>> figures;
        for (const rules::BetEntry& bet : rules::BetCatalogue) {
            if (bet.Kind != kind)
                continue;
            std::string figure;
            for (const TableMoment when : house_edge::AllMoments()) {
                const std::string now = EdgeText(EdgeOf(bet.Slot, when));
                if (!figure.empty() && now != figure)
                    Refuse(std::string(bet.BetName) + " has an edge that depends on the point");
                figure = now;
            }
            figures.emplace_back(bet.Number, figure);
        }
        text += std::string(kind == BetKind::MovedCome ? "- A come bet ($1) " : "- A don't bet ($1) ") +
                GroupedText(figures, "on ") + ".\n";
    }
    return text;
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
        const Fraction edge = EdgeOf(bet.Slot, {bet.Point, 0});
        text += "- " + std::string(bet.Name) + " ($" + std::to_string(house_edge::StakeOf(bet.Slot)) +
                "): " + EdgeText(edge);
        const Fraction working = EdgeOf(bet.Slot, {bet.Point, 1});
        if (!(working == edge))
            text += "; with Bets Work on Come checked: " + EdgeText(working);
        text += ".\n";
    }
    text += "\nA bet made while a point is on can fare otherwise. The bet tips give the figure for a bet "
            "made then:\n\n" +
            MadeOnAPointLines();
    text += "\nA come or don't bet that has moved to a number keeps the edge it was made with, but from "
            "then on it only wins or loses on its number or a seven. From there, as the tips give it:\n\n" +
            StandingLines();
    text += "\nA bet that does not pay in whole dollars loses the fraction of its win, so a smaller or odd "
            "amount "
            "can cost a little more than the figure shown.\n";
    return text;
}

// The edges as a C++ source for the tips: one row for each bet at each moment it can be made at,
// and for the come and don't bets on a number at every moment.
std::string EdgeSource() {
    std::string rows;
    for (const rules::BetEntry& bet : rules::BetCatalogue) {
        const std::string made = Moved(bet) ? EdgeWhenMade(bet) : std::string();
        for (const TableMoment when : house_edge::AllMoments()) {
            if (!Moved(bet) && !house_edge::MadeAt(bet.Slot, when))
                continue;
            const std::string edge = EdgeText(EdgeOf(bet.Slot, when));
            rows += "        {&rules::BetLedger::" + std::string(bet.FieldName) + ", " +
                    std::to_string(when.Point) + ", " + std::to_string(when.BetsWorkOnCome) + ", \"" +
                    (Moved(bet) ? made : edge) + "\", \"" + (Moved(bet) ? edge : "") + "\"},\n";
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
    // Binary mode keeps the line ends as they are in the file, so that --write can put the rest of
    // the text back unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    // An empty file gives an empty text and still counts as read; FindTopic then reports that the
    // topic is missing.
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The topic's span in text: from its heading line to the next heading or the end.
bool FindTopic(const std::string& text, std::size_t& begin, std::size_t& end) {
    // With the newline included, a longer heading that merely begins with the same words does not
    // match.
    const std::string heading = std::string(TopicHeading) + "\n";
    // A heading at the very start of the file has no newline before it, so it is tested
    // separately.
    if (text.compare(0, heading.size(), heading) == 0) {
        begin = 0;
    } else {
        const std::size_t at = text.find("\n" + heading);
        if (at == std::string::npos) {
            return false;
        }
        // Steps over the newline that was matched, which belongs to the text before the topic.
        begin = at + 1;
    }
    // The space after the single # matters: deeper headings such as "## " do not end the topic.
    end = text.find("\n# ", begin + heading.size());
    // The newline before the next heading stays inside the span, so end points at its # sign. The
    // blank line between topics is therefore replaced together with the topic.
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
