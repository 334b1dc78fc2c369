#include "operations/workflow_status.hpp"

#include "interaction/progress_window.hpp"

namespace velmor {

WorkflowStatus::~WorkflowStatus() {
    if (window_) {
        window_->setOperation("");
        window_->setProgress(0);
    }
}

void WorkflowStatus::show(const std::string& text) {
    if (window_)
        window_->setOperation(text);
}

void WorkflowStatus::progress(int percent) {
    if (window_)
        window_->setProgress(percent);
}

} // namespace velmor
