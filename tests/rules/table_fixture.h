// A fresh table and an empty service log for every test.
#pragma once

#include "rules/table_state.h"
#include "tests/rules/recording_services.h"

#include <gtest/gtest.h>

namespace rules_test {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        rules::TableState = rules::TableRecord{};
        rules::GeneratorState = 0;
        ResetServices();
    }
};

} // namespace rules_test
