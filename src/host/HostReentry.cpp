/*
 * Counts nested calls into the host through HostCallScope and, while any is open, queues each host
 * callback once instead of running it. RunDeferredCallbacks later runs the queue in arrival order,
 * swapping it out first, so that callbacks queued during a run wait for the next run.
 */
#include "host/HostReentry.h"

#include <algorithm>
#include <vector>

namespace {

int hostCallDepth = 0;
bool running = false;
std::vector<HostCallback> queued;

}  // namespace

bool InsideHostCall() {
    return hostCallDepth > 0;
}

HostCallScope::HostCallScope() {
    ++hostCallDepth;
}

HostCallScope::~HostCallScope() {
    --hostCallDepth;
}

bool DeferInsideHostCall(HostCallback callback) {
    if (!InsideHostCall()) {
        return false;
    }
    if (std::find(queued.begin(), queued.end(), callback) == queued.end()) {
        queued.push_back(callback);
    }
    return true;
}

void RunDeferredCallbacks() {
    if (InsideHostCall() || running || queued.empty()) {
        return;
    }
    running = true;
    std::vector<HostCallback> now;
    now.swap(queued);
    for (HostCallback callback : now) {
        callback();
    }
    running = false;
}

void DropDeferredCallbacks() {
    queued.clear();
}
