#include "cli/commands.hpp"

namespace velmor::cli {

Options::Options(Arguments args) : rest_(args.begin(), args.end()) {}

bool Options::flag(std::string_view name) {
    for (auto it = rest_.begin(); it != rest_.end(); ++it)
        if (*it == name) {
            rest_.erase(it);
            return true;
        }
    return false;
}

bool Options::value(std::string_view name, std::string& into) {
    for (auto it = rest_.begin(); it != rest_.end(); ++it) {
        if (it->starts_with(name) && it->size() > name.size() && (*it)[name.size()] == '=') {
            into = it->substr(name.size() + 1);
            rest_.erase(it);
            return true;
        }
        if (*it == name && it + 1 != rest_.end()) {
            into = *(it + 1);
            rest_.erase(it, it + 2);
            return true;
        }
    }
    return false;
}

std::vector<std::string> Options::positional() const {
    std::vector<std::string> plain;
    for (const auto& arg : rest_)
        if (!arg.starts_with("--"))
            plain.push_back(arg);
    return plain;
}

std::vector<std::string> Options::unknown() const {
    std::vector<std::string> unknown;
    for (const auto& arg : rest_)
        if (arg.starts_with("--"))
            unknown.push_back(arg);
    return unknown;
}

} // namespace velmor::cli
