/*
 * Keeps ownership. A component adds itself to its owner's list when it is built. When deleted, it
 * deletes the components it owns, newest first, and then takes itself out of its own owner's list.
 */
#include "platform/ui/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_ != nullptr) {
        owner_->Insert(this);
    }
}

TComponent::~TComponent() {
    // The lifetime expires before any owned component is deleted, so whatever watches Lifetime
    // sees the deletion as begun.
    EndLifetime();
    // The last made goes first, so that nothing outlives what it was made after.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Clearing owner_ keeps the child's destructor from calling Remove on this owner while
        // this owner is being torn down.
        last->owner_ = nullptr;
        if (!last->beingBuilt_) {
            delete last;
        }
    }
    if (owner_ != nullptr) {
        owner_->Remove(this);
    }
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
}

void TComponent::Remove(TComponent* component) {
    auto found = std::find(components_.begin(), components_.end(), component);
    if (found != components_.end()) {
        components_.erase(found);
    }
}
