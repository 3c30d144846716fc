/*
 * Draws a person as simple shapes placed by a chain of matrices, from root to hip to torso, limbs
 * and head, so a turn early in the chain carries everything after it. Submit() takes angles and
 * offsets from CurrentPose() and clothes from ColorsOf(), then adds the parts, any number plate
 * and the shadow to the list. Pose time comes from the Animator if it has a controller, otherwise
 * from the figure's own clock: a start time subtracted from Now(). Play(), SetFrozen() and
 * normalizedTime() adjust that start time, and a frozen figure reads a fixed Now().
 */
#include "engine/render/Figure.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"

namespace eng::render {
namespace {

// Body measures at unit scale (world units).
constexpr float kHipHeight = 0.85f;
constexpr float kTorso = 0.66f;
constexpr float kArm = 0.62f;

// These helpers multiply on the right, so each call works in the frame left by the previous one.
glm::mat4 RotX(const glm::mat4& m, float degrees) { return glm::rotate(m, glm::radians(degrees), {1, 0, 0}); }
glm::mat4 RotY(const glm::mat4& m, float degrees) { return glm::rotate(m, glm::radians(degrees), {0, 1, 0}); }
glm::mat4 RotZ(const glm::mat4& m, float degrees) { return glm::rotate(m, glm::radians(degrees), {0, 0, 1}); }
glm::mat4 Move(const glm::mat4& m, glm::vec3 v) { return glm::translate(m, v); }
glm::mat4 Size(const glm::mat4& m, glm::vec3 s) { return glm::scale(m, s); }

constexpr glm::vec4 kSkinTones[] = {{0.96f, 0.8f, 0.66f, 1}, {0.82f, 0.62f, 0.45f, 1}, {0.55f, 0.38f, 0.26f, 1}};
constexpr glm::vec4 kShabbyTops[] = {
    {0.55f, 0.45f, 0.35f, 1}, {0.5f, 0.5f, 0.48f, 1}, {0.45f, 0.48f, 0.3f, 1}, {0.45f, 0.55f, 0.65f, 1}};
constexpr glm::vec4 kShabbyBottoms[] = {{0.3f, 0.28f, 0.26f, 1}, {0.42f, 0.32f, 0.22f, 1}, {0.3f, 0.35f, 0.45f, 1}};
constexpr glm::vec4 kBlack{0.08f, 0.08f, 0.09f, 1};
constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.96f, 1};

// One limb hanging from a joint: a swing forward (about x), a spread outward (about z), an optional bend.
void AddLimb(RenderList& out, const glm::mat4& joint, float swing, float spread, float bend, float length,
             float thickness, glm::vec4 color) {
  // A positive swing takes a hanging limb towards +z, hence the minus sign; a positive spread
  // takes it towards +x.
  const glm::mat4 upper = RotX(RotZ(joint, spread), -swing);
  if (bend == 0.0f) {
    out.AddMesh(Shape::Capsule, Size(Move(upper, {0, -length * 0.5f, 0}), {thickness, length, thickness}), color);
    return;
  }
  // Each half is scaled a tenth longer than its share so that the two overlap at the joint. The
  // bend turns the lower half back: swing 85 with bend 10 leaves it 75 degrees forward.
  const float half = length * 0.5f;
  out.AddMesh(Shape::Capsule, Size(Move(upper, {0, -half * 0.5f, 0}), {thickness, half * 1.1f, thickness}), color);
  const glm::mat4 lower = RotX(Move(upper, {0, -half, 0}), bend);
  out.AddMesh(Shape::Capsule,
              Size(Move(lower, {0, -half * 0.5f, 0}), {thickness * 0.9f, half * 1.1f, thickness * 0.9f}), color);
}

void AddNumber(RenderList& out, const Font& font, const glm::mat4& back, int number) {
  const TextLayout layout = font.Layout(std::to_string(number), 0.2f, LineAlign::Center);
  // Starting half the width left and half the height up centres the text on the plate.
  const glm::vec3 topLeft = back * glm::vec4(-layout.size.x * 0.5f, layout.size.y * 0.5f, 0, 1);
  const glm::vec3 right = glm::normalize(glm::vec3(back[0])), up = glm::normalize(glm::vec3(back[1]));
  AddWorldText(out, layout, topLeft, right, up, kBlack);
}

// What the head carries beside the face: hair, masks, the doll's pigtails.
void AddHeadwear(RenderList& out, FigureLook look, const glm::mat4& head, const FigureColors& c) {
  switch (look) {
    case FigureLook::Avatar:
    case FigureLook::Newcomer:
      out.AddMesh(Shape::Sphere, Size(Move(head, {0, 0.07f, -0.03f}), glm::vec3(0.37f)), c.accent);
      return;
    case FigureLook::Recruiter:
      out.AddMesh(Shape::Disc, Size(RotX(Move(head, {0, 0.02f, 0.185f}), 90.0f), glm::vec3(0.13f)), kWhite, 0.4f);
      return;
    case FigureLook::Guard:
      out.AddMesh(Shape::Box, Size(Move(head, {0, 0.02f, 0.17f}), {0.12f, 0.12f, 0.03f}), kWhite, 0.4f);
      return;
    case FigureLook::Vip:
      out.AddMesh(Shape::Box, Size(Move(head, {0, 0.03f, 0.15f}), {0.32f, 0.17f, 0.07f}), palette::kGold, 0.35f);
      return;
    case FigureLook::Doll:
      out.AddMesh(Shape::Sphere, Size(Move(head, {0, 0.05f, -0.05f}), glm::vec3(0.4f)), c.accent);
      out.AddMesh(Shape::Sphere, Size(Move(head, {-0.2f, -0.02f, -0.04f}), glm::vec3(0.14f)), c.accent);
      out.AddMesh(Shape::Sphere, Size(Move(head, {0.2f, -0.02f, -0.04f}), glm::vec3(0.14f)), c.accent);
      return;
    case FigureLook::Contestant: return;
  }
}

}  // namespace

FigureColors ColorsOf(FigureLook look, int variant) {
  // Unsigned, so a negative variant still gives a valid index.
  const auto v = static_cast<unsigned>(variant);
  const glm::vec4 skin = kSkinTones[v % std::size(kSkinTones)];
  switch (look) {
    case FigureLook::Avatar: return {kSkinTones[0], kWhite, {0.15f, 0.25f, 0.5f, 1}, {0.25f, 0.15f, 0.08f, 1}};
    // Dividing by 3 keeps the trousers from following the skin tone: variant 7 takes skin 1, top 3
    // and bottom 2, and variants 0 to 35 give every mix once.
    case FigureLook::Newcomer:
      return {skin,
              kShabbyTops[v % std::size(kShabbyTops)],
              kShabbyBottoms[(v / 3) % std::size(kShabbyBottoms)],
              {0.22f, 0.16f, 0.1f, 1}};
    case FigureLook::Contestant: return {skin, palette::kTracksuit, palette::kTracksuit, kWhite};
    case FigureLook::Recruiter:
    case FigureLook::Guard: return {kBlack, palette::kPink, palette::kPink, kBlack};
    case FigureLook::Vip: return {kBlack, {0.1f, 0.1f, 0.12f, 1}, {0.1f, 0.1f, 0.12f, 1}, palette::kGold};
    case FigureLook::Doll:
      return {kSkinTones[0], {0.98f, 0.82f, 0.2f, 1}, {0.95f, 0.5f, 0.15f, 1}, {0.1f, 0.07f, 0.05f, 1}};
  }
  return {skin, kWhite, kWhite, kWhite};
}

void Figure::Play(std::string_view stateName) {
  if (state == stateName) return;
  state = stateName;
  // Recording the state here tells normalizedTime() that its clock has already started. While
  // frozen, Now() is the freeze time, so the new state holds its first pose.
  clockState_ = state;
  clockStart_ = Now();
}

double Figure::Now() const { return frozenAt_ ? *frozenAt_ : Time::timeAsDouble(); }

void Figure::SetFrozen(bool frozen) {
  if (frozen == this->frozen()) return;
  if (frozen) {
    frozenAt_ = Time::timeAsDouble();
  } else {
    // Moves the start by the time spent frozen: start 10, frozen at 12, released at 15 gives start
    // 13, so 2 seconds still count as played.
    clockStart_ += Time::timeAsDouble() - *frozenAt_;
    frozenAt_.reset();
  }
}

float Figure::normalizedTime() const {
  if (clockState_ != state) {  // the state was set directly: its clock starts now
    clockState_ = state;
    clockStart_ = Now();
  }
  // Elapsed time in loops: 1.4 seconds of a 0.7 second walk is 2 plays.
  const double plays = (Now() - clockStart_) / PoseLoopSeconds(PoseKindOf(state));
  return static_cast<float>(std::fmod(plays, 1000.0));  // keeps float precision in long runs
}

FigurePose Figure::CurrentPose() const {
  // The clip tells more than the state ("Idle" may play a sad idle), so it is asked first.
  if (const Animator* animator = gameObject().GetComponent<Animator>(); animator && animator->controller()) {
    // A clip name outside the pose table gives no kind, and the state's name decides instead.
    const auto kind = FindPoseKind(animator->GetCurrentClipName());
    return PoseAt(kind ? *kind : PoseKindOf(animator->currentStateName()), animator->posePhase());
  }
  return PoseFor(state, normalizedTime());
}

void Figure::Submit(RenderList& out, const SubmitContext& context) const {
  const FigurePose pose = CurrentPose();
  const FigureColors c = ColorsOf(look, variant);
  // The spin turns about the figure's own upright axis; lift and sink then move it along that
  // axis.
  const glm::mat4 root = Move(RotY(transform().localToWorldMatrix(), pose.spin), {0, pose.lift - pose.sink, 0});
  // The lean pivots at hip height and tilts the legs as well, as they hang from this matrix too.
  const glm::mat4 hip = RotX(Move(root, {0, kHipHeight, 0}), pose.lean);

  // Legs (the doll's hide under its dress).
  if (look != FigureLook::Doll) {
    AddLimb(out, Move(hip, {-0.12f, 0.02f, 0}), pose.leftLeg, 0, pose.knee, kHipHeight, 0.2f, c.bottom);
    AddLimb(out, Move(hip, {0.12f, 0.02f, 0}), pose.rightLeg, 0, pose.knee, kHipHeight, 0.2f, c.bottom);
  } else {
    out.AddMesh(Shape::Cone, Size(Move(hip, {0, -0.3f, 0}), {0.95f, 1.1f, 0.95f}), c.bottom);
  }
  out.AddMesh(Shape::RoundedSlab, Size(Move(hip, {0, kTorso * 0.5f, 0}), {0.5f, kTorso, 0.3f}), c.top);
  if (look == FigureLook::Newcomer && (variant & 1))  // a patch on the worn shirt
    out.AddMesh(Shape::Box, Size(Move(hip, {0.1f, 0.42f, 0.15f}), {0.14f, 0.12f, 0.02f}), c.bottom);

  const float spread = pose.armSpread;
  // The left spread is negated so that both hanging arms open outwards.
  AddLimb(out, Move(hip, {-0.32f, kTorso - 0.06f, 0}), pose.leftArm, -spread, 0, kArm, 0.14f, c.top);
  AddLimb(out, Move(hip, {0.32f, kTorso - 0.06f, 0}), pose.rightArm, spread, 0, kArm, 0.14f, c.top);
  // Tilting at the top of the torso before moving up 0.2 makes the head swing around the neck.
  const glm::mat4 head = Move(RotX(Move(hip, {0, kTorso, 0}), pose.headTilt), {0, 0.2f, 0});
  out.AddMesh(Shape::Sphere, Size(head, glm::vec3(0.36f)), c.skin);
  AddHeadwear(out, look, head, c);

  if (look == FigureLook::Contestant && number > 0) {
    // The plate sits just behind the torso's back, and the digits go a further 0.01 out so that
    // they do not share its surface.
    const glm::mat4 back = Move(hip, {0, 0.4f, -0.155f});
    out.AddMesh(Shape::Box, Size(back, {0.3f, 0.22f, 0.01f}), kWhite);
    if (context.font) AddNumber(out, *context.font, Move(back, {0, 0, -0.01f}), number);
  }
  if (castShadow) {
    // The shadow follows the wider horizontal scale: a doll scaled 3 by 2 gets 0.7 times 3 = 2.1.
    const glm::vec3 scale = transform().lossyScale();
    out.AddShadow(transform().position(), (look == FigureLook::Doll ? 0.7f : 0.45f) * std::max(scale.x, scale.z));
  }
}

}  // namespace eng::render
