#pragma once

#include <stdexcept>

// Errors that the window framework raises; what() is UTF-8.
class EInvalidOperation : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class EInvalidGridOperation : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class EInvalidGraphic : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class EResNotFound : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Ends an event's work without a report: the application object shows nothing for it.
class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation aborted") {}
};
