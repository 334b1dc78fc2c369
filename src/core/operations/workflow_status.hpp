#pragma once
// The status line and progress bar of the window a configuration workflow runs in (the parameter dialog),
// and the message more than one of them shows.

#include <string>

namespace velmor {

class ProgressWindow;

inline constexpr const char* kCommunicationFailureText = "Communication failure";

// Shows the workflow's steps; clears the text and sets the bar to 0 when the workflow ends, however it ends.
// Without a window it shows nothing.
class WorkflowStatus {
public:
    explicit WorkflowStatus(ProgressWindow* window) : window_(window) {}
    ~WorkflowStatus();
    WorkflowStatus(const WorkflowStatus&) = delete;
    WorkflowStatus& operator=(const WorkflowStatus&) = delete;

    void show(const std::string& text);
    void progress(int percent);

private:
    ProgressWindow* window_;
};

} // namespace velmor
