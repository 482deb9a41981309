#pragma once

// For the readers of a large part that take its most frequent elements straight from the bytes
// (XmlHandler::ReadElement): the plain forms of XML that such a reader accepts. Anything else is
// left to the scanner.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/sheet/XmlScanner.h"

// Whether [p, end) starts with the literal.
template <std::size_t N>
bool XmlStartsWith(const char* p, const char* end, const char (&literal)[N]) {
    return static_cast<std::size_t>(end - p) >= N - 1 && std::memcmp(p, literal, N - 1) == 0;
}

// Whether a start tag of that name begins at p.
template <std::size_t N>
bool XmlStartsTag(const char* p, const char* end, const char (&name)[N]) {
    constexpr std::size_t length = N - 1;
    return XmlStartsWith(p, end, name) && static_cast<std::size_t>(end - p) > length &&
           (p[length] == ' ' || p[length] == '>' || p[length] == '/');
}

// The attributes of a start tag in its plain form, from just past its name to its end:
// names of letters, values in quotes, single spaces between. Gives where the tag ends, or
// none for any other form or a tag that is not whole in [q, end).
template <typename Take>
const char* XmlPlainAttributes(const char* q, const char* end, bool& selfClosing, Take take) {
    selfClosing = false;
    for (;;) {
        while (q < end && *q == ' ') {
            ++q;
        }
        if (q == end) {
            return nullptr;
        }
        if (*q == '>') {
            return q + 1;
        }
        if (*q == '/') {
            selfClosing = true;
            return XmlStartsWith(q, end, "/>") ? q + 2 : nullptr;
        }
        const char* name = q;
        while (q < end && ((*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z'))) {
            ++q;
        }
        if (q == name || end - q < 2 || q[0] != '=' || (q[1] != '"' && q[1] != '\'')) {
            return nullptr;
        }
        const char* value = q + 2;
        const char* close = XmlFind(value, end, q[1]);
        if (close == nullptr) {
            return nullptr;
        }
        take(std::string_view(name, static_cast<std::size_t>(q - name)),
             std::string_view(value, static_cast<std::size_t>(close - value)));
        q = close + 1;
    }
}
