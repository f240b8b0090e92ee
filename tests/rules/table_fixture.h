// A fresh table and an empty service log for every test, and helpers to place and roll.
#pragma once

#include "rules/placement.h"
#include "rules/reset.h"
#include "rules/settlement.h"
#include "rules/table_state.h"
#include "tests/rules/recording_services.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace rules_test {

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rules::ResetRules();
        ResetServices();
    }

    // Runs the rule of regionId on an offer, as the click and menu flows do.
    static void Offer(int regionId, std::int32_t amount) {
        rules::TableState.RegionId = regionId;
        rules::TableState.BetAmount = amount;
        rules::TableState.TakeBack = 0;
        rules::ApplyBetRule();
    }

    static void TakeBack(int regionId) {
        rules::TableState.RegionId = regionId;
        rules::TableState.BetAmount = 0;
        rules::TableState.TakeBack = 1;
        rules::ApplyBetRule();
    }

    // Settles a roll of the two dice given in pips (1 to 6).
    static void Roll(int pips1, int pips2) {
        rules::TableState.DieFace1 = static_cast<std::uint8_t>(pips1 - 1);
        rules::TableState.DieFace2 = static_cast<std::uint8_t>(pips2 - 1);
        rules::TableState.DiceTotal = pips1 + pips2;
        rules::SettleRoll();
    }
};

} // namespace rules_test
