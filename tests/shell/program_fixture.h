// The program reset before and after each test, over a fresh headless backend.
#pragma once

#include "platform/headless/headless_backend.h"
#include "shell/program_reset.h"
#include "shell/table_services.h"

#include <gtest/gtest.h>

namespace shell_test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::ResetProgram();
        Headless = &platform::headless::InstallHeadlessBackend();
        shell::InstallTableServices();
    }
    void TearDown() override { shell::ResetProgram(); }

    platform::headless::HeadlessBackend* Headless = nullptr;
};

} // namespace shell_test
