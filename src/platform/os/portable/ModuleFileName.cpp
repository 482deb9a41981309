/*
 * Answers the module's file name from one stored path that tests can replace; every module handle
 * gets that same path.
 */
#include "platform/os/ModuleFileName.h"

#include "platform/os/portable/SystemStandIn.h"

namespace os {
namespace {

UnicodeString& StoredModuleFileName() {
    static UnicodeString path = u"C:\\Program Files\\Viewer\\Plugins\\LumavarDoc.dll";
    return path;
}

}  // namespace

UnicodeString ModuleFileName(void*) {
    return StoredModuleFileName();
}

namespace standin {

void SetModuleFileName(const UnicodeString& path) {
    StoredModuleFileName() = path;
}

}  // namespace standin
}  // namespace os
