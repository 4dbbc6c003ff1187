/*
 * Maps class names to factories, so that a behaviour can be created from a name known only at run
 * time.
 */
#pragma once
// The behaviour classes a scene may name, by class name.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class Registry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;
    template <class B>
    void add() {
        // A temporary B is built just to ask its name, so B needs a default constructor. Adding a
        // name again replaces the earlier factory.
        factories_[B().className()] = [] { return std::make_unique<B>(); };
    }
    void add(const std::string& name, Factory f) { factories_[name] = std::move(f); }
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    std::unique_ptr<Behaviour> make(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second();
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
