#pragma once

// The document grid's columns, left to right: the property that matched, the link row's text,
// its document and its type.
enum GridColumn : int {
    kFeatureColumn = 0,
    kTextColumn = 1,
    kDocumentColumn = 2,
    kTypeColumn = 3,
};

inline constexpr int kGridColumnCount = 4;
