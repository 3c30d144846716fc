#pragma once
// AudioClip: a loaded sound. Shared by every player that uses it; the backend's decoded samples live as long
// as the clip.
#include <memory>
#include <string>

namespace eng {

class AudioClip {
public:
  AudioClip(std::string name, double length, std::shared_ptr<void> samples)
      : name_(std::move(name)), length_(length), samples_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  /// Seconds of one play-through.
  double length() const { return length_; }
  /// The backend's decoded form (null for the silent backend).
  void* samples() const { return samples_.get(); }

private:
  std::string name_;
  double length_;
  std::shared_ptr<void> samples_;
};

}  // namespace eng
