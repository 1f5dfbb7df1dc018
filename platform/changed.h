#pragma once
// The property writers' common first step: a write that changes nothing asks for no repaint.

// Stores value in field; true when that changed the field.
template <class T>
bool Changed(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
