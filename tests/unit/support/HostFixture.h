#pragma once

#include <gtest/gtest.h>

#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "platform/ui/headless/HeadlessDriver.h"
#include "support/FakeHost.h"

// Each test starts with a freshly loaded plug-in and a host that has every function.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host.Reset();
        UnbindHostApiForTesting();
        ResetPluginStateForTesting();
        PluginHandle = 0;
        ui::headless::ClearShownMessages();
    }

    fake::FakeHost& host = fake::FakeHost::Get();
};
