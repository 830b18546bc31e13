/*
 * Plain value arithmetic on three floats: the operators work component by component and return a
 * new vector. A Vec2 comes in through the explicit constructor with z at 0 and goes back out
 * through xy(), which drops z.
 */
#pragma once
#include <cmath>

#include "platform/base/Vec2.h"

// A 3D vector; the game is planar, so z is almost always 0 and only carried along.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Exact comparison with no tolerance, so results of rounded arithmetic may differ.
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        // Tiny vectors give zero instead of a division by almost nothing; (3, 4, 0) has length 5
        // and gives (0.6, 0.8, 0).
        return l > 1e-5f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};
