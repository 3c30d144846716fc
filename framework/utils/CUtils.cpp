#include "framework/utils/CUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace GGame {

namespace {

void Collect(eng::GameObject& node, std::vector<eng::GameObject*>& out) {
    out.push_back(&node);
    for (eng::Transform* child : node.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

bool CUtils::IsIpad(const DeviceInfo& device) {
    std::string model = device.model;
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto first = model.find_first_not_of(" \t\r\n");
    return first != std::string::npos && model.compare(first, 4, "ipad") == 0;
}

float CUtils::RandomWithSign(float min, float max) {
    const float value = eng::Random::Range(min, max);
    return eng::Random::value() < 0.5f ? -value : value;
}

std::vector<eng::GameObject*> CUtils::GetAllGameObjects(eng::GameObject& root) {
    std::vector<eng::GameObject*> out;
    Collect(root, out);
    return out;
}

}  // namespace GGame
