#pragma once

#include <cmath>

namespace art::props {

/// A point or direction: x to the right, y towards the player, z up from the table.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    Vector operator+(const Vector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(const Vector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

    double dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector cross(const Vector& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double length() const { return std::sqrt(dot(*this)); }
    Vector unit() const { return *this * (1 / length()); }
};

/// A turn in space, as a unit quaternion.
struct Rotation {
    double real = 1;
    Vector imaginary;

    static Rotation about(const Vector& axis, double angle) {
        return {std::cos(angle / 2), axis.unit() * std::sin(angle / 2)};
    }

    /// This turn after `first`.
    Rotation operator*(const Rotation& first) const {
        return {real * first.real - imaginary.dot(first.imaginary),
                first.imaginary * real + imaginary * first.real + imaginary.cross(first.imaginary)};
    }
    Vector operator()(const Vector& v) const {
        const Vector twice = imaginary.cross(v) * 2;
        return v + twice * real + imaginary.cross(twice);
    }
    Rotation inverse() const { return {real, imaginary * -1}; }
};

/// Towards the lamp that lights the board, the checkers and the dice: above the table, behind it and to the left.
inline const Vector LAMP = Vector{-0.42, -0.5, 0.76}.unit();

}  // namespace art::props
