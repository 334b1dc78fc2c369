// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/workflow_runner.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

namespace velmor {

void WorkflowRunner::run(const std::function<void()>& work) {
    std::exception_ptr failure;
    QEventLoop loop;
    // QThread::create: a plain function on its own thread; its signal reaches the loop queued.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    // The last progress reports (the windows closing) are shown before the caller goes on.
    QCoreApplication::sendPostedEvents(&receiver_, QEvent::MetaCall);
    if (failure)
        std::rethrow_exception(failure);
}

void WorkflowRunner::post(std::function<void()> action) {
    QMetaObject::invokeMethod(&receiver_, std::move(action), Qt::QueuedConnection);
}

void WorkflowRunner::call(const std::function<void()>& action) {
    if (QThread::currentThread() == receiver_.thread()) {
        action();
        return;
    }
    // What the action throws goes up in the worker, not through the event loop.
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        &receiver_,
        [&] {
            try {
                action();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace velmor
