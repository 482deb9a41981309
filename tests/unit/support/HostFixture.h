#pragma once

#include <gtest/gtest.h>

#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "hostkit/HostState.h"
#include "platform/ui/headless/HeadlessDriver.h"

// Each test starts with a freshly loaded plug-in and a host that has every function and records
// every call.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host.Reset();
        host.RecordCalls = true;
        // A button id unlike any count or index, so that a test sees it passed on.
        host.NextButtonId = 42;
        UnbindHostApiForTesting();
        ResetPluginStateForTesting();
        PluginHandle = 0;
        ui::headless::ClearShownMessages();
    }

    hostkit::HostState& host = hostkit::Host();
};
