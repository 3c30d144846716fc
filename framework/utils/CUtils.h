#pragma once
// CUtils: assorted helpers for devices, random signs, wrapping list neighbours and object trees.

#include "framework/utils/DeviceInfo.h"

#include <iterator>
#include <list>
#include <vector>

namespace eng {
class GameObject;
}

namespace GGame {

class CUtils {
public:
    CUtils() = delete;

    /// The device model, lower-cased and trimmed, starts with "ipad".
    static bool IsIpad(const DeviceInfo& device = DeviceInfo::Current());
    /// Uniform in [min, max] (engine random generator), negated when a second uniform draw is below 0.5.
    static float RandomWithSign(float min, float max);
    /// root and all its descendants, depth first, parents before children in sibling order.
    static std::vector<eng::GameObject*> GetAllGameObjects(eng::GameObject& root);

    /// The element after node, wrapping from the last to the first. node must be an element of list.
    template <class T>
    static typename std::list<T>::iterator Next(std::list<T>& list, typename std::list<T>::iterator node) {
        auto next = std::next(node);
        return next == list.end() ? list.begin() : next;
    }
    /// The element before node, wrapping from the first to the last. node must be an element of list.
    template <class T>
    static typename std::list<T>::iterator Previous(std::list<T>& list, typename std::list<T>::iterator node) {
        return node == list.begin() ? std::prev(list.end()) : std::prev(node);
    }
};

}  // namespace GGame
