// A state machine whose nodes are objects, each known by the name of its type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"
#include "engine/base/type_name.h"

namespace brightmere {

class StateMachine;

class StateNode : public Object {
public:
    virtual void OnCreate(StateMachine& machine) = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

/// A change takes effect inside the call, also from a node's own hook, and also to the current node. A
/// hook must not destroy the machine that is running it.
class StateMachine {
public:
    explicit StateMachine(Object& owner) : owner_(owner) {}

    Object* Owner() const { return owner_.Get(); }

    /// A second node of one type is refused with an error line.
    void AddNode(std::unique_ptr<StateNode> node);
    /// Throws `std::invalid_argument` when no node has that name.
    void Run(std::string_view entryNode);
    /// An unknown name is logged and changes nothing; an empty one throws `std::invalid_argument`.
    void ChangeState(std::string_view nodeName);
    template <class Node>
    void ChangeState() {
        ChangeState(TypeName(typeid(Node)));
    }
    void Update();

    StateNode* CurrentNode() const { return current_; }
    template <class Node>
    bool IsIn() const {
        return current_ && typeid(*current_) == typeid(Node);
    }
    /// Both are empty until the first run.
    const std::string& CurrentNodeName() const { return currentName_; }
    const std::string& PreviousNode() const { return previousName_; }

private:
    Handle<Object> owner_;
    std::map<std::string, std::unique_ptr<StateNode>, std::less<>> nodes_;
    StateNode* current_ = nullptr;
    std::string currentName_;
    std::string previousName_;
};

}  // namespace brightmere
