#pragma once

#include <cstdint>

// An integer running round the circle 1, 2, ..., Bound - 1, 1, 2, ...
// The turn controller keeps the seat to move in one. Every arithmetic
// operation changes the counter it is applied to and returns a copy, so a
// look ahead (the next seat) is taken on a copy.
class CCirc {
public:
    CCirc();
    CCirc(int value, int bound = 360);
    CCirc(const CCirc& other);
    CCirc& operator=(const CCirc& other);

    // Value access. Beware that k - 1 changes k itself: read Value for arithmetic.
    explicit operator int() const { return Value; }

    void Normalize();

    CCirc operator+(int n);
    CCirc operator-(int n);
    CCirc operator*(int n);
    CCirc operator/(int n);
    CCirc operator+=(int n);
    CCirc operator-=(int n);
    CCirc operator*=(int n);
    CCirc operator/=(int n);
    CCirc operator++();
    CCirc operator--();
    CCirc operator++(int);
    CCirc operator--(int);

    bool operator<(const CCirc& m) const { return Value < m.Value; }
    bool operator>(const CCirc& m) const { return Value > m.Value; }
    bool operator==(const CCirc& m) const { return Value == m.Value; }
    bool operator<=(int n) const { return Value <= n; }
    bool operator>=(int n) const { return Value >= n; }
    bool operator==(int n) const { return Value == n; }

    int32_t Value;
    int32_t Bound;  // one more than the largest value; at least 2

private:
    void Fold(int64_t value);
};
