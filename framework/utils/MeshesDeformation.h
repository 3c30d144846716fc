#pragma once
// MeshesDeformation: dents its meshes where an impact lands and bends them back on request (the "r" key or
// Repair). Each dent pushes the vertices near the contact along the impact, at most maxDeformation away from
// where they rest; a repair eases every vertex home at vertsRestoreSpeed and ends once all are within
// minVertsDistanceToRestore. The world raises no solid-contact callbacks, so whoever sees an impact hands it to
// OnCollisionEnter. Box collider entry i, when present, is refitted to mesh i's bounds and should sit on
// mesh i's object.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "framework/utils/DeformableMesh.h"

namespace GGame {

class MeshesDeformation : public eng::Behaviour {
public:
  std::vector<eng::Ref<DeformableMesh>> meshFilters;
  std::vector<eng::Ref<eng::BoxCollider>> colliders;  ///< empty, or index-matched to meshFilters
  float impactDamage = 1;
  float deformationRadius = 0.5f;            ///< local units around the contact
  float maxDeformation = 0.5f;               ///< local units a vertex may leave its rest position
  float minVelocity = 2;                     ///< units per second below which an impact leaves no dent
  float delayTimeDeform = 0.1f;              ///< seconds between two dents
  float minVertsDistanceToRestore = 0.002f;  ///< local units
  float vertsRestoreSpeed = 2;               ///< fraction of the remaining distance per second
  std::vector<std::vector<glm::vec3>> originalVertices;
  float nextTimeDeform = 0;
  bool isRepairing = false;
  bool isRepaired = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision);
  /// Starts bending the meshes back unless a repair already runs.
  void Repair();

private:
  void DeformMesh(size_t i, glm::vec3 contact, glm::vec3 velocity);
  /// One frame of the repair for mesh i; true when every vertex is home.
  bool RestoreStep(size_t i, float dt);
  void FitCollider(size_t i);
};

}  // namespace GGame
