// The shadow-mapping matrix: column-major floats, inversion by cofactors, the identity
// for a singular matrix.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glu.h>

#include "engine/Matrix4.h"
#include "tests/support/GlWindow.h"

namespace {

// Checks inversion, transposition and division of Matrix4 on hand-written matrices, and inversion
// also on a view matrix read back from GL. The literals list sixteen floats column by column. The
// tests multiply with their own product, so that an inverse times its matrix can be held against a
// default-constructed Matrix4, the identity. A tolerance of 0 demands equal elements; where
// rounding is expected the tests allow 1e-5 or 1e-6.
Matrix4 fromElements(std::initializer_list<float> elements) {
    Matrix4 matrix;
    matrix.assign(elements.begin());
    return matrix;
}

Matrix4 product(const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            // Element (row, column) lies at m[4 * column + row], so a's row is walked in steps of
            // 4 and b's column in steps of 1. For row 1, column 2, a.m[1], [5], [9], [13] meet
            // b.m[8] to [11].
            for (int k = 0; k < 4; ++k)
                sum += a.m[4 * k + row] * b.m[4 * column + k];
            result.m[4 * column + row] = sum;
        }
    }
    return result;
}

void expectNear(const Matrix4& actual, const Matrix4& expected, float tolerance, const char* what) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << what << ", element " << i;
    }
}

TEST(Matrix4, InverseOfTheIdentityAndOfSingularMatricesIsTheIdentity) {
    const Matrix4 identity;
    const struct {
        const char* name;
        Matrix4 matrix;
    } cases[] = {
        {"identity", identity},
        {"all zeros", fromElements({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a column of zeros", fromElements({1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 1, 2, 3})},
        {"two equal rows", fromElements({1, 1, 3, 4, 2, 2, 0, 1, 5, 5, 7, 8, 9, 9, 2, 3})},
    };
    for (const auto& c : cases) {
        expectNear(c.matrix.inverse(), identity, 0, c.name);
        expectNear(c.matrix.inverseTransposed(), identity, 0, c.name);
    }
}

using Matrix4Gl = gltest::GlTest;

// The view matrix as the frame makes it: gluLookAt on the modelview stack, read back.
TEST_F(Matrix4Gl, InvertsALookAtViewToTheCameraPose) {
    // gluLookAt multiplies onto the current matrix; without the reset, whatever stood there would
    // be part of the view read back.
    glLoadIdentity();
    gluLookAt(3, 4, 5, 0, 1, 0, 0, 1, 0);
    Matrix4 lookAtView;
    glGetFloatv(GL_MODELVIEW_MATRIX, lookAtView.m);

    const Matrix4 inverse = lookAtView.inverse();
    expectNear(product(inverse, lookAtView), Matrix4(), 1e-5f, "inverse times view");
    // The inverse's rotation is the view's transposed, its translation the eye.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_NEAR(inverse.m[4 * column + row], lookAtView.m[4 * row + column], 1e-6f);
        }
    }
    EXPECT_NEAR(inverse.m[12], 3, 1e-5f);
    EXPECT_NEAR(inverse.m[13], 4, 1e-5f);
    EXPECT_NEAR(inverse.m[14], 5, 1e-5f);
}

TEST(Matrix4, InverseTransposedOfATranslationTurnsItBackInTheBottomRow) {
    const Matrix4 translation = fromElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.5f, -4, 7, 1});
    // The inverse holds -2.5, 4, -7 in m[12] to m[14]; transposing moves them to m[3], m[7] and
    // m[11].
    const Matrix4 expected = fromElements({1, 0, 0, -2.5f, 0, 1, 0, 4, 0, 0, 1, -7, 0, 0, 0, 1});
    expectNear(translation.inverseTransposed(), expected, 0, "translation");
}

TEST(Matrix4, TransposeAndInverseUndoThemselves) {
    const Matrix4 general =
        fromElements({2, 0.5f, -1, 0, 1, 3, 0.25f, 0, -2, 1, 4, 0, 5, -6, 7, 1});
    expectNear(general.transposed().transposed(), general, 0, "double transpose");
    const Matrix4 transposed = general.transposed();
    // A transposed() that changed nothing would pass the double transpose, so two single elements
    // are checked as well.
    EXPECT_EQ(transposed.m[1], general.m[4]);
    EXPECT_EQ(transposed.m[12], general.m[3]);
    Matrix4 twice = general;
    // The determinant is 14.25, so the identity given for singular matrices plays no part here.
    twice.invert();
    twice.invert();
    expectNear(twice, general, 1e-5f, "double inversion");
    expectNear(product(general.inverse(), general), Matrix4(), 1e-5f, "inverse times matrix");
}

TEST(Matrix4, DividedLeavesZeroAndOneAlone) {
    const Matrix4 general =
        fromElements({2, 0.5f, -1, 0, 1, 3, 0.25f, 0, -2, 1, 4, 0, 5, -6, 7, 1});
    expectNear(general.divided(0), general, 0, "divided by 0");
    expectNear(general.divided(1), general, 0, "divided by 1");
    // Dividing by 4 and multiplying by 0.25 are both exact in binary floats, which permits the
    // tolerance of 0.
    expectNear(general.divided(4), general.scaled(0.25f), 0, "divided by 4");
    EXPECT_EQ(general.divided(4).m[13], -1.5f);
}

}  // namespace
