// The dice of one session: a stream chosen by the run's seed and the session's index alone, so
// that a session rolls the same dice whichever thread or machine plays it.
#pragma once

#include <cstdint>

namespace lab {

enum class DiceKind : std::uint8_t {
    Fast, // xoshiro256**, one draw a roll
    Game, // the game's own generator and its fifteen-frame roll
};

struct DiceStream {
    std::uint64_t State[4] = {};
};

// Mixes seed and index into a well spread 64-bit value (splitmix64's finaliser).
constexpr std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15u + index + 0x632BE59BD9B4E019u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

inline DiceStream StreamOf(std::uint64_t seed, std::uint64_t session) {
    DiceStream stream;
    std::uint64_t key = MixSeed(seed, session);
    for (std::uint64_t& word : stream.State) {
        key = MixSeed(key, 0x5851F42D4C957F2Du);
        word = key;
    }
    return stream;
}

inline std::uint64_t NextWord(DiceStream& stream) {
    std::uint64_t* s = stream.State;
    const std::uint64_t rotated = s[1] * 5;
    const std::uint64_t result = ((rotated << 7) | (rotated >> 57)) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = (s[3] << 45) | (s[3] >> 19);
    return result;
}

// One of the 36 throws, evenly: the high part of a 64 by 36 product, redrawn in the rare case
// that would favour some throws.
inline int NextThrow(DiceStream& stream) {
    for (;;) {
        const unsigned __int128 product = static_cast<unsigned __int128>(NextWord(stream)) * 36u;
        // 2^64 mod 36: the low parts below it belong to an incomplete last round.
        constexpr std::uint64_t Threshold = (0 - std::uint64_t{36}) % 36;
        if (static_cast<std::uint64_t>(product) >= Threshold) {
            return static_cast<int>(product >> 64);
        }
    }
}

} // namespace lab
