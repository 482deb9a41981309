#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hostkit/HostState.h"

// What a host does on its own and tells the plug-in of through the callbacks it registered.
namespace hostkit {

// Puts a model in place, with no selection, and tells the plug-in (the model-loaded callback).
void LoadModel(const std::u16string& ifcPath, std::vector<Element> elements, ObjectId allObjectsId);
// The same with a model of the host program's own, which must outlive its use as the model.
void LoadModel(const std::u16string& ifcPath, const ModelSource& model, ObjectId allObjectsId);
// Replaces the selection and tells the plug-in (the selection-changed callback).
void ChangeSelection(std::vector<ObjectId> selection);
// Clicks a button that the plug-in created, by its index among them; nothing when there is none.
void ClickButton(std::size_t index = 0);

}  // namespace hostkit
