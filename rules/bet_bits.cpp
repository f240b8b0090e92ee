// The slots of a ledger read as words of two slots, which is how they are laid out
// (bet_catalogue.cpp checks it). Most of a ledger stands empty, so the words are looked at in
// groups, and only a group with a word that is not 0 word by word.
#include "rules/bet_bits.h"

#include <array>
#include <cstring>

namespace rules {

namespace {

static_assert(sizeof(BetLedger) == BetSlotCount * sizeof(std::int32_t), "the ledger is its slots alone");

using Word = std::uint64_t;
constexpr std::size_t SlotsAWord = sizeof(Word) / sizeof(std::int32_t);
constexpr std::size_t WordCount = BetSlotCount / SlotsAWord;
constexpr std::size_t GroupWords = 5;
static_assert(WordCount * SlotsAWord == BetSlotCount && WordCount % GroupWords == 0,
              "the slots fill whole groups of words");

Word WordAt(const BetLedger& bets, std::size_t k) {
    Word word;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&bets) + k * sizeof word, sizeof word);
    return word;
}

// The bits of the slots that are not 0 in the words given by wordAt.
template <typename WordGetter>
BetBits NonzeroSlots(WordGetter wordAt) {
    BetBits bits = 0;
    for (std::size_t group = 0; group < WordCount; group += GroupWords) {
        Word any = 0;
        // Unrolled, so that a group of empty slots costs a few loads and one test.
#pragma GCC unroll 5
        for (std::size_t k = 0; k < GroupWords; ++k) {
            any |= wordAt(group + k);
        }
        for (std::size_t k = group; any != 0 && k < group + GroupWords; ++k) {
            const Word word = wordAt(k);
            if (word == 0) {
                continue;
            }
            std::array<std::int32_t, SlotsAWord> slots;
            std::memcpy(slots.data(), &word, sizeof word);
            for (std::size_t s = 0; s < SlotsAWord; ++s) {
                bits |= BetBits{slots[s] != 0} << (k * SlotsAWord + s);
            }
        }
    }
    return bits;
}

} // namespace

BetBits StandingBets(const BetLedger& bets) {
    return NonzeroSlots([&bets](std::size_t k) { return WordAt(bets, k); });
}

BetBits ChangedBets(const BetLedger& a, const BetLedger& b) {
    return NonzeroSlots([&a, &b](std::size_t k) { return WordAt(a, k) ^ WordAt(b, k); });
}

} // namespace rules
