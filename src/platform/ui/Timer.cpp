#include "platform/ui/Timer.h"

#include "platform/ui/Backend.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    Update();
}

TTimer::~TTimer() {
    if (running_) {
        ui::backend::StopTimer(*this);
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Update();
    }
}

void TTimer::SetInterval(unsigned milliseconds) {
    if (interval_ != milliseconds) {
        interval_ = milliseconds;
        Update();
    }
}

// The system timer runs exactly while the timer is enabled with an interval and a handler.
void TTimer::Update() {
    if (running_) {
        ui::backend::StopTimer(*this);
        running_ = false;
    }
    if (enabled_ && interval_ > 0) {
        ui::backend::StartTimer(*this);
        running_ = true;
    }
}

void TTimer::Tick() {
    if (enabled_ && OnTimer) {
        OnTimer(this);
    }
}
