/*
 * Defers host callbacks that arrive while a call into the host is open. HostCallScope counts the
 * nesting, DeferInsideHostCall queues each callback once, and RunDeferredCallbacks runs the queue
 * in arrival order outside any host call.
 */
#include "hostapi/HostReentry.h"

#include <algorithm>
#include <vector>

namespace {

int hostCallDepth = 0;
bool running = false;
std::vector<HostCallback> queued;
// Counts the drops, so that a run under way stops at one.
unsigned drops = 0;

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
    // A callback that unloads bumps drops, e.g. 0 to 1, and the loop breaks before the next queued
    // entry.
    const unsigned dropsBefore = drops;
    for (HostCallback callback : now) {
        if (drops != dropsBefore) {
            break;
        }
        callback();
    }
    running = false;
}

void DropDeferredCallbacks() {
    queued.clear();
    ++drops;
}
