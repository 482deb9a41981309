#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ifc/StepLexer.h"

namespace ifc {

// Walks the parameter list of one instance, attribute by attribute, taking only what is asked
// for and skipping the rest without keeping it.
class StepArguments {
public:
    // The list's '(' has been read.
    explicit StepArguments(StepLexer& lexer) : lexer_(lexer) {}

    // Moves to the next attribute; false once the list is closed. Each attribute must then be
    // taken by exactly one of the calls below.
    bool Next();
    // The 1-based number of the current attribute.
    int Number() const { return number_; }

    // A string, or none for $ and *; the raw bytes and the line that they are on.
    std::optional<std::string> Text(const char* what, std::size_t* line = nullptr);
    std::uint64_t Reference(const char* what);
    void References(std::vector<std::uint64_t>& out, const char* what);
    std::vector<std::string> Texts(const char* what);
    void Skip();
    // Skips every attribute that is left and the list's ')'.
    void SkipRest();

private:
    [[noreturn]] void Expected(const std::string& what, const char* role);

    StepLexer& lexer_;
    Token token_;
    enum class State { Start, Before, After, Closed } state_ = State::Start;
    int number_ = 0;
};

}  // namespace ifc
