// The names of the bets, built from the catalogue.
#include "lab/bet_names.h"

#include "rules/bet_catalogue.h"

#include <algorithm>
#include <cctype>

namespace lab {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

BetSet Bit(std::size_t index) {
    // The one is a BetSet so that the shift is done in that type's width. The index must stay
    // below its number of bits.
    return BetSet{1} << index;
}

std::vector<BetName> MakeNames() {
    std::vector<BetName> names;
    BetSet comeNumbers = 0;
    BetSet dontNumbers = 0;
    BetSet comeOdds = 0;
    BetSet dontOdds = 0;
    for (std::size_t i = 0; i < rules::BetCatalogue.size(); ++i) {
        const rules::BetEntry& bet = rules::BetCatalogue[i];
        const bool moved = bet.Family == rules::RuleFamily::None;
        names.push_back({Lower(bet.BetName), Bit(i), !moved});
        // A Place bet gets two names for the same bit, its plain one and one with "place " in
        // front.
        if (bet.Kind == rules::BetKind::Place) {
            names.push_back({"place " + Lower(bet.BetName), Bit(i), true});
        }
        comeNumbers |= bet.Kind == rules::BetKind::MovedCome ? Bit(i) : 0;
        dontNumbers |= bet.Kind == rules::BetKind::MovedDont ? Bit(i) : 0;
        // Odds are sorted by the kind of the bet they stand behind, and whatever is not behind a
        // MovedCome goes to dontOdds. PassLineOdds is kept out of both groups first.
        if (bet.Kind == rules::BetKind::Odds && bet.Slot != &rules::BetLedger::PassLineOdds) {
            const bool behindCome = rules::BetOfSlot(bet.Base).Kind == rules::BetKind::MovedCome;
            (behindCome ? comeOdds : dontOdds) |= Bit(i);
        }
    }
    names.push_back({"come numbers", comeNumbers, false});
    names.push_back({"don't numbers", dontNumbers, false});
    names.push_back({"come odds", comeOdds, true});
    names.push_back({"don't odds", dontOdds, true});
    // Longer names come first, so a search from the front meets "place " plus a name before the
    // bare name. Equal lengths keep the order they were added in.
    std::stable_sort(names.begin(), names.end(),
                     [](const BetName& a, const BetName& b) { return a.Words.size() > b.Words.size(); });
    return names;
}

} // namespace

const std::vector<BetName>& BetNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<BetName> names = MakeNames();
    return names;
}

BetSet AllBets() {
    // Sets one bit for each catalogue entry: three entries would give 8 - 1 = 7. The catalogue
    // must have fewer entries than BetSet has bits.
    return (BetSet{1} << rules::BetCatalogue.size()) - 1;
}

} // namespace lab
