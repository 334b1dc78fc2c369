#pragma once
// A transfer from the probe that cannot be trusted: a stream that ended early, buffers lost on the way,
// the probe unplugged mid-stream, a header that announces more sensors than the program can hold.

#include "base/errors.hpp"

namespace velmor {

class LinkError : public Error {
public:
    using Error::Error;
};

} // namespace velmor
