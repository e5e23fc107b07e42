// 1-based position helpers, so that routines stated as "copy from position p",
// "the position of", "delete", "insert" read as they are stated. Positions
// outside the text give empty parts, never an error.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Up to n characters from position p (1-based).
std::string CopyFrom(std::string_view s, int p, int n);

// Everything from position p (1-based) to the end.
std::string CopyFrom(std::string_view s, int p);

// 1-based position of the first occurrence of sub in s, 0 when absent
// (and for an empty sub).
int FindPos(std::string_view sub, std::string_view s);

// Same, starting the search at position from.
int FindPos(std::string_view sub, std::string_view s, int from);

// Removes up to n characters from position p.
void DeleteAt(std::string& s, int p, int n);

// Inserts sub before position p (p beyond the end appends; p < 1 prepends).
void InsertAt(std::string_view sub, std::string& s, int p);

// Character at position p, or '\0' outside the text.
char CharAt(std::string_view s, int p);

}  // namespace velmora
