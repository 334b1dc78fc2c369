// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.hpp"

#include <algorithm>

namespace velmor::cli {

namespace {
// Anything that starts with "--" is an option; a single-dash argument such as "-x" counts as
// positional.
bool isOption(const std::string& arg) {
    return arg.starts_with("--");
}
// Matches only "name=value": with name "--period", "--period=30" matches, while "--period" alone
// or "--periodic" does not.
bool hasValuePart(const std::string& arg, std::string_view name) {
    return arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=';
}
} // namespace

// rest_ holds the arguments not yet claimed. flag, value and flagOrValue remove what they take, so
// positional and unknown see only what no call claimed.
Options::Options(Arguments args) : rest_(args.begin(), args.end()) {}

// Every exact occurrence is removed. A "--yes=1" form is a usage error, and so is a second
// occurrence.
bool Options::flag(std::string_view name) {
    bool found = false;
    for (auto it = rest_.begin(); it != rest_.end();) {
        if (hasValuePart(*it, name))
            throw UsageError(std::string(name) + " takes no value (found \"" + *it + "\")");
        if (*it != name) {
            ++it;
            continue;
        }
        if (found)
            throw UsageError(std::string(name) + " is given more than once");
        found = true;
        it = rest_.erase(it);
    }
    return found;
}

// Accepts both "--name=v" and "--name v", removing one or two arguments. A second occurrence is
// refused even when it uses the other spelling.
std::optional<std::string> Options::value(std::string_view name) {
    std::optional<std::string> found;
    for (auto it = rest_.begin(); it != rest_.end();) {
        std::string taken;
        if (hasValuePart(*it, name)) {
            taken = it->substr(name.size() + 1);
            it = rest_.erase(it);
        } else if (*it == name) {
            // The separate form refuses a following option, so "--password --yes" or a trailing
            // "--password" is an error; a value beginning with "--" can only be given as
            // "--name=--x".
            if (it + 1 == rest_.end() || isOption(*(it + 1)))
                throw UsageError(std::string(name) + " needs a value");
            taken = *(it + 1);
            it = rest_.erase(it, it + 2);
        } else {
            ++it;
            continue;
        }
        if (found)
            throw UsageError(std::string(name) + " is given more than once");
        found = std::move(taken);
    }
    return found;
}

// A bare name gives an empty string and "--name=x" gives "x". The next argument is never taken as
// the value.
std::optional<std::string> Options::flagOrValue(std::string_view name) {
    std::optional<std::string> found;
    for (auto it = rest_.begin(); it != rest_.end();) {
        if (*it != name && !hasValuePart(*it, name)) {
            ++it;
            continue;
        }
        if (found)
            throw UsageError(std::string(name) + " is given more than once");
        found = *it == name ? std::string() : it->substr(name.size() + 1);
        it = rest_.erase(it);
    }
    return found;
}

// Only lists, and removes nothing, so it must be called after every option has been taken;
// otherwise an unclaimed option's separate value would show up here.
std::vector<std::string> Options::positional() const {
    std::vector<std::string> plain;
    for (const auto& arg : rest_)
        if (!isOption(arg))
            plain.push_back(arg);
    return plain;
}

std::vector<std::string> Options::unknown() const {
    std::vector<std::string> unknown;
    for (const auto& arg : rest_)
        if (isOption(arg))
            unknown.push_back(arg);
    return unknown;
}

// Only the first unclaimed option is named.
void Options::rejectUnknown() const {
    const auto extra = unknown();
    if (!extra.empty())
        throw UsageError("unknown option \"" + extra.front() + "\"");
}

// Requires exactly count arguments: with count 0 and "foo" left over, the error is unexpected
// argument "foo".
std::vector<std::string> Options::positional(std::size_t count, std::string_view names) const {
    auto plain = positional();
    if (plain.size() < count)
        throw UsageError("missing " + std::string(names));
    if (plain.size() > count)
        throw UsageError("unexpected argument \"" + plain[count] + "\"");
    return plain;
}

} // namespace velmor::cli
