/*
 * Builds transform and projection matrices, multiplies and inverts them, and applies them to
 * vectors. The storage is column first while the maths is for column vectors, so in a * b the
 * right factor b acts first. Points go through the same 4x4 product with w = 1 and directions with
 * w = 0, which decides whether the translation in column 3 takes part.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace eng {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // Each scaled unit axis, once rotated, is a column of rotation * scale, so this saves two full
    // matrix products.
    Vector3 xa = r * Vector3{s.x, 0, 0}, ya = r * Vector3{0, s.y, 0}, za = r * Vector3{0, 0, s.z};
    Matrix4x4 o;
    o.m[0][0] = xa.x, o.m[0][1] = xa.y, o.m[0][2] = xa.z, o.m[0][3] = 0;
    o.m[1][0] = ya.x, o.m[1][1] = ya.y, o.m[1][2] = ya.z, o.m[1][3] = 0;
    o.m[2][0] = za.x, o.m[2][1] = za.y, o.m[2][2] = za.z, o.m[2][3] = 0;
    o.m[3][0] = t.x, o.m[3][1] = t.y, o.m[3][2] = t.z, o.m[3][3] = 1;
    return o;
}

// The view looks down negative z: the -1 in column 2 makes clip w equal to -z, and the later
// divide by w shrinks distant things. With n = 1 and f = 3 the z terms are -2 and -3, so z = -1
// gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1. aspect must not be 0, and n and f must differ.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    float c = 1.0f / std::tan(fov * math::kDeg2Rad * 0.5f);
    Matrix4x4 o;
    o.m[0][0] = c / aspect, o.m[1][1] = c;
    o.m[2][2] = -(f + n) / (f - n), o.m[2][3] = -1;
    // A new matrix starts as identity, so the 1 in the last corner has to be cleared or w would be
    // 1 - z.
    o.m[3][2] = -2 * f * n / (f - n), o.m[3][3] = 0;
    return o;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    // Scales each range to a width of 2; the next line shifts its centre to 0. With l = 0 and r =
    // 800, x = 0 lands on -1 and x = 800 on 1. Opposite bounds must differ, since their
    // differences are divisors.
    o.m[0][0] = 2 / (r - l), o.m[1][1] = 2 / (t - b), o.m[2][2] = -2 / (f - n);
    o.m[3][0] = -(r + l) / (r - l), o.m[3][1] = -(t + b) / (t - b), o.m[3][2] = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Column c of the result is this matrix applied to column c of o.
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = m[0][row] * v.x + m[1][row] * v.y + m[2][row] * v.z + m[3][row] * v.w;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p, 1};
    // A point with w = 0 has no finite image, so it comes back undivided rather than as
    // infinities.
    return r.w != 0 ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : r.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return (*this * Vector4{p, 1}).xyz();
}

// With w = 0 the translation column drops out, but scale still changes the vector's length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return (*this * Vector4{v, 0}).xyz();
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[c][row] = m[row][c];
    return r;
}

// Divides the adjugate (transposed cofactors) by the determinant. A determinant of exactly 0
// yields identity, with no other sign of failure; a merely tiny one is still divided by and can
// give huge elements.
Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion on the flat column-major array.
    const float* a = &m[0][0];
    // Uses the same flat layout as a: index = column * 4 + row, so inv[4] is row 0, column 1.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Column 0 of the matrix times row 0 of the adjugate gives the determinant, reusing four
    // cofactors already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    if (det == 0) return r;
    float id = 1.0f / det;
    float* o = &r.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * id;
    return r;
}

}  // namespace eng
