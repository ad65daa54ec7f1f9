/*
 * Gives the lifecycle tests one shared list of labelled entries, which they compare as a whole to
 * check the order of calls.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared log.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace testing_support {

// An inline function's static is one object across all files that include it, and it outlives each
// World, so a test must clear it before comparing entries.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Behaviour<Recorder> {
  public:
    explicit Recorder(std::string l = "") : label(std::move(l)) {}
    std::string label;
    int perLife = 0; // reset on every enable, as pooled objects do
    // Unlike perLife this is not reset on activation, so it counts over the whole life of the
    // instance.
    int starts = 0;
    void OnCreate() override { Log().push_back(label + ".OnCreate"); }
    void OnActivate() override {
        perLife = 0;
        Log().push_back(label + ".OnActivate");
    }
    void Start() override {
        ++starts;
        Log().push_back(label + ".Start");
    }
    void Update() override { Log().push_back(label + ".Update"); }
    void OnDeactivate() override { Log().push_back(label + ".OnDeactivate"); }
    void OnDestroy() override { Log().push_back(label + ".OnDestroy"); }
};

inline engine::Entity* MakeRecorded(engine::World& w, const std::string& label,
                                    engine::Entity* parent = nullptr) {
    engine::Entity* go = w.CreateObject(label, parent);
    go->Add<Recorder>(label);
    return go;
}

} // namespace testing_support
