// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link tests run on: a clock that only moves when the code under test sleeps or pumps, a user
// interface that records its messages, and a reading window that records what it was told.

#include "interaction/user_interface.hpp"
#include "link/clock.hpp"
#include "operations/reading_progress.hpp"

#include <functional>
#include <string>
#include <vector>

namespace velmor::test {

class FakeClock final : public Clock {
public:
    Milliseconds elapsed() const override { return now_; }
    void sleepFor(Milliseconds duration) override {
        now_ += duration;
        slept_ += duration;
        if (onSleep)
            onSleep();
    }
    // Runs at every nap, as a real clock would take time there.
    std::function<void()> onSleep;
    DateTime localNow() const override { return start + now_.count() / 86400000.0; }
    void advance(Milliseconds duration) { now_ += duration; }
    Milliseconds slept() const { return slept_; }
    DateTime start = 46000.5; // 8 December 2025, noon

private:
    Milliseconds now_{0};
    Milliseconds slept_{0};
};

// Each pump can run a step of the surrounding program.
class FakePump final : public EventPump {
public:
    void processEvents() override {
        ++pumps;
        if (onPump)
            onPump();
    }
    long pumps = 0;
    std::function<void()> onPump;
};

class RecordingUi final : public UserInterface {
public:
    Button showMessage(const Message& message) override {
        messages.push_back(message);
        return (message.buttons & unsigned(Button::Cancel)) != 0 ? answer : Button::Ok;
    }
    // What a question offering Cancel is answered.
    Button answer = Button::Ok;
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.text);
        return out;
    }
    std::vector<Message> messages;
};

class RecordingWindow final : public ReadingProgress {
public:
    void show() override {
        ++shown;
        visible = true;
        abort = false;
        cancellable = true;
    }
    void close() override { visible = false; }
    void setOperation(const std::string& text) override { operation = text; }
    void setProgress(int percent) override { progress = percent; }
    void setRecordsToRead(long count) override { toRead = count; }
    void setRecordsRead(long count) override {
        read = count;
        if (cancelAfter >= 0 && count >= cancelAfter)
            abort = true;
    }
    void setNextMaintenance(const std::string& text) override { nextMaintenance = text; }
    bool abortRequested() const override { return abort; }
    void setCancellable(bool value) override { cancellable = value; }

    int shown = 0;
    bool cancellable = false;
    bool visible = false;
    bool abort = false;
    long cancelAfter = -1; // press Cancel once this many records are in
    std::string operation, nextMaintenance;
    int progress = -1;
    long toRead = -1, read = -1;
};

} // namespace velmor::test
