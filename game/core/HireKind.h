#pragma once
// HireKind: what the hiring spot sells. Recruiters open bus stops; guards open dorms and game rooms.
namespace GGame {

enum class HireKind { Recruiter, Guard };

/// The word the trace uses ("recruiter", "guard").
constexpr const char* TraceName(HireKind kind) { return kind == HireKind::Recruiter ? "recruiter" : "guard"; }

}  // namespace GGame
