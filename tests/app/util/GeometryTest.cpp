/*
 * Checks vector, rectangle, colour, layer and curve helpers against values worked out by hand.
 * Simple helpers are called directly, while bounds, curves and tweens work on scene objects,
 * mostly the fixture's own object or children made below it. Results that go through rotations,
 * transforms or curve sampling are compared with a tolerance, the others exactly. Several tests
 * change one spline step by step, so the order of their calls is part of what they check.
 */
#include "app/util/BoundsExtensions.h"
#include "app/util/ColorExtension.h"
#include "app/util/RectExtensions.h"
#include "app/util/RectTransformExtensions.h"
#include "app/util/SceneObjectExtensions.h"
#include "app/util/SingleLayer.h"
#include "app/util/SpriteGradient.h"
#include "app/util/StringEnum.h"
#include "app/util/curves/BezierCurve.h"
#include "app/util/curves/BezierSpline.h"
#include "app/util/curves/EaseFactory.h"
#include "app/util/curves/TweenBezierExtensions.h"
#include "platform/core/Error.h"
#include "platform/physics/BoxCollider.h"
#include "support/ProcessTest.h"

class GeometryTest : public ProcessTest {
protected:
    // Also streams the actual point, so that a failure shows where it landed.
    static testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
        return testing::AssertionResult(glm::distance(actual, expected) < 1e-4f)
               << actual.x << " " << actual.y << " " << actual.z;
    }

    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(GeometryTest, VectorsKeepTheirConventions) {
    using namespace Vector2Extensions;
    // A quarter turn is counterclockwise and takes (2, 3) to (-3, 2); XZ then lays it flat at
    // height 7. RotateCW goes the other way to (3, -2), and ZY puts x on the z axis.
    EXPECT_TRUE(Near(XZ(Rotate({2, 3}, 90), 7), {-3, 7, 2}));
    EXPECT_EQ(ZY(RotateCW(Vector2(2, 3))), Vector3(0, -2, 3));
    EXPECT_TRUE(Near(ToRotation({90, 90}) * Axis::Right, Axis::Down));
    Vector2 point(3, 4);
    Vector2IntExtensions::MirrorVertical(point, {1, 10});
    EXPECT_EQ(point, Vector2(2, 6));

    const std::vector<Vector2Int> cells{{4, -6}, {1, -5}};
    EXPECT_EQ(Vector2IntExtensions::GetBounds(cells), (RectInt{{1, -6}, {4, -5}}));
    EXPECT_EQ(Vector2IntExtensions::GetCenter(cells), Vector2(2.5f, -5.5f));
    EXPECT_EQ(Vector3Extensions::GetCenter(std::vector<Vector3>()), Vector3(0));
    // The two legs measure 5 and 2. An empty path has no length and throws, although the centre of
    // no points is simply zero.
    EXPECT_EQ(Vector3Extensions::GetTotalLength(std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_THROW(Vector3Extensions::GetTotalLength({}), Error);
    // The padding is the total for both sides: 2 moves the corner by 1 and adds 2 to the size.
    EXPECT_EQ(RectExtensions::AddPadding({0, 0, 10, 10}, 2), (Rect{-1, -1, 12, 12}));
    EXPECT_EQ(ColorExtension::Saturation({1, 0, 0, 0.5f}, 0), (Color{0.3f, 0.3f, 0.3f, 0.5f}));
}

TEST_F(GeometryTest, ALayerStaysInRange) {
    SingleLayer layer;
    layer.LayerIndex(31);
    // 40 must leave the layer at 31; wrapped to five bits it would have become 8. ContainsLayer
    // does wrap its own argument, so 63 asks about layer 31.
    layer.LayerIndex(40);
    EXPECT_TRUE(LayerMaskExtensions::ContainsLayer(layer.Mask(), 63));
    EXPECT_FALSE(LayerMaskExtensions::ContainsLayer(layer.Mask(), 0));
}

TEST_F(GeometryTest, AFootprintCoversOnlyRunningColliders) {
    std::vector<Handle<BoxCollider>> boxes;
    for (const float x : {0.0f, 4.0f, 9.0f}) {
        SceneObject& child = SceneObject::Create("Box", &object.transform());
        child.transform().position({x, 5, -x});
        boxes.emplace_back(SceneObjectExtensions::GetOrAddComponent<BoxCollider>(child));
    }
    BehaviourExtensions::SetEnabled(std::span(boxes).last(1), false);
    // The footprint lies in x and z, so the height of 5 is dropped. The unit boxes at (0, 0) and
    // (4, -4) span -0.5 to 4.5 in x and -4.5 to 0.5 in z. The disabled box at 9 would have
    // stretched both.
    EXPECT_EQ(SceneObjectExtensions::GetBounds(object), (Rect{-0.5f, -4.5f, 5, 5}));
}

TEST_F(GeometryTest, AGradientMarksItsUnusedSlots) {
    // Stands in for a material by offering the same three setters. Everything is kept as a float
    // under its name, and of a colour just the blue channel, which is enough to tell red (0) from
    // the filler of an unused slot (1).
    struct Recorder : std::map<std::string, float> {
        void SetColor(const std::string& name, Color color) { SetFloat(name, color.b); }
        void SetInt(const std::string& name, int value) { SetFloat(name, float(value)); }
        void SetFloat(const std::string& name, float value) { (*this)[name] = value; }
    } material;
    SpriteGradient::SetGradient({{{Color::Red, 0.5f}}, {{0.2f, 0}, {0.7f, 1}}}, material);
    const std::map<std::string, float> expected{{"_Color0", 0},      {"_ColorTime0", 0.5f}, {"_Color7", 1},
                                                {"_ColorTime1", -1}, {"_Alpha1", 0.7f},     {"_AlphaTime2", -1},
                                                {"_Colors", 1},      {"_Alphas", 2}};
    EXPECT_THAT(material, testing::IsSupersetOf(expected));
}

TEST_F(GeometryTest, ACurvesTangentIsScaledButNotMoved) {
    const BezierCurve& curve = object.Add<BezierCurve>();
    object.transform().position({0, 0, 5});
    object.transform().localScale(Vector3(2));
    EXPECT_TRUE(Near(curve.GetPoint(0.5f), {3, 1.5f, 5}));
    // A tangent is a direction, so the scale of 2 applies but the offset of 5 in z does not. A
    // parameter of 2 counts as 1, the end of the curve.
    EXPECT_TRUE(Near(curve.GetTangent(2), {6, -6, 0}));
}

TEST_F(GeometryTest, ASplinesJointsKeepTheirModes) {
    BezierSpline& spline = object.Add<BezierSpline>();
    spline.AddCurve();
    // The parameter covers the whole spline, so with two curves 0.5 falls on the joint between
    // them, and 5 is held at the end.
    EXPECT_EQ(spline.GetLocalPoint(0.5f), Vector3(3, 0, 0));
    EXPECT_EQ(spline.GetLocalPoint(5), Vector3(6, 0, 0));
    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    spline.SetControlPoint(2, {1, 0, 0});
    // The joint is at (3, 0, 0), so moving the handle before it to 1 mirrors the one after it to
    // 5.
    EXPECT_EQ(spline.GetControlPoint(4), Vector3(5, 0, 0));
    spline.SetControlPointMode(4, BezierControlPointMode::Aligned);
    // An aligned handle keeps its own length: this one points up 7, so the opposite one points
    // down 2, to (3, -2, 0). Moving the joint by 1 then carries both handles along, hence (4, -2,
    // 0).
    spline.SetControlPoint(4, {3, 7, 0});
    spline.SetControlPoint(3, {4, 0, 0});
    EXPECT_TRUE(Near(spline.GetControlPoint(2), {4, -2, 0}));
    spline.RemoveCurve();
    spline.RemoveCurve();
    EXPECT_THROW(spline.RemoveCurve(), Error);
    EXPECT_THROW(spline.GetLocalPoint(0), Error);
}

TEST_F(GeometryTest, ASplineIsMeasuredWithoutItsDepth) {
    BezierSpline& spline = object.Add<BezierSpline>();
    // The end points are set before the handles because moving an end point drags its neighbouring
    // handle with it.
    for (const int i : {0, 3, 1, 2})
        spline.SetControlPoint(i, {0, i, i * i});
    spline.VertexPathMinDistance = 0.7f;
    spline.CalculateSplineLength(10);
    spline.CalculateVertexPath();
    EXPECT_NEAR(spline.GetTForDistance(1), 1.0f / 3, 1e-4f);
    EXPECT_EQ(spline.GetTForDistance(4), 1);
    // Without depth the path is a straight line of length 3. The points are 0.7 apart, and the
    // remaining 0.2 gets none.
    EXPECT_THAT(spline.QuantizedDistances(), testing::Pointwise(testing::FloatNear(1e-4f), {0.0, 0.7, 1.4, 2.1, 2.8}));
}

TEST_F(GeometryTest, TheAttackDecayEaseJoinsItsThreePieces) {
    // The duration is 2, so time 0.5 is a quarter of the way. The first rows fit cubic ends of
    // height 0.125 around a straight middle of slope 1.5. At 1.75 half of the decay is left, and 1
    // - 0.125 * 0.5^3 is 0.984375.
    const std::array<float, 4> cases[] = {{0.25, 0.25, 0.5, 0.125}, {0.25, 0.25, 1, 0.5}, {0.25, 0.25, 1.75, 0.984375},
                                          {0.5, 0.5, 1, 0.5},       {0, 0, 0, 0},         {0, 0, 2, 1}};
    for (const auto& [attack, decay, time, expected] : cases)
        EXPECT_NEAR(EaseFactory::EaseAttackDecay(attack, decay)(time, 2), expected, 1e-5f) << attack << " " << time;
    EXPECT_THROW(EaseFactory::EaseAttackDecay(0.6f, 0.5f), Error);
}

TEST_F(GeometryTest, ACurveTweenStaysOnItsCurveInItsOwnSpace) {
    Transform& child = SceneObject::Create("Child", &object.transform()).transform();
    object.transform().position({0, 0, 5});
    // Halfway along, the local curve is at (1, 1, 0), and the parent's offset makes that z = 5 in
    // the world.
    TweenBezierExtensions::DOLocalBezierMove(child, {}, {1, 2, 0}, {2, 0, 0}, 1).Eased(Ease::Linear).Seek(0.5f);
    EXPECT_TRUE(Near(child.position(), {1, 1, 5}));
    // OutBack is already past 1 at this time, and the position must stop at the curve's end
    // instead of running beyond it.
    TweenBezierExtensions::DOBezierMove(child, {}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}, 1).Eased(Ease::OutBack).Seek(0.6f);
    EXPECT_TRUE(Near(child.position(), {3, 0, 0}));
}
