/*
 * Owns nodes by type name and runs the hooks of the current one; a change calls the old node's
 * exit and the new one's entry before it returns.
 */
#include "engine/base/state_machine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace brightmere {

void StateMachine::AddNode(std::unique_ptr<StateNode> node) {
    if (!node) throw std::invalid_argument("A state machine cannot hold an absent node.");
    StateNode& added = *node;
    std::string name = TypeName(typeid(added));
    if (nodes_.contains(name)) return Console::LogError(fmt::format("State node {} exists already.", name));
    added.OnCreate(*this);
    nodes_.emplace(std::move(name), std::move(node));
}

void StateMachine::Run(std::string_view entryNode) {
    const auto found = nodes_.find(entryNode);
    if (found == nodes_.end())
        throw std::invalid_argument(fmt::format("There is no entry node {}.", entryNode));
    previousName_ = currentName_ = found->first;
    current_ = found->second.get();
    current_->OnEnter();
}

void StateMachine::ChangeState(std::string_view nodeName) {
    if (nodeName.empty()) throw std::invalid_argument("A state node needs a name.");
    // Before the first run this enters the node directly, and an unknown name then throws instead
    // of being logged.
    if (!current_) return Run(nodeName);
    const auto found = nodes_.find(nodeName);
    if (found == nodes_.end()) return Console::LogError(fmt::format("There is no state node {}.", nodeName));

    previousName_ = currentName_;
    current_->OnExit();
    // Taken from the map, since `nodeName` may view `previousName_`, as in
    // `ChangeState(PreviousNode())`, which has been overwritten by now.
    currentName_ = found->first;
    current_ = found->second.get();
    current_->OnEnter();
}

void StateMachine::Update() {
    if (current_) current_->OnUpdate();
}

}  // namespace brightmere
