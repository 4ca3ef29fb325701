// Global transforms of root children: positions and normals in world space.
#include <gtest/gtest.h>

#include "tests/fbx/FbxTestSupport.h"
#include "tests/fbx/RandomTransform.h"

namespace {

TEST(FbxTransform, TranslatedNodeMovesPositionsAndNormalsAlike) {
    const Model model = loadQuietly(fixturePath("translated.fbx"));
    ASSERT_EQ(model.groupCount, 1);
    expectNear(vertexPosition(model, 0, 0), {11, 2, 3});
    // The normal goes through the transform as a point: the translation is added.
    expectNear(vertexNormal(model, 0, 0), {10, 1, 0});
}

TEST(FbxTransform, PivotsOffsetsPreAndPostRotationAndRotationOrderWorkedOutByHand) {
    const Model model = loadQuietly(fixturePath("pivots_prerotation_zyx.fbx"));
    ASSERT_EQ(model.groupCount, 1);
    ASSERT_EQ(model.vertexCounts[0], 3);
    expectNear(vertexPosition(model, 0, 0), {4, 3, 8});
    expectNear(vertexPosition(model, 0, 1), {2, 1, 8});
    expectNear(vertexPosition(model, 0, 2), {2, 1, 10});
    expectNear(vertexNormal(model, 0, 0), {2, 1, 10});  // normal (0, 0, 1) as a point
}

TEST(FbxTransform, TransformPointWithIdentityReturnsItsArgumentWIncluded) {
    const KFbxVector4 v(1.5, -2.25, 3e10, 0.5);
    const KFbxVector4 r = transformPoint(AffineMatrix(), v);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i], v[i]);
    }
}

TEST(FbxTransform, TransformPointIsRowVectorTimesMatrix) {
    AffineMatrix m;
    m(0, 1) = 2;   // x feeds y
    m(3, 0) = 10;  // translation x
    m(2, 3) = 1;   // z feeds w
    const KFbxVector4 r = transformPoint(m, KFbxVector4(1, 2, 3, 1));
    EXPECT_EQ(r[0], 11);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 3);
    EXPECT_EQ(r[3], 4);
}

TEST(FbxTransform, GlobalTransformCombinesTheAncestorsParentLast) {
    KFbxScene scene("");
    KFbxNode* parent = scene.CreateNode("Model::Parent");
    KFbxNode* child = scene.CreateNode("Model::Child");
    scene.GetRootNode()->AddChild(parent);
    parent->AddChild(child);
    parent->defaultTransform.rotation = {0, 0, 90};
    parent->defaultTransform.translation = {5, 0, 0};
    child->defaultTransform.translation = {1, 0, 0};
    // (0, 0, 0) -> child (1, 0, 0) -> parent rotation (0, 1, 0) -> translation (5, 1, 0).
    const KFbxVector4 p = transformPoint(getGlobalDefaultTransform(child), KFbxVector4(0, 0, 0, 1));
    EXPECT_NEAR(p[0], 5, 1e-12);
    EXPECT_NEAR(p[1], 1, 1e-12);
    EXPECT_NEAR(p[2], 0, 1e-12);
}

// In a file the game reads, the root has no parent, and a root child is placed by its
// local transform and then the root's (an identity in FBX 6 files, the exporter's axes in
// FBX 5.0 ones): the one product that either grouping of the ancestry makes. Bit for
// bit, also where zero and extreme scales give infinities and NaNs.
TEST(FbxTransform, ARootChildsGlobalTransformIsItsLocalOneThenTheRoots) {
    std::mt19937_64 random(7);
    for (int pair = 0; pair < 400; ++pair) {
        KFbxScene scene("");
        KFbxNode* root = scene.GetRootNode();
        KFbxNode* child = scene.CreateNode("Model::Child");
        root->AddChild(child);
        if (pair % 2 == 1) {
            root->defaultTransform = randomTransform(random);
        }
        child->defaultTransform = randomTransform(random);
        const AffineMatrix expected =
            multiplyTransforms(composeLocalTransform(child->defaultTransform),
                               composeLocalTransform(root->defaultTransform));
        const AffineMatrix global = getGlobalDefaultTransform(child);
        for (int e = 0; e < 16; ++e) {
            EXPECT_TRUE(sameBits(global.m[e], expected.m[e])) << "pair " << pair << ", " << e;
        }
    }
}

TEST(FbxTransform, NodesCannotFormACycleOrGetASecondParent) {
    KFbxScene scene("");
    KFbxNode* a = scene.CreateNode("Model::A");
    KFbxNode* b = scene.CreateNode("Model::B");
    EXPECT_TRUE(a->AddChild(b));
    EXPECT_FALSE(b->AddChild(a));
    EXPECT_FALSE(a->AddChild(a));
    EXPECT_FALSE(scene.GetRootNode()->AddChild(b));
    EXPECT_EQ(a->GetChildCount(), 1);
    EXPECT_EQ(b->GetChildCount(), 0);
}

}  // namespace
