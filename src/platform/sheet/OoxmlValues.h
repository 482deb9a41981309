#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

// Values as a worksheet part writes them in its attributes and <v> elements.

// The text without the XML blanks around it.
inline std::string_view TrimmedView(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole number and nothing else, blanks around it allowed; false otherwise.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    // Nearly always plain digits, read here without the general parse.
    if (!text.empty() && text.size() <= 9) {
        T number = 0;
        std::size_t i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            number = static_cast<T>(number * 10 + static_cast<T>(text[i] - '0'));
        }
        if (i == text.size()) {
            value = number;
            return true;
        }
    }
    text = TrimmedView(text);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A cell reference such as "AB12"; false when the text is none.
bool ParseCellReference(std::string_view text, int& row, int& column);

// The Excel serial number (days since 1899-12-30, the time as a fraction) of an ISO 8601 date
// such as "2024-03-01T12:30:00"; false when the text is none.
bool ParseIsoDate(std::string_view text, double& serial);
