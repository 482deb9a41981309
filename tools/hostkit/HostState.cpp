#include "HostKit.h"

namespace hostkit {

HostState& Host() {
    static HostState state;
    return state;
}

const Element* HostState::Find(ObjectId id) const {
    for (const Element& element : Elements) {
        if (element.Id == id) {
            return &element;
        }
    }
    return nullptr;
}

int HostState::CountOf(const std::string& function) const {
    int count = 0;
    for (const HostCall& call : Calls) {
        count += call.Function == function ? 1 : 0;
    }
    return count;
}

namespace {

void ModelChanged(const std::wstring& ifcPath, ObjectId allObjectsId) {
    HostState& host = Host();
    host.IfcPath = ifcPath;
    host.AllObjectsId = allObjectsId;
    host.Selection.clear();
    if (host.ModelLoadedCallback) {
        host.ModelLoadedCallback();
    }
}

}  // namespace

void LoadModel(const std::wstring& ifcPath, std::vector<Element> elements, ObjectId allObjectsId) {
    Host().Elements = std::move(elements);
    Host().Model = nullptr;
    ModelChanged(ifcPath, allObjectsId);
}

void LoadModel(const std::wstring& ifcPath, const ModelSource& model, ObjectId allObjectsId) {
    Host().Elements.clear();
    Host().Model = &model;
    ModelChanged(ifcPath, allObjectsId);
}

void ChangeSelection(std::vector<ObjectId> selection) {
    Host().Selection = std::move(selection);
    if (Host().SelectionChangedCallback) {
        Host().SelectionChangedCallback();
    }
}

void ClickButton(std::size_t index) {
    if (index < Host().Buttons.size() && Host().Buttons[index].Callback) {
        Host().Buttons[index].Callback();
    }
}

}  // namespace hostkit
