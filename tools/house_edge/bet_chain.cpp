// What a bet returns on average, found by letting the rules engine settle every throw of the dice.
#include "tools/house_edge/bet_chain.h"

#include "rules/bet_catalogue.h"
#include "rules/settlement.h"
#include "rules/table_state.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace house_edge {
namespace {

// One state of the chain: the amount in each catalogue slot plus the point. Cash and dice are left
// out, so throws that leave the same bets and point lead to the same state and the chain stays
// finite. The defaulted comparison gives std::map its order.
struct TableKey {
    std::array<std::int32_t, rules::BetSlotCount> Slots{};
    int Point = 0;
    auto operator<=>(const TableKey&) const = default;
};

TableKey KeyOfTable() {
    TableKey key;
    for (std::size_t i = 0; i < rules::BetCatalogue.size(); ++i) {
        // Position i means the i-th catalogue entry, here and in SetTable, so a key can be written
        // back to the table unchanged.
        key.Slots[i] = rules::TableState.Bets.*rules::BetCatalogue[i].Slot;
    }
    key.Point = rules::TableState.Point;
    return key;
}

// Looks at the slots alone: a point that is still set does not keep a state alive.
bool NoBetLeft(const TableKey& key) {
    for (std::int32_t slot : key.Slots) {
        if (slot != 0) {
            return false;
        }
    }
    return true;
}

void SetTable(const TableKey& key, std::uint8_t betsWorkOnCome) {
    // Starting from a fresh record keeps anything an earlier throw left behind from reaching the
    // next settlement.
    rules::TableState = rules::TableRecord{};
    for (std::size_t i = 0; i < rules::BetCatalogue.size(); ++i) {
        rules::TableState.Bets.*rules::BetCatalogue[i].Slot = key.Slots[i];
    }
    rules::TableState.Point = static_cast<std::uint8_t>(key.Point);
    rules::TableState.BetsWorkOnCome = betsWorkOnCome;
    // With cash at zero before the throw, the cash found after settling is exactly what that throw
    // brought back.
    rules::TableState.Cash = 0;
}

struct Throw {
    std::int32_t Cash = 0;
    // Otherwise an index into the list of states, which is also the row and column number in
    // SolveFirst.
    int Next = -1; // -1: every bet decided
};

// Solves x = r + P x for x[0], where row i of P spreads 1/36 over the states each throw leads to.
Fraction SolveFirst(const std::vector<std::vector<Throw>>& throws) {
    const std::size_t n = throws.size();
    // Rewritten as (I - P) x = r: n columns of coefficients, with r in the extra column n.
    std::vector<std::vector<Fraction>> a(n, std::vector<Fraction>(n + 1));
    const Fraction oneThrow(1, 36);
    for (std::size_t i = 0; i < n; ++i) {
        a[i][i] = Fraction(1);
        for (const Throw& t : throws[i]) {
            a[i][n] = a[i][n] + oneThrow * Fraction(t.Cash);
            if (t.Next >= 0) {
                // Throws that share a target add up. A state that 24 of the 36 throws leave
                // unchanged gets 1 - 24/36 = 1/3 on its diagonal. A deciding throw subtracts
                // nothing.
                a[i][static_cast<std::size_t>(t.Next)] = a[i][static_cast<std::size_t>(t.Next)] - oneThrow;
            }
        }
    }
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        // The arithmetic is exact, so the first nonzero entry will do as pivot; there is no
        // rounding error to keep small.
        while (pivot < n && a[pivot][column].IsZero()) {
            ++pivot;
        }
        if (pivot == n) {
            std::fputs("house_edge: a bet that is never decided\n", stderr);
            std::exit(2);
        }
        std::swap(a[pivot], a[column]);
        // The column is cleared above the pivot as well as below it, so row 0 ends with just its
        // diagonal and right side, and no back substitution is needed.
        for (std::size_t row = 0; row < n; ++row) {
            if (row == column || a[row][column].IsZero()) {
                continue;
            }
            const Fraction factor = a[row][column] / a[column][column];
            for (std::size_t k = column; k <= n; ++k) {
                a[row][k] = a[row][k] - factor * a[column][k];
            }
        }
    }
    return a[0][n] / a[0][0];
}

} // namespace

Fraction ExpectedReturn(const TableSetup& setup) {
    rules::TableState = rules::TableRecord{};
    for (const auto& [slot, amount] : setup.Bets) {
        rules::TableState.Bets.*slot = amount;
    }
    rules::TableState.Point = static_cast<std::uint8_t>(setup.Point);

    std::map<TableKey, int> known;
    std::vector<TableKey> states{KeyOfTable()};
    known[states[0]] = 0;
    std::vector<std::vector<Throw>> throws;
    // The list grows while it is walked, so the loop uses an index: push_back may move the
    // elements and would invalidate an iterator.
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::vector<Throw> row;
        for (int face1 = 0; face1 < 6; ++face1) {
            for (int face2 = 0; face2 < 6; ++face2) {
                // Settling changes the global table, so the state is put back before each of the
                // 36 throws.
                SetTable(states[i], setup.BetsWorkOnCome);
                rules::TableState.DieFace1 = static_cast<std::uint8_t>(face1);
                rules::TableState.DieFace2 = static_cast<std::uint8_t>(face2);
                // Faces count from 0, hence the 2: faces 0 and 5 are a one and a six, total 7.
                rules::TableState.DiceTotal = face1 + face2 + 2;
                rules::SettleRoll();
                Throw t;
                t.Cash = rules::TableState.Cash;
                const TableKey next = KeyOfTable();
                if (!NoBetLeft(next)) {
                    // The index offered is the place the state will take if it is new; a known
                    // state keeps its old index and is not queued again.
                    auto [at, added] = known.try_emplace(next, static_cast<int>(states.size()));
                    if (added) {
                        states.push_back(next);
                    }
                    t.Next = at->second;
                }
                row.push_back(t);
            }
        }
        throws.push_back(std::move(row));
        // Stops a chain that keeps producing new states, before the cubic elimination has to deal
        // with it.
        if (states.size() > 500) {
            std::fputs("house_edge: too many table states\n", stderr);
            std::exit(2);
        }
    }
    return SolveFirst(throws);
}

} // namespace house_edge
