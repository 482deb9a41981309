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
