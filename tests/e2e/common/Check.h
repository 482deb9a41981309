#pragma once

#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// A small record of checks for the end-to-end programs, which print "N passed, N failed". A
// failed check prints its label and where it stands; a failed CheckEqual also both values, since
// a run under Wine is slow to repeat.
namespace e2e {

std::string Utf8(const std::u16string& text);
std::string Utf8(const wchar_t* text);

// A grid row's cells, as the grid gives them.
using Row = std::vector<std::wstring>;
// The rows, one line each, for a check's message.
std::string Describe(const std::vector<Row>& rows);

// A text between quotes, its control characters written as \xNN.
std::string Quoted(std::string_view utf8);

template <typename T>
std::string Show(const T& value);

namespace detail {

template <typename T>
inline constexpr bool kIsVector = false;
template <typename T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <typename T>
inline constexpr bool kIsPair = false;
template <typename A, typename B>
inline constexpr bool kIsPair<std::pair<A, B>> = true;

template <typename T>
concept Streamable = requires(std::ostream& out, const T& value) {
    out << value;
};

}  // namespace detail

// The value as a failed check shows it: texts in UTF-8 between quotes, grid rows one a line,
// lists between braces.
template <typename T>
std::string Show(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_pointer_v<T> &&
                         (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char> ||
                          std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, wchar_t>)) {
        return value == nullptr ? std::string("none") : Show(std::basic_string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Quoted(std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, std::wstring_view>) {
        return Quoted(Utf8(std::wstring(std::wstring_view(value)).c_str()));
    } else if constexpr (std::is_convertible_v<const T&, std::u16string_view>) {
        return Quoted(Utf8(std::u16string(std::u16string_view(value))));
    } else if constexpr (std::is_same_v<T, std::vector<Row>>) {
        return value.empty() ? "no rows" : Describe(value);
    } else if constexpr (detail::kIsVector<T>) {
        std::string text = "{";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i == 0 ? " " : ", ") + Show(value[i]);
        }
        return text + " }";
    } else if constexpr (detail::kIsPair<T>) {
        return "(" + Show(value.first) + ", " + Show(value.second) + ")";
    } else if constexpr (detail::Streamable<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return "(a value that cannot be shown)";
    }
}

void Check(bool condition, const std::string& what,
           std::source_location where = std::source_location::current());
// Prints the label, the expected and the actual value and the place of a check that failed.
void Fail(const std::string& what, const std::string& expected, const std::string& actual,
          std::source_location where);

template <typename A, typename B>
void CheckEqual(const A& actual, const B& expected, const std::string& what,
                std::source_location where = std::source_location::current()) {
    if (actual == expected) {
        Check(true, what, where);
    } else {
        Fail(what, Show(expected), Show(actual), where);
    }
}

// Prints the summary line and gives the program's exit code.
int Summary();

}  // namespace e2e
