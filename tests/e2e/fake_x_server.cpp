// A stand-in for an X server that takes connections and never answers one: "silent" says nothing,
// "garbage" sends the start of an answer that promises more than ever comes; or, "absent", for a
// display that nothing serves. It takes a free display number (its lock file keeps other servers
// off it), prints the number once its socket listens (or, absent, at once), and runs until it is
// stopped.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

char LockPath[64];
char SocketPath[64];

void Stop(int) {
    unlink(SocketPath);
    unlink(LockPath);
    _exit(0);
}

// The lock file of a display number that no server has: made, with the holder's process id.
bool TakeNumber(int number) {
    std::snprintf(LockPath, sizeof LockPath, "/tmp/.X%d-lock", number);
    std::snprintf(SocketPath, sizeof SocketPath, "/tmp/.X11-unix/X%d", number);
    const int lock = open(LockPath, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (lock < 0) {
        return false;
    }
    struct stat status {};
    if (lstat(SocketPath, &status) == 0) {
        close(lock);
        unlink(LockPath);
        return false;
    }
    const std::string pid = std::to_string(getpid());
    const std::string line = std::string(10 - pid.size(), ' ') + pid + "\n";
    const bool written = write(lock, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(lock);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "silent" && mode != "garbage" && mode != "absent") {
        std::fprintf(stderr, "usage: fake_x_server silent|garbage|absent\n");
        return 2;
    }
    if (mkdir("/tmp/.X11-unix", 01777) != 0 && errno != EEXIST) {
        std::perror("fake_x_server: /tmp/.X11-unix");
        return 1;
    }
    int number = 600;
    while (number < 1000 && !TakeNumber(number)) {
        ++number;
    }
    if (number == 1000) {
        std::fprintf(stderr, "fake_x_server: no free display number\n");
        return 1;
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    if (mode == "absent") {
        std::printf("%d\n", number);
        std::fflush(stdout);
        for (;;) {
            pause();
        }
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketPath, sizeof address.sun_path - 1);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0) {
        std::perror("fake_x_server: socket");
        Stop(0);
    }
    std::printf("%d\n", number);
    std::fflush(stdout);
    // A setup answer's header: success, protocol 11.0, and 0x7fff words still to come.
    const unsigned char header[] = {1, 0, 11, 0, 0, 0, 0xff, 0x7f};
    std::vector<int> connections;
    for (;;) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        if (mode == "garbage" && write(connection, header, sizeof header) != sizeof header) {
            std::perror("fake_x_server: write");
        }
        connections.push_back(connection);
    }
}
