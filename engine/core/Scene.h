#pragma once
#include <string>

namespace eng {

/// A loaded scene. The World keeps two: the active scene, replaced by every load, and the persistent
/// scene that holds objects marked to survive loads.
class Scene {
public:
    explicit Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    /// How many times a scene was loaded into this slot (0 before the first load).
    int loadCount() const { return loadCount_; }

private:
    friend class World;
    std::string name_;
    bool persistent_;
    int loadCount_ = 0;
};

}  // namespace eng
