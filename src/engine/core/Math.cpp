/*
 * Interpolates vectors and colours, converts between Euler angles and quaternions, and builds,
 * composes and partly inverts affine transforms. Interpolation factors are clamped to 0..1, so
 * none extrapolates. Angles come in and go out in degrees and are radians only inside. Rotating a
 * vector takes a unit quaternion for granted; TRS rotates the three axes that way and scales them
 * into the matrix columns.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
    t = math::Clamp01(t);
    return a + (b - a) * t;
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.Length();
    // Snapping within reach prevents overshoot; the second test keeps a near-zero length out of
    // the division.
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d / len * maxDelta;
}

Vec3 Vec3::Slerp(Vec3 a, Vec3 b, float t) {
    t = math::Clamp01(t);
    float la = a.Length(), lb = b.Length();
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    float dot = math::Clamp(Vec3::Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na, which with na spans the plane of the turn. For a = (2,
    // 0, 0), b = (0, 4, 0) and t = 0.5, theta is 45 degrees, dir is (0.71, 0.71, 0) and the result
    // has length 3.
    Vec3 rel = nb - na * dot;
    Vec3 dir;
    if (rel.Length() < 1e-6f) {
        if (dot > 0)
            dir = na; // same direction
        else {
            // Opposite: turn about any axis perpendicular to a.
            Vec3 axis = std::fabs(na.z) < 0.9f ? Vec3::Cross(na, {0, 0, 1}) : Vec3::Cross(na, {1, 0, 0});
            dir = Quat::AxisAngle(axis.Normalized(), theta * kRad2Deg) * na;
        }
    } else {
        rel = rel.Normalized();
        dir = na * std::cos(theta) + rel * std::sin(theta);
    }
    return dir * (la + (lb - la) * t);
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair under a full turn read as 0; -90 becomes 270.
    if (r >= 359.9999f) r = 0;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler() for the y*x*z order.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine past 1, where asin gives NaN.
    sinX = math::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = 90 or -90 degrees the y and z turns share one axis and cannot be told apart, so z
    // is set to 0 and y carries the combined turn.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Affine3 Affine3::TRS(Vec3 pos, Quat rot, Vec3 scale) {
    Affine3 r;
    Vec3 cx = rot * Vec3{1, 0, 0}, cy = rot * Vec3{0, 1, 0}, cz = rot * Vec3{0, 0, 1};
    r.m[0][0] = cx.x * scale.x;
    r.m[0][1] = cy.x * scale.y;
    r.m[0][2] = cz.x * scale.z;
    r.m[1][0] = cx.y * scale.x;
    r.m[1][1] = cy.y * scale.y;
    r.m[1][2] = cz.y * scale.z;
    r.m[2][0] = cx.z * scale.x;
    r.m[2][1] = cy.z * scale.y;
    r.m[2][2] = cz.z * scale.z;
    r.t = pos;
    return r;
}

Affine3 Affine3::operator*(const Affine3& o) const {
    Affine3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The right-hand transform applies first, so its translation passes through this one.
    r.t = TransformPoint(o.t);
    return r;
}

Vec3 Affine3::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine3::TransformPoint(Vec3 p) const {
    return TransformVector(p) + t;
}

Vec3 Affine3::InversePoint2D(Vec3 world) const {
    Vec3 d = world - t;
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    Vec3 local;
    // Cramer's rule on the xy block; a flattened block leaves x and y at 0. With scale 2 and t =
    // (10, 0, 0), world (14, 6, 0) gives d = (4, 6, 0), det 4 and local (2, 3, 0).
    if (std::fabs(det) > 1e-12f) {
        local.x = (m[1][1] * d.x - m[0][1] * d.y) / det;
        local.y = (-m[1][0] * d.x + m[0][0] * d.y) / det;
    }
    local.z = std::fabs(m[2][2]) > 1e-12f ? d.z / m[2][2] : 0.0f;
    return local;
}

} // namespace engine
