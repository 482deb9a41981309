#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/ObjectList.h"

// A component belongs to its owner, which deletes it when it is deleted itself. Deleting a
// component first takes it out of its owner's list. An owner that goes while a component of its
// is still being built only lets go of it: the component's constructor is still running, and
// its unwinding frees it.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    // Expires when the component's deletion begins; a wait that the component may not outlive
    // (a modal loop, a dialog) watches it.
    std::weak_ptr<void> Lifetime() const { return alive_; }

protected:
    // For a class whose deletion must read as begun before its own destructor's work.
    void EndLifetime() { alive_.reset(); }
    // For a class whose constructor may run a message loop, in which its owner may go.
    void SetBeingBuilt(bool building) { beingBuilt_ = building; }

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(1);
    bool beingBuilt_ = false;
};
