/*
 * Declares the handler shapes that controls and forms store as std::function members and call with
 * themselves as Sender. TObject needs only a forward declaration because each handler takes a
 * pointer to it.
 */
#pragma once

#include <functional>

#include "platform/ui/Types.h"

class TObject;

// Event types, with the shapes that the framework's handlers have.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TFixedCellClickEvent = std::function<void(TObject* Sender, int ACol, int ARow)>;
