/*
 * Runs the program's own executable as a child process, whose two handles the object owns until
 * Kill or the destructor closes them.
 */
#include "platform/windows/program_copy.h"

#include <cstdlib>
#include <windows.h>

namespace platform::windows {

ProgramCopy::ProgramCopy(const std::wstring& arguments, const char* name, const std::string& value) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The child inherits this process's environment, so the variable must be set before
    // CreateProcessW.
    _putenv_s(name, value.c_str());
    std::wstring command = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    Running = CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                             nullptr, &startup, &process) != 0;
    _putenv_s(name, "");
    Process = process.hProcess;
    Thread = process.hThread;
}

ProgramCopy::~ProgramCopy() {
    if (Running) {
        CloseHandle(Thread);
        CloseHandle(Process);
    }
}

void ProgramCopy::Kill() {
    if (!Running) {
        return;
    }
    TerminateProcess(Process, 1);
    // TerminateProcess may return before the process has ended.
    WaitForSingleObject(Process, INFINITE);
    CloseHandle(Thread);
    CloseHandle(Process);
    // Keeps the destructor from closing the handles again.
    Running = false;
}

} // namespace platform::windows
