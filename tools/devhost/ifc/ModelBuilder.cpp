#include <algorithm>
#include <unordered_map>

#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"
#include "ifc/StepContent.h"

namespace ifc {

// Turns what the pass over the file kept into the model: parents resolved, cycles broken,
// children listed.
class ModelBuilder {
public:
    static Model Build(StepContent&& content) {
        ModelBuilder builder(std::move(content));
        builder.CheckReferences();
        builder.IndexElements();
        builder.ResolveParents();
        builder.BreakCycles();
        builder.ListChildren();
        return std::move(builder.model_);
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    explicit ModelBuilder(StepContent&& content) : content_(std::move(content)) {
        model_.schema_ = std::move(content_.schema);
        model_.elements_ = std::move(content_.elements);
    }

    void CheckReferences() const {
        for (const ParentLink& link : content_.links) {
            for (ObjectId id : {link.parent, link.child}) {
                if (!content_.defined.Contains(id)) {
                    throw ReadError(link.line, "#" + std::to_string(link.relation) +
                                                   " refers to #" + std::to_string(id) +
                                                   ", which the file does not define");
                }
            }
        }
    }

    void IndexElements() {
        auto& index = model_.index_;
        index.reserve(model_.elements_.size());
        for (std::size_t i = 0; i < model_.elements_.size(); ++i) {
            index.emplace_back(model_.elements_[i].Id, i);
        }
        std::sort(index.begin(), index.end());
    }

    std::size_t PositionOf(ObjectId id) const {
        const Element* element = model_.Find(id);
        return element ? static_cast<std::size_t>(element - model_.elements_.data()) : kNone;
    }

    // Each element takes the first shown ancestor that the links lead to, passing over
    // instances that the model does not show; none leads to the whole model.
    void ResolveParents() {
        std::unordered_map<ObjectId, const ParentLink*> best;
        best.reserve(content_.links.size());
        for (const ParentLink& link : content_.links) {
            auto [slot, added] = best.emplace(link.child, &link);
            if (!added && link.rank > slot->second->rank) {
                slot->second = &link;
            }
        }
        parents_.assign(model_.elements_.size(), kNone);
        for (std::size_t i = 0; i < model_.elements_.size(); ++i) {
            ObjectId at = model_.elements_[i].Id;
            // Bounded, since hidden instances may link in a circle of their own.
            for (std::size_t step = 0; step <= best.size(); ++step) {
                auto link = best.find(at);
                if (link == best.end()) {
                    break;
                }
                at = link->second->parent;
                std::size_t position = PositionOf(at);
                if (position != kNone) {
                    parents_[i] = position;
                    break;
                }
            }
        }
    }

    // A bad file may make elements each other's ancestors; the plug-in climbs parents until it
    // reaches the whole model, so the element of a cycle that comes first in the file is lifted
    // to the top level.
    void BreakCycles() {
        enum : unsigned char { kUnseen, kOnPath, kDone };
        std::vector<unsigned char> state(parents_.size(), kUnseen);
        std::vector<std::size_t> path;
        for (std::size_t start = 0; start < parents_.size(); ++start) {
            path.clear();
            std::size_t at = start;
            while (at != kNone && state[at] == kUnseen) {
                state[at] = kOnPath;
                path.push_back(at);
                at = parents_[at];
            }
            if (at != kNone && state[at] == kOnPath) {
                auto cycleStart = std::find(path.begin(), path.end(), at);
                std::size_t first = *std::min_element(cycleStart, path.end());
                parents_[first] = kNone;
                const Element& element = model_.elements_[first];
                model_.warnings_.push_back("#" + std::to_string(element.Id) + " (" +
                                           std::string(element.TypeName) +
                                           ") is its own ancestor; it is shown at the top level");
            }
            for (std::size_t position : path) {
                state[position] = kDone;
            }
        }
        for (std::size_t i = 0; i < parents_.size(); ++i) {
            model_.elements_[i].ParentId =
                parents_[i] == kNone ? Model::kWholeModelId : model_.elements_[parents_[i]].Id;
        }
    }

    void ListChildren() {
        std::size_t count = model_.elements_.size();
        auto& start = model_.childStart_;
        start.assign(count + 2, 0);
        for (std::size_t parent : parents_) {
            ++start[(parent == kNone ? 0 : parent + 1) + 1];
        }
        for (std::size_t slot = 1; slot < start.size(); ++slot) {
            start[slot] += start[slot - 1];
        }
        model_.children_.resize(count);
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t slot = parents_[i] == kNone ? 0 : parents_[i] + 1;
            model_.children_[next[slot]++] = i;
        }
    }

    StepContent content_;
    Model model_;
    std::vector<std::size_t> parents_;  // position of each element's parent, or kNone
};

Model ReadModel(ByteSource& source) {
    return ModelBuilder::Build(ReadStepContent(source));
}

}  // namespace ifc
