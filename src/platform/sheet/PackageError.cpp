/*
 * Adds a part's name to the EPackageError in flight, worded "the part …" for a zip entry's damage
 * and "in the part …, " for other content. Other exception types pass through unchanged.
 */
#include "platform/sheet/PackageError.h"

void RethrowInPart(const std::string& part) {
    try {
        throw;
    } catch (const EEntryError& error) {
        throw EPackageError("the part " + part + " " + error.what());
    } catch (const EPackageError& error) {
        throw EPackageError("in the part " + part + ", " + error.what());
    }
}
