/*
 * Writes the run's input as JSON lines while it happens. Open puts the header down first and hands
 * out a recorder already subscribed to the input module; from then on OnInput turns each event
 * into a line through Write. Finish adds the end line and closes the file, and the null file
 * pointer it leaves makes Write drop later events, although the listener stays until destruction.
 */
#include "app/InputRecorder.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace app {
namespace {

// The button a pointer event lands on, as the event system will see it right after.
std::string ButtonUnder(glm::vec2 position) {
  const eng::ui::Graphic* hit = eng::ui::GetEventSystem().Raycast(position);
  // The graphic hit may be a label or icon inside the button, so the search climbs through its
  // parents.
  const eng::ui::Button* button = hit ? hit->gameObject().GetComponentInParent<eng::ui::Button>() : nullptr;
  return button ? button->gameObject().name : std::string();
}

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Open(eng::Engine& engine, const std::string& path,
                                                   const RecordingHeader& header, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  std::unique_ptr<InputRecorder> recorder(new InputRecorder(engine, file));
  recorder->Write(HeaderLine(header));
  return recorder;
}

InputRecorder::InputRecorder(eng::Engine& engine, std::FILE* file) : engine_(engine), file_(file) {
  listener_ = engine_.Module<eng::input::Input>().onEvent.Add([this](const eng::input::InputEvent& e) { OnInput(e); });
}

InputRecorder::~InputRecorder() {
  // Unsubscribing goes through engine_, so the engine must still exist when the recorder is
  // destroyed.
  if (listener_) engine_.Module<eng::input::Input>().onEvent.Remove(listener_);
  if (file_) std::fclose(file_);
}

void InputRecorder::Finish(int64_t frame) {
  if (!file_) return;
  Write(EndLine(frame));
  std::fclose(file_);
  file_ = nullptr;
}

void InputRecorder::Write(const nlohmann::ordered_json& line) {
  if (!file_) return;
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

void InputRecorder::OnInput(const eng::input::InputEvent& e) {
  RecordedEvent recorded{.frame = eng::Time::frameCount(), .event = e};
  if (e.type == eng::input::InputEvent::Type::Pointer && e.pointerKind != eng::ui::PointerKind::Move)
    recorded.button = ButtonUnder(e.position);
  Write(EventLine(recorded));
}

}  // namespace app
