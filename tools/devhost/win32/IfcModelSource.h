/*
 * Forwards the host's object queries to the model last set, and answers as if there were no
 * objects when none is set.
 */
#pragma once

#include "hostkit/HostState.h"
#include "ifc/IfcModel.h"

namespace devhost {

// The host functions' view of the model that the development host has open.
class IfcModelSource : public hostkit::ModelSource {
public:
    void SetModel(const ifc::Model* model) { model_ = model; }

    std::int32_t GetAllObjects(ObjectId* ids, std::int32_t capacity) const override {
        return model_ ? model_->GetAllObjects(ids, capacity) : 0;
    }
    void GetObjectInfo(const ObjectId* ids, ObjectInfo* infos, std::int32_t count) const override {
        if (model_) {
            model_->GetObjectInfo(ids, infos, count);
        } else if (ids && infos) {
            for (std::int32_t i = 0; i < count; ++i) {
                infos[i] = ObjectInfo{};
                infos[i].ParentId = ifc::Model::kWholeModelId;
            }
        }
    }

private:
    const ifc::Model* model_ = nullptr;
};

}  // namespace devhost
