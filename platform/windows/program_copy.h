// A second run of the running program, ended as a crash ends it: for tests that must kill a
// process at any moment where there is no fork.
#pragma once

#include <string>

namespace platform::windows {

class ProgramCopy {
public:
    // Starts this program again, detached, with arguments after its own path and with the
    // environment variable name set to value for it alone.
    ProgramCopy(const std::wstring& arguments, const char* name, const std::string& value);
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    ~ProgramCopy();

    bool Started() const { return Running; }
    // Ends the copy at once and waits until it is gone.
    void Kill();

private:
    void* Process = nullptr;
    void* Thread = nullptr;
    bool Running = false;
};

} // namespace platform::windows
