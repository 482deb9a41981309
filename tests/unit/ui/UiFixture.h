#pragma once

#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "platform/ui/headless/HeadlessDriver.h"

// Each test starts with a clean headless backend and ends with no scripted answer left over.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { ui::headless::Reset(); }
    void TearDown() override {
        ui::headless::ProcessMessages();
        EXPECT_EQ(ui::headless::PendingAnswers(), 0) << "a scripted answer was never used";
    }
};
