#pragma once
// a * b / c through a 64-bit intermediate, rounded to the nearest integer with halves away from
// zero. A zero divisor or a result beyond 32 bits gives -1, as the platform's own MulDiv does.
int MulDiv(int a, int b, int c);
