/*
 * Lets the host program act on its own and then tell the plug-in through the callbacks it
 * registered. Loading a model replaces the path, the all-objects id and the source of elements,
 * and it clears the selection. The state is changed before any callback runs, so a plug-in that
 * asks back sees the new values.
 */
#include "hostkit/HostActions.h"

namespace hostkit {
namespace {

void ModelChanged(const std::u16string& ifcPath, ObjectId allObjectsId) {
    HostState& host = Host();
    // The selection is cleared because its ids belonged to the previous model.
    host.IfcPath = ifcPath;
    host.AllObjectsId = allObjectsId;
    host.Selection.clear();
    if (host.ModelLoadedCallback) {
        host.ModelLoadedCallback();
    }
}

}  // namespace

void LoadModel(const std::u16string& ifcPath, std::vector<Element> elements,
               ObjectId allObjectsId) {
    Host().Elements = std::move(elements);
    // Clearing Model makes the answers read Elements again.
    Host().Model = nullptr;
    ModelChanged(ifcPath, allObjectsId);
}

void LoadModel(const std::u16string& ifcPath, const ModelSource& model, ObjectId allObjectsId) {
    // The pointer is kept, not the model, so the caller's object must stay alive while it is in
    // use.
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
    // An index past the end, or a button with no callback, does nothing.
    if (index < Host().Buttons.size() && Host().Buttons[index].Callback) {
        Host().Buttons[index].Callback();
    }
}

}  // namespace hostkit
