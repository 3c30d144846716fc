/*
 * Start keeps the rest shape of each mesh, and impacts and repairs then move vertices relative to
 * it. An impact arrives in world space, is turned into a mesh's local space by DeformMesh and
 * pushes the vertices in reach, while Update advances a running repair by one RestoreStep per mesh
 * and frame. Both paths call SetPositions before FitCollider, because the box is taken from the
 * bounds that SetPositions recomputes.
 */
#include "framework/utils/MeshesDeformation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace GGame {

namespace {
constexpr float kImpactToLocalStep = 0.02f;  // the impact's velocity over one physics step
constexpr float kShortest = 0.00001f;

glm::vec3 NormalizedOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  return length < kShortest ? glm::vec3(0.0f) : v / length;
}
}  // namespace

void MeshesDeformation::Start() {
  originalVertices.clear();
  // A null filter still gets an empty entry, so index i means the same mesh in both lists.
  for (auto& filter : meshFilters) originalVertices.push_back(filter ? filter->Positions() : std::vector<glm::vec3>{});
}

void MeshesDeformation::OnCollisionEnter(const eng::Collision& collision) {
  if (eng::Time::time() <= nextTimeDeform || glm::length(collision.relativeVelocity) <= minVelocity) return;
  if (collision.contacts.empty()) return;
  isRepaired = false;
  const glm::vec3 contact = collision.contacts.front().point;
  const glm::vec3 velocity = collision.relativeVelocity * kImpactToLocalStep;
  for (size_t i = 0; i < meshFilters.size(); ++i)
    if (meshFilters[i]) DeformMesh(i, contact, velocity);
  nextTimeDeform = eng::Time::time() + delayTimeDeform;
}

void MeshesDeformation::DeformMesh(size_t i, glm::vec3 contact, glm::vec3 velocity) {
  DeformableMesh& filter = *meshFilters[i];
  // Vertices are paired with their rest positions by index, so a mesh whose vertex count differs
  // from the stored one is left alone.
  if (i >= originalVertices.size() || originalVertices[i].size() != filter.mesh().vertices.size()) return;
  const glm::vec3 p = filter.transform().InverseTransformPoint(contact);
  const glm::vec3 w = filter.transform().InverseTransformDirection(velocity);
  std::vector<glm::vec3> vertices = filter.Positions();
  bool moved = false;
  for (size_t v = 0; v < vertices.size(); ++v) {
    const float d = glm::length(p - vertices[v]);
    if (d > deformationRadius) continue;
    // The push fades with distance: with the defaults, an impact of 10 units per second gives w a
    // length of 0.2 in an unscaled mesh, and a vertex 0.1 from the contact moves 0.2 * 0.4 * 1 =
    // 0.08.
    glm::vec3 x = vertices[v] + w * (deformationRadius - d) * impactDamage;
    const glm::vec3 rest = originalVertices[i][v];
    // The limit is measured from the rest position, so repeated dents cannot add up beyond it.
    if (glm::length(x - rest) > maxDeformation) x = rest + NormalizedOrZero(x - rest) * maxDeformation;
    vertices[v] = x;
    moved = true;
  }
  if (!moved) return;
  filter.SetPositions(vertices);
  FitCollider(i);
}

void MeshesDeformation::Repair() {
  if (!isRepairing) isRepairing = true;
}

void MeshesDeformation::Update() {
  if (eng::Engine::Current().Module<eng::input::Input>().KeyWentDown(SDL_SCANCODE_R)) Repair();
  if (isRepaired || !isRepairing) return;
  isRepaired = true;
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < meshFilters.size(); ++i)
    if (meshFilters[i] && !RestoreStep(i, dt)) isRepaired = false;
  if (!isRepaired) return;
  isRepairing = false;
  for (size_t i = 0; i < meshFilters.size(); ++i)
    if (meshFilters[i]) FitCollider(i);
}

bool MeshesDeformation::RestoreStep(size_t i, float dt) {
  DeformableMesh& filter = *meshFilters[i];
  // Returning true keeps a mesh without a matching rest shape from holding the repair open.
  if (i >= originalVertices.size() || originalVertices[i].size() != filter.mesh().vertices.size()) return true;
  std::vector<glm::vec3> vertices = filter.Positions();
  bool home = true;
  for (size_t v = 0; v < vertices.size(); ++v) {
    const glm::vec3 rest = originalVertices[i][v];
    // At speed 2 and a dt of 0.02 a vertex covers 4% of the gap, so 0.5 becomes 0.48. The steps
    // shrink as the gap does, which is why the end is a distance test and not equality.
    vertices[v] += (rest - vertices[v]) * dt * vertsRestoreSpeed;
    if (glm::length(rest - vertices[v]) > minVertsDistanceToRestore) home = false;
  }
  filter.SetPositions(vertices);
  FitCollider(i);
  return home;
}

void MeshesDeformation::FitCollider(size_t i) {
  if (i >= colliders.size() || !colliders[i] || !meshFilters[i]) return;
  const eng::render::MeshBounds& bounds = meshFilters[i]->bounds();
  colliders[i]->center = (bounds.min + bounds.max) * 0.5f;
  colliders[i]->size = bounds.max - bounds.min;
}

}  // namespace GGame
