#include "board/circ.h"

CCirc::CCirc() : Value(0), Bound(360)
{
}

CCirc::CCirc(int value, int bound) : Value(value), Bound(bound)
{
    Normalize();
}

CCirc::CCirc(const CCirc& other) : Value(other.Value), Bound(other.Bound)
{
    Normalize();
}

CCirc& CCirc::operator=(const CCirc& other)
{
    Value = other.Value;
    Bound = other.Bound;
    return *this;
}

// Folds value onto 1 .. Bound - 1. Zero and small negatives count back from
// the top (0 is Bound - 1); values of -(Bound - 1) and below are folded the
// same way, as often as needed, rather than left off the circle. Works in 64
// bits so that the arithmetic operators cannot overflow on the way.
void CCirc::Fold(int64_t value)
{
    const int64_t span = static_cast<int64_t>(Bound) - 1;
    if (span < 1) {
        Value = static_cast<int32_t>(value);   // no circle to fold onto
        return;
    }
    if (value <= 0)
        value = span - (-value % span);   // 0 -> span, -1 -> span - 1, -span -> span
    if (value >= Bound)
        value = (value - 1) % span + 1;   // Bound -> 1, Bound + 1 -> 2
    Value = static_cast<int32_t>(value);
}

void CCirc::Normalize()
{
    Fold(Value);
}

CCirc CCirc::operator+(int n) { Fold(int64_t{Value} + n); return *this; }
CCirc CCirc::operator-(int n) { Fold(int64_t{Value} - n); return *this; }
CCirc CCirc::operator*(int n) { Fold(int64_t{Value} * n); return *this; }
// Integer division truncates toward zero; n is never 0 in the game.
CCirc CCirc::operator/(int n) { Fold(int64_t{Value} / n); return *this; }
CCirc CCirc::operator+=(int n) { return *this + n; }
CCirc CCirc::operator-=(int n) { return *this - n; }
CCirc CCirc::operator*=(int n) { return *this * n; }
CCirc CCirc::operator/=(int n) { return *this / n; }
CCirc CCirc::operator++() { return *this + 1; }
CCirc CCirc::operator--() { return *this - 1; }

CCirc CCirc::operator++(int)
{
    CCirc before(*this);   // the copy is normalised, as every copy is
    Fold(int64_t{Value} + 1);
    return before;
}

CCirc CCirc::operator--(int)
{
    CCirc before(*this);
    Fold(int64_t{Value} - 1);
    return before;
}
