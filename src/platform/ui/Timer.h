#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

// A message timer of the UI thread: OnTimer comes from the message loop, nested loops (modal
// forms, message boxes, the file dialog) included, every Interval milliseconds while Enabled.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

    // Entry point of the backends and the test driver: one tick.
    void Tick();

private:
    void Update();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    bool running_ = false;
};
